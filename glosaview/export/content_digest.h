#ifndef GLOSAVIEW_EXPORT_CONTENT_DIGEST_H
#define GLOSAVIEW_EXPORT_CONTENT_DIGEST_H

#include <nettle/sha2.h>

#include <string>
#include <string_view>

namespace glosaview {

// The SHA-256 of a file's bytes, given a piece at a time: how the marker
// of a site tells that a file is still as the export wrote it.
class ContentDigest {
 public:
  ContentDigest();
  void Add(std::string_view bytes);
  // In 64 small hexadecimal digits; the digest starts again after it.
  std::string Hex();

 private:
  sha256_ctx Context;
};

}  // namespace glosaview

#endif
