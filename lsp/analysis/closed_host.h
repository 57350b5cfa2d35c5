/*
 * Gives a compile a host on which file operations fail with access denied, output is dropped and
 * input is at its end. It keeps no state, so no call depends on an earlier one. Code that runs on
 * it must get its source text some other way than by opening a file.
 */
#ifndef LSP_ANALYSIS_CLOSED_HOST_H
#define LSP_ANALYSIS_CLOSED_HOST_H

#include "glosa/host/host.h"

namespace lsp {

// The host of a compile that only checks a text held in memory: it opens
// no file and shows nothing, for the server's standard output is the
// client's channel.
class ClosedHost : public glosa::Host {
 public:
  // The name comes back unchanged, since nothing is looked up on a disk.
  std::string FoundName(std::string_view name) override { return std::string(name); }
  bool GetAttributes(std::string_view) override { return false; }
  glosa::HostResult Create(std::string_view) override { return Refused(); }
  glosa::HostResult Open(std::string_view) override { return Refused(); }
  glosa::HostResult Read(glosa::FileHandle, void*, uint16_t) override { return Refused(); }
  glosa::HostResult Write(glosa::FileHandle, const void*, uint16_t) override { return Refused(); }
  glosa::HostResult ReadAt(glosa::FileHandle, int32_t, void*, uint16_t) override {
    return Refused();
  }
  glosa::HostResult WriteAt(glosa::FileHandle, int32_t, const void*, uint16_t) override {
    return Refused();
  }
  glosa::HostResult Seek(glosa::FileHandle, int32_t) override { return Refused(); }
  glosa::HostResult Size(glosa::FileHandle) override { return Refused(); }
  glosa::HostResult Truncate(glosa::FileHandle, int32_t) override { return Refused(); }
  // No handle is ever given out, as Open, Create and CreateTemporary are refused, so there is none
  // to close.
  glosa::HostResult Close(glosa::FileHandle) override { return Refused(); }
  glosa::HostResult Delete(std::string_view) override { return Refused(); }
  // False even for two equal names: the names are not compared.
  bool SameFile(std::string_view, std::string_view) override { return false; }
  // The place carries the same error as a refused call, with the kind Absent and nothing more
  // filled in.
  glosa::OutputPlace LocateOutput(std::string_view) override {
    return {glosa::HostAccessDenied, glosa::FileKind::Absent, {}};
  }
  glosa::HostResult CreateTemporary(std::string_view, std::string_view) override {
    return Refused();
  }
  glosa::HostResult Remove(std::string_view) override { return Refused(); }
  glosa::HostResult Rename(std::string_view, std::string_view) override { return Refused(); }
  glosa::HostResult Exchange(std::string_view, std::string_view) override { return Refused(); }
  // Text is discarded without an error, so a compile that reports something runs on as if it had
  // been shown.
  void WriteOutput(std::string_view) override {}
  void WriteUtf8Output(std::string_view) override {}
  void WriteErrors(std::string_view) override {}
  void FlushOutput() override {}
  std::optional<std::string> ReadInputLine() override { return std::nullopt; }

 private:
  // The one answer of the calls that return a HostResult: the error, with a value of 0.
  static glosa::HostResult Refused() { return {glosa::HostAccessDenied, 0}; }
};

}  // namespace lsp

#endif
