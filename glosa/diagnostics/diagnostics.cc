#include "glosa/diagnostics/diagnostics.h"

#include "glosa/diagnostics/format_message.h"
#include "glosa/diagnostics/messages.h"
#include "glosa/host/halt.h"

namespace glosa {

namespace {
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view LineLayout = "%s: %s(%d): %s\r\n";
constexpr std::string_view LinelessLayout = "%s: %s %s";
}  // namespace

void Diagnostics::ReportDiagnostic(std::string_view label, std::string_view message) {
  ReportDiagnosticAt(CurrentLine(), label, message);
}

void Diagnostics::ReportDiagnosticAt(LineNumber line, std::string_view label,
                                     std::string_view message) {
  // Before the first source line there is no number to give, and no line end.
  const std::string report = line >= 1
                                 ? FormatMessage(LineLayout, {label, SourceName, line, message})
                                 : FormatMessage(LinelessLayout, {label, SourceName, message});
  PrintText(report);
}

void Diagnostics::FatalErrorOf(const MessageKind& kind, std::string_view text) {
  ReportDiagnostic(LabelOf(kind.Level), text);
  PromptAndWait();
  Halt(1);
}

void Diagnostics::WarningOf(LineNumber line, const MessageKind& kind, std::string_view text) {
  ReportDiagnosticAt(line, LabelOf(kind.Level), text);
  // A report before the first line has no line end of its own, and the run
  // goes on.
  if (!AtLineStart) PrintText(LineEnd);
}

void Diagnostics::FileWarningOf(const MessageKind& kind, std::string_view text) {
  if (!AtLineStart) PrintText(LineEnd);
  PrintText(FormatMessage(LinelessLayout, {LabelOf(kind.Level), SourceName, text}) +
            std::string(LineEnd));
}

void Diagnostics::PrintText(std::string_view text) {
  if (!text.empty()) AtLineStart = text.back() == '\n';
  ConsoleHost.WriteOutput(text);
}

void Diagnostics::PromptAndWait() {
  if (!Waits) {
    if (!AtLineStart) PrintText(LineEnd);
    return;
  }
  ConsoleHost.WriteOutput(LineEnd);
  ConsoleHost.WriteOutput(messages::PromptLine);
  ConsoleHost.ReadInputLine();
}

}  // namespace glosa
