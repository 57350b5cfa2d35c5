/*
 * Turns the messages of a run into output in one of four layouts. Worded errors and warnings
 * mostly pass through Deliver, which branches on Layout; console reports are then put together
 * with the source's name and written by PrintReport. The console methods share AtLineStart, which
 * tells a later text whether a line is still open. JSON reports gather in Json until FinishReports
 * writes them, falling back on the document kept by SealReports or on the fixed RuntimeReport
 * buffer when memory runs out.
 */
#include "glosa/diagnostics/diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "glosa/diagnostics/format_message.h"
#include "glosa/diagnostics/gnu_report.h"
#include "glosa/diagnostics/host_reason.h"
#include "glosa/host/halt.h"
#include "text/code_page_850.h"

namespace glosa {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// The length snprintf gave, within the buffer.
std::size_t Fitted(int length, std::size_t size) {
  // snprintf returns the length it wanted, or a negative number on failure: with a buffer of 128,
  // 200 becomes 127 and -1 becomes 0. The size must be at least 1, or size - 1 wraps around.
  return std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), size - 1);
}

// A text of the console for other programs: UTF-8, LF line ends.
std::string ForOtherPrograms(std::string_view text) {
  std::string converted = Cp850ToUtf8(text);
  std::erase(converted, '\r');
  return converted;
}

}  // namespace

void Diagnostics::ChooseLayout(MessageLayout layout) {
  Layout = layout;
  // Going back to the console layout later does not bring the wait back.
  if (!OnConsole()) SkipWait();
}

void Diagnostics::ReportDiagnostic(std::string_view label, std::string_view message) {
  ReportDiagnosticAt(CurrentLine(), label, ReportText{std::string(message), {}});
}

// Before the first source line there is no number to give, and no line end.
void Diagnostics::ReportDiagnosticAt(LineNumber line, std::string_view label,
                                     const ReportText& message) {
  ReportText report;
  report.Append(label);
  report.Append(": ");
  // Marked as a system text, so that PrintReport can send a name outside ASCII as UTF-8.
  report.AppendSystem(SourceName);
  report.Append(line >= 1 ? "(" + std::to_string(line) + "): " : std::string(" "));
  report.Append(message);
  if (line >= 1) report.Append(LineEnd);
  PrintReport(report);
}

// In ASCII, code page 850 and UTF-8 agree: only the rest of the system's
// texts goes apart.
void Diagnostics::PrintReport(const ReportText& report) {
  const std::string_view bytes = report.Bytes;
  std::size_t written = 0;
  // The spans must come in ascending order without overlap, since written only moves forward. With
  // 30 bytes and a non-ASCII span of 5 at 8, the writes are 0 to 8, 8 to 13 and 13 to 30; an ASCII
  // span goes out with the bytes around it.
  for (const TextSpan span : report.SystemSpans) {
    if (message_rules::IsAscii(bytes.substr(span.Start, span.Length))) continue;
    if (span.Start > written) ConsoleHost.WriteOutput(bytes.substr(written, span.Start - written));
    ConsoleHost.WriteUtf8Output(bytes.substr(span.Start, span.Length));
    written = span.Start + span.Length;
  }
  if (written < bytes.size()) ConsoleHost.WriteOutput(bytes.substr(written));
  if (!bytes.empty()) AtLineStart = bytes.back() == '\n';
}

ReportText Diagnostics::WithReason(ReportText text, int hostError) const {
  if (OnConsole()) return text;
  if (const auto reason = HostErrorReason(hostError, Words)) {
    text.Append(" (" + Cp850ToUtf8(*reason) + ")");
  }
  return text;
}

std::optional<std::string_view> Diagnostics::FileOnDisk() const {
  if (SourceOnDisk.empty()) return std::nullopt;
  return SourceOnDisk;
}

void Diagnostics::Deliver(const MessageKind& kind, LineNumber consoleLine, SourcePlace place,
                          const ReportText& report) {
  const std::string_view text = report.Bytes;
  switch (Layout) {
    case MessageLayout::Console:
      ReportDiagnosticAt(consoleLine, LabelOf(kind.Level, Words), report);
      return;
    case MessageLayout::Gnu:
      ConsoleHost.WriteErrors(GnuReportLine(FileOnDisk(), place, kind.Level, text));
      return;
    case MessageLayout::Json:
      Json.Add(kind, FileOnDisk(), place, text);
      return;
    case MessageLayout::Listener:
      Listener->Take(kind, place.Line > 0 ? place : SourcePlace{consoleLine, place.Column}, text);
      return;
  }
}

void Diagnostics::FatalErrorOf(const MessageKind& kind, SourcePlace place, const ReportText& text,
                               int exitCode) {
  // Delivered before the wait, so that the user can read the error while the prompt stands.
  Deliver(kind, CurrentLine(), place, text);
  PromptAndWait();
  Halt(exitCode);
}

void Diagnostics::WarningOf(const MessageKind& kind, LineNumber consoleLine, SourcePlace place,
                            const ReportText& text) {
  ++Warnings;
  Deliver(kind, consoleLine, place, text);
}

void Diagnostics::WithoutFileNameOf(const MessageKind& kind, const ReportText& text) {
  if (OnConsole()) {
    ReportText report;
    report.Append(LabelOf(kind.Level, Words));
    report.Append(": ");
    report.Append(text);
    report.Append(LineEnd);
    PrintReport(report);
    return;
  }
  Deliver(kind, 0, {}, text);
}

