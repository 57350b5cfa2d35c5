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
  std::string_view View() const {
    if (IsNone()) return {};
    return {reinterpret_cast<const char*>(Bytes.get() + 1), Bytes[0]};
  }
  std::string Str() const { return std::string(View()); }

 private:
  friend HeapString NewHeapString(std::string_view text);
  friend void FreeHeapString(HeapString& text);

  std::unique_ptr<uint8_t[]> Bytes;
};

// The most characters a heap string holds, as a short string does.
inline constexpr std::size_t MaxHeapString = 255;

// Text longer than MaxHeapString characters is cut.
HeapString NewHeapString(std::string_view text);
void FreeHeapString(HeapString& text);

}  // namespace glosa

#endif
