#pragma once
#include <QString>

class SoakRandom;

// Text a user types or pastes: words of the loaded text mostly, and now and
// then what a box should survive (quotes, markup, a "~", letters Western
// European code pages cannot hold, line breaks, a very long run).
namespace SoakText {
QString typed(SoakRandom& random);
// Clipboard text from elsewhere: several lines, some long.
QString pasted(SoakRandom& random);
// A word of the loaded text.
QString word(SoakRandom& random);
}  // namespace SoakText
