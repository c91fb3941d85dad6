#include "search/SearchPattern.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "platform/Windows1252.h"

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define LUMIVAR_SSE2 1
#endif

namespace {

// The bytes of lower-cased French text (Windows-1252), most common first.
// A pattern is looked for by its two least common bytes: places where both
// agree are few even when the word's first and last letters are common.
constexpr std::string_view kMostCommonFirst =
    " esiatunrlodcpm,v\xe9q'.fhgjb\xe0\xe8"
    "1x-2z:y;3\xea"
    "45?67890\xe2\xee!\xf4\xe7\xf9\xef\xfb\xebk";

qsizetype commonness(char byte) {
  const size_t rank = kMostCommonFirst.find(byte);
  return rank == std::string_view::npos ? -1 : static_cast<qsizetype>(kMostCommonFirst.size() - rank);
}

}  // namespace

SearchPattern::SearchPattern(const QString& searchText) {
  const QString lowered = searchText.toLower();
  bytes_ = Windows1252::encode(lowered);
  // "?" stands for what the encoding cannot hold: such a text matches nothing.
  canMatch_ = !lowered.isEmpty() && Windows1252::unencodable(lowered).isEmpty();
  for (qsizetype i = 1; i < bytes_.size(); ++i) {
    if (commonness(bytes_[i]) < commonness(bytes_[rarest_])) rarest_ = i;
  }
  second_ = rarest_ == 0 ? 1 : 0;
  for (qsizetype i = 0; i < bytes_.size(); ++i) {
    if (i != rarest_ && commonness(bytes_[i]) < commonness(bytes_[second_])) second_ = i;
  }
}

qsizetype SearchPattern::find(std::string_view haystack, qsizetype from) const {
  const qsizetype n = bytes_.size();
  const qsizetype size = static_cast<qsizetype>(haystack.size());
  if (!canMatch_ || from < 0 || n > size - from) return -1;
  const char* data = haystack.data();
  const char* needle = bytes_.constData();
  qsizetype i = from;
  if (n == 1) {
    const void* hit = std::memchr(data + i, needle[0], static_cast<size_t>(size - i));
    return hit ? static_cast<const char*>(hit) - data : -1;
  }
  const qsizetype lastStart = size - n;
  const char rare = needle[rarest_];
  const char other = needle[second_];
#ifdef LUMIVAR_SSE2
  // Sixteen starting places at a time.
  const __m128i rareBytes = _mm_set1_epi8(rare);
  const __m128i otherBytes = _mm_set1_epi8(other);
  for (; i + 16 <= lastStart + 1; i += 16) {
    const __m128i atRare = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + rarest_));
    const __m128i atOther = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + second_));
    auto candidates = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(atRare, rareBytes), _mm_cmpeq_epi8(atOther, otherBytes))));
    while (candidates != 0) {
      const qsizetype at = i + std::countr_zero(candidates);
      if (std::memcmp(data + at, needle, static_cast<size_t>(n)) == 0) return at;
      candidates &= candidates - 1;
    }
  }
#endif
  for (; i <= lastStart; ++i) {
    if (data[i + rarest_] == rare && data[i + second_] == other && std::memcmp(data + i, needle, static_cast<size_t>(n)) == 0)
      return i;
  }
  return -1;
}
