#pragma once
#include "platform/PictureBox.h"

// The fonts one row of the page was printed in: its verse number's and the
// rest of its text's (the same for a row without a verse number). Which
// ones they are depends on the rows printed before it, so the renderer
// keeps them for measuring the row afterwards.
struct RowFonts {
  PictureBox::FontStyle number;
  PictureBox::FontStyle text;
};
