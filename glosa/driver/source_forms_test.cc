// A source compiles to the same files and the same console text whether
// its lines end with CR LF or LF, whether it is in code page 850 or UTF-8
// (with or without the byte-order mark), whether its last line has a line
// end or not, and whether it comes from a file or from a pipe.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "glosa/driver/demo_files_testing.h"
#include "glosa/driver/run.h"
#include "glosa/host/memory_host.h"
#include "text/code_page_850.h"

namespace glosa {
namespace {

struct Compiled {
  int ExitCode = 0;
  std::string Console;
  std::vector<std::string> Files;
  std::string Help;
  std::string Unit;

  bool operator==(const Compiled&) const = default;
};

void PrintTo(const Compiled& compiled, std::ostream* out) {
  *out << "exit " << compiled.ExitCode << ", console " << testing::PrintToString(compiled.Console)
       << ", " << compiled.Files.size() << " files, help of " << compiled.Help.size()
       << " bytes, unit " << testing::PrintToString(compiled.Unit);
}

// A pipe that gives a byte at a time: even the byte-order mark comes in
// pieces.
enum class Through { File, Pipe };

Compiled Compile(const std::string& source, Through through = Through::File) {
  MemoryHost host;
  if (through == Through::File) {
    host.AddFile("S.TXT", source);
  } else {
    host.AddPipe("S.TXT", source, 1);
  }
  Compiled compiled;
  compiled.ExitCode = RunGlosa(host, {"S"});
  compiled.Console = host.Output();
  compiled.Files = host.FileNames();
  if (through == Through::Pipe) compiled.Files.push_back("S.TXT");
  std::sort(compiled.Files.begin(), compiled.Files.end());
  compiled.Help = host.FileContents("S.HLP");
  compiled.Unit = host.FileContents("S.PAS");
  return compiled;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

std::string LfForm(const std::string& source) {
  return Replaced(source, "\r\n", "\n");
}

std::string Utf8Form(const std::string& source) {
  return Cp850ToUtf8(source);
}

const std::string Mark = "\xEF\xBB\xBF";

// The sources of the tests of whole runs and of the example, and a few
// that show what only these forms can get wrong: accents everywhere, and
// a lone CR before an accented letter, which takes the whole letter.
std::vector<std::string> Sources() {
  return {
      demo::Source,
      demo::ExampleSource(),
      "",
      ".topic A\r\n.topics B\r\n",
      ".topic A\r\nSee {B} and {c}.\r\n",
      ".topic A\r\ntext\r\n.topic A\r\n",
      ".topic A=32768\r\n",
      ".topic Contents\r\nSee {Keys}.\r\n\r\n.topic Keys=42, KeyList\r\nF1 helps.\r\n",
      ".topic Entr\x82"
      "e, Cl\x82\r\n"
      "Voir {l'\x82"
      "cran:\x90"
      "cran} et {Fen\x88tre}.\r\n\r\n"
      ".topic \x90"
      "cran=12\r\n"
      "  Touche   R\x93le\r\n"
      "  F1       Aide \x85 l'\x82"
      "cran \xCD\xBB\r\n"
      "Retour \x85 {entr\x82"
      "e}.\r\n"
      "Ligne\r\x82"
      "coup\x82"
      "e.\r\n",
      std::string(253, '\x85') + "\r\n",
      std::string(254, '\x85') + "\r\n",
  };
}

TEST(SourceFormsTest, LfAndUtf8FormsCompileAsTheCrLfCodePage850Form) {
  for (const std::string& source : Sources()) {
    SCOPED_TRACE(testing::PrintToString(source.substr(0, 60)));
    const Compiled expected = Compile(source);
    EXPECT_EQ(Compile(LfForm(source)), expected) << "LF";
    EXPECT_EQ(Compile(Utf8Form(source)), expected) << "UTF-8";
    EXPECT_EQ(Compile(Mark + Utf8Form(source)), expected) << "UTF-8 with the mark";
    EXPECT_EQ(Compile(Mark + LfForm(Utf8Form(source))), expected) << "UTF-8 with the mark and LF";
    EXPECT_EQ(Compile(source, Through::Pipe), expected) << "through a pipe";
    EXPECT_EQ(Compile(Mark + Utf8Form(source), Through::Pipe), expected)
        << "UTF-8 with the mark through a pipe";
    EXPECT_EQ(Compile(Utf8Form(source), Through::Pipe), expected) << "UTF-8 through a pipe";
  }
}

TEST(SourceFormsTest, ALastLineWithoutLineEndCompilesAsIfItHadOne) {
  std::vector<std::string> sources = Sources();
  // The cases where the last line used to be lost or misplaced.
  sources.insert(sources.end(), {".topic A\r\nText {B}.\r\n\r\n.topic B\r\n",
                                 ".topic A\r\n\r\n.topic a\r\nx\r\n", ".topic A, a\r\nx\r\n"});
  for (const std::string& source : sources) {
    if (!source.ends_with("\r\n") || source.ends_with("\r\n\r\n")) continue;
    SCOPED_TRACE(testing::PrintToString(source.substr(0, 60)));
    const std::string cut = source.substr(0, source.size() - 2);
    const Compiled expected = Compile(source);
    EXPECT_EQ(Compile(cut), expected);
    EXPECT_EQ(Compile(LfForm(cut)), expected) << "LF";
    EXPECT_EQ(Compile(Mark + Utf8Form(cut)), expected) << "UTF-8 with the mark";
  }
}

TEST(SourceFormsTest, ALastLineWithoutLineEndIsReportedAtItsNumber) {
  const struct {
    std::string Source;
    std::string Report;
  } cases[] = {
      {".topic A\r\n\r\n.topic a\r\nx",
       "Erreur: S.TXT(3): Red\x82"
       "finition de A\r\n"},
      // The header defines its names from the last.
      {".topic A, a\r\nx",
       "Erreur: S.TXT(1): Red\x82"
       "finition de a\r\n"},
      // B is defined: no warning.
      {".topic A\r\nText {B}.\r\n\r\n.topic B", ""},
  };
  for (const auto& c : cases) {
    const Compiled compiled = Compile(c.Source);
    EXPECT_EQ(compiled.Console.substr(demo::Banner.size(), c.Report.size()), c.Report) << c.Source;
  }
}

}  // namespace
}  // namespace glosa
