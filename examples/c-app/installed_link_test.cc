// A C program linked against libglosahelp installed under a prefix that
// neither pkg-config nor the loader searches, by the README's command: with
// its rpath the program starts as it is; without, only where
// LD_LIBRARY_PATH names the folder.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "testing/child_process.h"
#include "testing/temporary_directory.h"

namespace {

using testing_support::ChildEnd;
using testing_support::ChildOptions;
using testing_support::RunProgram;

// The README's command that goes on over lines, its lines joined.
std::string ReadmeLinkCommand() {
  std::ifstream file(GLOSA_README, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  const std::string readme = text.str();
  // The newline and the four blanks tie the match to the start of an indented line.
  const std::string start = "\n    cc editor.c ";
  std::size_t at = readme.find(start);
  // Passes over commands that end on their first line: the character before the next newline must
  // be a backslash.
  while (at != std::string::npos && readme[readme.find('\n', at + 1) - 1] != '\\') {
    at = readme.find(start, at + 1);
  }
  // EXPECT and not ASSERT, which needs a function that returns void. Without a match the command
  // stays empty, and the test stops at its check for the rpath.
  EXPECT_NE(at, std::string::npos);
  std::string command;
  // Here at is the newline before the line to add. Indentation and the closing backslash go, while
  // the blank before the backslash stays and parts the words: "cc a.c \" and "-o a" give "cc a.c
  // -o a".
  while (at != std::string::npos) {
    const std::size_t begin = readme.find_first_not_of(' ', at + 1);
    const std::size_t end = readme.find('\n', begin);
    command += readme.substr(begin, end - begin);
    if (!command.ends_with('\\')) break;
    command.pop_back();
    at = end;
  }
  return command;
}

// Says why editor.hlp cannot be opened: the library ran.
constexpr std::string_view Program =
    "#include <glosahelp.h>\n"
    "#include <stdio.h>\n"
    "int main(void) {\n"
    "  char error[GLOSA_HELP_ERROR_SIZE];\n"
    "  if (glosa_help_open(\"editor.hlp\", NULL, error, sizeof error) != NULL) return 1;\n"
    "  puts(error);\n"
    "  return 0;\n"
    "}\n";

// Links twice, with the rpath and without, and starts the second program both without and with the
// library's folder in LD_LIBRARY_PATH.
TEST(InstalledLinkTest, TheRpathOrLdLibraryPathLetsTheProgramStart) {
  const testing_support::TemporaryDirectory folder;
  const std::string prefix = folder.At("usr");
  for (const char* component : {"libglosahelp1", "libglosahelp-dev"}) {
    const ChildEnd end = RunProgram({CMAKE_COMMAND, "--install", BUILD_DIRECTORY, "--prefix",
                                     prefix, "--component", component});
    ASSERT_EQ(end.ExitCode, 0) << end.Output;
  }
  folder.Write("editor.c", std::string(Program));
  const std::string libraries = prefix + "/" + LIBRARY_DIRECTORY;
  const ChildOptions here =
      ChildOptions()
          .In(folder.Path())
          .WithEnvironment({"PKG_CONFIG_PATH=" + libraries + "/pkgconfig", "LD_LIBRARY_PATH="});
  const std::string command = ReadmeLinkCommand();
  // The command is cut at this flag further down, so it has to be there.
  ASSERT_NE(command.find("-Wl,-rpath"), std::string::npos) << command;
  const std::string sanitizers = std::string(" ") + SANITIZER_FLAGS;
  // The program prints this and ends with 0 when the library was loaded and refused to open the
  // absent file.
  const std::string expected = "Erreur: editor.hlp: fichier introuvable\n";

  ChildEnd end = RunProgram({"sh", "-c", command + sanitizers}, here);
  ASSERT_EQ(end.ExitCode, 0) << command << "\n" << end.Output;
  end = RunProgram({"./editor"}, here);
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Output, expected);

  // Drops everything from the rpath on, so this relies on nothing the link needs coming after it
  // in the README's command.
  const std::string withoutRpath = command.substr(0, command.find("-Wl,-rpath"));
  end = RunProgram({"sh", "-c", withoutRpath + sanitizers}, here);
  ASSERT_EQ(end.ExitCode, 0) << withoutRpath << "\n" << end.Output;
  end = RunProgram({"./editor"}, here);
  // The link succeeded, but the loader stops the start and names the library it cannot find.
  EXPECT_NE(end.ExitCode, 0);
  EXPECT_NE(end.Output.find("libglosahelp.so.1"), std::string::npos) << end.Output;
  // The same program, not linked again: the environment alone makes the difference.
  end = RunProgram({"./editor"},
                   ChildOptions(here).WithEnvironment({"LD_LIBRARY_PATH=" + libraries}));
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Output, expected);
}

}  // namespace
