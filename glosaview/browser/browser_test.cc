/*
 * Checks a help window from the outside: a help source is compiled and parsed into a HelpFile, a
 * Browser is opened over it, keys and sizes go in, and the drawn cells come back as rows of text,
 * looks and the current place. The texts expected are French except under the English fixture,
 * since the language is a setting that all the tests share. A Browser keeps a pointer to its
 * HelpFile, so every file here sits in a named variable or in the shared example while its window
 * is used.
 */
#include "glosaview/browser/browser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/text_language.h"
#include "glosaview/reader/unit_names.h"

namespace glosaview {
namespace {

using testing_support::CompileWithGlosa;

// Joins the two results of one compilation: the topics come from the help file, their names from
// the unit made beside it. Without the second step a topic could be found by its number but not by
// its name. The file is returned by value, so the caller has to hold it for as long as a window
// shows it.
HelpFile WithNames(std::string_view source) {
  const testing_support::CompiledHelp compiled = CompileWithGlosa(source, "TINYED");
  HelpFile file = ParseHelpFile("TINYED.HLP", compiled.HelpFile);
  file.Names = ParseUnit("TINYED.PAS", compiled.Unit).Names;
  return file;
}

// Compiled at the first call and then shared by the tests, which only read it; a test that alters
// a file makes its own with WithNames. Being static, it outlives the windows opened over it.
const HelpFile& Example() {
  static const HelpFile file = WithNames(testing_support::ExampleSource());
  return file;
}

// Draws once and gives the rows as UTF-8, where a frame character takes three bytes. An index into
// such a string is therefore no screen column; LookAt is there for those.
std::vector<std::string> Rows(const Browser& browser) {
  const ScreenImage image = browser.Draw();
  std::vector<std::string> rows;
  for (int row = 0; row < image.Rows(); ++row) rows.push_back(image.RowText(row));
  return rows;
}

// Expects the window to stay open after each key, so a key that is meant to close it goes to
// Handle directly.
void Press(Browser& browser, const std::vector<Key>& keys) {
  for (const Key& key : keys) EXPECT_TRUE(browser.Handle(key));
}

// Sends the text as single key presses. While reading, the first character is a command and the
// rest goes where it leads: in "/BLOC" the slash opens the prompt and the four letters are typed
// into it.
void Type(Browser& browser, std::u32string_view text) {
  for (char32_t character : text) EXPECT_TRUE(browser.Handle(CharacterKey(character)));
}

const Key Tab = NamedKey(KeyName::Tab);
const Key BackTab = NamedKey(KeyName::BackTab);
const Key Enter = NamedKey(KeyName::Enter);

// Types into a prompt and confirms it.
void TypeLine(Browser& browser, std::u32string_view text) {
  Type(browser, text);
  EXPECT_TRUE(browser.Handle(NamedKey(KeyName::Enter)));
}

std::string Title(const Browser& browser) {
  return Rows(browser).front();
}

std::string Status(const Browser& browser) {
  return Rows(browser).back();
}

// The status line's text without the blanks that fill it.
std::string StatusText(const Browser& browser) {
  // The line must hold some text. On a line of blanks only, find_last_not_of gives npos, npos + 1
  // is 0, everything is erased, and substr(1) throws. The one blank skipped at the start is the
  // margin of the line.
  std::string status = Status(browser);
  status.erase(status.find_last_not_of(' ') + 1);
  return status.substr(1);
}

// Takes the column first, then the row, both from 0 at the corner of the frame. In a window 60
// wide the text fills columns 2 to 57, inside the frame and one blank on either side.
Look LookAt(const Browser& browser, int column, int row) {
  return browser.Draw().At(column, row).Style;
}

TEST(BrowserTest, ShowsTheTopicInAFramedWindowWithTheKeysBelow) {
  // Twelve rows leave nine for the text: rows 0 and 10 are the frame and row 11 is the status
  // line. The topic has ten lines at this width, hence "1-9 sur 10".
  Browser browser(Example(), 0, {60, 12});
  EXPECT_EQ(Rows(browser), (std::vector<std::string>{
                               "╔════════════════════════ Contents ════════════════════════╗",
                               "║ Tinyed is a small text editor for the console. Choose a  ║",
                               "║ subject:                                                 ║",
                               "║                                                          ║",
                               "║   Introduction          what Tinyed is for               ║",
                               "║   The menus             the menu bar and its commands    ║",
                               "║   Keys                  every key at a glance            ║",
                               "║   Working with blocks   marking, moving and copying text ║",
                               "║   Finding text          finding and replacing            ║",
                               "║   Options               settings that stay               ║",
                               "╚══════════════════════════════════════ lignes 1-9 sur 10 ═╝",
                               " Tab Référence  Entrée Suivre  Alt-← Retour       q Quitter ",
                           }));
  // Two blanks of the line itself fill columns 2 and 3, so the reference begins in column 4. The
  // title's name begins in column 26, after the corner, 24 bars and a blank.
  EXPECT_EQ(LookAt(browser, 4, 4), Look::Reference);
  EXPECT_EQ(LookAt(browser, 3, 4), Look::Text);
  EXPECT_EQ(LookAt(browser, 0, 0), Look::Frame);
  EXPECT_EQ(LookAt(browser, 26, 0), Look::Title);
  // The status line offers as many keys as fit.
  const Browser wide(Example(), 0, {103, 12});
  // The keys take 101 columns, and with a blank at each end they fill the 103 exactly. At 60
  // columns "/ Chercher" would already bring the line to 67, so the keys stop after Alt-← there,
  // with the key to quit kept at the right.
  EXPECT_EQ(StatusText(wide),
            "Tab Référence  Entrée Suivre  Alt-← Retour  / Chercher  i Index  g Aller à  "
            "n/N Occurrence  q Quitter");
}

TEST(BrowserTest, CutsFixedLinesWithAMarkAndReflowsTheRest) {
  // Leaves 36 columns for text. "Tinyed is a small text editor for" takes 33 and " the" would make
  // it 37, so the paragraph wraps there; a fixed line keeps 35 characters and gives the last
  // column, 37 on the screen, to the mark.
  Browser browser(Example(), 0, {40, 10});
  const std::vector<std::string> rows = Rows(browser);
  EXPECT_EQ(rows[1], "║ Tinyed is a small text editor for    ║");
  EXPECT_EQ(rows[4], "║   Introduction          what Tinyed» ║");
  EXPECT_EQ(LookAt(browser, 37, 4), Look::Mark);
}

TEST(BrowserTest, FollowsAReferenceAndGoesBackAndForward) {
  Browser browser(Example(), 0, {60, 12});
  // Nothing has been visited yet, so going back only leaves a note and the window stays open.
  Press(browser, {NamedKey(KeyName::Back)});
  EXPECT_EQ(StatusText(browser), "Pas de topic précédent");

  Press(browser, {Tab});
  EXPECT_EQ(StatusText(browser), "Référence vers Introduction (contexte 3)");
  EXPECT_EQ(LookAt(browser, 4, 4), Look::SelectedReference);
  Press(browser, {Enter});
  EXPECT_EQ(Title(browser), "╔══════════════════════ Introduction ══════════════════════╗");
  EXPECT_EQ(Rows(browser)[1], "║ Tinyed edits one plain text file at a time, up to 64 KB, ║");

  // Backspace and Alt-Left go back to the place left, the reference still
  // chosen; Alt-Right goes forward again.
  Press(browser, {NamedKey(KeyName::Backspace)});
  // The last value of a Place is the chosen reference, counted from 0: Introduction is number 0,
  // the same one that was followed.
  EXPECT_EQ(browser.Current(), (Place{0, 0, 0}));
  EXPECT_EQ(LookAt(browser, 4, 4), Look::SelectedReference);
  Press(browser, {NamedKey(KeyName::Forward)});
  EXPECT_EQ(browser.Current().Topic, 1u);
  Press(browser, {NamedKey(KeyName::Back)});
  EXPECT_EQ(browser.Current().Topic, 0u);
  // The first Forward goes to topic 1 again; the second finds the end of the history and leaves
  // the reader there.
  Press(browser, {NamedKey(KeyName::Forward), NamedKey(KeyName::Forward)});
  EXPECT_EQ(StatusText(browser), "Pas de topic suivant");
  EXPECT_EQ(browser.Current().Topic, 1u);
}

TEST(BrowserTest, TabAndShiftTabGoRoundTheReferencesAndShowTheChosenOne) {
  // Nine of the ten lines show; the last reference is on the tenth.
  Browser browser(Example(), 0, {60, 12});
  // Enter with nothing chosen must not follow a reference by default; it says how to choose one.
  Press(browser, {Enter});
  EXPECT_EQ(StatusText(browser), "Aucune référence choisie: Tab pour en choisir une");
  // Shift-Tab first chooses the last reference that shows.
  Press(browser, {BackTab});
  EXPECT_EQ(StatusText(browser), "Référence vers Options (contexte 40)");
  Press(browser, {Tab});
  EXPECT_EQ(StatusText(browser), "Référence vers Errors (contexte 100)");
  // The tenth line came into sight by scrolling just one line: it stands in the last text row, and
  // the topic's second line is now the first.
  EXPECT_EQ(Rows(browser)[9], "║   Messages              what the editor may tell you     ║");
  EXPECT_EQ(Rows(browser)[1], "║ subject:                                                 ║");
  // From the last reference Tab goes round to the first, and Shift-Tab from the first goes round
  // to the last.
  Press(browser, {Tab});
  EXPECT_EQ(StatusText(browser), "Référence vers Introduction (contexte 3)");
  Press(browser, {BackTab});
  EXPECT_EQ(StatusText(browser), "Référence vers Errors (contexte 100)");

  const HelpFile plain = WithNames(".topic Plain\r\nNo way out.\r\n");
  Browser none(plain, 0, {60, 12});
  Press(none, {Tab});
  EXPECT_EQ(StatusText(none), "Ce topic n'a aucune référence");
  Press(none, {Enter});
  EXPECT_EQ(StatusText(none), "Ce topic n'a aucune référence");
}

TEST(BrowserTest, ShowsBrokenReferencesAndSaysSoWhenOneIsFollowed) {
  HelpFile file = WithNames(".topic Start\r\nSee {Nowhere}, {Gone:Later} and {Fine:Start}.\r\n");
  // A context number that the index has no topic for.
  std::vector<Topic> topics = testing_support::AllTopics(file);
  // Names without a topic compile to a reference that leads nowhere, so the other kind, a number
  // missing from the index, has to be put in by hand. The file has a single topic, and 9 is not
  // its number.
  topics[0].References[1].Target = 9;
  testing_support::SetTopics(file, topics);
  Browser browser(file, 0, {70, 8});
  EXPECT_EQ(Rows(browser)[1],
            "║ See Nowhere, Gone and Fine.                                        ║");
  EXPECT_EQ(LookAt(browser, 6, 1), Look::BrokenReference);
  EXPECT_EQ(LookAt(browser, 15, 1), Look::BrokenReference);
  EXPECT_EQ(LookAt(browser, 26, 1), Look::Reference);

  // Broken references take their turn with Tab like any other, and the status line tells the two
  // kinds apart before Enter is pressed.
  Press(browser, {Tab});
  EXPECT_EQ(StatusText(browser), "Référence qui ne mène nulle part: son nom n'a jamais été défini");
  EXPECT_EQ(LookAt(browser, 6, 1), Look::SelectedBroken);
  Press(browser, {Enter});
  EXPECT_EQ(StatusText(browser),
            "Cette référence ne mène nulle part: son nom n'a jamais été défini");
  Press(browser, {Tab});
  EXPECT_EQ(StatusText(browser), "Référence vers le contexte 9, qui n'a pas de topic");
  Press(browser, {Enter});
  EXPECT_EQ(StatusText(browser), "Cette référence mène au contexte 9, qui n'a pas de topic");
  // Following either broken reference moved nothing: still topic 0, with reference 1 chosen.
  EXPECT_EQ(browser.Current(), (Place{0, 0, 1}));
  // A reference to its own topic leads there again, by the history.
  Press(browser, {Tab, Enter, NamedKey(KeyName::Back)});
  EXPECT_EQ(browser.Current(), (Place{0, 0, 2}));
}

TEST(BrowserTest, SearchesAllTopicsAndGoesFromHitToHit) {
  Browser browser(Example(), 0, {60, 12});
  Press(browser, {CharacterKey('n')});
  EXPECT_EQ(StatusText(browser), "Aucune recherche: / pour chercher");
  Type(browser, U"/BLOC");
  EXPECT_EQ(StatusText(browser), "Chercher: BLOC");
  // One blank, ten columns of "Chercher: " and four letters put the cursor in column 15, just
  // after the text typed.
  EXPECT_EQ(browser.Draw().Cursor->Column, 15);
  Press(browser, {Enter});
  // "Working with blocks", then EditMenu, Cursor, Blocks, Colors, Printing.
  EXPECT_EQ(StatusText(browser), "«BLOC»: occurrence 1 sur 6");
  EXPECT_EQ(browser.Current().Topic, 0u);
  // The reference starts in column 4 and "Working with " takes 13, so the hit begins in column 17.
  // A hit is drawn over the look of the reference, whose other characters keep theirs, such as the
  // blank in column 16.
  EXPECT_EQ(LookAt(browser, 17, 7), Look::CurrentHit);
  EXPECT_EQ(LookAt(browser, 16, 7), Look::Reference);
  Type(browser, U"n");
  EXPECT_EQ(StatusText(browser), "«BLOC»: occurrence 2 sur 6");
  EXPECT_EQ(Title(browser), "╔════════════════════════ EditMenu ════════════════════════╗");
  Type(browser, U"nn");
  EXPECT_EQ(Title(browser), "╔═════════════════════════ Blocks ═════════════════════════╗");
  EXPECT_EQ(LookAt(browser, 4, 1), Look::CurrentHit);
  Type(browser, U"N");
  EXPECT_EQ(StatusText(browser), "«BLOC»: occurrence 3 sur 6");
  // From hit 3 the steps are 2, 1 and then round to 6. That passes through topic 0 just before the
  // last hit, which is why Back leads there.
  Type(browser, U"NNN");
  EXPECT_EQ(StatusText(browser), "«BLOC»: occurrence 6 sur 6");
  // The history holds every topic the search went to.
  Press(browser, {NamedKey(KeyName::Back)});
  EXPECT_EQ(browser.Current().Topic, 0u);

  TypeLine(browser, U"/zzz");
  EXPECT_EQ(StatusText(browser), "«zzz» introuvable");
  // A search without hits still counts as the last search, so n repeats its message instead of
  // saying that there is none.
  Type(browser, U"n");
  EXPECT_EQ(StatusText(browser), "«zzz» introuvable");
  // Escape leaves the prompt, and Backspace edits it.
  Type(browser, U"/ab");
  Press(browser, {NamedKey(KeyName::Backspace)});
  EXPECT_EQ(StatusText(browser), "Chercher: a");
  Press(browser, {NamedKey(KeyName::Escape)});
  EXPECT_EQ(StatusText(browser), "Tab Référence  Entrée Suivre  Alt-← Retour       q Quitter");
}

TEST(BrowserTest, SearchesWithoutRegardToAccents) {
  // Byte 82 in hexadecimal is é in code page 850. The literal is split after it because a
  // hexadecimal escape takes every hexadecimal digit that follows, and the next letter, e, is one.
  // The two leading blanks make the line a fixed one, so its inner blanks stay.
  const HelpFile file = WithNames(
      ".topic Start\r\nPress Enter.\r\n\r\n.topic Next\r\n"
      "  Entr\x82"
      "e   confirme\r\n");
  Browser browser(file, 0, {40, 8});
  TypeLine(browser, U"/ENTRÉE");
  EXPECT_EQ(StatusText(browser), "«ENTRÉE»: occurrence 1 sur 1");
  EXPECT_EQ(Rows(browser)[1], "║   Entrée   confirme                  ║");
  // The six letters of the word fill columns 4 to 9; the highlight has to cover the accented one
  // as a single column and end before column 10.
  EXPECT_EQ(LookAt(browser, 4, 1), Look::CurrentHit);
  EXPECT_EQ(LookAt(browser, 9, 1), Look::CurrentHit);
  EXPECT_EQ(LookAt(browser, 10, 1), Look::Text);
}

TEST(BrowserTest, ResizingReflowsAndKeepsTheTextAtTheTop) {
  Browser browser(Example(), 0, {30, 10});
  Press(browser, {NamedKey(KeyName::Down), NamedKey(KeyName::Down)});
  EXPECT_EQ(Rows(browser)[1], "║ Choose a subject:          ║");
  // The text that was at the top now lies inside the first line of the wider layout, so that whole
  // line is shown.
  browser.Resize({60, 10});
  EXPECT_EQ(Rows(browser)[1], "║ Tinyed is a small text editor for the console. Choose a  ║");
  // Too small for a frame: the message takes its place, cut at ten columns. The place in the text
  // must survive this.
  browser.Resize({10, 3});
  EXPECT_EQ(Rows(browser)[0], "Fenêtre tr");
  // Back at the first size, the same text is at the top again.
  browser.Resize({30, 10});
  EXPECT_EQ(Rows(browser)[1], "║ Choose a subject:          ║");
  // Once the reader moves on, the new top is kept.
  Press(browser, {NamedKey(KeyName::Up)});
  browser.Resize({60, 10});
  browser.Resize({30, 10});
  EXPECT_EQ(Rows(browser)[1], "║ editor for the console.    ║");
}

TEST(BrowserTest, ScrollsByLinePageAndToEitherEnd) {
  // Eleven lines, three of them show.
  Browser browser(Example(), 0, {30, 6});
  const auto top = [&browser] { return Rows(browser)[1]; };
  const auto where = [&browser] { return Rows(browser)[4]; };
  EXPECT_EQ(where(), "╚════════ lignes 1-3 sur 11 ═╝");
  Press(browser, {NamedKey(KeyName::PageDown)});
  EXPECT_EQ(top(), "║ Choose a subject:          ║");
  Press(browser, {NamedKey(KeyName::End)});
  EXPECT_EQ(Rows(browser)[3], "║   Messages              w» ║");
  EXPECT_EQ(where(), "╚═══════ lignes 9-11 sur 11 ═╝");
  Press(browser, {NamedKey(KeyName::Down), NamedKey(KeyName::WheelDown)});
  EXPECT_EQ(where(), "╚═══════ lignes 9-11 sur 11 ═╝");
  // Up moves one line and the wheel three, which brings the top from 9 to 5.
  Press(browser, {NamedKey(KeyName::Up), NamedKey(KeyName::WheelUp)});
  EXPECT_EQ(where(), "╚════════ lignes 5-7 sur 11 ═╝");
  Press(browser, {NamedKey(KeyName::PageUp)});
  EXPECT_EQ(where(), "╚════════ lignes 3-5 sur 11 ═╝");
  Press(browser, {NamedKey(KeyName::Home)});
  EXPECT_EQ(top(), "║ Tinyed is a small text     ║");
}

TEST(BrowserTest, ListsTheTopicsByNameAndJumps) {
  Browser browser(Example(), 0, {40, 8});
  Type(browser, U"i");
  std::vector<std::string> rows = Rows(browser);
  EXPECT_EQ(rows[0], "╔══════════ Index des topics ══════════╗");
  EXPECT_EQ(rows[1], "║ About                            102 ║");
  EXPECT_EQ(rows.back(), " ↑↓ Choisir                Échap Retour ");
  // Letters typed in the list look for a name. The choice leaves the first row, which is drawn as
  // a plain entry again; Cursor is looked for in all the rows so that the test does not depend on
  // where it lands.
  Type(browser, U"cu");
  EXPECT_EQ(LookAt(browser, 2, 1), Look::Entry);
  rows = Rows(browser);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "║ Cursor                            11 ║"),
            rows.end());
  Press(browser, {Enter});
  EXPECT_EQ(Title(browser), "╔═══════════════ Cursor ═══════════════╗");
  Press(browser, {NamedKey(KeyName::Back)});
  EXPECT_EQ(browser.Current().Topic, 0u);
  // Escape closes the list without going anywhere.
  Type(browser, U"i");
  // Moving the choice within the list is no visit: only opening an entry changes the topic.
  Press(browser, {NamedKey(KeyName::End), NamedKey(KeyName::Escape)});
  EXPECT_EQ(browser.Current().Topic, 0u);
}

