#ifndef GLOSA_HOST_REAL_HOST_H
#define GLOSA_HOST_REAL_HOST_H

#include <optional>
#include <string>
#include <string_view>

#include "glosa/host/host.h"

namespace glosa {

// The host on Linux. Existing files are found as DOS finds them: each path
// component exactly if it exists, else without regard to the case of the
// letters a to z; '\' and '/' both separate directories. The console is
// standard output, in the program's bytes, converted from code page 850 to
// UTF-8 only when it is a terminal with a UTF-8 locale.
class RealHost : public Host {
 public:
  RealHost();

  // Ctrl-C, SIGTERM and SIGHUP end the run (exit code 255) at the next
  // console call, or at once during the wait for input; a closed pipe
  // never kills the program.
  static void InstallSignalHandlers();

  bool GetAttributes(std::string_view name) override;
  HostResult Create(std::string_view name) override;
  HostResult Open(std::string_view name) override;
  HostResult Read(FileHandle handle, void* buffer, uint16_t count) override;
  HostResult Write(FileHandle handle, const void* buffer, uint16_t count) override;
  HostResult Seek(FileHandle handle, int32_t position) override;
  HostResult Size(FileHandle handle) override;
  HostResult Truncate(FileHandle handle, int32_t size) override;
  HostResult Close(FileHandle handle) override;
  HostResult Delete(std::string_view name) override;
  bool SameFile(std::string_view first, std::string_view second) override;
  void WriteOutput(std::string_view bytes) override;
  std::optional<std::string> ReadInputLine() override;

 private:
  bool ConvertToUtf8;
};

// The path a name reaches on the file system: separators made '/', and each
// component spelled as an existing entry that matches it, if any.
std::string ResolveHostPath(std::string_view name);

}  // namespace glosa

#endif
