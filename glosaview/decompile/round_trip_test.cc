// Sources go through the compiler, back through the viewer, and through the
// compiler again: both runs must write the same help file and unit.

#include <gtest/gtest.h>

#include <string>

#include "glosaview/decompile/random_source_testing.h"
#include "glosaview/decompile/source_writer.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/unit_names.h"

namespace glosaview {
namespace {

using testing_support::CompiledHelp;
using testing_support::CompileWithGlosa;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The source the viewer gives back for what source compiles to.
std::string BackAgain(const CompiledHelp& compiled, bool withNames) {
  HelpFile file = ParseHelpFile("DEMO.HLP", compiled.HelpFile);
  if (withNames) {
    // Without this step the file has no names, and the writer makes them from the context numbers.
    file.Names = ParseUnit("DEMO.PAS", compiled.Unit).Names;
    EXPECT_TRUE(file.Names);
  }
  const DecompiledSource back = DecompileHelpFile(file);
  // The sources of these tests can all be expressed, so any problem reported is a failure.
  EXPECT_EQ(Joined(back.Problems), "");
  return back.Bytes;
}

// Compares what the sources compile to and not their text, since the source given back may be
// spelled in another way. A failed ASSERT leaves only this function, not the test that called it.
void ExpectRoundTrip(const std::string& source) {
  const CompiledHelp first = CompileWithGlosa(source);
  ASSERT_EQ(first.ExitCode, 0) << first.Console;
  const std::string back = BackAgain(first, true);
  const CompiledHelp second = CompileWithGlosa(back);
  ASSERT_EQ(second.ExitCode, 0) << second.Console << "\nfrom:\n" << back;
  EXPECT_EQ(second.HelpFile, first.HelpFile) << back;
  EXPECT_EQ(second.Unit, first.Unit) << back;

  // Without the unit the names are numbers, but the help file is the same.
  const std::string numbered = BackAgain(first, false);
  // The unit is not compared here: it would hold the made-up names in place of the first ones.
  EXPECT_EQ(CompileWithGlosa(numbered).HelpFile, first.HelpFile) << numbered;
}

TEST(RoundTripTest, TheBundledExample) {
  ExpectRoundTrip(testing_support::ExampleSource());
}

TEST(RoundTripTest, SourcesOfTheCompilersTests) {
  // Among them are a source without topics, several names on one topic, references forward, text
  // before the first header, one number given twice, line feeds alone, and UTF-8 with and without
  // its mark.
  const std::string sources[] = {
      testing_support::DemoSource,
      "",
      ".topic A\r\n",
      ".topic A\r\n.topic B\r\n",
      ".topic A, B=7, C\r\ntext\r\n",
      ".topic A\r\nSee {B} and {c}.\r\n",
      ".topic Self\r\nMe: {Self}.\r\n.topic Early\r\nForward {Late}.\r\n.topic Late=20\r\n",
      "\r\nlost line\r\nSee {A}.\r\n.topic A\r\n",
      "\r\n\r\n.topic A\r\nx\r\n\r\n\r\n.topic B\r\ny\r\n\r\n\r\n",
      ".topic A=5\r\nx\r\n.topic B=5\r\ny\r\n",
      (".topic A\r\nSee the {editor:EditorTopic} for details\r\nand {Keys}.\r\n\r\n"
       "  F1  {Help index:Index}\r\n  F2  Quit\r\n.topic Next\r\n"),
      ".topic A\r\nUse {{ to write a brace\r\n{{{x} and x {{y} z {a:X} {b:Y}\r\n{} {:A} {b:}\r\n",
      ".topic A\r\nWrap one\r\n fixed\r\nwrap again\r\n   \r\n\x08x\r\n\tx\r\n  .topic X\r\n",
      (".topic TwentyOneCharactersLongA=0, "
       "TwentyOneCharactersLongB\r\n{x:twentyonecharacterslongb}\r\n"),
      ".topic A\r\nx\r\n\x1A\r\nno name {A}\r\n.topic B\r\n",
      ".topic A\nLine feeds alone\n\n  and {A}\n.topic B",
      ".topic Caf\xC3\xA9\r\n{\xC3\xA9t\xC3\xA9:caf\xC3\xA9} \xE2\x94\x9C\r\n",
      "\xEF\xBB\xBF.topic A\r\nplain\r\n",
  };
  for (const std::string& source : sources) {
    // Shows the source with each failure, as the checks themselves are made in ExpectRoundTrip.
    SCOPED_TRACE(source);
    ExpectRoundTrip(source);
  }
}

TEST(RoundTripTest, RandomSources) {
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ExpectRoundTrip(testing_support::RandomSource(seed));
    // Stops at the first seed that fails, so that its trace is not buried under others. The check
    // is needed because a fatal failure inside ExpectRoundTrip does not end this loop.
    if (HasFatalFailure() || HasNonfatalFailure()) break;
  }
}

}  // namespace
}  // namespace glosaview
