#ifndef GLOSA_DIAGNOSTICS_DIAGNOSTICS_H
#define GLOSA_DIAGNOSTICS_DIAGNOSTICS_H

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "glosa/diagnostics/message.h"
#include "glosa/host/host.h"

namespace glosa {

// The number of a source line. Counted in 32 bits, so that a source of more
// than 32767 lines still gets the right numbers in its reports.
using LineNumber = int32_t;

inline constexpr std::string_view ErrorLabel = "Erreur";
inline constexpr std::string_view WarningLabel = "Attention";

constexpr std::string_view LabelOf(Severity level) {
  return level == Severity::Error ? ErrorLabel : WarningLabel;
}

// Every message to the user: reports that name the source file and the
// current source line, fatal errors that prompt and wait, and warnings.
class Diagnostics {
 public:
  // sourceName is read at every report, so it may be set after construction.
  Diagnostics(Host& host, const std::string& sourceName)
      : ConsoleHost(host), SourceName(sourceName) {}

  // The line number printed in reports; 0 until a source is being read.
  void FollowLineCount(const LineNumber& lineCount) { LineCount = &lineCount; }

  // Report, empty line, prompt, wait for Enter, exit code 1.
  template <typename... Arguments>
  [[noreturn]] void FatalError(const ErrorMessage<Arguments...>& message,
                               std::type_identity_t<Arguments>... arguments) {
    FatalErrorOf(message, MessageText(message, arguments...));
  }
  template <typename... Arguments>
  void Warning(const WarningMessage<Arguments...>& message,
               std::type_identity_t<Arguments>... arguments) {
    WarningOf(CurrentLine(), message, MessageText(message, arguments...));
  }
  // A warning about an earlier line than the current one.
  template <typename... Arguments>
  void WarningAt(LineNumber line, const WarningMessage<Arguments...>& message,
                 std::type_identity_t<Arguments>... arguments) {
    WarningOf(line, message, MessageText(message, arguments...));
  }
  // A warning about a file rather than a line of the source: no line
  // number, and a line of its own.
  template <typename... Arguments>
  void FileWarning(const WarningMessage<Arguments...>& message,
                   std::type_identity_t<Arguments>... arguments) {
    FileWarningOf(message, MessageText(message, arguments...));
  }
  void ReportDiagnostic(std::string_view label, std::string_view message);
  // Writes the bytes of text to standard output, failures ignored.
  void PrintText(std::string_view text);
  // The final wait: an empty line, the prompt line, then one line of
  // standard input. Without the wait only the line in progress is ended.
  void PromptAndWait();
  // For make files and scripts: no prompt and no wait, after an error too.
  void SkipWait() { Waits = false; }

 private:
  LineNumber CurrentLine() const { return LineCount ? *LineCount : 0; }
  // Every report of the run passes here, with its kind and its text.
  [[noreturn]] void FatalErrorOf(const MessageKind& kind, std::string_view text);
  void WarningOf(LineNumber line, const MessageKind& kind, std::string_view text);
  void FileWarningOf(const MessageKind& kind, std::string_view text);
  void ReportDiagnosticAt(LineNumber line, std::string_view label, std::string_view message);

  Host& ConsoleHost;
  const std::string& SourceName;
  const LineNumber* LineCount = nullptr;
  bool Waits = true;
  // Whether the last text printed ended its line.
  bool AtLineStart = true;
};

}  // namespace glosa

#endif
