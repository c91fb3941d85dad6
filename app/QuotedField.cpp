/*
 * Reads and writes the search-history field as Windows-1252 bytes. For example, "\"abc\"\r\n" has
 * quotes at 0 and 4, so decode returns "abc". A missing closing quote takes everything to the end
 * of the bytes.
 */
#include "app/QuotedField.h"

#include "platform/Windows1252.h"

namespace QuotedField {

QByteArray encode(const QString& text) { return '"' + Windows1252::encode(text) + "\"\r\n"; }

std::optional<QString> decode(const QByteArray& bytes) {
  const qsizetype open = bytes.indexOf('"');
  if (open < 0) return bytes.isEmpty() ? std::optional(QString()) : std::nullopt;
  qsizetype close = bytes.indexOf('"', open + 1);
  if (close < 0) close = bytes.size();
  return Windows1252::decode(bytes.mid(open + 1, close - open - 1));
}

}  // namespace QuotedField