TEST(BrowserTest, TheListKeepsItsChoiceInSightAndTheMouseOpensAnEntry) {
  Browser browser(Example(), 0, {40, 8});
  Type(browser, U"i");
  Press(browser, {NamedKey(KeyName::End)});
  EXPECT_EQ(Rows(browser)[5], "║ Shortcuts                         10 ║");
  EXPECT_EQ(Rows(browser)[6], "╚════════════════ lignes 17-21 sur 21 ═╝");
  // Nine rows now show instead of five, so the list starts at entry 13 of 21 rather than 17, and
  // the last entry is still chosen in the last row.
  browser.Resize({40, 12});
  EXPECT_EQ(Rows(browser)[9], "║ Shortcuts                         10 ║");
  EXPECT_EQ(Rows(browser)[1], "║ Keys                               9 ║");
  EXPECT_EQ(LookAt(browser, 2, 9), Look::SelectedEntry);
  // A click chooses, a double click opens; a click below the list does nothing.
  Press(browser, {MouseKey(KeyName::Click, 5, 1)});
  EXPECT_EQ(LookAt(browser, 2, 1), Look::SelectedEntry);
  // Row 10 is the lower frame, so the click hits no entry and the choice stays.
  Press(browser, {MouseKey(KeyName::Click, 5, 10)});
  EXPECT_EQ(LookAt(browser, 2, 1), Look::SelectedEntry);
  Press(browser, {MouseKey(KeyName::DoubleClick, 5, 2)});
  EXPECT_EQ(Title(browser), "╔═══════════════ Menus ════════════════╗");
}

