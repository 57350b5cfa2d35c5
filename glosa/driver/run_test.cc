/*
 * Runs the compiler from command line to exit code on an in-memory host, then compares the code,
 * the console text byte for byte and the files left behind. Table-driven cases cover how names are
 * derived and how options are read; the fixture tests cover whole compilations, source errors,
 * limits and refused outputs. Failures are set up through the host, either by queued faults (a
 * console interrupt, a short write) or by subclasses that override one call. Since whole file
 * lists are compared, a temporary left behind fails a test just as a missing output does.
 */
#include "glosa/driver/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "glosa/diagnostics/messages.h"
#include "glosa/driver/demo_files_testing.h"
#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"

namespace glosa {
namespace {

using demo::Banner;
using demo::Prompt;

// Expected text is in the bytes of the DOS code pages, where \x82 is e acute. A hex escape takes
// in every hex digit after it, so a literal is split when the next letter is one of a to f: "\x82"
// "crans" must not be joined, while "\x82sultant" can stay whole.
const std::string Usage =
    "\r\n"
    "  Syntaxe: GLOSA <FicAideS>[.TXT] [<FicAideR>[.HLP] [<FicSymboles>[.PAS]]\r\n"
    "\r\n"
    "     FicAideS    = Fichier texte source de l'aide\r\n"
    "     FicAideR    = Fichier d'aide r\x82sultant\r\n"
    "     FicSymboles = Fichier Pascal mentionnant les noms des \x82"
    "crans en CONST\r\n";

// Follows Usage for --help and after a refused option. A command line with no names gets Usage
// alone, which is why the two texts are kept apart.
const std::string Options =
    "\r\n"
    "  Options, avant les noms:\r\n"
    "\r\n"
    "     --no-wait          Ne pas attendre Entr\x82"
    "e \x85 la fin (make, scripts)\r\n"
    "     --watch            Compiler \x85 chaque modification, jusqu'\x85 Ctrl-C\r\n"
    "     --messages=gnu     Messages FICHIER:LIGNE:COLONNE: sur la sortie d'erreur\r\n"
    "     --messages=json    Messages en un document JSON sur la sortie standard\r\n"
    "     --lang=en          Messages en anglais\r\n"
    "     --werror           Une compilation qui avertit \x82"
    "choue\r\n"
    "     --header FIC.h     Ecrire aussi les constantes en en-t\x88te C\r\n"
    "     --help             Afficher cette aide\r\n"
    "     --version          Afficher la version\r\n"
    "     --                 Fin des options: la suite est faite de noms\r\n"
    "\r\n"
    "  Manuel: man glosa\r\n";

// The host lives as long as one test, so a test that calls Run several times sees the files kept
// from one call to the next and the console output added up.
class RunTest : public testing::Test {
 protected:
  int Run(const std::vector<std::string>& arguments) { return RunGlosa(Host, arguments); }

