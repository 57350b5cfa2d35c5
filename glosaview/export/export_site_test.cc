/*
 * Tests the export of a site on two levels. The first tests run WriteSite on a MemorySiteFolder,
 * which counts its changes and can be told to fail one of them; ErrorOf turns the outcome into
 * text and Snapshot gives the folder's state to compare. The later ones use real folders in a
 * temporary directory, through ExportHtml or, for a stop at a chosen moment, WriteSite. Demo and
 * Other are built once and shared. Messages are expected in French unless a test chooses English,
 * which then has to set French back.
 */
#include "glosaview/export/export_site.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "glosaview/export/content_digest.h"
#include "glosaview/export/interrupt_watch.h"
#include "glosaview/export/memory_site_folder_testing.h"
#include "glosaview/export/site_pages.h"
#include "glosaview/export/site_texts.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/text_language.h"
#include "glosaview/reader/unit_names.h"
#include "testing/child_process.h"
#include "testing/temporary_directory.h"

namespace glosaview {
namespace {

using testing_support::ListedSite;
using testing_support::MemorySiteFolder;
using Names = std::vector<std::string>;

// Pages as an export writes them: they begin with its mark.
std::string PageOf(const std::string& text) {
  return std::string(PageMark) + text;
}

// Each page holds the mark, the version and its own name, so two versions of a site differ in
// every file and a page that came from the wrong place shows.
ListedSite Site(std::initializer_list<const char*> names, const std::string& version = "") {
  std::vector<std::pair<std::string, std::string>> files;
  for (const char* name : names) files.emplace_back(name, PageOf(version + name));
  return ListedSite(files);
}

std::string Digest(const std::string& bytes) {
  ContentDigest digest;
  digest.Add(bytes);
  return digest.Hex();
}

// The layout that ParseMarker reads: the header, then digest, space and name. It serves both to
// check a marker and to forge one, and keeps the order of the files given.
std::string MarkerOf(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string marker = std::string(SiteMarkerHeader) + "\n";
  for (const auto& [name, contents] : files) marker += Digest(contents) + " " + name + "\n";
  return marker;
}

const StopRequest Never = [] { return false; };

// An outcome as one string, so that a test can compare it in one line. SiteStopped carries no
// message and becomes "stopped"; any other exception leaves the function and fails the test.
std::string ErrorOf(MemorySiteFolder& folder, const SiteFiles& site, bool force = false,
                    const StopRequest& stop = Never) {
  try {
    WriteSite(folder, "site", site, force, stop);
  } catch (const SiteError& error) {
    return error.what();
  } catch (const SiteStopped&) {
    return "stopped";
  }
  return "no error";
}

// An entry that is no file gets a text in place of its contents, so it still counts in a
// comparison.
std::map<std::string, std::string> Snapshot(const MemorySiteFolder& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : folder.AllNames()) {
    files[name] = folder.Contents(name).value_or("<not a file>");
  }
  return files;
}

TEST(ExportSiteTest, WritesTheSiteAndAMarkerOfWhatItWroteAndTheirDigests) {
  MemorySiteFolder folder("site");
  folder.AddFile("notes.txt", "mine");
  EXPECT_EQ(ErrorOf(folder, Site({"index.html", "b.html", "a.html"})), "no error");
  EXPECT_EQ(folder.AllNames(),
            (Names{".glosaview-site", "a.html", "b.html", "index.html", "notes.txt"}));
  EXPECT_EQ(folder.Contents("a.html"), PageOf("a.html"));
  // The marker follows the order of the site, not of the names, because Stage appends a line as it
  // finishes each file. The user's notes.txt is not in it.
  EXPECT_EQ(folder.Contents(".glosaview-site"), MarkerOf({{"index.html", PageOf("index.html")},
                                                          {"b.html", PageOf("b.html")},
                                                          {"a.html", PageOf("a.html")}}));
  EXPECT_EQ(folder.Contents("notes.txt"), "mine");
}

TEST(ExportSiteTest, ReplacesAnEarlierExportAndRemovesThePagesItNoLongerHas) {
  MemorySiteFolder folder("site");
  folder.AddFile("notes.txt", "mine");
  ASSERT_EQ(ErrorOf(folder, Site({"index.html", "old.html", "kept.html"})), "no error");
  // The first marker names old.html with a digest that still fits, and the new site lacks it, so
  // RemoveStale takes it away. No marker names notes.txt, so it stays.
  EXPECT_EQ(ErrorOf(folder, Site({"index.html", "kept.html", "new.html"}, "new ")), "no error");
  EXPECT_EQ(folder.AllNames(),
            (Names{".glosaview-site", "index.html", "kept.html", "new.html", "notes.txt"}));
  EXPECT_EQ(folder.Contents("kept.html"), PageOf("new kept.html"));
}

TEST(ExportSiteTest, RefusesToReplaceFilesItDidNotWriteUnlessForced) {
  MemorySiteFolder folder("site");
  folder.AddFile("b.html", "mine");
  EXPECT_EQ(ErrorOf(folder, Site({"a.html", "b.html"})),
            "Erreur: site/b.html: existe déjà et n'a pas été écrit par glosaview; --force pour "
            "le remplacer");
  // With two files in the way, the message names the first in the order of the site and counts the
  // others, here 1.
  folder.AddFile("a.html", "mine too");
  EXPECT_EQ(ErrorOf(folder, Site({"a.html", "b.html"})),
            "Erreur: site/a.html: existe déjà et n'a pas été écrit par glosaview (comme 1 autre "
            "fichier); --force pour le remplacer");
  // Both refusals come from CheckTheWay, which runs before leftovers are removed or temporaries
  // are created.
  EXPECT_EQ(folder.Changes(), 0);
  EXPECT_EQ(folder.Contents("b.html"), "mine");

  EXPECT_EQ(ErrorOf(folder, Site({"a.html", "b.html"}), true), "no error");
  EXPECT_EQ(folder.Contents("b.html"), PageOf("b.html"));
}

// A marker is a file anyone may write: it vouches only for files that
// begin as this program's do and are still as it wrote them.
TEST(ExportSiteTest, AForgedMarkerRemovesAndReplacesNothingButItsOwnUnchangedFiles) {
  MemorySiteFolder folder("site");
  const std::string edited = PageOf("edited later");
  folder.AddFile("notes.txt", "mine");
  folder.AddFile("mine.html", "<p>mine</p>");
  folder.AddFile("edited.html", edited + "!");
  folder.AddFile("index.html", PageOf("old index"));
  // Each line but that of index.html fails one condition. The contents of notes.txt and mine.html
  // do not begin with the page mark, edited.html has a "!" more than its digest covers, and the
  // last two names hold a slash, so ParseMarker drops them.
  folder.AddFile(".glosaview-site", MarkerOf({{"notes.txt", "mine"},
                                              {"mine.html", "<p>mine</p>"},
                                              {"edited.html", edited},
                                              {"index.html", PageOf("old index")},
                                              {"../outside.html", PageOf("x")},
                                              {"/etc/passwd", PageOf("x")}}));
  EXPECT_EQ(ErrorOf(folder, Site({"index.html"})), "no error");
  EXPECT_EQ(folder.Contents("notes.txt"), "mine");
  EXPECT_EQ(folder.Contents("mine.html"), "<p>mine</p>");
  EXPECT_EQ(folder.Contents("edited.html"), edited + "!");
  EXPECT_EQ(folder.Contents("index.html"), PageOf("index.html"));

  // The export above left a marker that names index.html alone, so these two are now files that no
  // marker vouches for.
  EXPECT_EQ(ErrorOf(folder, Site({"mine.html", "edited.html"})),
            "Erreur: site/mine.html: existe déjà et n'a pas été écrit par glosaview (comme 1 "
            "autre fichier); --force pour le remplacer");
  // A marker of another layout (an earlier one's) vouches for nothing.
  folder.AddFile(".glosaview-site", "glosaview site\nindex.html\n");
  // The first line is not the expected header, so nothing counts as written by an export: the
  // marker itself is listed first, and index.html is the one other file.
  EXPECT_EQ(ErrorOf(folder, Site({"index.html"})),
            "Erreur: site/.glosaview-site: existe déjà et n'a pas été écrit par glosaview (comme 1 "
            "autre fichier); --force pour le remplacer");
}

TEST(ExportSiteTest, ReadsAndReplacesNothingThatIsNoFile) {
  MemorySiteFolder folder("site");
  folder.AddOther("index.html");
  // Forcing does not help here: CheckTheWay refuses an entry that is no file before it looks at
  // Force.
  EXPECT_EQ(ErrorOf(folder, Site({"a.html", "index.html"}), true),
            "Erreur: site/index.html: n'est pas un fichier et ne peut pas être remplacé");
  MemorySiteFolder fifo("site");
  fifo.AddOther(".glosaview-site");
  // ReadMarker looks at the kind of the marker before it reads it.
  EXPECT_EQ(ErrorOf(fifo, Site({"a.html"})),
            "Erreur: site/.glosaview-site: n'est pas un fichier et ne peut pas être remplacé");
  EXPECT_EQ(folder.Changes() + fifo.Changes(), 0);
}

TEST(ExportSiteTest, RemovesTheTemporariesThatAKilledExportLeft) {
  MemorySiteFolder folder("site");
  // The ids differ from the one the new export draws: leftovers are known by prefix and suffix
  // alone. The third entry has such a name too but is no file, so it has to stay.
  folder.AddFile(".glosaview-4242-1.tmp", "half a page");
  folder.AddFile(".glosaview-0123abcd-both.tmp", "half a marker");
  folder.AddOther(".glosaview-mine.tmp");
  EXPECT_EQ(ErrorOf(folder, Site({"a.html"})), "no error");
  EXPECT_EQ(folder.AllNames(), (Names{".glosaview-mine.tmp", ".glosaview-site", "a.html"}));
}

// The earlier site, its marker aside, after a failure or a stop.
void ExpectEarlierSite(const MemorySiteFolder& folder,
                       const std::map<std::string, std::string>& before) {
  std::map<std::string, std::string> after = Snapshot(folder);
  // Once the new site begins to take its place, the marker names both.
  after.erase(".glosaview-site");
  std::map<std::string, std::string> expected = before;
  expected.erase(".glosaview-site");
  EXPECT_EQ(after, expected);
}

// Every call that changes the folder fails in turn, on file systems that
// swap files and on those that cannot: the earlier site stays whole, no
// temporary stays, and the next export goes on without --force.
TEST(ExportSiteTest, AFailureAtAnyStepLeavesTheEarlierSiteWhole) {
  for (const bool exchanges : {true, false}) {
    // Gives each round its own folder with the earlier site in it, since a round leaves its folder
    // changed.
    const auto fresh = [exchanges] {
      MemorySiteFolder folder("site");
      if (!exchanges) folder.CannotExchange();
      folder.AddFile("notes.txt", "mine");
      EXPECT_EQ(ErrorOf(folder, Site({"index.html", "old.html", "kept.html"})), "no error");
      return folder;
    };
    const ListedSite next = Site({"index.html", "kept.html", "new.html"}, "new ");
    // A run without failures tells how many changes the second export makes; the loop then fails
    // the first, the second and so on up to that number.
    MemorySiteFolder counted = fresh();
    const int before = counted.Changes();
    ASSERT_EQ(ErrorOf(counted, next), "no error");
    const int changes = counted.Changes() - before;
    for (int failing = 1; failing <= changes; ++failing) {
      SCOPED_TRACE("change " + std::to_string(failing) + (exchanges ? "" : " without exchange"));
      MemorySiteFolder folder = fresh();
      const auto earlier = Snapshot(folder);
      folder.FailChange(failing, ENOSPC);
      const std::string error = ErrorOf(folder, next);
      // PutInPlace swallows a SiteError once all the new files are in place, so a failed change
      // can end in success. That covers its removals and also the last step, which puts the new
      // site's own marker in place.
      if (error == "no error") {
        // Only a removal after the new site is whole may fail so.
        EXPECT_EQ(folder.Contents("new.html"), PageOf("new new.html"));
      } else {
        EXPECT_NE(error.find("disque plein"), std::string::npos) << error;
        // Without exchange, Place overwrites the old file and Undo cannot bring it back, so the
        // earlier site is checked only where files can swap.
        if (exchanges) ExpectEarlierSite(folder, earlier);
      }
      // A swallowed failure may leave temporaries for the next export, so their absence is
      // required only where an error was reported.
      if (error != "no error") {
        for (const std::string& name : folder.AllNames()) {
          EXPECT_FALSE(name.ends_with(".tmp")) << name;
        }
      }
      // This works without force because the marker of both sites holds two digests for kept.html:
      // whichever version the failure left is recognised as an export's own.
      EXPECT_EQ(ErrorOf(folder, next), "no error");
      EXPECT_EQ(folder.Contents("kept.html"), PageOf("new kept.html"));
    }
  }
}

TEST(ExportSiteTest, AStopAtAnyStepLeavesTheFolderAsItWas) {
  MemorySiteFolder folder("site");
  ASSERT_EQ(ErrorOf(folder, Site({"index.html", "old.html"})), "no error");
  const auto earlier = Snapshot(folder);
  // Stops at the first question, then at the second, and so on. Once the export asks fewer times
  // than that, it runs to its end and the loop breaks, so the number of questions need not be
  // known.
  for (int asked = 1;; ++asked) {
    int asks = 0;
    const std::string error = ErrorOf(folder, Site({"index.html", "a.html", "b.html"}, "new "),
                                      false, [&asks, asked] { return ++asks == asked; });
    if (error == "no error") break;
    SCOPED_TRACE("stop " + std::to_string(asked));
    EXPECT_EQ(error, "stopped");
    // The marker is compared as well, unlike after a failure: the last question comes before
    // PutInPlace touches it.
    EXPECT_EQ(Snapshot(folder), earlier);
  }
}

// The real folder.

const HelpFile& Demo() {
  // Compiled and parsed on first use and then shared by the tests, which get it as const.
  static const HelpFile file = [] {
    const auto compiled = testing_support::CompileWithGlosa(testing_support::DemoSource);
    HelpFile read = ParseHelpFile("DEMO.HLP", compiled.HelpFile);
    read.Names = ParseUnit("DEMO.PAS", compiled.Unit).Names;
    return read;
  }();
  return file;
}

// The exit code, a space and the messages: "0 " is a success that wrote nothing to err.
std::string ExportError(const std::string& path, const ExportOptions& options = {},
                        const HelpFile& file = Demo()) {
  std::ostringstream err;
  const int code = ExportHtml(file, path, options, err);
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
  // A second export into the same folder finds its own unchanged files and needs no force.
  EXPECT_EQ(ExportError(site), "0 ");

  const std::string deep = temporary.At("no/site");
  EXPECT_EQ(ExportError(deep),
            "1 Erreur: " + deep + ": création du dossier impossible (fichier ou dossier absent)\n");
  temporary.Write("file", "");
  EXPECT_EQ(ExportError(temporary.At("file")),
            "1 Erreur: " + temporary.At("file") +
                ": ouverture du dossier impossible (un élément du chemin n'est pas un dossier)\n");
}

TEST(ExportSiteTest, RefusesMorePagesThanAllowedBeforeWritingAnything) {
  ::testing_support::TemporaryDirectory temporary;
  const std::string site = temporary.At("site");
  // Two topics and the index page make 3 pages. The limit itself is allowed, so 2 is refused here
  // and 3 passes below.
  EXPECT_EQ(ExportError(site, {false, 2}),
            "1 Erreur: DEMO.HLP: le site aurait 3 pages, plus que les 2 permises; --max-pages N "
            "pour en permettre plus\n");
  // The pages are counted before OpenSiteFolder, so not even the folder is made.
  EXPECT_FALSE(std::filesystem::exists(site));
  EXPECT_EQ(ExportError(site, {false, 3}), "0 ");
}

TEST(ExportSiteTest, ReplacesASymbolicLinkAndNeverWhatItLeadsTo) {
  ::testing_support::TemporaryDirectory temporary;
  temporary.Write("outside.html", "keep me");
  std::filesystem::create_directory(temporary.At("site"));
  std::filesystem::create_symlink(temporary.At("outside.html"), temporary.At("site/intro.html"));
  // The link is treated as a file in the way that no export wrote, so it is refused like any
  // other.
  EXPECT_EQ(ExportError(temporary.At("site")),
            "1 Erreur: " + temporary.At("site") +
                "/intro.html: existe déjà et n'a pas été écrit par glosaview; --force pour le "
                "remplacer\n");
  // Forced, the page takes the place of the link itself; nothing is written through it, so the
  // file outside keeps its contents.
  EXPECT_EQ(ExportError(temporary.At("site"), {true}), "0 ");
  EXPECT_EQ(temporary.Read("outside.html"), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(temporary.At("site/intro.html")));
  EXPECT_NE(temporary.Read("site/intro.html").find("<h1 class=\"title\">Intro</h1>"),
            std::string::npos);
}

TEST(ExportSiteTest, NeverWaitsOnAFifoAndLetsOneExportAtATimeWriteAFolder) {
  ::testing_support::TemporaryDirectory temporary;
  const std::string site = temporary.At("site");
  std::filesystem::create_directory(site);
  // Nobody ever writes to this FIFO, so an export that opened it for reading in the usual way
  // would hang the test instead of failing it.
  ASSERT_EQ(mkfifo(temporary.At("site/.glosaview-site").c_str(), 0600), 0);
  EXPECT_EQ(ExportError(site), "1 Erreur: " + site +
                                   "/.glosaview-site: n'est pas un fichier et ne peut pas être "
                                   "remplacé\n");
  std::filesystem::remove(temporary.At("site/.glosaview-site"));
  // Has to stay alive over the next check: while this folder is held, the export's own
  // OpenSiteFolder is refused.
  const std::unique_ptr<SiteFolder> held = OpenSiteFolder(site);
  EXPECT_EQ(ExportError(site),
            "1 Erreur: " + site + ": un autre export de glosaview écrit dans ce dossier\n");
}

// The text language is shared by the whole program, so the destructor sets French back for the
// tests that follow, even when a check ends a test early.
class EnglishExportSiteTest : public testing::Test {
 protected:
  EnglishExportSiteTest() { ChooseTextLanguage(TextLanguage::English); }
  ~EnglishExportSiteTest() override { ChooseTextLanguage(TextLanguage::French); }
};

TEST_F(EnglishExportSiteTest, TellsWhyInEnglish) {
  ::testing_support::TemporaryDirectory temporary;
  const std::string site = temporary.At("site");
  EXPECT_EQ(ExportError(site, {false, 2}),
            "1 Error: DEMO.HLP: the site would have 3 pages, more than the 2 allowed; --max-pages "
            "N to allow more\n");
  std::filesystem::create_directory(site);
  const std::unique_ptr<SiteFolder> held = OpenSiteFolder(site);
  EXPECT_EQ(ExportError(site),
            "1 Error: " + site + ": another export of glosaview is writing this folder\n");
  EXPECT_EQ(site_texts::Interrupted(), "export interrupted; the folder is as it was");
}

// The pages of an export in one language are its own to one in the other.
TEST(ExportSiteTest, ReplacesTheSiteItWroteInTheOtherLanguage) {
  ::testing_support::TemporaryDirectory temporary;
  const std::string site = temporary.At("site");
  ASSERT_EQ(ExportError(site), "0 ");
  ChooseTextLanguage(TextLanguage::English);
  // Kept aside until French is back, so that the checks and later tests run in the usual language.
  // The old pages are recognised by mark and digest, and neither depends on the language chosen
  // now.
  const std::string english = ExportError(site);
  ChooseTextLanguage(TextLanguage::French);
  EXPECT_EQ(english, "0 ");
  EXPECT_NE(temporary.Read("site/index.html").find("<html lang=\"en\">"), std::string::npos);
}

// A topic of some 3000 bytes of text.
const HelpFile& Other() {
  static const HelpFile file = [] {
    std::string source = ".topic Intro\r\n";
    for (int line = 0; line < 15; ++line) source += std::string(200, 'x') + "\r\n";
    return ParseHelpFile("OTHER.HLP", testing_support::CompileWithGlosa(source).HelpFile);
  }();
  return file;
}

std::map<std::string, std::string> FilesIn(const ::testing_support::TemporaryDirectory& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : ::testing_support::FileNamesIn(folder.At("site"))) {
    files[name] = folder.Read("site/" + name);
  }
  return files;
}

