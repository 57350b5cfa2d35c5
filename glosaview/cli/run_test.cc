// Whole runs of the viewer over files in memory, each mode on the bundled
// example. The expected dump and JSON in glosaview/testdata were read line
// by line; when the example changes, write them again with
//   glosaview --dump tinyed.hlp > glosaview/testdata/tinyed.dump
//   glosaview --json tinyed.hlp > glosaview/testdata/tinyed.json
// (tinyed.hlp compiled from examples/tinyed.txt) and read them again.

#include "glosaview/cli/run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "glosa/host/memory_host.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "testing/temporary_directory.h"

namespace glosaview {
namespace {

using testing_support::AddCompiled;
using testing_support::CompiledHelp;
using testing_support::CompileWithGlosa;

struct ViewerEnd {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

ViewerEnd View(glosa::MemoryHost& host, const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  ViewerEnd end;
  end.ExitCode = RunViewer(host, arguments, out, err);
  end.Out = out.str();
  end.Err = err.str();
  return end;
}

std::string Expected(const std::string& name) {
  std::ifstream file(std::string(GLOSAVIEW_TESTDATA_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

class ExampleTest : public testing::Test {
 protected:
  ExampleTest() : Compiled(CompileWithGlosa(testing_support::ExampleSource(), "tinyed")) {
    AddCompiled(Host, Compiled, "tinyed", true);
  }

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
  folder.Write("site/mine.html", "mine");
  folder.Write("site/index.html", "mine");
  end = View(Host, {"--html", site, "tinyed.hlp"});
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_NE(folder.Read("site/index.html"), "mine");
  folder.Write("site/.glosaview-site", "mine");
  end = View(Host, {"--html", site, "tinyed.hlp"});
  EXPECT_EQ(end.ExitCode, 1);
  EXPECT_EQ(end.Err, "Erreur: " + site +
                         "/.glosaview-site: existe déjà et n'a pas été écrit par glosaview (comme "
                         "19 autres fichiers); --force pour le remplacer\n");
  EXPECT_EQ(View(Host, {"--html", site, "--force", "tinyed.hlp"}).ExitCode, 0);
  EXPECT_EQ(folder.Read("site/mine.html"), "mine");
}

TEST_F(ExampleTest, NamesComeFromTheNamedUnitOrNowhere) {
  Host.Delete("tinyed.pas");
  EXPECT_NE(View(Host, {"--dump", "tinyed.hlp"}).Out.find("noms: aucun\n"), std::string::npos);
  Host.AddFile("names/other.pas", Compiled.Unit);
  EXPECT_NE(View(Host, {"--dump", "--names", "NAMES/OTHER.PAS", "tinyed.hlp"})
                .Out.find("noms: NAMES/OTHER.PAS, unité tinyed, 21 constantes\n"),
            std::string::npos);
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
  const ViewerEnd there = View(Host, {"--no-names", "--dump", "tmp/git-blob-x/tinyed.hlp"});
  EXPECT_EQ(here.ExitCode, 0);
  EXPECT_EQ(here.Err, "");
  EXPECT_EQ(here.Out, there.Out);
  EXPECT_TRUE(here.Out.starts_with("fichier tinyed.hlp, ")) << here.Out;
  EXPECT_NE(here.Out.find("\nnoms: aucun\n"), std::string::npos);
}

// The unit beside is named as it stands on the disk, not as it was looked for.
TEST_F(ExampleTest, AUnitOfAnotherLayoutIsAWarningAndNumbersAreShown) {
  Host.Delete("tinyed.pas");
  Host.AddFile("TinyEd.PAS", Compiled.Unit);
  EXPECT_NE(View(Host, {"--dump", "tinyed.hlp"})
                .Out.find("noms: TinyEd.PAS, unité tinyed, 21 constantes\n"),
            std::string::npos);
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

TEST(RunTest, FindingsAndInexpressibleSourcesEndWithOne) {
  glosa::MemoryHost host;
  AddCompiled(host, CompileWithGlosa(".topic A\r\nSee {B}.\r\n"), "DEMO", true);
  const ViewerEnd check = View(host, {"--check", "DEMO.HLP"});
  EXPECT_EQ(check.ExitCode, 1);
  EXPECT_EQ(check.Out,
            "DEMO.HLP: topic A (contexte 3): la référence 1 «B» ne mène nulle part: son nom n'a "
            "jamais été défini\n");

  // The shown text of the reference made a blank, which no braces give.
  std::string edited = host.FileContents("DEMO.HLP");
  edited[23] = ' ';
  host.AddFile("EDITED.HLP", edited);
  const ViewerEnd source = View(host, {"--source", "EDITED.HLP"});
  EXPECT_EQ(source.ExitCode, 1);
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
  EXPECT_EQ(View(host, {}).Out, help.Out);
  const ViewerEnd version = View(host, {"--version"});
  EXPECT_EQ(version.ExitCode, 0);
  EXPECT_EQ(version.Out, "Visionneuse d'Aide Version 1.0  GLOSA pour Linux\n");
  const ViewerEnd wrong = View(host, {"--dumb", "x.hlp"});
  EXPECT_EQ(wrong.ExitCode, 2);
  EXPECT_EQ(wrong.Out, "");
  EXPECT_EQ(wrong.Err, "Erreur: option inconnue --dumb (glosaview --help montre l'usage)\n");
}

TEST(RunTest, OutputThatCannotBeWrittenIsAnError) {
  glosa::MemoryHost host;
  AddCompiled(host, CompileWithGlosa(".topic A\r\n"), "DEMO", false);
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  EXPECT_EQ(RunViewer(host, {"--dump", "DEMO.HLP"}, out, err), 1);
  EXPECT_EQ(err.str(), "Erreur: écriture impossible sur la sortie standard\n");
}

}  // namespace
}  // namespace glosaview
