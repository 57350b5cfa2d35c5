// The built program compiles a source that comes through a FIFO, which
// cannot seek, as it compiles the same bytes from a file: in code page 850
// and in UTF-8 without the byte-order mark, which the reader must hold back
// until it can tell one from the other.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bench/help_source_generator.h"
#include "testing/child_process.h"
#include "testing/fifo_writer.h"
#include "testing/temporary_directory.h"
#include "text/code_page_850.h"

namespace glosa {
namespace {

using testing_support::ChildEnd;
using testing_support::ChildOptions;
using testing_support::TemporaryDirectory;

struct Compiled {
  ChildEnd End;
  std::string Help;
  std::string Unit;
};

Compiled CompileIn(const TemporaryDirectory& directory) {
  Compiled compiled{testing_support::RunProgram({GLOSA_BINARY, "--no-wait", "S"},
                                                ChildOptions().In(directory.Path())),
                    directory.Read("S.HLP"), directory.Read("S.PAS")};
  return compiled;
}

TEST(FifoSourceTest, AMegabyteFromAFifoCompilesAsFromAFile) {
  std::ostringstream generated;
  bench::GenerateHelpSource(1'000'000, generated);
  for (const std::string& source : {generated.str(), Cp850ToUtf8(generated.str())}) {
    TemporaryDirectory fromFile;
    fromFile.Write("S.TXT", source);
    const Compiled expected = CompileIn(fromFile);
    ASSERT_EQ(expected.End.ExitCode, 0) << expected.End.Output;
    ASSERT_GT(expected.Help.size(), 500'000u);

    TemporaryDirectory fromFifo;
    const testing_support::FifoWriter writer(fromFifo.At("S.TXT"), source);
    const Compiled piped = CompileIn(fromFifo);
    EXPECT_EQ(piped.End.ExitCode, 0);
    EXPECT_EQ(piped.End.Output, expected.End.Output);
    EXPECT_TRUE(piped.Help == expected.Help) << "the help files differ";
    EXPECT_EQ(piped.Unit, expected.Unit);
  }
}

}  // namespace
}  // namespace glosa
