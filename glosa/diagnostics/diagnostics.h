#ifndef GLOSA_DIAGNOSTICS_DIAGNOSTICS_H
#define GLOSA_DIAGNOSTICS_DIAGNOSTICS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "glosa/diagnostics/json_reports.h"
#include "glosa/diagnostics/message.h"
#include "glosa/diagnostics/messages.h"
#include "glosa/diagnostics/source_place.h"
#include "glosa/host/host.h"

namespace glosa {

inline constexpr std::string_view ErrorLabel = messages::French.ErrorLabel;
inline constexpr std::string_view WarningLabel = messages::French.WarningLabel;

constexpr std::string_view LabelOf(Severity level, Language language = Language::French) {
  const messages::ProgramTexts& texts = messages::TextsIn(language);
  return level == Severity::Error ? texts.ErrorLabel : texts.WarningLabel;
}

// How the reports of a run are written.
enum class MessageLayout : uint8_t {
  // The program's own: label, file and line in code page 850 with CR LF on
  // standard output, after the banner, and the prompt and the wait.
  Console,
  // "FILE:LINE:COLUMN: error: TEXT" in UTF-8 on standard error, as GCC
  // writes, for editors, make and CI; nothing on standard output.
  Gnu,
  // One JSON document of every report on standard output, at the end.
  Json,
  // Each report handed to a listener as it comes (ListenWith).
  Listener,
};

// Receives the reports of a run that shows them its own way, such as an
// editor's language server.
class ReportListener {
 public:
  virtual ~ReportListener() = default;
  // The text in UTF-8, in the run's language; the place's line is the
  // current one where the report names none.
  virtual void Take(const MessageKind& kind, SourcePlace place, std::string_view text) = 0;
};

// Every message to the user: reports that name the source file and the
// current source line, fatal errors that prompt and wait, and warnings; in
// the layout and the language the run chose.
class Diagnostics {
 public:
  // sourceName is read at every report, so it may be set after construction.
  Diagnostics(Host& host, const std::string& sourceName)
      : ConsoleHost(host), SourceName(sourceName) {}

  // The line number printed in reports; 0 until a source is being read.
  void FollowLineCount(const LineNumber& lineCount) { LineCount = &lineCount; }
  // Both before the first report. No layout but the console's waits.
  void ChooseLayout(MessageLayout layout);
  // The listener's layout, which neither prompts nor waits.
  void ListenWith(ReportListener& listener) {
    Listener = &listener;
    ChooseLayout(MessageLayout::Listener);
  }
  void ChooseLanguage(Language language) { Words = language; }
  bool OnConsole() const { return Layout == MessageLayout::Console; }
  const messages::ProgramTexts& Texts() const { return messages::TextsIn(Words); }
  // The source's name as the host found it on the disk: the file that the
  // layouts for other programs name.
  void NameSourceOnDisk(std::string name) { SourceOnDisk = std::move(name); }

  // Report, then on the console an empty line, the prompt and the wait;
  // exit code 1. The console names the current line, as in every error; the
  // other layouts name the place, none for an error that is about no place
  // in the source.
  template <typename... Arguments>
  [[noreturn]] void FatalError(const ErrorMessage<Arguments...>& message,
                               std::type_identity_t<Arguments>... arguments) {
    FatalErrorOf(message, {}, Text(message, arguments...));
  }
  template <typename... Arguments>
  [[noreturn]] void FatalErrorAt(SourcePlace place, const ErrorMessage<Arguments...>& message,
                                 std::type_identity_t<Arguments>... arguments) {
    FatalErrorOf(message, place, Text(message, arguments...));
  }
  // A refusal of the system, whose error number the layouts for other
  // programs give the reason of; the console's words stay as they are.
  template <typename... Arguments>
  [[noreturn]] void FatalErrorBecause(int hostError, const ErrorMessage<Arguments...>& message,
                                      std::type_identity_t<Arguments>... arguments) {
    FatalErrorOf(message, {}, WithReason(Text(message, arguments...), hostError));
  }
  // A limit of the run: reported as FatalErrorAt, with the exit code that
  // has always told it.
  template <typename... Arguments>
  [[noreturn]] void LimitErrorAt(int exitCode, SourcePlace place,
                                 const ErrorMessage<Arguments...>& message,
                                 std::type_identity_t<Arguments>... arguments) {
    FatalErrorOf(message, place, Text(message, arguments...), exitCode);
  }
  // A warning about no place in the source: the console names the current
  // line all the same.
  template <typename... Arguments>
  void Warning(const WarningMessage<Arguments...>& message,
               std::type_identity_t<Arguments>... arguments) {
    WarningOf(message, CurrentLine(), {}, Text(message, arguments...));
  }
  // A warning about a place in the source, which may be an earlier line.
  template <typename... Arguments>
  void WarningAt(SourcePlace place, const WarningMessage<Arguments...>& message,
                 std::type_identity_t<Arguments>... arguments) {
    WarningOf(message, place.Line, place, Text(message, arguments...));
  }
  // A warning about a file rather than a line of the source: on the console
  // no line number, and a line of its own; elsewhere no place.
  template <typename... Arguments>
  void FileWarning(const WarningMessage<Arguments...>& message,
                   std::type_identity_t<Arguments>... arguments) {
    FileWarningOf(message, Text(message, arguments...));
  }
  // A report that names no file on the console, on a line of its own, and
  // neither prompts nor waits: the command line, a run out of bounds.
  template <typename... Arguments>
  void ReportWithoutFileName(const ErrorMessage<Arguments...>& message,
                             std::type_identity_t<Arguments>... arguments) {
    WithoutFileNameOf(message, Text(message, arguments...));
  }
  // The runtime's generic report, made without the heap where the layout
  // allows: it may be what ran out.
  void ReportRuntimeFailure(int exitCode, std::string_view place);

