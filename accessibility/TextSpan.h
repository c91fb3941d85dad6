#pragma once
#include <algorithm>

// The characters [start, end) a client asks of a text of count characters,
// kept within it: an end of -1 is the text's end, and an end before the
// start makes an empty span there.
struct TextSpan {
  int start = 0;
  int length = 0;

  static TextSpan within(int start, int end, int count) {
    const int first = std::clamp(start, 0, count);
    const int last = end < 0 ? count : std::clamp(end, first, count);
    return {first, last - first};
  }
};
