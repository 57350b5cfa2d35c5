#ifndef GLOSA_DRIVER_OUTPUT_FILES_H
#define GLOSA_DRIVER_OUTPUT_FILES_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/diagnostics/guarded_file_stream.h"
#include "glosa/host/host.h"

namespace glosa {

// What ends the name of a temporary: ".DEMO.HLP.glosa-tmp" is the help file
// DEMO.HLP being written.
inline constexpr std::string_view TemporarySuffix = ".glosa-tmp";

// The temporary of the file at path, in its directory.
std::string TemporaryNameOf(std::string_view path);

// The outputs of a run, whole or not at all. Each is written under a
// temporary name beside the file its name leads to (links followed), and
// all are put in place together once all are complete; a run that fails
// removes its temporaries, and what stood under the output names stays as
// it was. A name that leads to no regular file (a device, a FIFO) is
// written in place. A temporary that a killed run left is removed by the
// next run for the same output.
class OutputFiles {
 public:
  OutputFiles(Host& host, Diagnostics& report) : FileHost(host), Report(report) {}

  // Finds where each name leads, in the order in which the outputs are
  // later put in place. A temporary's name that is the source's or another
  // output's is refused before anything is touched.
  void Locate(const std::vector<std::string>& names, const std::string& sourceName);
  // The output called name, one of those located, stays as it is, its time
  // too, when the run writes the same bytes again.
  void KeepWhenUnchanged(const std::string& name);
  // Removes what a killed run left, then creates the stream of the output
  // called name, one of those located.
  std::unique_ptr<GuardedFileStream> Create(const std::string& name, uint16_t bufferSize);
  // Once every output is complete and closed: puts them all in place, or,
  // when that fails, none (what was done is undone before the report).
  void PutInPlace();
  // After a failure: removes the temporaries, writing and reporting
  // nothing.
  void Abandon();

 private:
  enum class Stage {
    Located,   // nothing created yet
    InPlace,   // written under its own name
    Writing,   // its temporary holds what this run writes
    Swapped,   // in place; its temporary holds the file it replaced
    Replaced,  // in place, with no way back
    Unneeded,  // its temporary holds what stands under its name already
  };
  struct Output {
    std::string Name;
    OutputPlace Place;
    std::string Temporary;
    Stage Progress = Stage::Located;
    bool KeptWhenUnchanged = false;
  };

  Output& Find(const std::string& name);
  // Makes the output's temporary this run's, with the permissions of the
  // file it replaces; Value is its handle.
  HostResult CreateTemporary(Output& output);
  void RefuseReservedNames(const std::string& sourceName);
  std::vector<Output*> Replaceable();
  // Whether the file under the output's name holds the bytes of its
  // temporary; a file that cannot be read for want of permission is
  // replaced as any other.
  bool Unchanged(const Output& output);
  // Puts the output in place, keeping what it replaces.
  HostResult Replace(Output& output);
  void Restore(const std::vector<Output*>& outputs);
  void RemovePrevious(Output& output);

  Host& FileHost;
  Diagnostics& Report;
  std::vector<Output> Outputs;
};

}  // namespace glosa

#endif