TEST(BrowserTest, GoesToAContextNumberOrAName) {
  Browser browser(Example(), 0, {40, 8});
  Type(browser, U"g30");
  EXPECT_EQ(StatusText(browser), "Aller au topic (numéro ou nom): 30");
  Press(browser, {Enter});
  EXPECT_EQ(Title(browser), "╔════════════════ Find ════════════════╗");
  // Names are matched without regard to case, and a topic may have several: Shortcuts opens the
  // topic titled Keys.
  TypeLine(browser, U"gshortcuts");
  EXPECT_EQ(Title(browser), "╔════════════════ Keys ════════════════╗");
  // The blanks around the number are dropped before the lookup, as the message shows.
  TypeLine(browser, U"g 20 ");
  EXPECT_EQ(StatusText(browser), "Aucun topic «20»");
  TypeLine(browser, U"gnope");
  EXPECT_EQ(StatusText(browser), "Aucun topic «nope»");
  // More than a 16-bit context number can hold. It has to be refused whole: cut to 16 bits it
  // would become 57920, a different number.
  TypeLine(browser, U"g123456");
  EXPECT_EQ(StatusText(browser), "Aucun topic «123456»");
  // Digits that no topic has for its number may still be a name.
  const HelpFile digits = WithNames(".topic Start\r\nOne.\r\n\r\n.topic 20\r\nTwenty.\r\n");
  Browser named(digits, 0, {40, 8});
  TypeLine(named, U"g20");
  EXPECT_EQ(Title(named), "╔═════════════════ 20 ═════════════════╗");
  // Two steps back reach the start because only the two jumps that succeeded, to Find and to Keys,
  // entered the history.
  Press(browser, {NamedKey(KeyName::Back), NamedKey(KeyName::Back)});
  EXPECT_EQ(browser.Current().Topic, 0u);
}

