/*
 * Escapes text one UTF-16 unit at a time: the four markup characters become named entities,
 * printable ASCII and 0xA0 to 0xFF pass through, and everything else becomes a decimal character
 * reference unless Windows-1252 can encode it.
 */
#include "search/HtmlText.h"

#include "platform/Windows1252.h"

namespace {

// Characters from 0x100 on that the page's bytes can hold.
bool inWindows1252(char32_t c) { return Windows1252::unencodable(QString::fromUcs4(&c, 1)).isEmpty(); }

void appendReference(QString& escaped, char32_t c) {
  // The whole code point is written in decimal, so a surrogate pair for U+1F600 gives "&#128512;".
  escaped += QStringLiteral("&#%1;").arg(static_cast<quint32>(c));
}

}  // namespace

QString htmlEscaped(const QString& text) {
  QString escaped;
  escaped.reserve(text.size() + 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text.at(i).unicode();
    switch (c) {
      case u'&': escaped += QLatin1String("&amp;"); continue;
      case u'<': escaped += QLatin1String("&lt;"); continue;
      case u'>': escaped += QLatin1String("&gt;"); continue;
      case u'"': escaped += QLatin1String("&quot;"); continue;
      default: break;
    }
    // Below 0x20 and 0x7F to 0x9F fall through to references, so a tab comes back as "&#9;".
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) {
      escaped += QChar(c);
      continue;
    }
    // A valid pair is joined and both units consumed; a lone surrogate stays a single unit.
    char32_t codePoint = c;
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
      codePoint = QChar::surrogateToUcs4(c, text.at(++i).unicode());
    // Control characters and what Windows-1252 cannot hold go as references.
    if (codePoint > 0xFF && inWindows1252(codePoint))
      escaped += QChar(c);
    else
      appendReference(escaped, codePoint);
  }
  return escaped;
}
