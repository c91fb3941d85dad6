#pragma once
#include <optional>

class Form1;

// The display lines under the page's highlight, first and last; none while
// the highlight is hidden. A drag still under way covers the pressed line.
struct HighlightedLines {
  int first = 0;
  int last = 0;

  static std::optional<HighlightedLines> of(const Form1& form);
};
