/*
 * Keeps an INI file as its decoded lines and rescans them for every read and write. findKey finds
 * the named section's header, the end of its non-blank lines and the first matching key line;
 * value reads through that place and setValue replaces, inserts or appends through it. bytes joins
 * the lines again, so every line not written keeps its text.
 */
#include "platform/IniFile.h"

#include <QStringList>
#include <optional>

#include "platform/LineReader.h"
#include "platform/TextFiles.h"

namespace {

constexpr int kValueBufferChars = 254;

// The text between the first '[' and the first ']', trimmed; whatever follows ']' is ignored, and
// a line without ']' is no header.
std::optional<QString> sectionName(const QString& line) {
  const QString trimmed = line.trimmed();
  if (!trimmed.startsWith('[')) return std::nullopt;
  const qsizetype close = trimmed.indexOf(']');
  if (close < 0) return std::nullopt;
  return trimmed.mid(1, close - 1).trimmed();
}

// The key is what precedes the first '='; a line with no '=' never matches.
bool isKeyLine(const QString& line, const QString& key) {
  const qsizetype equals = line.indexOf('=');
  return equals >= 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

struct KeyPlace {
  qsizetype sectionLine = -1;  // index of the "[Section]" line
  qsizetype sectionEnd = -1;   // index after the section's last non-empty line
  qsizetype keyLine = -1;
};

KeyPlace findKey(const QStringList& lines, const QString& section, const QString& key) {
  KeyPlace place;
  bool inside = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (const auto name = sectionName(lines[i])) {
      // Only the first section of that name is searched: the next header after it ends the scan.
      if (inside) break;
      inside = name->compare(section, Qt::CaseInsensitive) == 0;
      // Both take i + 1, so sectionEnd points past the header of an empty section; sectionLine is
      // stepped back at the end and stays -1 when the section is missing.
      if (inside) place.sectionLine = place.sectionEnd = i + 1;
      continue;
    }
    if (!inside) continue;
    // Trailing blank lines stay outside the section, so an added key lands before them: in "[A]",
    // "x=1", "", "[B]" sectionEnd is 2.
    if (!lines[i].trimmed().isEmpty()) place.sectionEnd = i + 1;
    if (place.keyLine < 0 && isKeyLine(lines[i], key)) place.keyLine = i;
  }
  if (place.sectionLine >= 0) --place.sectionLine;
  return place;
}

}  // namespace

IniFile::IniFile(const QByteArray& bytes) : lines_(LineReader::allLines(bytes, LineReader::Nul::IsText)) {}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const {
  const KeyPlace place = findKey(lines_, section, key);
  if (place.keyLine < 0) return defaultValue;
  const QString& line = lines_[place.keyLine];
  return line.mid(line.indexOf('=') + 1).trimmed().left(kValueBufferChars);
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
  const KeyPlace place = findKey(lines_, section, key);
  const QString keyLine = key + '=' + value;
  if (place.keyLine >= 0) {
    lines_[place.keyLine] = keyLine;
  } else if (place.sectionLine >= 0) {
    lines_.insert(place.sectionEnd, keyLine);
  } else {
    lines_ << '[' + section + ']' << keyLine;
  }
}

QByteArray IniFile::bytes() const { return TextFiles::joinLines(lines_); }