// Files may grow no larger than a few hundred bytes here: the earlier
// site's fit, the new one's index does not.
TEST(ExportSiteTest, AFullDiskLeavesTheEarlierSite) {
  ::testing_support::TemporaryDirectory temporary;
  const std::string site = temporary.At("site");
  ASSERT_EQ(ExportError(site), "0 ");
  const auto earlier = FilesIn(temporary);
  // Runs in a child process, because the limit and the ignored signal hold for a whole process and
  // would spoil the tests after this one.
  const auto exportSmall = [&site] {
    // By default this signal ends a process that writes past the limit; ignored, it lets the write
    // fail with an error that the export can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // No file may pass 2000 bytes, while the text of Other's one topic alone takes about 3000.
    const rlimit limit{2000, 2000};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::ostringstream err;
    const int code = ExportHtml(Other(), site, {}, err);
    // The child's err stream is lost with it, so the message goes through standard output, where
    // the parent reads it.
    std::cout << err.str() << std::flush;
    return code;
  };
  const ::testing_support::ChildEnd end = ::testing_support::ChildProcess(exportSmall).Wait();
  EXPECT_EQ(end.ExitCode, 1);
  EXPECT_NE(end.Output.find("écriture impossible (fichier trop grand)"), std::string::npos)
      << end.Output;
  // The marker must be the old one too, as the write fails in Stage, before anything takes its
  // place.
  EXPECT_EQ(FilesIn(temporary), earlier);
}

