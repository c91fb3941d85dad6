/*
 * Finds how many characters fit on a display line by widening a measuring caption until it nearly
 * fills the space.
 */
#include "corpus/WrapWidth.h"

int measureWrapWidth(double availableTwips, const std::function<double(const QString&)>& captionWidthTwips) {
  QString caption = QStringLiteral("Label3");
  do {
    caption += u'd';
  } while (captionWidthTwips(caption) < availableTwips - 500);
  return static_cast<int>(caption.size());
}
