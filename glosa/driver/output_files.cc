#include "glosa/driver/output_files.h"

#include <algorithm>
#include <array>
#include <optional>

#include "glosa/diagnostics/messages.h"

namespace glosa {

namespace {

// Read at a time from each file compared.
constexpr uint16_t ComparedBytes = 16384;

// Whether both files hold the same bytes; nothing when a call fails.
std::optional<bool> SameBytes(Host& host, FileHandle first, FileHandle second) {
  const HostResult firstSize = host.Size(first);
  const HostResult secondSize = host.Size(second);
  if (!firstSize.Ok() || !secondSize.Ok()) return std::nullopt;
  if (firstSize.Value != secondSize.Value) return false;
  std::array<char, ComparedBytes> firstBytes;
  std::array<char, ComparedBytes> secondBytes;
  for (int32_t left = firstSize.Value; left > 0;) {
    const auto count = static_cast<uint16_t>(std::min<int32_t>(left, ComparedBytes));
    const HostResult firstRead = host.Read(first, firstBytes.data(), count);
    const HostResult secondRead = host.Read(second, secondBytes.data(), count);
    if (!firstRead.Ok() || !secondRead.Ok()) return std::nullopt;
    // A file that changes meanwhile is not the same.
    if (firstRead.Value != count || secondRead.Value != count) return false;
    if (!std::equal(firstBytes.begin(), firstBytes.begin() + count, secondBytes.begin())) {
      return false;
    }
    left -= count;
  }
  return true;
}

}  // namespace

std::string TemporaryNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t leaf = slash == std::string_view::npos ? 0 : slash + 1;
  return std::string(path.substr(0, leaf)) + "." + std::string(path.substr(leaf)) +
         std::string(TemporarySuffix);
}

void OutputFiles::Locate(const std::vector<std::string>& names, const std::string& sourceName) {
  for (const std::string& name : names) {
    const OutputPlace place = FileHost.LocateOutput(name);
    if (place.Error != 0) Report.FatalErrorBecause(place.Error, messages::CreateFailed, name);
    Output output{name, place, {}, Stage::Located};
    if (place.Kind != FileKind::Other) output.Temporary = TemporaryNameOf(place.Path);
    Outputs.push_back(std::move(output));
  }
  RefuseReservedNames(sourceName);
}

// Removing a stale temporary must never take the source or another output.
void OutputFiles::RefuseReservedNames(const std::string& sourceName) {
  for (const Output& output : Outputs) {
    if (output.Temporary.empty()) continue;
    std::vector<const std::string*> others{&sourceName};
    for (const Output& other : Outputs) {
      if (&other != &output) others.push_back(&other.Name);
    }
    for (const std::string* other : others) {
      if (!FileHost.SameFile(output.Temporary, *other)) continue;
      Report.FatalError(messages::ReservedName, *other, output.Name);
    }
  }
}

void OutputFiles::KeepWhenUnchanged(const std::string& name) {
  Find(name).KeptWhenUnchanged = true;
}

std::unique_ptr<GuardedFileStream> OutputFiles::Create(const std::string& name,
                                                       uint16_t bufferSize) {
  Output& output = Find(name);
  if (output.Temporary.empty()) {
    output.Progress = Stage::InPlace;
    return std::make_unique<GuardedFileStream>(FileHost, Report, name, CreateMode, bufferSize);
  }
  if (const HostResult removed = FileHost.Remove(output.Temporary); !removed.Ok()) {
    Report.FatalErrorBecause(removed.Error, messages::CreateFailed, name);
  }
  return std::make_unique<GuardedFileStream>(FileHost, Report, name, bufferSize,
                                             [&] { return CreateTemporary(output); });
}

// A temporary made but not made this run's, or without the permissions it
// must have, is closed, and goes with the run's other temporaries when the
// failure ends the run.
HostResult OutputFiles::CreateTemporary(Output& output) {
  const HostResult created = FileHost.CreateTemporary(output.Temporary);
  if (!created.Ok()) return created;
  // Only a temporary this run made is ever removed as its own.
  output.Progress = Stage::Writing;
  HostResult made = FileHost.HoldTemporary(created.Value);
  if (made.Ok() && output.Place.Kind == FileKind::Regular) {
    made = FileHost.CopyPermissions(created.Value, output.Place.Path);
  }
  if (made.Ok()) return created;
  FileHost.Close(created.Value);
  return made;
}

