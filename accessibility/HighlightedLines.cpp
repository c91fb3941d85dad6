/*
 * Reads the page selection's lines: none while its shape is hidden; during a drag only the start
 * line; after release, start to the larger of start and end (3 and 9 give 3 to 9).
 */
#include "accessibility/HighlightedLines.h"

#include <algorithm>

#include "app/Form1.h"
#include "platform/MaskShape.h"
#include "selection/PageSelection.h"

std::optional<HighlightedLines> HighlightedLines::of(const Form1& form) {
  const PageSelection& selection = *form.Selection;
  if (!selection.Shape1->isVisible()) return std::nullopt;
  // The last line is known once the button is released.
  const int last = selection.Selecting ? selection.SelStartLine : std::max(selection.SelStartLine, selection.SelEndLine);
  return HighlightedLines{selection.SelStartLine, last};
}
