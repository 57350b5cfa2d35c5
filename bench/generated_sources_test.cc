// Generated sources, compiled as the benchmark compiles them: the buffered
// streams give the same files and reports as plain streams that take every
// call straight to the file, a byte at a time where the reader peeks, as
// the streams did before they buffered by the disk's sizes and gathered
// the back-patches; and the LF and UTF-8 forms of a source, and a pipe that
// gives it, give what its CR LF, code page 850 file gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "bench/help_source_generator.h"
#include "glosa/diagnostics/diagnostics.h"
#include "glosa/driver/run.h"
#include "glosa/helpfile/help_container.h"
#include "glosa/host/memory_host.h"
#include "glosa/source/line_reader.h"
#include "glosa/source/topic_compiler.h"
#include "glosa/streams/buffered_file_stream.h"
#include "glosa/streams/stream_registration.h"
#include "text/code_page_850.h"

namespace glosa {
namespace {

std::string GeneratedSource(double megabytes) {
  std::ostringstream source;
  bench::GenerateHelpSource(static_cast<int64_t>(megabytes * 1e6), source);
  return source.str();
}

// Reads, writes and sizes at its position straight on the file; peeks
// through the base stream, one byte at a time.
class PlainFileStream : public Stream {
 public:
  PlainFileStream(MemoryHost& host, std::string_view name, bool create)
      : FileHost(host), Handle((create ? host.Create(name) : host.Open(name)).Value) {}

  void Close() override { FileHost.Close(Handle); }
  int32_t GetPosition() override { return Status == StatusOk ? Position : -1; }
  int32_t GetSize() override { return Status == StatusOk ? FileHost.Size(Handle).Value : -1; }
  void Read(void* buffer, uint16_t count) override {
    const int32_t read =
        Status == StatusOk ? FileHost.ReadAt(Handle, Position, buffer, count).Value : 0;
    if (read < count) {
      std::fill_n(static_cast<char*>(buffer), count, '\0');
      if (Status == StatusOk) Error(StatusEndReached, 0);
      return;
    }
    Position += read;
  }
  void Seek(int32_t position) override {
    if (Status == StatusOk) Position = position;
  }
  void Truncate() override { FileHost.Truncate(Handle, Position); }
  void WriteBytes(const void* buffer, uint16_t count) override {
    if (Status != StatusOk) return;
    FileHost.WriteAt(Handle, Position, buffer, count);
    Position += count;
  }

 private:
  MemoryHost& FileHost;
  FileHandle Handle;
  int32_t Position = 0;
};

struct Compiled {
  std::string Help;
  std::string Unit;
  std::string Console;
};

// Compiles the source with streams that makeStream gives (name, create).
template <typename MakeStream>
Compiled Compile(const std::string& source, MakeStream makeStream) {
  MemoryHost host;
  host.AddFile("S.TXT", source);
  const std::string sourceName = "S.TXT";
  Diagnostics report(host, sourceName);
  LineReader lines(report);
  report.FollowLineCount(lines.LineCount());
  StreamRegistry registry;
  RegisterHelpTypes(registry);
  TopicCompiler compiler(report, lines, registry);
  std::unique_ptr<Stream> sourceStream = makeStream(host, "S.TXT", false);
  std::unique_ptr<Stream> symbolStream = makeStream(host, "S.PAS", true);
  compiler.CompileHelp(*sourceStream, makeStream(host, "S.HLP", true), *symbolStream, "S.PAS");
  symbolStream->Close();
  sourceStream->Close();
  return {host.FileContents("S.HLP"), host.FileContents("S.PAS"), host.Output()};
}

TEST(GeneratedSourcesTest, BufferedStreamsCompileAsPlainStreamsDo) {
  const std::string source = GeneratedSource(0.2);
  const Compiled plain = Compile(source, [](MemoryHost& host, std::string_view name, bool create) {
    return std::make_unique<PlainFileStream>(host, name, create);
  });
  ASSERT_GT(plain.Help.size(), 100000u);
  ASSERT_FALSE(plain.Console.empty());
  for (uint16_t bufferSize : {uint16_t{16}, uint16_t{1000}, uint16_t{1024}, DiskBufferSize}) {
    SCOPED_TRACE(bufferSize);
    const Compiled buffered =
        Compile(source, [bufferSize](MemoryHost& host, std::string_view name, bool create) {
          return std::make_unique<BufferedFileStream>(host, name, create ? CreateMode : ReadMode,
                                                      bufferSize);
        });
    EXPECT_TRUE(buffered.Help == plain.Help) << "the help files differ";
    EXPECT_EQ(buffered.Unit, plain.Unit);
    EXPECT_EQ(buffered.Console, plain.Console);
  }
}

struct WholeRun {
  int ExitCode = 0;
  std::string Help;
  std::string Unit;
  std::string Console;

  bool operator==(const WholeRun&) const = default;
};

// A pipe gives what has come, a piece at a time, and cannot seek.
enum class Through { File, Pipe };

WholeRun RunOn(const std::string& source, Through through = Through::File) {
  MemoryHost host;
  if (through == Through::File) {
    host.AddFile("S.TXT", source);
  } else {
    host.AddPipe("S.TXT", source, 4096);
  }
  WholeRun run;
  run.ExitCode = RunGlosa(host, {"S"});
  run.Help = host.FileContents("S.HLP");
  run.Unit = host.FileContents("S.PAS");
  run.Console = host.Output();
  return run;
}

std::string LfForm(std::string source) {
  source.erase(std::remove(source.begin(), source.end(), '\r'), source.end());
  return source;
}

TEST(GeneratedSourcesTest, LfUtf8AndPipedFormsCompileAsTheCrLfCodePage850File) {
  const std::string source = GeneratedSource(0.5);
  // Only CR LF line ends, which LfForm makes LF.
  ASSERT_EQ(std::count(source.begin(), source.end(), '\r'),
            std::count(source.begin(), source.end(), '\n'));
  const WholeRun expected = RunOn(source);
  ASSERT_EQ(expected.ExitCode, 0) << expected.Console;
  EXPECT_TRUE(RunOn(LfForm(source)) == expected) << "LF";
  EXPECT_TRUE(RunOn(Cp850ToUtf8(source)) == expected) << "UTF-8";
  EXPECT_TRUE(RunOn(LfForm(Cp850ToUtf8(source))) == expected) << "UTF-8 and LF";
  EXPECT_TRUE(RunOn(source, Through::Pipe) == expected) << "through a pipe";
  EXPECT_TRUE(RunOn(Cp850ToUtf8(source), Through::Pipe) == expected) << "UTF-8 through a pipe";
}

}  // namespace
}  // namespace glosa