TEST(BrowserTest, TheMouseChoosesAndFollows) {
  Browser browser(Example(), 0, {60, 12});
  // "The menus" on row 5, "Keys" on row 6.
  Press(browser, {MouseKey(KeyName::Click, 30, 5)});
  EXPECT_EQ(browser.Current().Selected, std::nullopt);
  Press(browser, {MouseKey(KeyName::Click, 6, 5)});
  EXPECT_EQ(StatusText(browser), "Référence vers Menus (contexte 4)");
  EXPECT_EQ(browser.Current().Topic, 0u);
  // A second click on the chosen reference follows it. It need not hit the same column: "The
  // menus" covers columns 4 to 12.
  Press(browser, {MouseKey(KeyName::Click, 10, 5)});
  EXPECT_EQ(Title(browser), "╔═════════════════════════ Menus ══════════════════════════╗");
  EXPECT_EQ(StatusText(browser), "Tab Référence  Entrée Suivre  Alt-← Retour       q Quitter");
  Press(browser, {NamedKey(KeyName::Back), MouseKey(KeyName::DoubleClick, 4, 6)});
  EXPECT_EQ(Title(browser), "╔══════════════════════════ Keys ══════════════════════════╗");
}

TEST(BrowserTest, QuitsOnQAndEscape) {
  Browser browser(Example(), 0, {60, 12});
  // Handle only reports the wish to quit. The window stays usable afterwards, as the keys that
  // follow show.
  EXPECT_FALSE(browser.Handle(CharacterKey('q')));
  EXPECT_FALSE(browser.Handle(NamedKey(KeyName::Escape)));
  // Within the prompt and the list, Escape only closes them.
  Type(browser, U"/");
  EXPECT_TRUE(browser.Handle(NamedKey(KeyName::Escape)));
  Type(browser, U"i");
  // In the list q is a letter to look for, so the list stays open and Escape still has something
  // to close.
  EXPECT_TRUE(browser.Handle(CharacterKey('q')));
  EXPECT_TRUE(browser.Handle(NamedKey(KeyName::Escape)));
  EXPECT_FALSE(browser.Handle(CharacterKey('q')));
}

