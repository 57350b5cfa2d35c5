/*
 * Decides by glosa::EncodingOf, the language's own test: only bytes it takes for UTF-8 are
 * converted and marked.
 */
#include "glosaview/decompile/source_encoding.h"

#include "language/source_encoding.h"
#include "text/code_page_850.h"

namespace glosaview {

std::string ForGlosa(std::string cp850) {
  if (glosa::EncodingOf(cp850) != glosa::SourceEncoding::Utf8) return cp850;
  return std::string(glosa::Utf8ByteOrderMark) + glosa::Cp850ToUtf8(cp850);
}

}  // namespace glosaview
