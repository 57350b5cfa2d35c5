// The bundled example compiled once for every file operation of a good run,
// with that one operation failing.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "glosa/driver/demo_files.h"
#include "glosa/driver/run.h"
#include "glosa/host/memory_host.h"

namespace glosa {
namespace {

// Remembers which file every call was made on.
class TracingHost : public MemoryHost {
 public:
  struct Call {
    HostOperation Op;
    std::string FileName;
  };

  HostResult Create(std::string_view name) override {
    return Opened(HostOperation::Create, name, MemoryHost::Create(name));
  }
  HostResult Open(std::string_view name) override {
    return Opened(HostOperation::Open, name, MemoryHost::Open(name));
  }
  HostResult Read(FileHandle handle, void* buffer, uint16_t count) override {
    Log(HostOperation::Read, handle);
    return MemoryHost::Read(handle, buffer, count);
  }
  HostResult Write(FileHandle handle, const void* buffer, uint16_t count) override {
    Log(HostOperation::Write, handle);
    return MemoryHost::Write(handle, buffer, count);
  }
  HostResult Seek(FileHandle handle, int32_t position) override {
    Log(HostOperation::Seek, handle);
    return MemoryHost::Seek(handle, position);
  }
  HostResult Size(FileHandle handle) override {
    Log(HostOperation::Size, handle);
    return MemoryHost::Size(handle);
  }
  HostResult Close(FileHandle handle) override {
    Log(HostOperation::Close, handle);
    return MemoryHost::Close(handle);
  }

  std::vector<Call> Calls;

 private:
  HostResult Opened(HostOperation op, std::string_view name, HostResult result) {
    Calls.push_back({op, std::string(name)});
    if (result.Ok()) Names[result.Value] = std::string(name);
    return result;
  }
  void Log(HostOperation op, FileHandle handle) { Calls.push_back({op, Names[handle]}); }

  std::map<FileHandle, std::string> Names;
};

struct Failure {
  HostOperation Op;
  int CallNumber;
  bool ShortWrite;
  std::string FileName;
};

std::string ExpectedMessage(const Failure& failure) {
  if (failure.ShortWrite)
    return "D\x82"
           "bordement disque pendant \x82"
           "criture de " +
           failure.FileName;
  switch (failure.Op) {
    case HostOperation::Open:
      return "Fichier introuvable " + failure.FileName;
    case HostOperation::Create:
      return "Cr\x82"
             "ation impossible " +
             failure.FileName;
    default:
      return "Erreur dans le fichier " + failure.FileName;
  }
}

std::string Describe(const Failure& failure) {
  static const char* const names[] = {"open", "create",   "read",  "write", "seek",
                                      "size", "truncate", "close", "delete"};
  return std::string(names[static_cast<int>(failure.Op)]) + " #" +
         std::to_string(failure.CallNumber) + (failure.ShortWrite ? " (short)" : "") + " on " +
         failure.FileName;
}

// Every call of the good run, each one a failure to try.
std::vector<Failure> FailuresOf(const std::vector<TracingHost::Call>& calls) {
  std::map<HostOperation, int> seen;
  std::vector<Failure> failures;
  for (const TracingHost::Call& call : calls) {
    const int number = ++seen[call.Op];
    failures.push_back({call.Op, number, false, call.FileName});
    if (call.Op == HostOperation::Write) failures.push_back({call.Op, number, true, call.FileName});
  }
  return failures;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(FailureSweepTest, EveryFailingFileOperationEndsTheRunCleanly) {
  const std::string source = demo::ExampleSource();
  ASSERT_FALSE(source.empty());
  TracingHost good;
  good.AddFile("tinyed.txt", source);
  ASSERT_EQ(RunGlosa(good, {"tinyed"}), 0) << good.Output();
  const std::string completeHelp = good.FileContents("tinyed.hlp");
  const std::vector<Failure> failures = FailuresOf(good.Calls);
  ASSERT_GT(failures.size(), 20u);

  for (const Failure& failure : failures) {
    SCOPED_TRACE(Describe(failure));
    MemoryHost host;
    host.AddFile("tinyed.txt", source);
    if (failure.ShortWrite) {
      host.ShortWriteAt(failure.CallNumber);
    } else {
      host.FailCall(failure.Op, failure.CallNumber, HostWriteFault);
    }
    EXPECT_EQ(RunGlosa(host, {"tinyed"}), 1);
    const std::string& output = host.Output();
    EXPECT_EQ(Occurrences(output, "Erreur: tinyed.txt"), 1u) << output;
    EXPECT_EQ(Occurrences(output, ExpectedMessage(failure)), 1u) << output;
    // A failure while the exit handler closes the files comes after the
    // final prompt of the compilation, so it brings a second one.
    EXPECT_LE(Occurrences(output, demo::Prompt), 2u) << output;
    EXPECT_TRUE(output.ends_with(demo::Prompt)) << output;
    EXPECT_EQ(host.FileContents("tinyed.txt"), source);
    EXPECT_FALSE(host.HasFile("tinyed.pas"));
    if (host.HasFile("tinyed.hlp")) {
      EXPECT_EQ(host.FileContents("tinyed.hlp"), completeHelp);
    }
    // A close that fails keeps its handle in the test host, unlike the real one.
    if (failure.Op != HostOperation::Close) {
      EXPECT_EQ(host.OpenHandles(), 0);
    }
  }
}

}  // namespace
}  // namespace glosa
