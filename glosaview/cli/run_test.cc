// Whole runs of the viewer over files in memory, each mode on the bundled
// example. The expected dump and JSON in glosaview/testdata were read line
// by line; when the example changes, write them again with
//   glosaview --dump tinyed.hlp > glosaview/testdata/tinyed.dump
//   glosaview --json tinyed.hlp > glosaview/testdata/tinyed.json
// (tinyed.hlp compiled from examples/tinyed.txt) and read them again.

#include "glosaview/cli/run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "glosa/host/memory_host.h"
#include "glosa/host/real_host.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "testing/temporary_directory.h"

namespace glosaview {
namespace {

using testing_support::AddCompiled;
using testing_support::CompiledHelp;
using testing_support::CompileWithGlosa;

// ExitCode starts at -1, which none of the tests expects, so an end that no run filled in cannot
// pass for a finished one.
struct ViewerEnd {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

// Runs the viewer in this process with string streams in place of the standard ones, so that the
// exit code, output and messages can be compared to the byte.
ViewerEnd View(glosa::Host& host, const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  ViewerEnd end;
  end.ExitCode = RunViewer(host, arguments, out, err);
  end.Out = out.str();
  end.Err = err.str();
  return end;
}

// Reads in binary so that no line end is translated before the comparison. A file that cannot be
// opened is a failure that names it, and the text returned is then empty.
std::string Expected(const std::string& name) {
  std::ifstream file(std::string(GLOSAVIEW_TESTDATA_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

// gtest builds a new fixture for each test, so the example is compiled afresh each time and a test
// may delete or replace files in Host without touching another.
class ExampleTest : public testing::Test {
 protected:
  ExampleTest() : Compiled(CompileWithGlosa(testing_support::ExampleSource(), "tinyed")) {
    AddCompiled(Host, Compiled, "tinyed", true);
  }

  // Kept beside Host so that a test can still compare with the compiled bytes, or add them under
  // another name, after it has changed the files there.
  CompiledHelp Compiled;
  glosa::MemoryHost Host;
};

TEST_F(ExampleTest, DumpIsTheTextThatWasRead) {
  const ViewerEnd end = View(Host, {"--dump", "tinyed.hlp"});
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Err, "");
  EXPECT_EQ(end.Out, Expected("tinyed.dump"));
}

TEST_F(ExampleTest, JsonIsTheDocumentThatWasRead) {
  const ViewerEnd end = View(Host, {"--json", "tinyed.hlp"});
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Err, "");
  EXPECT_EQ(end.Out, Expected("tinyed.json"));
}

TEST_F(ExampleTest, SourceCompilesBackToTheSameFiles) {
  const ViewerEnd end = View(Host, {"--source", "tinyed.hlp"});
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Err, "");
  // Compiled under the same name as the first time, because the unit carries that name in its text
  // and would differ under another.
  const CompiledHelp again = CompileWithGlosa(end.Out, "tinyed");
  EXPECT_EQ(again.HelpFile, Compiled.HelpFile);
  EXPECT_EQ(again.Unit, Compiled.Unit);
}

TEST_F(ExampleTest, CheckHasNothingToSayAboutIt) {
  const ViewerEnd end = View(Host, {"--check", "tinyed.hlp"});
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Out, "");
  EXPECT_EQ(end.Err, "");
}

// Browsing itself needs a terminal; a topic the file lacks is told first.
TEST_F(ExampleTest, WithoutAModeTheFileIsBrowsedFromTheTopicNamed) {
  const ViewerEnd end = View(Host, {"tinyed.hlp", "NoSuchTopic"});
  EXPECT_EQ(end.ExitCode, 1);
  EXPECT_EQ(end.Out, "");
  EXPECT_EQ(end.Err, "Erreur: tinyed.hlp: aucun topic n'a le numéro ou le nom «NoSuchTopic»\n");
}

TEST_F(ExampleTest, HtmlWritesTheSiteIntoItsFolderOnly) {
  ::testing_support::TemporaryDirectory folder;
  const std::string site = folder.At("site");
  ViewerEnd end = View(Host, {"--html", site, "tinyed.hlp"});
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Err, "");
  EXPECT_NE(folder.Read("site/keys.html").find("<h1 class=\"title\">Keys</h1>"), std::string::npos);
  // A file the site does not use is no obstacle: the next run writes over its own unchanged pages
  // without --force and leaves this one alone.
  folder.Write("site/mine.html", "mine");
  end = View(Host, {"--html", site, "tinyed.hlp"});
  EXPECT_EQ(end.ExitCode, 0);
  // A page changed since it was written is the user's.
  folder.Write("site/index.html", "mine");
  end = View(Host, {"--html", site, "tinyed.hlp"});
  EXPECT_EQ(end.ExitCode, 1);
  EXPECT_EQ(end.Err, "Erreur: " + site +
                         "/index.html: existe déjà et n'a pas été écrit par glosaview; --force "
                         "pour le remplacer\n");
  // With this file replaced, the other pages can no longer be told from the user's: the error
  // names it and counts 19 more, where the changed index.html alone was named before. The count
  // follows from the example, so it may move when the example does.
  folder.Write("site/.glosaview-site", "mine");
  end = View(Host, {"--html", site, "tinyed.hlp"});
  EXPECT_EQ(end.ExitCode, 1);
  EXPECT_EQ(end.Err, "Erreur: " + site +
                         "/.glosaview-site: existe déjà et n'a pas été écrit par glosaview (comme "
                         "19 autres fichiers); --force pour le remplacer\n");
  // --force gets past both refusals, yet mine.html is still not touched, as it is no page of the
  // site.
  EXPECT_EQ(View(Host, {"--html", site, "--force", "tinyed.hlp"}).ExitCode, 0);
  EXPECT_EQ(folder.Read("site/mine.html"), "mine");
}

// Each change of the help file writes the site again; a file that cannot
// be read leaves the site as it was, and the watch goes on until Ctrl-C.
TEST_F(ExampleTest, HtmlWatchWritesTheSiteAgainAfterEachChange) {
  ::testing_support::TemporaryDirectory folder;
  const std::string site = folder.At("site");
  // Without the unit a page can be named only by its context number, which is why the site is
  // expected to end with context-10.html.
  Host.Delete("tinyed.pas");
  glosa::MemoryHost::PlayedChange demo;
  // The time counts in microseconds from the start at 10:00:00: 1000000 gives the line [10:00:01],
  // and 2000000 below gives [10:00:02].
  demo.At = 1000000;
  demo.Change = glosa::FileChange::Renamed;
  demo.Name = "tinyed.hlp";
  demo.Contents = CompileWithGlosa(testing_support::DemoSource).HelpFile;
  Host.PlayFileChange(demo);
  // The copy keeps the name of the watched file; only the time, the kind of change and the
  // contents are set anew.
  glosa::MemoryHost::PlayedChange broken = demo;
  broken.At = 2000000;
  broken.Change = glosa::FileChange::Written;
  // Four bytes are fewer than the 12 of the header, so this reading fails at octet 0.
  broken.Contents = "ZKQW";
  Host.PlayFileChange(broken);

  // The call returns only because the watch ends after the changes played above. The exit code is
  // 0 although the last reading failed: while watching, a bad file is a message and not the end.
  const ViewerEnd end = View(Host, {"--html", site, "--watch", "tinyed.hlp"});

  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Out, "");
  const std::string written = "site écrit dans " + site + "\n";
  EXPECT_EQ(end.Err, "[10:00:00] 0 ms\n" + written + "[10:00:01] 0 ms\n" + written +
                         "[10:00:02] 0 ms\nErreur: tinyed.hlp, octet 0: fichier de 4 octets, "
                         "trop court pour l'en-tête de 12 octets d'un fichier d'aide\n");
  // The second writing brought the demo's page and took away keys.html of the first; the failed
  // third one removed nothing.
  EXPECT_TRUE(folder.Has("site/context-10.html"));
  EXPECT_FALSE(folder.Has("site/keys.html"));
  EXPECT_EQ(Host.WatchedName(), "tinyed.hlp");
}

