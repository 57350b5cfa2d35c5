/*
 * File, clock, watch and input calls go straight to the wrapped host, while the three console
 * writes go through Hold into a list in memory. Show later replays that list to the same host, so
 * the run's file effects happen as it goes and its console text comes afterwards. No destructor
 * writes the list out: without a call to Show, the held text is lost with the object.
 */
#ifndef GLOSA_DRIVER_HELD_CONSOLE_H
#define GLOSA_DRIVER_HELD_CONSOLE_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glosa/host/host.h"

namespace glosa {

// A host whose console output and errors are kept back, for the caller to
// show once the run is over, after a line of its own; everything else is
// the host's.
class HeldConsole : public Host {
 public:
  // Keeps a reference, not a copy, so the host must outlive this object.
  explicit HeldConsole(Host& host) : Inner(host) {}

  // Writes what the run wrote to the host, in the order it wrote it.
  void Show() const;

  std::string FoundName(std::string_view name) override { return Inner.FoundName(name); }
  bool GetAttributes(std::string_view name) override { return Inner.GetAttributes(name); }
  // The handle returned is the wrapped host's own, and the calls below pass it back unchanged.
  HostResult Create(std::string_view name) override { return Inner.Create(name); }
  HostResult Open(std::string_view name) override { return Inner.Open(name); }
  HostResult OpenRegular(std::string_view name) override { return Inner.OpenRegular(name); }
  HostResult Read(FileHandle handle, void* buffer, uint16_t count) override {
    return Inner.Read(handle, buffer, count);
  }
  HostResult Write(FileHandle handle, const void* buffer, uint16_t count) override {
    return Inner.Write(handle, buffer, count);
  }
  HostResult ReadAt(FileHandle handle, int32_t position, void* buffer, uint16_t count) override {
    return Inner.ReadAt(handle, position, buffer, count);
  }
  HostResult WriteAt(FileHandle handle, int32_t position, const void* buffer,
                     uint16_t count) override {
    return Inner.WriteAt(handle, position, buffer, count);
  }
  HostResult Seek(FileHandle handle, int32_t position) override {
    return Inner.Seek(handle, position);
  }
  HostResult Size(FileHandle handle) override { return Inner.Size(handle); }
  HostResult Truncate(FileHandle handle, int32_t size) override {
    return Inner.Truncate(handle, size);
  }
  HostResult Close(FileHandle handle) override { return Inner.Close(handle); }
  HostResult Delete(std::string_view name) override { return Inner.Delete(name); }
  bool SameFile(std::string_view first, std::string_view second) override {
    return Inner.SameFile(first, second);
  }
  OutputPlace LocateOutput(std::string_view name) override { return Inner.LocateOutput(name); }
  HostResult CreateTemporary(std::string_view path) override { return Inner.CreateTemporary(path); }
  HostResult HoldTemporary(FileHandle handle) override { return Inner.HoldTemporary(handle); }
  HostResult CopyPermissions(FileHandle handle, std::string_view model) override {
    return Inner.CopyPermissions(handle, model);
  }
  HostResult Remove(std::string_view path) override { return Inner.Remove(path); }
  HostResult Rename(std::string_view from, std::string_view to) override {
    return Inner.Rename(from, to);
  }
  HostResult Exchange(std::string_view first, std::string_view second) override {
    return Inner.Exchange(first, second);
  }
  // The two kinds of output are held apart so that Show can repeat each piece through the call it
  // came from.
  void WriteOutput(std::string_view bytes) override { Hold(Stream::Output, bytes); }
  void WriteUtf8Output(std::string_view bytes) override { Hold(Stream::Utf8Output, bytes); }
  void WriteErrors(std::string_view bytes) override { Hold(Stream::Errors, bytes); }
  // Held bytes have not reached the host, so there is nothing to push out yet; Show flushes by
  // itself ahead of errors.
  void FlushOutput() override {}
  // Not held back: text written before this call, such as a prompt, is still in memory while the
  // line is read.
  std::optional<std::string> ReadInputLine() override { return Inner.ReadInputLine(); }
  HostResult WatchFile(std::string_view name) override { return Inner.WatchFile(name); }
  std::optional<FileChange> NextFileChange(int timeout) override {
    return Inner.NextFileChange(timeout);
  }
  int WatchDescriptor() override { return Inner.WatchDescriptor(); }
  int64_t SteadyMicroseconds() override { return Inner.SteadyMicroseconds(); }
  TimeOfDay LocalTime() override { return Inner.LocalTime(); }
  void ReleaseTemporaries() override { Inner.ReleaseTemporaries(); }

 private:
  enum class Stream { Output, Utf8Output, Errors };
  struct Piece {
    Stream To;
    // An owned copy, since the view passed to a write may not outlive that call.
    std::string Bytes;
  };
  void Hold(Stream to, std::string_view bytes);

  // Show can be const and still write here, because constness does not extend through a reference.
  Host& Inner;
  // In order of writing; neighbours always differ in To, since Hold appends to the last piece when
  // the stream is the same.
  std::vector<Piece> Held;
};

}  // namespace glosa

#endif
