// The built program, run on real files.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "glosa/driver/demo_files_testing.h"
#include "testing/child_process.h"
#include "testing/temporary_directory.h"

namespace glosa {
namespace {

using testing_support::ChildEnd;
using testing_support::ChildOptions;
using testing_support::ChildProcess;
using testing_support::RunProgram;
using testing_support::TemporaryDirectory;

// Runs the built program inside directory. The newline on its input answers the wait for Enter
// that ends a run without --no-wait.
ChildEnd Glosa(const TemporaryDirectory& directory, std::vector<std::string> args) {
  args.insert(args.begin(), GLOSA_BINARY);
  return RunProgram(args, ChildOptions().In(directory.Path()).WithInput("\n"));
}

TEST(EndToEndTest, CompilesTheDemonstrationSourceToTheByte) {
  TemporaryDirectory directory;
  directory.Write("DEMO.TXT", demo::Source);
  const ChildEnd result = Glosa(directory, {"DEMO"});
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Output, demo::Banner + "\r\n" + demo::Prompt);
  EXPECT_EQ(directory.Read("DEMO.HLP"), demo::HelpFile);
  EXPECT_EQ(directory.Read("DEMO.PAS"), demo::SymbolUnit);
}

// The source, the old help file and the argument differ in case, so this needs a file system that
// tells "Demo.Hlp" from "demo.hlp".
TEST(EndToEndTest, FindsFilesWithoutRegardToCaseAndReplacesTheMatchingOutput) {
  TemporaryDirectory directory;
  directory.Write("demo.txt", demo::Source);
  directory.Write("Demo.Hlp", "old");
  const ChildEnd result = Glosa(directory, {"demo"});
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  // The help file holds the same bytes as in the DEMO run: the spelling of the source's name does
  // not enter it.
  EXPECT_EQ(directory.Read("Demo.Hlp"), demo::HelpFile);
  EXPECT_FALSE(directory.Has("demo.hlp"));
  // A created file takes the spelling of the command line.
  EXPECT_EQ(directory.Read("demo.pas").substr(0, 10), "unit demo;");
}

TEST(EndToEndTest, NamesAreTakenWholeAndTheSystemSaysWhatIsTooLong) {
  TemporaryDirectory directory;
  directory.Write("my help.txt", demo::Source);
  EXPECT_EQ(Glosa(directory, {"my help"}).ExitCode, 0);
  EXPECT_EQ(directory.Read("my help.hlp"), demo::HelpFile);
  EXPECT_EQ(directory.Read("my help.pas").substr(0, 15), "unit my help;\r\n");

  // With its extension the name has 304 characters, more than the 255 bytes that common Linux file
  // systems allow for one name.
  const std::string tooLong(300, 'x');
  const ChildEnd refused = Glosa(directory, {"my help", tooLong});
  EXPECT_EQ(refused.ExitCode, 1);
  // Only the help file is named, so the unit takes its name from it, and the unit's failure is the
  // one reported. The literal is split after \x82 because the 'a' that follows would be read as
  // another hexadecimal digit.
  EXPECT_EQ(refused.Output, demo::Banner + "Erreur: my help.txt Cr\x82" + "ation impossible " +
                                tooLong + ".pas\r\n" + demo::Prompt);
}

// A link is followed to the file it names, which is replaced with its
// permissions; a device is written in place; what a killed run left goes.
TEST(EndToEndTest, OutputsReplaceTheFilesTheirNamesLeadTo) {
  TemporaryDirectory directory;
  directory.Write("DEMO.TXT", demo::Source);
  std::filesystem::create_directory(directory.Path() / "real");
  directory.Write("real/help.hlp", "old");
  // 0640 differs from the 0644 that a new file gets under the common umask 022, so finding it
  // afterwards shows that the old permissions were carried over.
  std::filesystem::permissions(directory.At("real/help.hlp"), std::filesystem::perms(0640));
  // The name is that of the temporary for real/help.hlp, beside the link's target and not beside
  // the link.
  directory.Write("real/.help.hlp.glosa-tmp", "left by a killed run");
  std::filesystem::create_symlink("real/help.hlp", directory.At("DEMO.HLP"));
  std::filesystem::create_symlink("/dev/null", directory.At("DEMO.PAS"));
  const ChildEnd result = Glosa(directory, {"DEMO"});
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_EQ(directory.Read("real/help.hlp"), demo::HelpFile);
  EXPECT_EQ(std::filesystem::status(directory.At("real/help.hlp")).permissions(),
            std::filesystem::perms(0640));
  // read_symlink throws on a name that is no longer a link, so an output that replaced the link
  // itself fails here.
  EXPECT_EQ(std::filesystem::read_symlink(directory.At("DEMO.HLP")), "real/help.hlp");
  EXPECT_EQ(std::filesystem::read_symlink(directory.At("DEMO.PAS")), "/dev/null");
  EXPECT_EQ(testing_support::FileNamesIn(directory.Path()),
            (std::vector<std::string>{"DEMO.HLP", "DEMO.PAS", "DEMO.TXT", "real"}));
  EXPECT_EQ(testing_support::FileNamesIn(directory.Path() / "real"),
            std::vector<std::string>{"help.hlp"});
}

// A unit and a header of the same bytes stay as they are, times included;
// the help file is written again.
TEST(EndToEndTest, OutputsOfTheSameBytesKeepTheirFilesAndTimes) {
  TemporaryDirectory directory;
  directory.Write("DEMO.TXT", demo::Source);
  ASSERT_EQ(Glosa(directory, {"--header", "CTX", "DEMO"}).ExitCode, 0);
  // An hour back, so that a file written again by the second run shows a clearly different time
  // even where file times are coarse.
  const auto before = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {"DEMO.HLP", "DEMO.PAS", "CTX.H"}) {
    std::filesystem::last_write_time(directory.At(name), before);
  }
  ASSERT_EQ(Glosa(directory, {"--header", "CTX", "DEMO"}).ExitCode, 0);
  EXPECT_EQ(std::filesystem::last_write_time(directory.At("DEMO.PAS")), before);
  EXPECT_EQ(std::filesystem::last_write_time(directory.At("CTX.H")), before);
  // The changed time proves that the second run did write, so the two unchanged times above are
  // not those of a run that did nothing.
  EXPECT_NE(std::filesystem::last_write_time(directory.At("DEMO.HLP")), before);
  EXPECT_EQ(directory.Read("DEMO.PAS"), demo::SymbolUnit);
  EXPECT_EQ(testing_support::FileNamesIn(directory.Path()),
            (std::vector<std::string>{"CTX.H", "DEMO.HLP", "DEMO.PAS", "DEMO.TXT"}));
}

