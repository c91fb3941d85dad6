/*
 * Splits a "short title - subtitle" caption at its first dash, taking one blank on each side, and
 * picks the language of the closing motto.
 */
#include "corpus/CorpusTitle.h"

#include <algorithm>

namespace CorpusTitle {

int dashPosition(const QString& title) { return static_cast<int>(title.indexOf('-')) + 1; }

// For "La Sainte Bible - Lumivar" the dash is at 17, so 15 characters are kept. With no dash,
// max(-2, 0) gives an empty string.
QString shortTitle(const QString& title) { return title.left(std::max(dashPosition(title) - 2, 0)); }

QString subtitle(const QString& title) {
  const int dash = dashPosition(title);
  return dash > 0 ? title.mid(dash + 1) : QString();
}

QString motto(const QString& title) {
  return title.startsWith(QLatin1String("The")) ? QStringLiteral(" I AM the Way the Truth and the Life ")
                                                : QStringLiteral(" Je Suis le Chemin la Vérité et la Vie ");
}

}  // namespace CorpusTitle
