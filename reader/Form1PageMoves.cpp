// The page's own moves: by lines (the arrows, the wheel, the keys) and by a
// page (the track, Page Up and Page Down), drawn again at the new top line.
#include "app/Form1.h"

void Form1::PageByTrack(bool down) {
  if (down) {
    if (EndOfTextShown) return;
    pLineNo += LinesPerPage;
  } else {
    EndOfTextShown = false;
    pLineNo -= LinesPerPage;
    if (pLineNo <= 0) pLineNo = 1;
  }
  pGetDataFromFilePerPage();
}

void Form1::ScrollByLines(int lines) {
  pLineNo += lines;
  pGetDataFromFilePerPage();
}