  MemoryHost Host;
};

// A case by its command line: 'DEMO' 'X.BIN'.
void PrintArguments(const std::vector<std::string>& arguments, std::ostream* out) {
  // The space goes before each argument but the first, so an empty command line prints as nothing
  // at all.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    *out << (i == 0 ? "'" : " '") << arguments[i] << "'";
  }
}

// SourceName is both the file set up before the run and one of the three expected afterwards; the
// other two must be made by the run. A unit name not given comes from the help file's name:
// "demo.txt" with "Out.Bin" gives Out.pas, not demo.pas.
struct NamesCase {
  std::vector<std::string> Arguments;
  const char* SourceName;
  const char* HelpName;
  const char* SymbolName;
  // GoogleTest finds this by argument-dependent lookup, so that a failing case is named by its
  // command line and not by a dump of its bytes.
  friend void PrintTo(const NamesCase& c, std::ostream* out) { PrintArguments(c.Arguments, out); }
};

class CommandLineTest : public testing::TestWithParam<NamesCase> {};

// The derived names are not read from the program but seen through the files it creates. A fourth
// name must have no effect, as the run looks at three at most.
TEST_P(CommandLineTest, DerivesTheThreeFileNames) {
  const NamesCase& c = GetParam();
  MemoryHost host;
  host.AddFile(c.SourceName, ".topic A\r\n");
  std::vector<std::string> expected;
  // The loop takes each name by value because it rewrites it: the host lists its files with
  // forward slashes, so "OUT\X.HLP" is expected as "OUT/X.HLP".
  for (std::string name : {c.SourceName, c.HelpName, c.SymbolName}) {
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::size_t slash = name.rfind('/');
    // Sets up the directory part before the run: "C:/DOC/DEMO.TXT" gives "C:/DOC". A name such as
    // "A:DEMO.TXT" has no slash and needs no directory.
    if (slash != std::string::npos) host.AddDirectory(name.substr(0, slash));
    expected.push_back(name);
  }
  EXPECT_EQ(RunGlosa(host, c.Arguments), 0) << host.Output();
  // The host lists names in byte order, capitals before small letters, so the expected names are
  // sorted the same way before the comparison.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(host.FileNames(), expected);
}

// Every name is taken whole, as the shell gave it; the extension follows the
// last dot; an added extension takes the case of the base name.
INSTANTIATE_TEST_SUITE_P(
    Names, CommandLineTest,
    testing::Values(
        NamesCase{{"DEMO"}, "DEMO.TXT", "DEMO.HLP", "DEMO.PAS"},
        NamesCase{{"DEMO.SRC"}, "DEMO.SRC", "DEMO.HLP", "DEMO.PAS"},
        NamesCase{{"C:\\DOC\\DEMO", "OUT\\X"}, "C:\\DOC\\DEMO.TXT", "OUT\\X.HLP", "OUT\\X.PAS"},
        NamesCase{{"DEMO", "X.BIN", "Y"}, "DEMO.TXT", "X.BIN", "Y.PAS"},
        NamesCase{{"DEMO."}, "DEMO.", "DEMO.HLP", "DEMO.PAS"},
        NamesCase{{"A:DEMO"}, "A:DEMO.TXT", "A:DEMO.HLP", "A:DEMO.PAS"},
        NamesCase{{"DEMO", "X.BIN", "Y", "ignored"}, "DEMO.TXT", "X.BIN", "Y.PAS"},
        NamesCase{{"MY.HELP.TXT"}, "MY.HELP.TXT", "MY.HELP.HLP", "MY.HELP.PAS"},
        NamesCase{{"my.help.txt"}, "my.help.txt", "my.help.hlp", "my.help.pas"},
        NamesCase{{"LONGFILENAME"}, "LONGFILENAME.TXT", "LONGFILENAME.HLP", "LONGFILENAME.PAS"},
        NamesCase{{"documentation_editeur"},
                  "documentation_editeur.txt",
                  "documentation_editeur.hlp",
                  "documentation_editeur.pas"},
        NamesCase{{"MY DOC"}, "MY DOC.TXT", "MY DOC.HLP", "MY DOC.PAS"},
        NamesCase{{"plume"}, "plume.txt", "plume.hlp", "plume.pas"},
        NamesCase{{"Plume", "OUT"}, "Plume.txt", "OUT.HLP", "OUT.PAS"},
        NamesCase{{"DOC/demo"}, "DOC/demo.txt", "DOC/demo.hlp", "DOC/demo.pas"},
        NamesCase{{"doc/DEMO"}, "doc/DEMO.TXT", "doc/DEMO.HLP", "doc/DEMO.PAS"},
        NamesCase{{"v1.2/notes"}, "v1.2/notes.txt", "v1.2/notes.hlp", "v1.2/notes.pas"},
        NamesCase{{"demo.txt", "Out.Bin"}, "demo.txt", "Out.Bin", "Out.pas"}));

// Counts the waits for Enter.
class WaitCountingHost : public MemoryHost {
 public:
  std::optional<std::string> ReadInputLine() override {
    // Counted before the call is passed on, so a wait counts however it ends.
    ++Waits;
    return MemoryHost::ReadInputLine();
  }
  int Waits = 0;
};

// Output is the whole console text, and Files holds just what the run adds to the two sources the
// test sets up.
struct OptionsCase {
  std::vector<std::string> Arguments;
  int ExitCode;
  std::string Output;
  int Waits;
  std::vector<std::string> Files;
  friend void PrintTo(const OptionsCase& c, std::ostream* out) { PrintArguments(c.Arguments, out); }
};

class OptionsTest : public testing::TestWithParam<OptionsCase> {};

// DEMO compiles without a warning and BAD fails on its third line, where A is defined again. Both
// are there in each case, so a case chooses success or failure by the name it passes.
TEST_P(OptionsTest, AreTakenBeforeTheFirstNameOnly) {
  const OptionsCase& c = GetParam();
  WaitCountingHost host;
  host.AddFile("DEMO.TXT", demo::Source);
  host.AddFile("BAD.TXT", ".topic A\r\ntext\r\n.topic A\r\n");
  EXPECT_EQ(RunGlosa(host, c.Arguments), c.ExitCode);
  EXPECT_EQ(host.Output(), c.Output);
  EXPECT_EQ(host.Waits, c.Waits);
  // The two sources are expected in each case, including those where an output was aimed at one of
  // them.
  std::vector<std::string> files{"BAD.TXT", "DEMO.TXT"};
  files.insert(files.end(), c.Files.begin(), c.Files.end());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(host.FileNames(), files);
}

// The option as typed and a line end follow it in each case.
const std::string Unknown = "Erreur: Option inconnue ";

// A refused option ends with 1, the usage and the options, and no wait even without --no-wait; a
// compilation that fails does wait unless told not to. Under --messages=gnu the expected console
// text is empty, banner included, and "--frob --messages=gnu" shows that the layout is settled
// before the unknown option is refused. With "--header demo.pas" the clash is found between the
// unit and the header, names compared without regard to case, and DEMO.PAS is told first because
// the unit stands before the header in the list compared.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, OptionsTest,
    testing::Values(
        OptionsCase{{"--version"}, 0, Banner, 0, {}},
        OptionsCase{{"--help"}, 0, Banner + Usage + Options, 0, {}},
        OptionsCase{{"--no-wait", "--help", "DEMO"}, 0, Banner + Usage + Options, 0, {}},
        OptionsCase{{"--no-wait"}, 0, Banner + Usage, 0, {}},
        OptionsCase{{"--"}, 0, Banner + Usage, 0, {}},
        OptionsCase{{"--frobnicate", "DEMO"},
                    1,
                    Banner + Unknown + "--frobnicate\r\n" + Usage + Options,
                    0,
                    {}},
        OptionsCase{{"--no-wait", "--nowait", "DEMO"},
                    1,
                    Banner + Unknown + "--nowait\r\n" + Usage + Options,
                    0,
                    {}},
        OptionsCase{{"--no-wait", "DEMO"}, 0, Banner, 0, {"DEMO.HLP", "DEMO.PAS"}},
        OptionsCase{{"--no-wait", "BAD"},
                    1,
                    Banner + "Erreur: BAD.TXT(3): Red\x82"
                             "finition de A\r\n",
                    0,
                    {}},
        OptionsCase{{"--no-wait", "NONE"},
                    1,
                    Banner + "Erreur: NONE.TXT Fichier NONE.TXT introuvable.\r\n",
                    0,
                    {}},
        // After the first name nothing is an option: as it always was.
        OptionsCase{{"DEMO", "--no-wait"},
                    0,
                    Banner +
                        "Attention: DEMO.TXT Unit\x82 --no-wait.pas: son nom \"--no-wait\" n'est "
                        "pas un identificateur Pascal\r\n\r\n" +
                        Prompt,
                    1,
                    {"--no-wait.hlp", "--no-wait.pas"}},
        OptionsCase{{"--", "--help"},
                    1,
                    Banner + "Erreur: --help.txt Fichier --help.txt introuvable.\r\n" + Prompt,
                    1,
                    {}},
        OptionsCase{{"--messages=xml", "DEMO"},
                    1,
                    Banner + "Erreur: Valeur inconnue pour --messages: xml\r\n" + Usage + Options,
                    0,
                    {}},
        OptionsCase{{"--lang", "de", "DEMO"},
                    1,
                    Banner + "Erreur: Valeur inconnue pour --lang: de\r\n" + Usage + Options,
                    0,
                    {}},
        // A value follows '=' or stands in the next argument, as GNU tools
        // take theirs.
        OptionsCase{{"--lang", "en", "--messages", "console", "--no-wait", "DEMO"},
                    0,
                    std::string(messages::English.Banner),
                    0,
                    {"DEMO.HLP", "DEMO.PAS"}},
        OptionsCase{{"--messages", "gnu", "--no-wait", "BAD"}, 1, "", 0, {}},
        // A value that begins with "--" is given with '='.
        OptionsCase{{"--no-wait", "--header", "--", "DEMO"},
                    1,
                    Banner + "Erreur: Valeur attendue apr\x8As --header\r\n" + Usage + Options,
                    0,
                    {}},
        OptionsCase{{"--header", "--no-wait", "DEMO"},
                    1,
                    Banner + "Erreur: Valeur attendue apr\x8As --header\r\n" + Usage + Options,
                    0,
                    {}},
        OptionsCase{
            {"--no-wait", "--header=--.h", "DEMO"}, 0, Banner, 0, {"--.h", "DEMO.HLP", "DEMO.PAS"}},
        // The layout counts wherever it stands among the options.
        OptionsCase{{"--frob", "--messages=gnu", "DEMO"}, 1, "", 0, {}},
        OptionsCase{{"--lang=en", "--version"}, 0, std::string(messages::English.Banner), 0, {}},
        OptionsCase{{"--werror", "--no-wait", "DEMO"}, 0, Banner, 0, {"DEMO.HLP", "DEMO.PAS"}},
        OptionsCase{{"--no-wait", "--header", "ctx", "DEMO"},
                    0,
                    Banner,
                    0,
                    {"DEMO.HLP", "DEMO.PAS", "ctx.h"}},
        OptionsCase{{"--no-wait", "--header=OUT.INC", "DEMO"},
                    0,
                    Banner,
                    0,
                    {"DEMO.HLP", "DEMO.PAS", "OUT.INC"}},
        OptionsCase{{"--header"},
                    1,
                    Banner + "Erreur: Valeur attendue apr\x8As --header\r\n" + Usage + Options,
                    0,
                    {}},
        OptionsCase{{"--header=", "DEMO"},
                    1,
                    Banner + "Erreur: Valeur attendue apr\x8As --header\r\n" + Usage + Options,
                    0,
                    {}},
        OptionsCase{{"--no-wait", "--header", "DEMO.TXT", "DEMO"},
                    1,
                    Banner + "Erreur: DEMO.TXT Fichier de sortie DEMO.TXT identique au fichier "
                             "source.\r\n",
                    0,
                    {}},
        OptionsCase{{"--no-wait", "--header", "demo.pas", "DEMO"},
                    1,
                    Banner + "Erreur: DEMO.TXT Fichiers de sortie DEMO.PAS et demo.pas "
                             "identiques.\r\n",
                    0,
                    {}}));

