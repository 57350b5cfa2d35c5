#ifndef GLOSA_DIAGNOSTICS_DIAGNOSTICS_H
#define GLOSA_DIAGNOSTICS_DIAGNOSTICS_H

#include <cstdint>
#include <string>
#include <string_view>

#include "glosa/host/host.h"

namespace glosa {

// The number of a source line. Counted in 32 bits, so that a source of more
// than 32767 lines still gets the right numbers in its reports.
using LineNumber = int32_t;

inline constexpr std::string_view ErrorLabel = "Erreur";
inline constexpr std::string_view WarningLabel = "Attention";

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
  [[noreturn]] void FatalError(std::string_view message);
  void Warning(std::string_view message);
  // A warning about an earlier line than the current one.
  void WarningAt(LineNumber line, std::string_view message);
  // A warning about a file rather than a line of the source: no line
  // number, and a line of its own.
  void FileWarning(std::string_view message);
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