TEST_F(ExampleTest, HtmlWatchEndsWhenTheFolderCannotBeWatched) {
  ::testing_support::TemporaryDirectory folder;
  // The first call of Watch fails. That no site exists afterwards shows that the watch is set up
  // before anything is written.
  Host.FailCall(glosa::HostOperation::Watch, 1, glosa::HostAccessDenied);
  const ViewerEnd end = View(Host, {"--html", folder.At("site"), "--watch", "tinyed.hlp"});
  EXPECT_EQ(end.ExitCode, 1);
  EXPECT_EQ(end.Err, "Erreur: tinyed.hlp: surveillance impossible du dossier .\n");
  EXPECT_FALSE(folder.Has("site"));
}

TEST_F(ExampleTest, NamesComeFromTheNamedUnitOrNowhere) {
  Host.Delete("tinyed.pas");
  EXPECT_NE(View(Host, {"--dump", "tinyed.hlp"}).Out.find("noms: aucun\n"), std::string::npos);
  // The path is asked for in other capitals than it was added with, and the dump shows it as it
  // was typed. The unit's name, tinyed, comes from its text and not from the file name.
  Host.AddFile("names/other.pas", Compiled.Unit);
  EXPECT_NE(View(Host, {"--dump", "--names", "NAMES/OTHER.PAS", "tinyed.hlp"})
                .Out.find("noms: NAMES/OTHER.PAS, unité tinyed, 21 constantes\n"),
            std::string::npos);
  // A unit asked for by name must exist: its absence ends the run with 1 and no output, whereas no
  // unit beside the help file only gives "noms: aucun".
  const ViewerEnd missing = View(Host, {"--dump", "--names", "none.pas", "tinyed.hlp"});
  EXPECT_EQ(missing.ExitCode, 1);
  EXPECT_EQ(missing.Out, "");
  EXPECT_EQ(missing.Err, "Erreur: none.pas: fichier introuvable\n");
}