// The run returns before it looks for a source, so there is neither an error nor a prompt.
TEST_F(RunTest, WithoutParametersShowsTheUsageAndEndsWithZero) {
  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(Host.Output(), Banner + Usage);
  EXPECT_TRUE(Host.FileNames().empty());
}

TEST_F(RunTest, MissingSourceIsReportedBeforeAnythingIsCreated) {
  // Answers the wait for Enter that follows the error.
  Host.QueueInputLine("");
  EXPECT_EQ(Run({"NOWHERE"}), 1);
  // The message has no line number, as no line has been read, and the prompt follows it directly;
  // an error found on a source line has an empty line in between.
  EXPECT_EQ(Host.Output(),
            Banner + "Erreur: NOWHERE.TXT Fichier NOWHERE.TXT introuvable.\r\n" + Prompt);
  EXPECT_TRUE(Host.FileNames().empty());
}

// The existence test lets a directory through, so the failure comes from opening it, with a
// different wording from that of a missing file. The source is opened before the outputs are
// created, so there is nothing to remove.
TEST_F(RunTest, DirectoryPassesTheExistenceTestButCannotBeOpened) {
  Host.AddDirectory("DOCS.TXT");
  EXPECT_EQ(Run({"DOCS"}), 1);
  EXPECT_EQ(Host.Output(), Banner + "Erreur: DOCS.TXT Fichier introuvable DOCS.TXT\r\n" + Prompt);
  EXPECT_TRUE(Host.FileNames().empty());
}