TEST(EndToEndTest, EmptySourceGivesThe22ByteHelpFile) {
  TemporaryDirectory directory;
  directory.Write("EMPTY.TXT", "");
  EXPECT_EQ(Glosa(directory, {"EMPTY"}).ExitCode, 0);
  EXPECT_EQ(directory.Read("EMPTY.HLP"), demo::EmptyHelpFile);
}

// Its encoding is settled without reading all of it first, so that the
// line limit comes, at the first line.
TEST(EndToEndTest, AnEndlessSourceStopsAtItsFirstLine) {
  // /dev/zero never ends and holds no line break, so a run that first read the whole source, or a
  // whole line, would not finish.
  TemporaryDirectory directory;
  std::filesystem::create_symlink("/dev/zero", directory.Path() / "zero.txt");
  const ChildEnd end = Glosa(directory, {"--no-wait", "zero"});
  EXPECT_EQ(end.ExitCode, 1);
  EXPECT_EQ(end.Output,
            demo::Banner + "Erreur: zero.txt(1): Ligne de plus de 253 caract\x8Ares.\r\n");
  // The failed run leaves neither an output nor a temporary.
  EXPECT_EQ(testing_support::FileNamesIn(directory.Path()), std::vector<std::string>{"zero.txt"});
}

TEST(EndToEndTest, ConsoleOutputOfTheEndsOfARun) {
  TemporaryDirectory directory;
  const ChildEnd usage = Glosa(directory, {});
  EXPECT_EQ(usage.ExitCode, 0);
  EXPECT_EQ(usage.Output.substr(0, demo::Banner.size()), demo::Banner);
  // Only the length of what follows the banner is checked, so a change to the usage text that
  // alters its size must change 251 too.
  EXPECT_EQ(usage.Output.size(), demo::Banner.size() + 251);

  const ChildEnd version = Glosa(directory, {"--version"});
  EXPECT_EQ(version.ExitCode, 0);
  // No prompt follows the banner: --version ends without waiting for Enter.
  EXPECT_EQ(version.Output, demo::Banner);

  const ChildEnd missing = Glosa(directory, {"NONE"});
  EXPECT_EQ(missing.ExitCode, 1);
  EXPECT_EQ(missing.Output,
            demo::Banner + "Erreur: NONE.TXT Fichier NONE.TXT introuvable.\r\n" + demo::Prompt);

  // A directory passes the existence test of the source and fails later, which is why its message
  // differs from that of NONE.
  std::filesystem::create_directory(directory.Path() / "FOLDER.TXT");
  const ChildEnd folder = Glosa(directory, {"FOLDER"});
  EXPECT_EQ(folder.ExitCode, 1);
  EXPECT_EQ(folder.Output,
            demo::Banner + "Erreur: FOLDER.TXT Fichier introuvable FOLDER.TXT\r\n" + demo::Prompt);

  // The first line is valid and ".topics" on the second is not, hence the (2) in the message.
  directory.Write("BAD.TXT", ".topic A\r\n.topics B\r\n");
  const ChildEnd bad = Glosa(directory, {"BAD"});
  EXPECT_EQ(bad.ExitCode, 1);
  EXPECT_EQ(bad.Output, demo::Banner + "Erreur: BAD.TXT(2): TOPIC attendu\r\n\r\n" + demo::Prompt);
  EXPECT_FALSE(directory.Has("BAD.PAS"));
  EXPECT_FALSE(directory.Has("BAD.HLP"));
}