// As git's textconv gives a file: the dump is the same in any folder, with
// its unit beside it or not.
TEST_F(ExampleTest, WithoutNamesTheDumpIsTheSameWhereverTheFileLies) {
  Host.AddFile("tmp/git-blob-x/tinyed.hlp", Compiled.HelpFile);
  const ViewerEnd here = View(Host, {"--dump", "--no-names", "tinyed.hlp"});
  // The options stand in the other order here, which must make no difference. The folder must not
  // show in the dump either, or the two outputs would differ.
  const ViewerEnd there = View(Host, {"--no-names", "--dump", "tmp/git-blob-x/tinyed.hlp"});
  EXPECT_EQ(here.ExitCode, 0);
  EXPECT_EQ(here.Err, "");
  EXPECT_EQ(here.Out, there.Out);
  EXPECT_TRUE(here.Out.starts_with("fichier tinyed.hlp, ")) << here.Out;
  // tinyed.pas does lie beside the file in this test, so the line shows that --no-names passes
  // over it.
  EXPECT_NE(here.Out.find("\nnoms: aucun\n"), std::string::npos);
}

// The unit beside is named as it stands on the disk, not as it was looked for.
TEST_F(ExampleTest, AUnitOfAnotherLayoutIsAWarningAndNumbersAreShown) {
  Host.Delete("tinyed.pas");
  Host.AddFile("TinyEd.PAS", Compiled.Unit);
  EXPECT_NE(View(Host, {"--dump", "tinyed.hlp"})
                .Out.find("noms: TinyEd.PAS, unité tinyed, 21 constantes\n"),
            std::string::npos);
  // Replaces the good unit under the same name. Its first line does not begin with "unit", which
  // costs the names but leaves the exit code at 0.
  Host.AddFile("TinyEd.PAS", "program tinyed;\r\n");
  const ViewerEnd end = View(Host, {"--check", "tinyed.hlp"});
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Err,
            "Attention: TinyEd.PAS: ligne 1: pas une unité écrite par GLOSA («unit NOM;» "
            "attendu); les contextes sont montrés par leur numéro\n");
}

TEST(RunTest, AFileThatCannotBeReadEndsEveryModeWithItsExitCode) {
  glosa::MemoryHost host;
  host.AddFile("BAD.HLP", "ZKQW");
  // --check answers 2 where the others answer 1, because its 1 already means that it found
  // something in a file it could read.
  const std::pair<std::string, int> modes[] = {
      {"--dump", 1}, {"--json", 1}, {"--source", 1}, {"--check", 2}};
  for (const auto& [mode, exitCode] : modes) {
    const ViewerEnd missing = View(host, {mode, "NONE.HLP"});
    EXPECT_EQ(missing.ExitCode, exitCode) << mode;
    EXPECT_EQ(missing.Out, "");
    EXPECT_EQ(missing.Err, "Erreur: NONE.HLP: fichier introuvable\n");
    const ViewerEnd damaged = View(host, {mode, "BAD.HLP"});
    EXPECT_EQ(damaged.ExitCode, exitCode) << mode;
    EXPECT_EQ(damaged.Err,
              "Erreur: BAD.HLP, octet 0: fichier de 4 octets, trop court pour l'en-tête de 12 "
              "octets d'un fichier d'aide\n");
  }
}