TEST_F(RunTest, CompilesTheDemonstrationSource) {
  Host.AddFile("DEMO.TXT", demo::Source);
  EXPECT_EQ(Run({"DEMO"}), 0);
  EXPECT_EQ(Host.Output(), Banner + "\r\n" + Prompt);
  EXPECT_EQ(Host.FileContents("DEMO.HLP"), demo::HelpFile);
  EXPECT_EQ(Host.FileContents("DEMO.PAS"), demo::SymbolUnit);
  // The source must come out unchanged, and the next check wants each file the run opened closed
  // again.
  EXPECT_EQ(Host.FileContents("DEMO.TXT"), demo::Source);
  EXPECT_EQ(Host.OpenHandles(), 0);
}

// The unit takes its name from the file, and its const section is still written though it holds
// nothing.
TEST_F(RunTest, EmptySourceGivesOneUnnamedTopicAndAnEmptyUnit) {
  Host.AddFile("EMPTY.TXT", "");
  EXPECT_EQ(Run({"EMPTY"}), 0);
  EXPECT_EQ(Host.FileContents("EMPTY.HLP"), demo::EmptyHelpFile);
  EXPECT_EQ(Host.FileContents("EMPTY.PAS"),
            "unit EMPTY;\r\n\r\ninterface\r\n\r\nconst\r\n\r\n\r\nimplementation\r\n\r\nend.\r\n");
}