void Diagnostics::KeepRuntimeReport(int exitCode, std::string_view place) {
  // Only the low byte of the code is shown, so 259 prints as 3. The place goes with its length
  // because a string_view need not end in a null.
  const int length = std::snprintf(RuntimeReport.data(), RuntimeReport.size(),
                                   messages::RuntimeFailure.French.data(), exitCode & 0xFF,
                                   static_cast<int>(place.size()), place.data());
  RuntimeReportLength = Fitted(length, RuntimeReport.size());
}

void Diagnostics::ReportRuntimeFailure(int exitCode, std::string_view place) {
  KeepRuntimeReport(exitCode, place);
  const std::string_view text(RuntimeReport.data(), RuntimeReportLength);
  char line[256];
  int length = 0;
  switch (Layout) {
    case MessageLayout::Console:
      // The kept report has at most 127 characters, so with CR LF it fits the 256 bytes.
      length =
          std::snprintf(line, sizeof line, "%.*s\r\n", static_cast<int>(text.size()), text.data());
      ConsoleHost.WriteOutput(std::string_view(line, Fitted(length, sizeof line)));
      return;
    case MessageLayout::Gnu: {
      const std::string_view file = FileOnDisk().value_or(ProgramName);
      length =
          std::snprintf(line, sizeof line, "%.*s: error: %.*s\n", static_cast<int>(file.size()),
                        file.data(), static_cast<int>(text.size()), text.data());
      ConsoleHost.WriteErrors(std::string_view(line, Fitted(length, sizeof line)));
      return;
    }
    case MessageLayout::Json:
      try {
        Json.Add(messages::RuntimeFailure, FileOnDisk(), {}, text);
      } catch (const std::bad_alloc&) {
        // FinishReports then writes the kept report in place of the gathered ones.
        ReportLost = true;
      }
      return;
    case MessageLayout::Listener:
      Listener->Take(messages::RuntimeFailure, {CurrentLine(), 0}, text);
      return;
  }
}

void Diagnostics::FileWarningOf(const MessageKind& kind, const ReportText& text) {
  // Counted here because this path does not go through WarningOf.
  ++Warnings;
  if (!OnConsole()) {
    Deliver(kind, 0, {}, text);
    return;
  }
  if (!AtLineStart) PrintText(LineEnd);
  ReportDiagnosticAt(0, LabelOf(kind.Level, Words), text);
  PrintText(LineEnd);
}

void Diagnostics::PrintText(std::string_view text) {
  // An empty text leaves the state of the line as it was.
  if (!text.empty()) AtLineStart = text.back() == '\n';
  ConsoleHost.WriteOutput(text);
}

void Diagnostics::ShowAnswer(std::string_view text) {
  Answered = true;
  if (OnConsole()) {
    PrintText(text);
  } else {
    ConsoleHost.WriteUtf8Output(ForOtherPrograms(text));
  }
}

// Alone on standard error, the usage needs no empty line before it.
void Diagnostics::ShowUsage(std::string_view text) {
  if (OnConsole()) {
    PrintText(text);
  } else {
    // The leading CR LF is cut before the conversion, which erases the CR and would leave a lone
    // LF.
    ConsoleHost.WriteErrors(ForOtherPrograms(text.substr(text.starts_with(LineEnd) ? 2 : 0)));
  }
}

void Diagnostics::PromptAndWait() {
  if (!Waits) {
    if (!AtLineStart) PrintText(LineEnd);
    return;
  }
  ConsoleHost.WriteOutput(LineEnd);
  ConsoleHost.WriteOutput(Texts().PromptLine);
  ConsoleHost.ReadInputLine();
}

void Diagnostics::SealReports() {
  if (Layout != MessageLayout::Json) return;
  // Json.Document may throw for want of memory; Sealed and SealedCount then keep their earlier
  // values.
  Sealed = Json.Document();
  SealedCount = Json.Count();
}

bool Diagnostics::FinishReports() {
  if (Layout != MessageLayout::Json || Answered) return true;
  bool whole = true;
  if (!ReportLost) {
    // An equal count means nothing was added since sealing, so no second document is built. Sealed
    // at 2 reports and now at 3, it is built anew, and the sealed one serves only if that fails.
    if (Sealed && Json.Count() == SealedCount) {
      ConsoleHost.WriteUtf8Output(*Sealed);
      return true;
    }
    try {
      ConsoleHost.WriteUtf8Output(Json.Document());
      return true;
    } catch (const std::bad_alloc&) {
      if (Sealed) {
        ConsoleHost.WriteUtf8Output(*Sealed);
        return true;
      }
      KeepRuntimeReport(HeapOverflowCode, "heap");
      // Only a failure met here gives false; one already marked by ReportLost was reported before
      // and leaves whole true.
      whole = false;
    }
  }
  // What the heap cannot hold, the runtime's report says alone.
  char document[512];
  // Built in a buffer on the stack from the report kept in RuntimeReport, either just above or
  // earlier by ReportRuntimeFailure.
  ConsoleHost.WriteUtf8Output(JsonReports::RuntimeFailureDocument(
      std::string_view(RuntimeReport.data(), RuntimeReportLength), document, sizeof document));
  return whole;
}

}  // namespace glosa
