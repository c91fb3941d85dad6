#include "platform/Windows1252.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace {

// Code points of bytes 0x80 to 0x9F; the five undefined bytes keep their value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const std::unordered_map<char16_t, char>& reverseHighControls() {
  static const auto table = [] {
    std::unordered_map<char16_t, char> map;
    for (int i = 0; i < 32; ++i) map.emplace(kHighControls[i], static_cast<char>(0x80 + i));
    return map;
  }();
  return table;
}

// The byte that stands for the character, if 1252 holds it.
std::optional<char> byteFor(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  const auto& reverse = reverseHighControls();
  if (const auto found = reverse.find(c); found != reverse.end()) return found->second;
  return std::nullopt;
}

}  // namespace

namespace Windows1252 {

QString decode(const char* data, qsizetype size) {
  QString text(size, Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  for (qsizetype i = 0; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(data[i]);
    out[i] = (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : char16_t(byte);
  }
  return text;
}

QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }

QByteArray encode(const QString& text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* out = bytes.data();  // once: indexing the array would check for sharing at every byte
  const auto* in = reinterpret_cast<const char16_t*>(text.utf16());
  for (qsizetype i = 0; i < text.size(); ++i) out[i] = byteFor(in[i]).value_or('?');
  return bytes;
}

QStringList unencodable(const QString& text) {
  QStringList characters;
  // Seen ones by code, so that a long foreign text costs one look-up a character.
  std::unordered_set<char32_t> seen;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (byteFor(text.at(i).unicode())) continue;
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
    if (seen.insert(code).second) characters << text.mid(i, pair ? 2 : 1);
    if (pair) ++i;
  }
  return characters;
}

}  // namespace Windows1252
