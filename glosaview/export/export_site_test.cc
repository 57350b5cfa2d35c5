#include "glosaview/export/export_site.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "glosaview/export/memory_site_folder_testing.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/unit_names.h"
#include "testing/child_process.h"
#include "testing/temporary_directory.h"

namespace glosaview {
namespace {

using testing_support::MemorySiteFolder;
using Names = std::vector<std::string>;

std::vector<SiteFile> Site(std::initializer_list<const char*> names) {
  std::vector<SiteFile> site;
  for (const char* name : names) site.push_back({name, std::string("page ") + name});
  return site;
}

std::string ErrorOf(MemorySiteFolder& folder, const std::vector<SiteFile>& site, bool force) {
  try {
    WriteSite(folder, "site", site, force);
  } catch (const SiteError& error) {
    return error.what();
  }
  return "no error";
}

TEST(ExportSiteTest, WritesTheSiteAndAMarkerOfWhatItWrote) {
  MemorySiteFolder folder("site");
  folder.AddFile("notes.txt", "mine");
  EXPECT_EQ(ErrorOf(folder, Site({"index.html", "b.html", "a.html"}), false), "no error");
  EXPECT_EQ(folder.Names(),
            (Names{".glosaview-site", "a.html", "b.html", "index.html", "notes.txt"}));
  EXPECT_EQ(folder.Contents("a.html"), "page a.html");
  EXPECT_EQ(folder.Contents(".glosaview-site"), "glosaview site\na.html\nb.html\nindex.html\n");
  EXPECT_EQ(folder.Contents("notes.txt"), "mine");
}

TEST(ExportSiteTest, ReplacesAnEarlierExportAndRemovesThePagesItNoLongerHas) {
  MemorySiteFolder folder("site");
  folder.AddFile("notes.txt", "mine");
  ASSERT_EQ(ErrorOf(folder, Site({"index.html", "old.html", "kept.html"}), false), "no error");
  EXPECT_EQ(ErrorOf(folder, Site({"index.html", "kept.html", "new.html"}), false), "no error");
  EXPECT_EQ(folder.Names(),
            (Names{".glosaview-site", "index.html", "kept.html", "new.html", "notes.txt"}));
  EXPECT_EQ(folder.Contents(".glosaview-site"),
            "glosaview site\nindex.html\nkept.html\nnew.html\n");
}

TEST(ExportSiteTest, RefusesToReplaceFilesItDidNotWriteUnlessForced) {
  MemorySiteFolder folder("site");
  folder.AddFile("b.html", "mine");
  EXPECT_EQ(ErrorOf(folder, Site({"a.html", "b.html"}), false),
            "Erreur: site/b.html: existe déjà et n'a pas été écrit par glosaview; --force pour "
            "le remplacer");
  folder.AddFile("a.html", "mine too");
  EXPECT_EQ(ErrorOf(folder, Site({"a.html", "b.html"}), false),
            "Erreur: site/a.html: existe déjà et n'a pas été écrit par glosaview (comme 1 autre "
            "fichier); --force pour le remplacer");
  EXPECT_EQ(folder.Writes(), 0);
  EXPECT_EQ(folder.Contents("b.html"), "mine");

  EXPECT_EQ(ErrorOf(folder, Site({"a.html", "b.html"}), true), "no error");
  EXPECT_EQ(folder.Contents("b.html"), "page b.html");
}

TEST(ExportSiteTest, TakesNoMarkerButItsOwnForOne) {
  MemorySiteFolder folder("site");
  folder.AddFile(".glosaview-site", "a.html\n");
  folder.AddFile("a.html", "mine");
  EXPECT_EQ(ErrorOf(folder, Site({"a.html"}), false),
            "Erreur: site/.glosaview-site: existe déjà et n'a pas été écrit par glosaview (comme 1 "
            "autre fichier); --force pour le remplacer");
  // Names in a marker never lead out of the folder.
  folder.AddFile(".glosaview-site", "glosaview site\n../a.html\n/etc/passwd\n.\n\na.html\n");
  folder.AddFile("b.html", "gone");
  EXPECT_EQ(ErrorOf(folder, Site({"b.html"}), true), "no error");
  EXPECT_EQ(folder.Names(), (Names{".glosaview-site", "b.html"}));
}

TEST(ExportSiteTest, ReplacesNothingThatIsNoFile) {
  MemorySiteFolder folder("site");
  folder.AddOther("index.html");
  EXPECT_EQ(ErrorOf(folder, Site({"a.html", "index.html"}), true),
            "Erreur: site/index.html: n'est pas un fichier et ne peut pas être remplacé");
  EXPECT_EQ(folder.Writes(), 0);
}

TEST(ExportSiteTest, AFailedWriteLeavesAMarkerThatLetsTheNextExportGoOn) {
  MemorySiteFolder folder("site");
  folder.FailWrite(3, ENOSPC);
  EXPECT_EQ(ErrorOf(folder, Site({"a.html", "b.html", "c.html"}), false),
            "Erreur: site/b.html: écriture impossible (disque plein)");
  EXPECT_EQ(folder.Contents(".glosaview-site"), "glosaview site\na.html\nb.html\nc.html\n");
  EXPECT_EQ(ErrorOf(folder, Site({"a.html", "b.html", "c.html"}), false), "no error");
  EXPECT_EQ(folder.Contents("c.html"), "page c.html");
}

// The real folder.

const HelpFile& Demo() {
  static const HelpFile file = [] {
    const auto compiled = testing_support::CompileWithGlosa(testing_support::DemoSource);
    HelpFile read = ParseHelpFile("DEMO.HLP", compiled.HelpFile);
    read.Names = ParseUnit("DEMO.PAS", compiled.Unit).Names;
    return read;
  }();
  return file;
}

std::string ExportError(const std::string& path, bool force = false) {
  std::ostringstream err;
  const int code = ExportHtml(Demo(), path, force, err);
  return std::to_string(code) + " " + err.str();
}

TEST(ExportSiteTest, MakesTheFolderButNotItsParents) {
  ::testing_support::TemporaryDirectory temporary;
  const std::string site = temporary.At("site");
  EXPECT_EQ(ExportError(site), "0 ");
  // The topic Index may not have the index page's name.
  EXPECT_EQ(::testing_support::FileNamesIn(site),
            (Names{".glosaview-site", "glosa.css", "index-2.html", "index.html", "intro.html",
                   "search-data.js", "search.js"}));
  EXPECT_EQ(ExportError(site), "0 ");

  const std::string deep = temporary.At("no/site");
  EXPECT_EQ(ExportError(deep),
            "1 Erreur: " + deep + ": création du dossier impossible (fichier ou dossier absent)\n");
  temporary.Write("file", "");
  EXPECT_EQ(ExportError(temporary.At("file")),
            "1 Erreur: " + temporary.At("file") +
                ": ouverture du dossier impossible (un élément du chemin n'est pas un dossier)\n");
}

TEST(ExportSiteTest, ReplacesASymbolicLinkAndNeverWhatItLeadsTo) {
  ::testing_support::TemporaryDirectory temporary;
  temporary.Write("outside.html", "keep me");
  std::filesystem::create_directory(temporary.At("site"));
  std::filesystem::create_symlink(temporary.At("outside.html"), temporary.At("site/intro.html"));
  EXPECT_EQ(ExportError(temporary.At("site")),
            "1 Erreur: " + temporary.At("site") +
                "/intro.html: existe déjà et n'a pas été écrit par glosaview; --force pour le "
                "remplacer\n");
  EXPECT_EQ(ExportError(temporary.At("site"), true), "0 ");
  EXPECT_EQ(temporary.Read("outside.html"), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(temporary.At("site/intro.html")));
  EXPECT_NE(temporary.Read("site/intro.html").find("<h1 class=\"title\">Intro</h1>"),
            std::string::npos);
}

// Files may grow no larger than a few bytes here: the marker fits, the
// pages do not.
TEST(ExportSiteTest, LeavesNoHalfWrittenFileWhenAWriteFails) {
  ::testing_support::TemporaryDirectory temporary;
  const std::string site = temporary.At("site");
  const auto exportSmall = [&site] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{200, 200};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::ostringstream err;
    const int code = ExportHtml(Demo(), site, false, err);
    std::cout << err.str() << std::flush;
    return code;
  };
  const ::testing_support::ChildEnd end = ::testing_support::ChildProcess(exportSmall).Wait();
  EXPECT_EQ(end.ExitCode, 1);
  EXPECT_EQ(end.Output,
            "Erreur: " + site + "/index.html: écriture impossible (fichier trop grand)\n");
  EXPECT_EQ(::testing_support::FileNamesIn(site), (Names{".glosaview-site"}));
  EXPECT_EQ(ExportError(site), "0 ");
}

}  // namespace
}  // namespace glosaview
