#ifndef GLOSA_DRIVER_PROGRAM_RUNNER_H
#define GLOSA_DRIVER_PROGRAM_RUNNER_H

#include <filesystem>
#include <string>
#include <vector>

// Runs built programs for the end-to-end tests, in a directory of their own.
namespace glosa::testing_support {

struct ProgramResult {
  int ExitCode = -1;
  std::string Output;
};

// Runs program with args in directory; standard input is the given text,
// then its end. signalAfterOutput, when not 0, is sent once the program has
// written at least expectedOutput bytes, and input stays open until then.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& directory, const std::string& input = "",
                         int signalAfterOutput = 0, std::size_t expectedOutput = 0);

// A fresh empty directory, removed when the object goes.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& Path() const { return Location; }
  void Write(const std::string& name, const std::string& contents) const;
  std::string Read(const std::string& name) const;
  bool Has(const std::string& name) const;

 private:
  std::filesystem::path Location;
};

}  // namespace glosa::testing_support

#endif
