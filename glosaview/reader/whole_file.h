#ifndef GLOSAVIEW_READER_WHOLE_FILE_H
#define GLOSAVIEW_READER_WHOLE_FILE_H

#include <cstdint>
#include <string>
#include <string_view>

#include "glosa/host/host.h"

namespace glosaview {

// Whatever GLOSA can write, the reader takes.
using glosa::MaxFileSize;

// Every byte of the named file, read through the host (names are found as
// the host finds them); the file is opened for reading only and always
// closed again. Anything but a regular file (a FIFO, a device), and a file
// larger than maxSize, is refused before anything is read. Fails with
// ReadError.
std::string ReadWholeFile(glosa::Host& host, std::string_view name, int32_t maxSize = MaxFileSize);

}  // namespace glosaview

#endif
