#include "accessibility/HighlightedLines.h"

#include <algorithm>

#include "app/Form1.h"
#include "platform/MaskShape.h"

std::optional<HighlightedLines> HighlightedLines::of(const Form1& form) {
  if (!form.Shape1->isVisible()) return std::nullopt;
  // The last line is known once the button is released.
  const int last = form.Selecting ? form.SelStartLine : std::max(form.SelStartLine, form.SelEndLine);
  return HighlightedLines{form.SelStartLine, last};
}
