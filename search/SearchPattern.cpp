#include "search/SearchPattern.h"

#include <bit>
#include <cstring>

#include "platform/Windows1252.h"

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define LUMIVAR_SSE2 1
#endif

SearchPattern::SearchPattern(const QString& searchText) {
  const QString lowered = searchText.toLower();
  bytes_ = Windows1252::encode(lowered);
  // "?" stands for what the encoding cannot hold: such a text matches nothing.
  canMatch_ = !lowered.isEmpty() && Windows1252::decode(bytes_) == lowered;
}

qsizetype SearchPattern::find(std::string_view haystack, qsizetype from) const {
  const qsizetype n = bytes_.size();
  const qsizetype size = static_cast<qsizetype>(haystack.size());
  if (!canMatch_ || from < 0 || n > size - from) return -1;
  const char* data = haystack.data();
  const char* needle = bytes_.constData();
  const qsizetype lastStart = size - n;
  qsizetype i = from;
  if (n == 1) {
    const void* hit = std::memchr(data + i, needle[0], static_cast<size_t>(size - i));
    return hit ? static_cast<const char*>(hit) - data : -1;
  }
#ifdef LUMIVAR_SSE2
  // Sixteen starting places at a time: a place is a candidate when both its
  // first and its last byte agree, which few places do even for common letters.
  const __m128i first = _mm_set1_epi8(needle[0]);
  const __m128i last = _mm_set1_epi8(needle[n - 1]);
  for (; i + 16 <= lastStart + 1; i += 16) {
    const __m128i atFirst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const __m128i atLast = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + n - 1));
    auto candidates = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(atFirst, first), _mm_cmpeq_epi8(atLast, last))));
    while (candidates != 0) {
      const qsizetype at = i + std::countr_zero(candidates);
      if (std::memcmp(data + at + 1, needle + 1, static_cast<size_t>(n - 2)) == 0) return at;
      candidates &= candidates - 1;
    }
  }
#endif
  for (; i <= lastStart; ++i) {
    if (data[i] == needle[0] && data[i + n - 1] == needle[n - 1] &&
        std::memcmp(data + i + 1, needle + 1, static_cast<size_t>(n - 2)) == 0)
      return i;
  }
  return -1;
}
