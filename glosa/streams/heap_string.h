#ifndef GLOSA_STREAMS_HEAP_STRING_H
#define GLOSA_STREAMS_HEAP_STRING_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace glosa {

// A short string copied to the heap in exactly length + 1 bytes (the length
// byte and the characters). The empty string is stored as no string.
class HeapString {
 public:
  HeapString() = default;

  bool IsNone() const { return Bytes == nullptr; }
  // The characters; empty for no string.
  std::string_view View() const;
  std::string Str() const { return std::string(View()); }

 private:
  friend HeapString NewHeapString(std::string_view text);
  friend void FreeHeapString(HeapString& text);

  std::unique_ptr<uint8_t[]> Bytes;
};

// Text longer than 255 characters is cut to 255, as a short string holds.
HeapString NewHeapString(std::string_view text);
void FreeHeapString(HeapString& text);

}  // namespace glosa

#endif