// The parameter is the number of the signal to send.
class InterruptTest : public testing::TestWithParam<int> {};

TEST_P(InterruptTest, SignalDuringTheFinalWaitEndsWith255) {
  TemporaryDirectory directory;
  directory.Write("DEMO.TXT", demo::Source);
  const std::string shown = demo::Banner + "\r\n" + demo::Prompt;
  // With its input held open, the program gets neither Enter nor an end of input, so only the
  // signal can end the wait.
  ChildProcess glosa({GLOSA_BINARY, "DEMO"},
                     ChildOptions().In(directory.Path()).KeepingInputOpen());
  // Reading up to the end of the prompt makes sure that the program has reached its final wait. A
  // signal sent sooner could arrive in the middle of the compile.
  const std::string seen = glosa.ReadOutput(shown.size());
  glosa.Signal(GetParam());
  const ChildEnd end = glosa.Wait();
  // An exit code means that the program ended by itself; a process killed by the signal would have
  // none.
  EXPECT_EQ(end.ExitCode, 255);
  // Joined to what was read before the signal, the output is still exactly the expected text, so
  // the interruption prints nothing more.
  EXPECT_EQ(seen + end.Output, shown);
  // The outputs were complete before the wait, and the interruption does not take them back.
  EXPECT_EQ(directory.Read("DEMO.HLP"), demo::HelpFile);
  EXPECT_EQ(directory.Read("DEMO.PAS"), demo::SymbolUnit);
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptTest, testing::Values(SIGINT, SIGTERM, SIGHUP));

}  // namespace
}  // namespace glosa
