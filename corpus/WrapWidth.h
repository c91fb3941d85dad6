#pragma once
#include <QString>
#include <functional>

// Characters per display line: the measuring caption ("Label3" at first) is
// grown by "d" until its width reaches available - 500 twips; at least one
// "d" is always added. The result counts the whole caption.
int measureWrapWidth(double availableTwips, const std::function<double(const QString&)>& captionWidthTwips);
