#include "search/HtmlText.h"

#include <QList>

#include "platform/Windows1252.h"

namespace {

bool fitsThePage(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
  if (c < 0x80) return true;
  const QString one = QString::fromUcs4(&c, 1);
  return Windows1252::decode(Windows1252::encode(one)) == one;
}

}  // namespace

QString htmlEscaped(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const char32_t c : text.toUcs4()) {
    switch (c) {
      case U'&': escaped += QLatin1String("&amp;"); break;
      case U'<': escaped += QLatin1String("&lt;"); break;
      case U'>': escaped += QLatin1String("&gt;"); break;
      case U'"': escaped += QLatin1String("&quot;"); break;
      default:
        if (fitsThePage(c))
          escaped += QString::fromUcs4(&c, 1);
        else
          escaped += QStringLiteral("&#%1;").arg(static_cast<quint32>(c));
    }
  }
  return escaped;
}
