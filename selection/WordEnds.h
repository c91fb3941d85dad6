#pragma once
#include <QChar>

// Where a word on the page ends, the same for the word a double press picks
// and for the ends of a part-of-row copy.
namespace WordEnds {

// A blank or a hyphen: "Christ" stands alone in "Jésus-Christ,".
inline bool isSeparator(QChar c) { return c == u' ' || c == u'-'; }

// One of these closing a word is left out of it.
inline bool isClosingMark(QChar c) { return c == u',' || c == u'.' || c == u':' || c == u';'; }

}  // namespace WordEnds
