#ifndef GLOSAVIEW_READER_WHOLE_FILE_H
#define GLOSAVIEW_READER_WHOLE_FILE_H

#include <cstdint>
#include <string>
#include <string_view>

#include "glosa/host/host.h"

namespace glosaview {

// Larger files are refused before anything is read: a help file is a few
// megabytes at most, and the reader holds the whole file in memory.
inline constexpr int32_t MaxFileSize = 64 * 1024 * 1024;

// Every byte of the named file, read through the host (names are found as
// the host finds them); the file is opened for reading only and always
// closed again. Fails with ReadError.
std::string ReadWholeFile(glosa::Host& host, std::string_view name, int32_t maxSize = MaxFileSize);

}  // namespace glosaview

#endif