// Over a program's screen: Esc and F1 close the window, q is the program's,
// and the status line says what the program wants said.
TEST(BrowserTest, AWindowOverAProgramClosesOnEscapeOrF1AndShowsTheProgramsStatusLine) {
  Browser window(Example(), 0, {60, 12}, {Closing::Close, std::nullopt});
  EXPECT_EQ(StatusText(window), "Tab Référence  Entrée Suivre  Alt-← Retour    Échap Fermer");
  EXPECT_TRUE(window.Handle(CharacterKey('q')));
  EXPECT_FALSE(window.Handle(NamedKey(KeyName::Escape)));

  // The program's text takes the place of the keys, but not of a note: the note shows first and
  // goes with the next key.
  Browser told(Example(), 0, {60, 12}, {Closing::Close, U"F1 ferme l'aide"});
  EXPECT_EQ(StatusText(told), "F1 ferme l'aide");
  told.Note(U"Le contexte 99 n'a pas de topic: voici le premier");
  EXPECT_EQ(StatusText(told), "Le contexte 99 n'a pas de topic: voici le premier");
  Press(told, {NamedKey(KeyName::Down)});
  EXPECT_EQ(StatusText(told), "F1 ferme l'aide");
  // F1 closes from a prompt and from the list too.
  Type(told, U"/");
  EXPECT_TRUE(told.Typing());
  EXPECT_FALSE(told.Handle(NamedKey(KeyName::Help)));
  Browser listing(Example(), 0, {60, 12});
  Type(listing, U"i");
  // Letters find entries in the list, yet Typing is about prompts only.
  EXPECT_FALSE(listing.Typing());
  EXPECT_FALSE(listing.Handle(NamedKey(KeyName::Help)));
}

