#pragma once
#include <QString>
#include <optional>

#include "selection/PrintedRow.h"

// The word under a double press on a printed row.
struct PickedWordSpan {
  QString word;  // without one closing ",", ".", ":" or ";"
  double left;   // where the word starts on the page (twips)
  double right;  // where the scan stopped: a dropped punctuation mark stays covered
};

// Characters are added one at a time from the first one that can belong to
// a word until the scan has passed anchorX and reached the end of a word
// (a blank or a hyphen follows).
// Nothing is picked for a press on a verse number or left of the text, for a
// press more than 50 twips right of the row's end, or for a lone mark.
std::optional<PickedWordSpan> pickWord(const PrintedRow& row, double anchorX);