// On the real file system: sparse files past the format's 32-bit offsets,
// and a FIFO that no writer opens.
TEST(RunTest, WhatNoHelpFileCanBeIsRefusedAtOnce) {
  ::testing_support::TemporaryDirectory folder;
  // The first size, 2147483648, is one byte over the limit. The second would be 5 if it were cut
  // to 32 bits, and the file would then pass for a tiny one.
  for (const uintmax_t size : {uintmax_t{1} << 31, (uintmax_t{1} << 32) + 5}) {
    folder.Write("big.hlp", "");
    std::filesystem::resize_file(folder.At("big.hlp"), size);
    glosa::RealHost host;
    const ViewerEnd end = View(host, {"--dump", folder.At("big.hlp")});
    EXPECT_EQ(end.ExitCode, 1);
    EXPECT_EQ(end.Err, "Erreur: " + folder.At("big.hlp") +
                           ": fichier de plus de 2147483647 octets, plus que le format n'en "
                           "permet\n");
    // The language changes the words, the leading "Erreur" among them, but not the exit code.
    const ViewerEnd english = View(host, {"--lang=en", "--dump", folder.At("big.hlp")});
    EXPECT_EQ(english.ExitCode, 1);
    EXPECT_EQ(english.Err, "Error: " + folder.At("big.hlp") +
                               ": file of more than 2147483647 bytes, more than the format "
                               "allows\n");
  }
  // An ordinary open for reading waits until a writer comes, so a viewer that opened the pipe that
  // way before looking at its type would hang here.
  ASSERT_EQ(mkfifo(folder.At("pipe.hlp").c_str(), 0600), 0);
  glosa::RealHost host;
  const ViewerEnd end = View(host, {"--check", folder.At("pipe.hlp")});
  EXPECT_EQ(end.ExitCode, 2);
  EXPECT_EQ(end.Err, "Erreur: " + folder.At("pipe.hlp") +
                         ": n'est pas un fichier ordinaire (un tube, un périphérique ou un "
                         "dossier)\n");
}

TEST(RunTest, FindingsAndInexpressibleSourcesEndWithOne) {
  glosa::MemoryHost host;
  AddCompiled(host, CompileWithGlosa(".topic A\r\nSee {B}.\r\n"), "DEMO", true);
  // Findings are the result of a check, so they go to the output and not to the error stream.
  const ViewerEnd check = View(host, {"--check", "DEMO.HLP"});
  EXPECT_EQ(check.ExitCode, 1);
  EXPECT_EQ(check.Out,
            "DEMO.HLP: topic A (contexte 3): la référence 1 «B» ne mène nulle part: son nom n'a "
            "jamais été défini\n");

  // The shown text of the reference made a blank, which no braces give.
  std::string edited = host.FileContents("DEMO.HLP");
  // Offset 23 is where the shown B lies in this small file. Any change to the source above may
  // move it, and the edit would then damage something else.
  edited[23] = ' ';
  host.AddFile("EDITED.HLP", edited);
  const ViewerEnd source = View(host, {"--source", "EDITED.HLP"});
  EXPECT_EQ(source.ExitCode, 1);
  // No unit lies beside EDITED.HLP, so the topic is named by its number; the reference that leads
  // nowhere gets the name kept for such cases. The nearest source is written in full even though
  // the run ends with 1.
  EXPECT_EQ(source.Out, ".topic Context3\r\nSee { :Unresolved}.\r\n");
  EXPECT_EQ(source.Err,
            "EDITED.HLP: topic à l'octet 12 (contexte 3): la référence 1 « » contient une espace: "
            "son texte ne s'écrit pas entre accolades\n"
            "Erreur: EDITED.HLP: 1 point qu'aucune source ne redonne; la source écrite est la plus "
            "proche\n");
}

TEST(RunTest, UsageVersionAndCommandLineErrors) {
  glosa::MemoryHost host;
  const ViewerEnd help = View(host, {"--help"});
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_TRUE(
      help.Out.starts_with("Usage: glosaview [--names UNITÉ] FICHIER.HLP [CONTEXTE|NOM]\n"));
  // A run without arguments prints the same usage text as --help.
  EXPECT_EQ(View(host, {}).Out, help.Out);
  const ViewerEnd version = View(host, {"--version"});
  EXPECT_EQ(version.ExitCode, 0);
  EXPECT_EQ(version.Out, "Visionneuse d'Aide Version 1.0  GLOSA pour Linux\n");
  // An error in the command line ends with 2, apart from the 1 of a file that cannot be read.
  const ViewerEnd wrong = View(host, {"--dumb", "x.hlp"});
  EXPECT_EQ(wrong.ExitCode, 2);
  EXPECT_EQ(wrong.Out, "");
  EXPECT_EQ(wrong.Err, "Erreur: option inconnue --dumb (glosaview --help montre l'usage)\n");
}

TEST(RunTest, OutputThatCannotBeWrittenIsAnError) {
  glosa::MemoryHost host;
  AddCompiled(host, CompileWithGlosa(".topic A\r\n"), "DEMO", false);
  // View makes good streams of its own, so this test calls RunViewer directly with one that is
  // already broken.
  std::ostringstream out;
  // With badbit set, the stream drops what is written to it without a word, so the viewer notices
  // the loss only by asking for the stream's state.
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  EXPECT_EQ(RunViewer(host, {"--dump", "DEMO.HLP"}, out, err), 1);
  EXPECT_EQ(err.str(), "Erreur: écriture impossible sur la sortie standard\n");
}

}  // namespace
}  // namespace glosaview
