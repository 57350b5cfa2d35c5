#ifndef GLOSAVIEW_BROWSER_BROWSER_TEXTS_H
#define GLOSAVIEW_BROWSER_BROWSER_TEXTS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every text the browser shows, in French as GLOSA speaks. Names and texts
// of the file come in as code page 850 bytes and are shown as the screen
// shows them.
namespace glosaview::texts {

// The code page 850 bytes as the glyphs of a text screen.
std::u32string Shown(std::string_view cp850);
std::u32string Number(int64_t value);

// A key of the status line and what it does.
struct KeyHelp {
  std::u32string Key;
  std::u32string Action;
};
// The keys in the order they are offered while there is room, and the one
// that leaves, which always has its place at the right.
struct StatusKeys {
  std::vector<KeyHelp> Keys;
  KeyHelp Leave;
};
const StatusKeys& ReadingKeys();
const StatusKeys& ListKeys();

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

// Searching and going to a topic.
std::u32string SearchPrompt();
std::u32string GoToPrompt();
std::u32string HitOf(std::u32string_view typed, std::size_t hit, std::size_t count);
std::u32string NotFound(std::u32string_view typed);
std::u32string NoSearch();
std::u32string NoTopicNamed(std::u32string_view typed);
std::u32string NoTopicForContext(int64_t context);

}  // namespace glosaview::texts

#endif
