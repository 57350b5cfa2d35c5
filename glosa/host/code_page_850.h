#ifndef GLOSA_HOST_CODE_PAGE_850_H
#define GLOSA_HOST_CODE_PAGE_850_H

#include <string>
#include <string_view>

namespace glosa {

// The same text in UTF-8, for a person at a UTF-8 terminal.
std::string Cp850ToUtf8(std::string_view bytes);

}  // namespace glosa

#endif