// Each unresolved name is reported at the end, in table order, at the line
// of its first reference.
TEST_F(RunTest, WarningsNameTheFirstReferenceAndLeaveTheExitCodeAtZero) {
  Host.AddFile("W.TXT", ".topic A\r\nSee {c}.\r\n\r\nSee {B}, {c}.\r\n\r\n.topic D\r\n{b}\r\n");
  EXPECT_EQ(Run({"W"}), 0);
  const std::string unresolved =
      "R\x82"
      "f\x82rence aval non r\x82solue ";
  EXPECT_EQ(Host.Output(), Banner + "Attention: W.TXT(4): " + unresolved + "\"B\"\r\n" +
                               "Attention: W.TXT(2): " + unresolved + "\"c\"\r\n" + "\r\n" +
                               Prompt);
  // Without --werror the warnings do not hold the outputs back.
  EXPECT_TRUE(Host.HasFile("W.PAS"));
}

// A unit of 1200 constants is written out before its end: when that first
// write fails, the name met before it has been told of, the one after not.
TEST_F(RunTest, UnresolvedNamesAreToldAsTheWalkOfTheUnitMeetsThem) {
  std::string source;
  for (int name = 0; name < 1200; ++name) {
    source += (name % 30 == 0 ? "\r\n.topic N" : ", N") + std::to_string(10000 + name).substr(1);
    if (name == 29) source += "\r\nSee {N0000x} and {Zed}.";
  }
  // A first run without faults finds which write of the run, counting those to other files too, is
  // the first to reach the unit. The second run has the same source and makes the same calls, so
  // the number holds there.
  MemoryHost good;
  good.AddFile("W.TXT", source);
  good.RecordCalls();
  // Asserted, not just expected: a number taken from a failed run would mean nothing below.
  ASSERT_EQ(RunGlosa(good, {"W"}), 0);
  int unitWrite = 0;
  for (const MemoryHost::Call& call : good.CallLog()) {
    if (call.Op != HostOperation::Write) continue;
    ++unitWrite;
    // Searched for within the name rather than compared whole, so a temporary name that contains
    // W.PAS matches too. The count already includes this write when the loop stops.
    if (call.File.find("W.PAS") != std::string::npos) break;
  }
  const std::string unresolved =
      "R\x82"
      "f\x82rence aval non r\x82solue ";
  const std::string before = "Attention: W.TXT(3): " + unresolved + "\"N0000x\"\r\n";
  ASSERT_EQ(good.Output(),
            Banner + before + "Attention: W.TXT(3): " + unresolved + "\"Zed\"\r\n\r\n" + Prompt);

  Host.AddFile("W.TXT", source);
  // Cuts short the write found above, in a run that starts from a host of its own.
  Host.ShortWriteAt(HostOperation::Write, unitWrite);
  EXPECT_EQ(Run({"W"}), 1);
  // N0000x has been told and Zed has not, which places the failure between the two in the walk.
  EXPECT_EQ(Host.Output(), Banner + before +
                               "Erreur: W.TXT(41): D\x82"
                               "bordement disque pendant \x82"
                               "criture de W.PAS\r\n\r\n" +
                               Prompt);
}

