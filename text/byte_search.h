#ifndef TEXT_BYTE_SEARCH_H
#define TEXT_BYTE_SEARCH_H

#include <bit>
#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace glosa {

// Where the first of the bytes that equal one of Wanted stands, or the size
// when there is none. Lines are short: sixteen bytes are compared at a time
// in the function itself, where a library search would cost a call and its
// set-up for each.
template <char... Wanted>
std::size_t FirstOf(std::string_view bytes) {
  const char* data = bytes.data();
  const std::size_t size = bytes.size();
#if defined(__SSE2__)
  constexpr std::size_t Width = 16;
  const auto hits = [](const char* at) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i found = _mm_setzero_si128();
    ((found = _mm_or_si128(found, _mm_cmpeq_epi8(chunk, _mm_set1_epi8(Wanted)))), ...);
    return static_cast<unsigned>(_mm_movemask_epi8(found));
  };
  if (size >= Width) {
    for (std::size_t at = 0; at + Width <= size; at += Width) {
      if (const unsigned mask = hits(data + at)) return at + std::countr_zero(mask);
    }
    // The last bytes, in sixteen that end with them: those seen already
    // held none.
    const std::size_t last = size - Width;
    const unsigned mask = hits(data + last) >> (Width - size % Width) % Width;
    return mask != 0 ? size - size % Width + std::countr_zero(mask) : size;
  }
#endif
  for (std::size_t at = 0; at < size; ++at) {
    if (((data[at] == Wanted) || ...)) return at;
  }
  return size;
}

}  // namespace glosa

#endif
