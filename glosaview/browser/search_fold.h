#ifndef GLOSAVIEW_BROWSER_SEARCH_FOLD_H
#define GLOSAVIEW_BROWSER_SEARCH_FOLD_H

#include <optional>
#include <string>
#include <string_view>

namespace glosaview {

// The form in which searches compare a code page 850 byte: letters in
// lower case without their accents, every blank (CR, tab, byte 255) a
// space. The result is a code page 850 byte again.
char SearchFolded(char byte);
// Every byte of the text as SearchFolded gives it.
void FoldForSearch(std::string& text);

// Typed text in code page 850 bytes; nothing when a character has no byte
// there.
std::optional<std::string> Cp850Text(std::u32string_view typed);

// Text typed as a UTF-8 terminal gives it (a command-line argument, a
// program's string) in code page 850 bytes; bytes that are no UTF-8 are
// taken as they are. Nothing when a character has no byte there.
std::optional<std::string> Cp850OfTyped(std::string_view typed);

// The text a search looks for, typed as Unicode, in the folded code page
// 850 bytes of SearchFolded; nothing when a character has no byte in the
// code page, for then no text can hold it.
std::optional<std::string> SearchKey(std::u32string_view typed);

}  // namespace glosaview

#endif