TEST_F(RunTest, ErrorInTheSourceLeavesNoIncompleteOutput) {
  Host.AddFile("BAD.TXT", ".topic A\r\ntext\r\n.topic A\r\n");
  EXPECT_EQ(Run({"BAD"}), 1);
  EXPECT_EQ(Host.Output(), Banner +
                               "Erreur: BAD.TXT(3): Red\x82"
                               "finition de A\r\n\r\n" +
                               Prompt);
  EXPECT_EQ(Host.FileNames(), std::vector<std::string>{"BAD.TXT"});
}

std::string LargeTopic() {
  std::string source = ".topic A\r\n";
  // Paragraphs of 100 lines of 251 bytes each: the topic passes 65535 bytes
  // at line 265.
  for (int line = 1; line <= 300; ++line) {
    source += std::string(250, 'x') + "\r\n";
    if (line % 100 == 0) source += "\r\n";
  }
  return source;
}

// The first case asks for 8190 outright. In the second, B has no number and takes the one after
// A's 8189, so it fails on its own line without naming a number.
TEST_F(RunTest, LimitsOfTheHelpFileEndTheRunAtTheirLine) {
  const struct {
    std::string Source;
    std::string Report;
  } cases[] = {
      {".topic A\r\ntext\r\n\r\n.topic B=8190\r\nmore\r\n",
       "(4): Num\x82ro de contexte 8190 sup\x82rieur \x85 8189."},
      {".topic A=8189\r\n.topic B\r\n", "(2): Num\x82ro de contexte 8190 sup\x82rieur \x85 8189."},
      {LargeTopic(), "(265): Topic de plus de 65535 octets."},
  };
  for (const auto& c : cases) {
    // A new host for each case, so that the output and files of one do not count in the next.
    MemoryHost host;
    host.AddFile("BIG.TXT", c.Source);
    EXPECT_EQ(RunGlosa(host, {"BIG"}), 1);
    EXPECT_EQ(host.Output(), Banner + "Erreur: BIG.TXT" + c.Report + "\r\n\r\n" + Prompt);
    EXPECT_EQ(host.FileNames(), std::vector<std::string>{"BIG.TXT"});
  }
}

// A value out of its range anywhere, which no source brings about any more.
class RangeFailingHost : public MemoryHost {
 public:
  // The first read of the source raises the error, after the exit handler has been installed; that
  // handler is what turns the range code into its own message and exit code 1.
  HostResult Read(FileHandle, void*, uint16_t) override { RangeError("Read"); }
};

// The message carries no file name or line, and the generic runtime report is not added, because
// the handler marks the end as already reported.
TEST(RunRangeTest, RangeViolationIsReportedWithoutPromptAndEndsWithOne) {
  RangeFailingHost host;
  host.AddFile("BIG.TXT", ".topic A\r\n");
  EXPECT_EQ(RunGlosa(host, {"BIG"}), 1);
  EXPECT_EQ(host.Output(), Banner +
                               "Erreur: D\x82"
                               "bordement m\x82moire.\r\n");
  EXPECT_EQ(host.FileNames(), std::vector<std::string>{"BIG.TXT"});
}

// Three runs share one host. In the first, the source already has the help file's extension, so
// the derived help name is the source itself. The other two names differ from an existing one, or
// from each other, only in case, and the host takes them for the same file.
TEST_F(RunTest, OutputsThatWouldDestroyTheSourceOrEachOtherAreRefused) {
  Host.AddFile("demo.hlp", demo::Source);
  EXPECT_EQ(Run({"demo.hlp"}), 1);
  Host.AddFile("SRC.TXT", demo::Source);
  EXPECT_EQ(Run({"SRC", "OUT.X", "out.x"}), 1);
  EXPECT_EQ(Run({"SRC", "src.txt"}), 1);
  EXPECT_EQ(
      Host.Output(),
      Banner + "Erreur: demo.hlp Fichier de sortie demo.hlp identique au fichier source.\r\n" +
          Prompt + Banner + "Erreur: SRC.TXT Fichiers de sortie OUT.X et out.x identiques.\r\n" +
          Prompt + Banner +
          "Erreur: SRC.TXT Fichier de sortie src.txt identique au fichier source.\r\n" + Prompt);
  // No output may have been created by any of the three runs, and the source that was at risk
  // keeps its contents.
  EXPECT_EQ(Host.FileNames(), (std::vector<std::string>{"SRC.TXT", "demo.hlp"}));
  EXPECT_EQ(Host.FileContents("demo.hlp"), demo::Source);
}