  // The column of the current line, whose characters are text.
  SourcePlace AtColumn(std::string_view text, int32_t column) const {
    return PlaceInLine(CurrentLine(), text, column);
  }
  // The current line, no column.
  SourcePlace AtLine() const { return {CurrentLine(), 0}; }
  int WarningCount() const { return Warnings; }

  void ReportDiagnostic(std::string_view label, std::string_view message);
  // Writes the bytes of text to standard output, failures ignored.
  void PrintText(std::string_view text);
  // Texts of the console that the run shows besides its reports: as they
  // stand on the console; for other programs in UTF-8 with LF line ends,
  // what the user asked for (--help, --version) on standard output, the
  // usage of a command line without names on standard error, which editors
  // and make show. A run that answers gives no JSON document: its standard
  // output is the answer alone.
  void ShowAnswer(std::string_view text);
  void ShowUsage(std::string_view text);
  // The final wait: an empty line, the prompt line, then one line of
  // standard input. Without the wait only the line in progress is ended.
  void PromptAndWait();
  // For make files and scripts: no prompt and no wait, after an error too.
  void SkipWait() { Waits = false; }
  // Before the outputs take their places: the JSON document is made while a
  // want of memory can still fail the run with its files as they were.
  void SealReports();
  // At the very end of the run: the JSON document of the reports. Where the
  // heap cannot hold it, a run that has put its outputs in place gives the
  // document it sealed, without what was told after; any other gives the
  // runtime's report alone, and false when that is a new failure, which
  // ends the run as out of memory.
  bool FinishReports();

 private:
  LineNumber CurrentLine() const { return LineCount ? *LineCount : 0; }
  TextEncoding Encoding() const { return OnConsole() ? TextEncoding::Cp850 : TextEncoding::Utf8; }
  template <Severity Level, typename... Arguments>
  ReportText Text(const Message<Level, Arguments...>& message,
                  std::type_identity_t<Arguments>... arguments) const {
    return MessageReport(message, Words, Encoding(), arguments...);
  }
  ReportText WithReason(ReportText text, int hostError) const;
  std::optional<std::string_view> FileOnDisk() const;
  void KeepRuntimeReport(int exitCode, std::string_view place);
  // Every report of the run passes here: its kind, the line the console
  // shows, the place the other layouts give, and its text.
  void Deliver(const MessageKind& kind, LineNumber consoleLine, SourcePlace place,
               const ReportText& text);
  [[noreturn]] void FatalErrorOf(const MessageKind& kind, SourcePlace place, const ReportText& text,
                                 int exitCode = 1);
  void WarningOf(const MessageKind& kind, LineNumber consoleLine, SourcePlace place,
                 const ReportText& text);
  void WithoutFileNameOf(const MessageKind& kind, const ReportText& text);
  void FileWarningOf(const MessageKind& kind, const ReportText& text);
  void ReportDiagnosticAt(LineNumber line, std::string_view label, const ReportText& message);
  // The console's bytes, the system's texts among them as they stand.
  void PrintReport(const ReportText& report);

  Host& ConsoleHost;
  const std::string& SourceName;
  std::string SourceOnDisk;
  const LineNumber* LineCount = nullptr;
  MessageLayout Layout = MessageLayout::Console;
  ReportListener* Listener = nullptr;
  Language Words = Language::French;
  bool Waits = true;
  // Whether the last text printed ended its line.
  bool AtLineStart = true;
  int Warnings = 0;
  JsonReports Json;
  // The runtime's report, kept without the heap for a JSON document that
  // cannot be made for want of memory.
  std::array<char, 128> RuntimeReport{};
  std::size_t RuntimeReportLength = 0;
  bool ReportLost = false;
  bool Answered = false;
  std::optional<std::string> Sealed;
  std::size_t SealedCount = 0;
};

}  // namespace glosa

#endif