// Two versions of one help source, as an author saves it: the numbers of
// the topics stay, their places in the file and their texts move.
std::string Lines(int count) {
  std::string lines;
  for (int line = 1; line <= count; ++line) lines += "  Line " + std::to_string(line) + "\r\n";
  return lines;
}

// The numbers are written out because a topic is found again by its number after a reload. Twelve
// lines are more than the five text rows of a window of eight, so Middle can scroll.
const std::string Before =
    ".topic Start=3\r\nGo to {the end:End} or {Middle}.\r\n\r\n"
    ".topic Middle=10\r\n" +
    Lines(12) +
    "\r\n"
    ".topic End=30\r\nThe end.\r\n";

TEST(BrowserTest, AFileReadAnewShowsTheSameTopicWhereItWas) {
  const HelpFile before = WithNames(Before);
  // Extra in front moves every index up by one, Middle from 1 to 2, while the numbers stay. Going
  // by the old index would show Start.
  const HelpFile after = WithNames(".topic Extra=20\r\nNew.\r\n\r\n" + Before);
  Browser browser(before, 0, {40, 8});
  Press(browser, {Tab, Tab, Enter});
  Press(browser, {NamedKey(KeyName::Down), NamedKey(KeyName::Down)});
  const std::vector<std::string> shown = Rows(browser);
  browser.Replace(after);
  EXPECT_EQ(browser.Current().Topic, 2u);
  std::vector<std::string> rows = Rows(browser);
  EXPECT_EQ(StatusText(browser), "Fichier d'aide relu");
  // The status line now carries the message, so it is left out on both sides; the title and the
  // text must match row for row.
  rows.pop_back();
  EXPECT_EQ(rows, std::vector<std::string>(shown.begin(), shown.end() - 1));
  // The way back leads to the topic left, in the new file.
  Press(browser, {NamedKey(KeyName::Back)});
  // Both parts of the place left are carried over: Start is now topic 1, and its second reference,
  // number 1, is chosen again.
  EXPECT_EQ(browser.Current(), (Place{1, 0, 1}));

  // A topic that grew shorter shows its end.
  const HelpFile shorter = WithNames(".topic Middle=10\r\n" + Lines(3));
  Press(browser, {Enter, NamedKey(KeyName::End)});
  browser.Replace(shorter);
  EXPECT_EQ(Rows(browser)[1], "║   Line 1                             ║");
}

