// The program as built and as installed, on a terminal of its own: its
// messages in UTF-8 where the locale names UTF-8, in ASCII where it does
// not (a terminal of another character set acts on some bytes of code page
// 850), and always in code page 850 through a pipe, for the programs that
// read them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "glosa/driver/demo_files_testing.h"
#include "testing/child_process.h"
#include "testing/temporary_directory.h"
#include "testing/terminal_child.h"

namespace glosa {
namespace {

using testing_support::ChildOptions;
using testing_support::RunProgram;
using testing_support::TemporaryDirectory;
using testing_support::TerminalChild;

const std::string Source = ".topic A\r\n{B}\r\n";
const std::string Report =
    "Attention: A.TXT(2): R\x82"
    "f\x82rence aval non r\x82solue \"B\"\r\n";
const std::string Utf8Report = "Attention: A.TXT(2): Référence aval non résolue \"B\"";
const std::string AsciiReport = "Attention: A.TXT(2): Reference aval non resolue \"B\"";

// Installed once for all the tests, as a user installs it.
class InstalledGlosa {
 public:
  InstalledGlosa() {
    const testing_support::ChildEnd installed =
        RunProgram({GLOSA_CMAKE, "--install", GLOSA_BUILD_TREE, "--prefix", Prefix.Path()});
    EXPECT_EQ(installed.ExitCode, 0) << installed.Output;
  }
  std::string Program() const { return Prefix.At("bin/glosa"); }

 private:
  TemporaryDirectory Prefix;
};

const InstalledGlosa& Installed() {
  static const InstalledGlosa installed;
  return installed;
}

struct LocaleCase {
  const char* Name;
  std::vector<std::string> Settings;
  bool Utf8;
  friend void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.Name; }
};

// What the program writes on a terminal whose locale the settings alone
// give, for the source of that name.
std::string OnTerminal(const std::string& program, const std::vector<std::string>& settings,
                       const std::string& name = "A", const std::string& file = "A.TXT") {
  TemporaryDirectory directory;
  directory.Write(file, Source);
  const std::string folder = directory.Path().string();
  TerminalChild child(
      [&] {
        for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) unsetenv(variable);
        for (const std::string& setting : settings) putenv(const_cast<char*>(setting.c_str()));
        if (chdir(folder.c_str()) != 0) return 98;
        execl(program.c_str(), "glosa", "--no-wait", name.c_str(), static_cast<char*>(nullptr));
        return 99;
      },
      {});
  const testing_support::TerminalChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitCode, 0) << child.Output();
  return child.Output();
}

class TerminalTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(TerminalTest, TheBuiltAndTheInstalledProgramSpeakTheTerminalsCharacterSet) {
  const LocaleCase& c = GetParam();
  for (const std::string& program : {std::string(GLOSA_BINARY), Installed().Program()}) {
    SCOPED_TRACE(program);
    const std::string output = OnTerminal(program, c.Settings);
    EXPECT_NE(output.find(c.Utf8 ? Utf8Report : AsciiReport), std::string::npos) << output;
    EXPECT_EQ(output.find('\x82'), std::string::npos) << output;
    if (!c.Utf8) {
      for (char byte : output) EXPECT_LT(static_cast<unsigned char>(byte), 0x80) << output;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, TerminalTest,
                         testing::Values(LocaleCase{"LangCUtf8", {"LANG=C.UTF-8"}, true},
                                         LocaleCase{"LcAllFrench", {"LC_ALL=fr_FR.UTF-8"}, true},
                                         LocaleCase{"LangC", {"LANG=C"}, false},
                                         LocaleCase{"NoLocale", {}, false}),
                         [](const testing::TestParamInfo<LocaleCase>& test) {
                           return test.param.Name;
                         });

// The system's names are UTF-8 already: converted again, they would show
// as box drawings.
TEST(TerminalTest, FileNamesShowAsTheShellGaveThem) {
  const std::string output = OnTerminal(GLOSA_BINARY, {"LANG=C.UTF-8"}, "été", "été.txt");
  EXPECT_NE(output.find("Attention: été.txt Unité été.pas: son nom \"été\" n'est pas un "
                        "identificateur Pascal"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("Attention: été.txt(2): Référence aval"), std::string::npos) << output;
}

TEST(TerminalTest, ThroughAPipeTheBytesAreTheProgramsOwn) {
  TemporaryDirectory directory;
  directory.Write("A.TXT", Source);
  for (const std::string& program : {std::string(GLOSA_BINARY), Installed().Program()}) {
    const testing_support::ChildEnd end =
        RunProgram({program, "--no-wait", "A"},
                   ChildOptions().In(directory.Path()).WithEnvironment({"LC_ALL=C.UTF-8"}));
    EXPECT_EQ(end.ExitCode, 0);
    EXPECT_EQ(end.Output, demo::Banner + Report) << program;
  }
}

}  // namespace
}  // namespace glosa