TEST_F(RunTest, CtrlCAtTheFinalWaitFindsBothOutputsWholeAndInPlace) {
  Host.AddFile("DEMO.TXT", demo::Source);
  // Banner, empty line, prompt, then the wait.
  Host.InterruptAtConsoleCall(4);
  // The interrupt changes the exit code only. The outputs are put in place before the prompt, so
  // the cleanup that follows has nothing left to take away.
  EXPECT_EQ(Run({"DEMO"}), 255);
  EXPECT_EQ(Host.FileContents("DEMO.HLP"), demo::HelpFile);
  EXPECT_EQ(Host.FileContents("DEMO.PAS"), demo::SymbolUnit);
  EXPECT_EQ(Host.FileNames(), (std::vector<std::string>{"DEMO.HLP", "DEMO.PAS", "DEMO.TXT"}));
}

TEST_F(RunTest, CtrlCAtAWarningEndsTheRunWithoutIncompleteOutput) {
  Host.AddFile("W.TXT", ".topic A\r\nSee {B}.\r\n");
  // The banner is the first console call and the warning the second, so the warning's text never
  // appears. The outputs are not in place yet at that point and are dropped.
  Host.InterruptAtConsoleCall(2);
  EXPECT_EQ(Run({"W"}), 255);
  EXPECT_EQ(Host.Output(), Banner);
  EXPECT_EQ(Host.FileNames(), std::vector<std::string>{"W.TXT"});
}

TEST_F(RunTest, TooManyNamesEndTheRunAtTheLineThatReachesTheLimit) {
  // Three topics of 200 lines with 28 names each make 16800 names, and T0 to T2 bring the total to
  // 16803, enough to pass 16380. A topic uses 5600 numbers, so steps of 6000 keep the topics'
  // names distinct.
  std::string source;
  for (int topic = 0; topic < 3; ++topic) {
    source += ".topic T" + std::to_string(topic) + "\r\n";
    for (int line = 0; line < 200; ++line) {
      // The name over the limit is n17177: 5600 names in each of the first two topics and 5178 in
      // the third make 16378, and the three topic names bring that to 16381.
      for (int ref = 0; ref < 28; ++ref) {
        source += "{n" + std::to_string(topic * 6000 + line * 28 + ref) + "}";
      }
      // Paragraphs of 50 lines stay within the paragraph limit.
      source += line % 50 == 49 ? "\r\n\r\n" : "\r\n";
    }
  }
  Host.AddFile("MANY.TXT", source);
  EXPECT_EQ(Run({"--no-wait", "MANY"}), 214);
  // The topics' names count too: n17177, on line 599, is one too many. The
  // console names the line where its paragraph ends, as in every error.
  EXPECT_EQ(Host.Output(), Banner +
                               "Erreur: MANY.TXT(615): Plus de 16380 noms distincts (d\x82"
                               "finis ou cit\x82s).\r\n");
  EXPECT_FALSE(Host.HasFile("MANY.PAS"));
  EXPECT_FALSE(Host.HasFile("MANY.HLP"));
}

// A host whose memory runs out as soon as the source is read.
class ExhaustedHost : public MemoryHost {
 public:
  // Thrown from inside the host, the exception passes through the whole compilation and is caught
  // where the run turns it into an end with the heap's code.
  HostResult Read(FileHandle, void*, uint16_t) override { throw std::bad_alloc(); }
};

// The report is the generic runtime one, not a message with the source's name, and no prompt
// follows. The outputs already begun are still removed.
TEST(RunExhaustionTest, MemoryExhaustionEndsWith203AndTheRuntimeReport) {
  ExhaustedHost host;
  host.AddFile("DEMO.TXT", demo::Source);
  EXPECT_EQ(RunGlosa(host, {"DEMO"}), 203);
  EXPECT_EQ(host.Output(), Banner + "Runtime error 203 at heap.\r\n");
  EXPECT_EQ(host.FileNames(), std::vector<std::string>{"DEMO.TXT"});
}

}  // namespace
}  // namespace glosa