TEST(BrowserTest, AFileReadAnewKeepsTheChosenReferenceWhereItStillIs) {
  const HelpFile before = WithNames(Before);
  Browser browser(before, 0, {60, 8});
  Press(browser, {Tab, Tab});
  const HelpFile swapped = WithNames(
      ".topic Start=3\r\nSee {Middle}, then {the end:End}.\r\n.topic Middle=10\r\nM.\r\n"
      ".topic End=30\r\nE.\r\n");
  browser.Replace(swapped);
  // Middle was reference 1 and is now 0: the choice follows where a reference leads, not its
  // position.
  EXPECT_EQ(browser.Current().Selected, 0u);
  EXPECT_EQ(LookAt(browser, 6, 1), Look::SelectedReference);
  const HelpFile without =
      WithNames(".topic Start=3\r\nSee {the end:End}.\r\n.topic End=30\r\nE.\r\n");
  browser.Replace(without);
  EXPECT_EQ(browser.Current().Selected, std::nullopt);
}

TEST(BrowserTest, AFileReadAnewWithoutTheTopicShowsTheFirstAndSaysSo) {
  const HelpFile before = WithNames(Before);
  Browser browser(before, 0, {60, 8});
  // The search leaves its text for later, then the jump ends on a topic that the next file no
  // longer has.
  TypeLine(browser, U"/line");
  TypeLine(browser, U"gEnd");
  const HelpFile after = WithNames(".topic Start=3\r\nNo end.\r\n.topic Middle=10\r\n" + Lines(2));
  browser.Replace(after);
  EXPECT_EQ(browser.Current(), (Place{0, 0, std::nullopt}));
  EXPECT_EQ(StatusText(browser), "Fichier d'aide relu, sans «End»: premier topic");
  // The last search goes on in the new texts.
  Type(browser, U"n");
  EXPECT_EQ(StatusText(browser), "«line»: occurrence 1 sur 2");
}