void OutputFiles::PutInPlace() {
  const std::vector<Output*> outputs = Replaceable();
  for (Output* output : outputs) {
    if (Unchanged(*output)) {
      output->Progress = Stage::Unneeded;
      continue;
    }
    if (const HostResult replaced = Replace(*output); !replaced.Ok()) {
      Restore(outputs);
      Report.FatalErrorBecause(replaced.Error, messages::CreateFailed, output->Name);
    }
  }
  for (Output* output : outputs) RemovePrevious(*output);
}

void OutputFiles::Abandon() {
  for (Output& output : Outputs) {
    // One that cannot be removed is left for the next run to remove.
    if (output.Progress == Stage::Writing || output.Progress == Stage::Unneeded) {
      FileHost.Remove(output.Temporary);
    }
    output.Progress = Stage::Located;
  }
}

OutputFiles::Output& OutputFiles::Find(const std::string& name) {
  return *std::find_if(Outputs.begin(), Outputs.end(),
                       [&](const Output& output) { return output.Name == name; });
}

std::vector<OutputFiles::Output*> OutputFiles::Replaceable() {
  std::vector<Output*> outputs;
  for (Output& output : Outputs) {
    if (output.Progress == Stage::Writing) outputs.push_back(&output);
  }
  return outputs;
}

bool OutputFiles::Unchanged(const Output& output) {
  if (!output.KeptWhenUnchanged || output.Place.Kind != FileKind::Regular) return false;
  const HostResult previous = FileHost.Open(output.Place.Path);
  if (previous.Error == HostAccessDenied || previous.Error == HostFileNotFound) return false;
  if (!previous.Ok()) Report.FatalErrorBecause(previous.Error, messages::FileError, output.Name);
  const HostResult written = FileHost.Open(output.Temporary);
  std::optional<bool> same;
  if (written.Ok()) {
    same = SameBytes(FileHost, previous.Value, written.Value);
    if (!FileHost.Close(written.Value).Ok()) same.reset();
  }
  if (!FileHost.Close(previous.Value).Ok()) same.reset();
  if (!same) Report.FatalError(messages::FileError, output.Name);
  return *same;
}

// A file replaced is swapped out and removed once all are in place, rather
// than renamed over: renaming over a file makes some file systems (ext4)
// write the new one out to the disk at once, and wait for the old one's
// writes.
HostResult OutputFiles::Replace(Output& output) {
  if (output.Place.Kind == FileKind::Regular) {
    const HostResult swapped = FileHost.Exchange(output.Temporary, output.Place.Path);
    if (swapped.Ok()) output.Progress = Stage::Swapped;
    // Where the file system cannot swap, the previous file goes at once.
    if (swapped.Error != HostInvalidFunction) return swapped;
  }
  const HostResult renamed = FileHost.Rename(output.Temporary, output.Place.Path);
  if (renamed.Ok()) output.Progress = Stage::Replaced;
  return renamed;
}

// Last first, each output put in place goes back to its temporary, and what
// it replaced back under its name; only a file replaced without a swap
// cannot come back.
void OutputFiles::Restore(const std::vector<Output*>& outputs) {
  for (auto place = outputs.rbegin(); place != outputs.rend(); ++place) {
    Output& output = **place;
    const bool back =
        (output.Progress == Stage::Swapped &&
         FileHost.Exchange(output.Temporary, output.Place.Path).Ok()) ||
        (output.Progress == Stage::Replaced && output.Place.Kind == FileKind::Absent &&
         FileHost.Rename(output.Place.Path, output.Temporary).Ok());
    if (back) output.Progress = Stage::Writing;
  }
}

// The file an output replaced, kept until all were in place, or the bytes
// that its file holds already.
void OutputFiles::RemovePrevious(Output& output) {
  if (output.Progress != Stage::Swapped && output.Progress != Stage::Unneeded) return;
  output.Progress = Stage::Replaced;
  if (!FileHost.Remove(output.Temporary).Ok()) {
    Report.FileWarning(messages::TemporaryLeft, output.Temporary);
  }
}

}  // namespace glosa
