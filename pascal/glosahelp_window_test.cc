// The help window in the programs that use it, each in a terminal of
// tmux's, driven by keys sent to it, its screen read back: Tinypad, the
// example, whose screen must come back exactly, and a program that has
// not started the Video unit.
//
// The RTL's keyboard unit hands a lone Esc on only with the key after it,
// so the tests press Esc twice where a user would.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "glosaview/browser/browser_texts.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "testing/child_process.h"
#include "testing/find_on_path.h"
#include "testing/temporary_directory.h"
#include "testing/tmux_session.h"

namespace glosaview {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using ::testing_support::TmuxSession;

// The file once the shell has written it; "none" after a few seconds.
std::string Awaited(const ::testing_support::TemporaryDirectory& folder, const std::string& name) {
  const auto end = steady_clock::now() + std::chrono::seconds(5);
  while (!folder.Has(name) && steady_clock::now() < end) {
    std::this_thread::sleep_for(milliseconds(20));
  }
  return folder.Has(name) ? folder.Read(name) : "none";
}

std::string ExitCode(const ::testing_support::TemporaryDirectory& folder) {
  return Awaited(folder, "exit-code");
}

// The shell keeps the program's exit code, for the end.
std::string WithExitCode(const std::string& command) {
  return command + "; echo $? >code && mv code exit-code";
}

TEST(GlosahelpWindowTest, TinypadShowsTheHelpOfEachScreenAndGetsItsScreenBack) {
  if (!::testing_support::FindOnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  ::testing_support::TemporaryDirectory folder;
  const TmuxSession tmux(folder.Path().string(), WithExitCode(TINYPAD_PROGRAM));
  ASSERT_TRUE(tmux.Shows("Welcome to Tinypad."));

  // The second screen, the File menu, and its help over it.
  tmux.Keys({"F10"});
  ASSERT_TRUE(tmux.Shows("| Save as...   |"));
  const std::string menu = tmux.Screen(true);
  tmux.Keys({"F1"});
  ASSERT_TRUE(tmux.Shows("═ FileMenu ═"));
  EXPECT_TRUE(tmux.Shows(
      "| ║ The File menu works on the text as a whole. Choose a command with the    ║", 2));
  EXPECT_TRUE(tmux.Shows("Échap Fermer"));

  // A reference followed, and back by Backspace; forward and back again
  // by Alt-Right and Alt-Left.
  tmux.Keys({"Tab"});
  ASSERT_TRUE(tmux.Shows("Référence vers EditArea (contexte 10)"));
  tmux.Keys({"Tab"});
  ASSERT_TRUE(tmux.Shows("Référence vers SaveDialog (contexte 30)"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.Shows("═ SaveDialog ═"));
  tmux.Keys({"BSpace"});
  ASSERT_TRUE(tmux.Shows("═ FileMenu ═"));
  tmux.Keys({"M-Right"});
  ASSERT_TRUE(tmux.Shows("═ SaveDialog ═"));
  tmux.Keys({"M-Left"});
  ASSERT_TRUE(tmux.Shows("═ FileMenu ═"));

  // A search of all topics from here, and back into another topic by N.
  tmux.Keys({"/"});
  tmux.Keys({"-l", "écrire"});
  ASSERT_TRUE(tmux.Shows("Chercher: écrire"));
  tmux.Keys({"BSpace", "BSpace", "BSpace", "BSpace", "BSpace", "BSpace"});
  tmux.Keys({"-l", "text"});
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.Shows("«text»: occurrence 2 sur 6"));
  tmux.Keys({"N"});
  ASSERT_TRUE(tmux.Shows("«text»: occurrence 1 sur 6"));
  EXPECT_TRUE(tmux.Shows("═ EditArea ═"));

  // Closed: the menu exactly as it was, and Tinypad goes on with it.
  tmux.Keys({"Escape", "Escape"});
  ASSERT_TRUE(tmux.ShowsExactly(menu));
  tmux.Keys({"Down"});
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.Shows("- Save as -"));

  // The third screen, the dialog, has its own topic; F1 closes the help,
  // and the cursor is back in the dialog's field.
  const std::string dialog = tmux.Screen(true);
  const std::string cursor = tmux.Cursor();
  tmux.Keys({"F1"});
  ASSERT_TRUE(tmux.Shows("═ SaveDialog ═"));
  tmux.Keys({"F1"});
  ASSERT_TRUE(tmux.ShowsExactly(dialog));
  EXPECT_EQ(tmux.Cursor(), cursor);
  tmux.Keys({"Escape", "Escape"});
  ASSERT_TRUE(tmux.Shows("Welcome to Tinypad."));
  tmux.Keys({"C-q"});
  EXPECT_EQ(ExitCode(folder), "0\n");
}

// Letters beyond ASCII as a UTF-8 terminal types them, a byte at a time
// for the keyboard unit: each one character, on the screen (in the code
// page of the Video unit, '?' where it has none) and in the saved file,
// in the text and in the dialog's file name, Backspace taking one whole.
TEST(GlosahelpWindowTest, TinypadTakesTheLettersOfAUtf8Terminal) {
  if (!::testing_support::FindOnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  ::testing_support::TemporaryDirectory folder;
  const TmuxSession tmux(folder.Path().string(), WithExitCode(TINYPAD_PROGRAM));
  ASSERT_TRUE(tmux.Shows("Welcome to Tinypad."));
  tmux.Keys({"-l", "Hello wörld €, ça"});
  tmux.Keys({"Left", "Left", "BSpace"});
  ASSERT_TRUE(tmux.Shows("Hello wörld ?,çaWelcome to Tinypad.", 1));
  EXPECT_TRUE(tmux.Shows("Ln 1, Col 15"));

  tmux.Keys({"F10", "Down", "Enter"});
  ASSERT_TRUE(tmux.Shows("- Save as -"));
  tmux.Keys({"-l", "nöteé"});
  tmux.Keys({"BSpace"});
  tmux.Keys({"-l", ".txt"});
  ASSERT_TRUE(tmux.Shows("File name: nöte.txt "));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.Shows("Saved nöte.txt"));
  EXPECT_EQ(folder.Read("nöte.txt"),
            "Hello wörld €,çaWelcome to Tinypad.\n\n"
            "Press F1 on any screen for its help, F10 for the File menu.\n");
  tmux.Keys({"C-q"});
  EXPECT_EQ(ExitCode(folder), "0\n");
}

// A click of the mouse as an xterm reports it: the button pressed, then
// released (button 3), each with the column and the row, from 1, plus 32.
void Click(const TmuxSession& tmux, int column, int row) {
  std::string report;
  for (char button : {' ', '#'}) {
    report +=
        {'\x1b', '[', 'M', button, static_cast<char>(33 + column), static_cast<char>(33 + row)};
  }
  tmux.Keys({"-l", report});
}

// The bundled example compiled into the folder: tinyed.hlp, and its unit
// when asked.
void WriteExample(const ::testing_support::TemporaryDirectory& folder, bool withUnit) {
  const auto compiled =
      testing_support::CompileWithGlosa(testing_support::ExampleSource(), "tinyed");
  folder.Write("tinyed.hlp", compiled.HelpFile);
  if (withUnit) folder.Write("tinyed.pas", compiled.Unit);
}

TEST(GlosahelpWindowTest, StartsAndStopsTheScreenOfAProgramWithoutOne) {
  if (!::testing_support::FindOnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  ::testing_support::TemporaryDirectory folder;
  WriteExample(folder, true);
  // Context 999 has no topic: the window opens on the first one and says
  // so. As an xterm, the terminal reports the mouse.
  const TmuxSession tmux(
      folder.Path().string(),
      WithExitCode("TERM=xterm " + std::string(GLOSAHELP_SHOW) + " tinyed.hlp 999 2>shown") +
          "; sleep 60");
  ASSERT_TRUE(tmux.Shows("═ Contents ═"));
  EXPECT_TRUE(tmux.Shows("Le contexte 999 n'a pas de topic: voici le premier"));

  // A click chooses a reference, a second one follows it.
  ASSERT_TRUE(tmux.Shows(
      "  ║   Introduction          what Tinyed is for                               ║", 4));
  Click(tmux, 8, 4);
  ASSERT_TRUE(tmux.Shows("Référence vers Introduction (contexte 3)"));
  Click(tmux, 8, 4);
  ASSERT_TRUE(tmux.Shows("═ Introduction ═"));

  // The list of all topics: letters typed go to the first name that
  // begins with them; ShowHelp returns the number of the name chosen.
  tmux.Keys({"i"});
  ASSERT_TRUE(tmux.Shows("═ Index des topics ═"));
  tmux.Keys({"-l", "sh"});
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.Shows("═ Keys ═"));

  // Closed by F1: what ShowHelp returned, and nothing of the window left.
  tmux.Keys({"F1"});
  EXPECT_EQ(ExitCode(folder), "0\n");
  EXPECT_EQ(folder.Read("shown"), "ShowHelp: 10\n");
  EXPECT_EQ(tmux.Screen().find("Keys"), std::string::npos) << tmux.Screen();
}

// The modes of the terminal that a program may change, and the cursor.
std::string TerminalState(const TmuxSession& tmux) {
  return tmux.Tmux({"display-message", "-p", "-t", "test",
                    ("cursor #{cursor_x},#{cursor_y},#{cursor_flag} alternate #{alternate_on} "
                     "wrap #{wrap_flag} keypad #{keypad_flag},#{keypad_cursor_flag} insert "
                     "#{insert_flag} origin #{origin_flag} mouse #{mouse_any_flag},"
                     "#{mouse_button_flag},#{mouse_standard_flag},#{mouse_sgr_flag}")});
}

// A program that has not started Video, below the shell's lines, with the
// terminal's description of an xterm's and of tmux's own: the lines stay,
// the terminal is left in its modes, the cursor where it was, and what
// comes next goes on from there, without colours, long lines wrapped.
TEST(GlosahelpWindowTest, GivesTheTerminalBackAsItWasToAProgramWithoutAScreen) {
  if (!::testing_support::FindOnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  for (const std::string terminal : {"xterm-256color", "tmux-256color"}) {
    SCOPED_TRACE(terminal);
    ::testing_support::TemporaryDirectory folder;
    WriteExample(folder, true);
    const std::string awaiting = "until [ -e go ]; do sleep 0.02; done; rm go; ";
    const TmuxSession tmux(folder.Path().string(),
                           "printf 'one\\ntwo\\nthree'; " + awaiting + "TERM=" + terminal + " " +
                               GLOSAHELP_SHOW + " tinyed.hlp 3 2>shown; touch closed; " + awaiting +
                               "printf ' after\\n%0100d\\nend'; sleep 60");
    ASSERT_TRUE(tmux.Shows("three", 2));
    const std::string before = TerminalState(tmux);
    EXPECT_EQ(before.substr(0, before.find(' ', 7)), "cursor 5,2,1");
    folder.Write("go", "");
    ASSERT_TRUE(tmux.Shows("═ Introduction ═"));
    tmux.Keys({"F1"});
    ASSERT_EQ(Awaited(folder, "closed"), "");
    EXPECT_EQ(folder.Read("shown"), "ShowHelp: 3\n");
    EXPECT_EQ(TerminalState(tmux), before);
    folder.Write("go", "");
    ASSERT_TRUE(tmux.Shows("end", 5));
    EXPECT_EQ(tmux.Screen(true), tmux.Screen());
    EXPECT_EQ(tmux.Screen(), "one\ntwo\nthree after\n" + std::string(80, '0') + "\n" +
                                 std::string(20, '0') + "\nend\n" + std::string(18, '\n'));
  }
}

// Standard input or output that is not a terminal, or neither: ShowHelp
// shows nothing, returns -1 and says why, in libglosahelp's words; Tinypad
// stops at once with a word of its own. Nothing is written on the output.
TEST(GlosahelpWindowTest, WithoutATerminalShowHelpRefusesAndTinypadStops) {
  struct Refusal {
    std::vector<std::string> Command;
    int ExitCode;
    std::string Said;
  };
  const std::vector<Refusal> refusals = {
      {{GLOSAHELP_SHOW, "tinyed.hlp", "3"},
       0,
       "ShowHelp: -1\nLastError: " + browser_texts::NoTerminal() + "\n"},
      {{TINYPAD_PROGRAM}, 1, "tinypad: no terminal: Tinypad needs one on its input and output\n"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.Command[0]);
    ::testing_support::TemporaryDirectory folder;
    WriteExample(folder, true);
    const auto end = ::testing_support::RunProgram(
        refusal.Command, ::testing_support::ChildOptions()
                             .In(folder.Path())
                             .WithErrors(::testing_support::ChildErrors::Captured));
    EXPECT_EQ(end.ExitCode, refusal.ExitCode);
    EXPECT_EQ(end.Errors, refusal.Said);
    EXPECT_EQ(end.Output, "");
    if (!::testing_support::FindOnPath("tmux")) continue;
    for (const std::string redirection : {"</dev/null", ">drawn"}) {
      SCOPED_TRACE(redirection);
      std::string command;
      for (const std::string& word : refusal.Command) command += word + " ";
      {
        const TmuxSession tmux(folder.Path().string(),
                               WithExitCode(command + "2>said " + redirection));
        EXPECT_EQ(ExitCode(folder), std::to_string(refusal.ExitCode) + "\n");
      }
      EXPECT_EQ(folder.Read("said"), refusal.Said);
      if (folder.Has("drawn")) {
        EXPECT_EQ(folder.Read("drawn"), "");
      }
      std::filesystem::remove(folder.At("exit-code"));
    }
  }
}

// The place and size a program asks for; and on a terminal that is not
// UTF-8, ASCII alone.
TEST(GlosahelpWindowTest, StandsWhereTheProgramAsksInAsciiWhereTheTerminalNeedsIt) {
  if (!::testing_support::FindOnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  ::testing_support::TemporaryDirectory folder;
  WriteExample(folder, false);
  const TmuxSession tmux(folder.Path().string(), "LC_ALL=C " + std::string(GLOSAHELP_SHOW) +
                                                     " tinyed.hlp 3 10 5 40 8 2>/dev/null");
  ASSERT_TRUE(tmux.Shows("          +============= Contexte 3 =============+", 5));
  EXPECT_TRUE(tmux.Shows("          | Tinyed edits one plain text file at  |", 6));
  EXPECT_TRUE(tmux.Shows("          +================== lignes 1-5 sur 12 =+", 11));
  EXPECT_TRUE(tmux.Shows("           Tab Reference             Echap Fermer", 12));
  EXPECT_EQ(tmux.Row(4), "");
  EXPECT_EQ(tmux.Row(13), "");
}

}  // namespace
}  // namespace glosaview