TEST(BrowserTest, RAsksForTheFileAnewWhereTheWindowCanReadIt) {
  Browser fixed(Example(), 0, {60, 12});
  Type(fixed, U"r");
  // Without the Reloads option, r is not taken as a request.
  EXPECT_FALSE(fixed.TakeReloadAsk());
  BrowserOptions options;
  options.Reloads = true;
  Browser following(Example(), 0, {60, 12}, options);
  Type(following, U"R");
  EXPECT_TRUE(following.TakeReloadAsk());
  // Asking clears the request, so one key press leads to one reading.
  EXPECT_FALSE(following.TakeReloadAsk());
  // In a prompt it is a letter.
  Type(following, U"/r");
  EXPECT_FALSE(following.TakeReloadAsk());
}

TEST(BrowserTest, SaysWhereATopicLongerThanGlosaWritesIsCut) {
  HelpFile file = WithNames(".topic Long\r\nLong.\r\n");
  std::vector<Topic> topics = testing_support::AllTopics(file);
  // The pieces have 6, 60002 and 10002 bytes, 70010 in all, which passes the limit of 65535. They
  // are set by hand because the source compiler writes no topic of that length.
  topics[0].Paragraphs = {{true, "Long. "},
                          {true, "\r" + std::string(60000, 'x') + " "},
                          {true, "\r" + std::string(10000, 'y') + " "}};
  testing_support::SetTopics(file, topics);
  Browser browser(file, 0, {90, 12});
  EXPECT_EQ(StatusText(browser),
            "Texte coupé après 65535 octets, plus que GLOSA n'en écrit dans un topic");
  // The note goes with the next key, as every note does.
  Press(browser, {NamedKey(KeyName::End)});
  EXPECT_NE(Rows(browser)[9].find("xxx"), std::string::npos);
  EXPECT_EQ(StatusText(browser).find("coupé"), std::string::npos);
}

class EnglishBrowserTest : public testing::Test {
 protected:
  EnglishBrowserTest() { ChooseTextLanguage(TextLanguage::English); }
  // The language outlives the window and the test, so it is set back to French for the tests that
  // expect it.
  ~EnglishBrowserTest() override { ChooseTextLanguage(TextLanguage::French); }
};

TEST_F(EnglishBrowserTest, SpeaksEnglishInTheWindowTheStatusLineAndTheList) {
  Browser browser(Example(), 0, {60, 12});
  EXPECT_EQ(Rows(browser)[10], "╚════════════════════════════════════════ lines 1-9 of 10 ═╝");
  // The shorter English words leave room for Search at the same 60 columns: 49 for the keys, 3
  // blanks, 6 for "q Quit" and the two margins.
  EXPECT_EQ(StatusText(browser), "Tab Reference  Enter Follow  Alt-← Back  / Search   q Quit");
  const Browser wide(Example(), 0, {103, 12});
  EXPECT_EQ(StatusText(wide),
            "Tab Reference  Enter Follow  Alt-← Back  / Search  i Index  g Go to  n/N Hit  "
            "Alt-→ Forward    q Quit");
  Press(browser, {Tab});
  EXPECT_EQ(StatusText(browser), "Reference to Introduction (context 3)");
  Type(browser, U"/BLOC");
  EXPECT_EQ(StatusText(browser), "Search: BLOC");
  Press(browser, {Enter});
  EXPECT_EQ(StatusText(browser), "«BLOC»: hit 1 of 6");
  Type(browser, U"i");
  const std::vector<std::string> rows = Rows(browser);
  EXPECT_EQ(rows[0], "╔════════════════════ Index of topics ═════════════════════╗");
  EXPECT_EQ(rows.back(), " ↑↓ Choose  Enter Open  Letters Find the name      Esc Back ");
  const Browser window(Example(), 0, {60, 12}, {Closing::Close, std::nullopt});
  EXPECT_EQ(StatusText(window), "Tab Reference  Enter Follow  Alt-← Back          Esc Close");
}

}  // namespace
}  // namespace glosaview
