#ifndef GLOSAVIEW_BROWSER_BROWSER_TEXTS_H
#define GLOSAVIEW_BROWSER_BROWSER_TEXTS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Every text the browser shows, in the chosen language and in the viewer's
// typography (see reader_texts.h); the labels of the keys stand
// beside the keys, in key_table.cc. Names and texts of the file come in as
// code page 850 bytes and are shown as the screen shows them.
namespace glosaview::browser_texts {

// The code page 850 bytes as the glyphs of a text screen.
std::u32string Shown(std::string_view cp850);
std::u32string Number(int64_t value);

// Titles of the window.
std::u32string ContextTitle(uint16_t context);
std::u32string UnnumberedTitle(int32_t offset);
std::u32string ListTitle();
std::u32string TooSmall();
std::u32string LinesShown(int first, int last, int count);

// References.
std::u32string ReferenceTo(std::string_view name, uint16_t context);
std::u32string ReferenceToContext(uint16_t context);
std::u32string BrokenUndefined();
std::u32string BrokenNoTopic(uint16_t context);
std::u32string FollowedBrokenUndefined();
std::u32string FollowedBrokenNoTopic(uint16_t context);
std::u32string NoReferences();
std::u32string NoneSelected();
std::u32string NothingBack();
std::u32string NothingForward();
// A forged topic whose text is longer than GLOSA writes: shown up to kept.
std::u32string TopicCut(std::size_t kept);

// Searching and going to a topic.
std::u32string SearchPrompt();
std::u32string GoToPrompt();
std::u32string HitOf(std::u32string_view typed, std::size_t hit, std::size_t count);
std::u32string NotFound(std::u32string_view typed);
std::u32string NoSearch();
std::u32string NoTopicNamed(std::u32string_view typed);

// The file read anew, or not, and the watch of it.
std::u32string Reloaded();
std::u32string ReloadedWithout(std::u32string_view title);
std::u32string NotReloaded(std::string_view problem);
std::u32string Unwatched();

// Why the browser does not start, in UTF-8 (after "Erreur: FILE: ").
std::string NoTopics();
std::string StartTopicMissing(std::string_view typed);
std::string NoTerminal();
std::string UnknownTerminal();
std::string CursorNotAddressable(std::string_view terminal);

// The window over a program's screen: what the first topic shown stands
// for, and why it does not open.
std::u32string FirstTopicInstead(int64_t context);
std::string NoScreenCopy();
std::string NoWindow();
std::string WindowOutOfMemory();

}  // namespace glosaview::browser_texts

#endif