TEST(ExportSiteTest, AStopLeavesARealFolderAsItWas) {
  ::testing_support::TemporaryDirectory temporary;
  const std::string site = temporary.At("site");
  ASSERT_EQ(ExportError(site), "0 ");
  const auto earlier = FilesIn(temporary);
  const std::unique_ptr<SiteFolder> folder = OpenSiteFolder(site);
  const HelpSite next(Other());
  // Stopped with half the files written beside their places.
  int asks = 0;
  // True at the fourth question only, which is enough: the first true answer throws SiteStopped.
  EXPECT_THROW(WriteSite(*folder, site, next, false, [&asks] { return ++asks == 4; }), SiteStopped);
  EXPECT_EQ(FilesIn(temporary), earlier);
}

// The body runs in a child because it is meant to die by a signal. Its exit codes tell which step
// went wrong: 1 when a stop is seen before any signal, 2 when the signals are not noted, 3 when
// SIGTERM no longer ends the process after the watch is gone.
TEST(ExportSiteTest, SignalsAreNotedWhileWatchedAndEndTheProgramAgainAfterwards) {
  const auto body = [] {
    {
      const InterruptWatch watch;
      if (watch.Requested()) return 1;
      // Without the watch, the first of these would already end the child.
      for (int signal : {SIGINT, SIGTERM, SIGHUP}) raise(signal);
      if (!watch.Requested()) return 2;
    }
    raise(SIGTERM);
    return 3;
  };
  const ::testing_support::ChildEnd end = ::testing_support::ChildProcess(body).Wait();
  // A process ended by a signal has no exit code, so both checks together show that the last raise
  // took its default effect.
  EXPECT_EQ(end.ExitCode, std::nullopt);
  EXPECT_EQ(end.Signal, SIGTERM);
}

}  // namespace
}  // namespace glosaview
