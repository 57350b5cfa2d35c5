#ifndef GLOSAHELP_LIBRARY_TEXTS_H
#define GLOSAHELP_LIBRARY_TEXTS_H

#include <cstddef>
#include <string>
#include <string_view>

// The library's own texts, in UTF-8, in the chosen language and the
// viewer's typography (see glosaview/reader/reader_texts.h).
namespace glosahelp::library_texts {

// How messages name the bytes of glosa_help_open_memory.
std::string MemoryName();

// A struct glosa_help_window of given bytes, fewer than the first release's.
std::string WindowTooShort(std::size_t given, std::size_t least);

// A language of the window that the library does not speak; bytes that are
// no UTF-8 shown as U+FFFD.
std::string UnknownWindowLanguage(std::string_view name);

}  // namespace glosahelp::library_texts

#endif
