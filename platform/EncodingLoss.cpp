/*
 * Finds the characters Windows-1252 cannot hold, builds a warning that names at most 40 of them
 * and counts the rest, and asks the user through MsgBox.
 */
#include "platform/EncodingLoss.h"

#include <QStringList>

#include "platform/Dialogs.h"
#include "platform/Windows1252.h"

namespace {

constexpr qsizetype kMostNamedCharacters = 40;

QString characterName(const QString& character) {
  // A two-unit string is a surrogate pair and is joined into one code point; any other string is
  // read from its first unit.
  const char32_t code =
      character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
  const bool visible = QChar::isPrint(code) && !QChar::isSpace(code) && !QChar::isSurrogate(code);
  // Printable characters that are not spaces show as themselves; any other shows as U+ with at
  // least four upper-case hex digits, so a tab shows as U+0009.
  return visible ? character : QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
}

QString lossWarning(const QStringList& lost, const QString& file) {
  QStringList names;
  for (const QString& character : lost.mid(0, kMostNamedCharacters)) names << characterName(character);
  QString list = names.join(u' ');
  // With 45 lost characters, 40 are named and the list ends with " and 5 more".
  if (lost.size() > kMostNamedCharacters)
    list += QStringLiteral(" and %1 more").arg(lost.size() - kMostNamedCharacters);
  return QStringLiteral(
             "%1 keeps Western European text only. These characters would be saved as \"?\" and lost:\n\n%2\n\n"
             "Save anyway?")
      .arg(file, list);
}

}  // namespace

bool AcceptEncodingLoss(const QString& text, const QString& file) {
  const QStringList lost = Windows1252::unencodable(text);
  // When nothing would be lost, no question is asked; otherwise only Cancel refuses, and any other
  // answer counts as OK.
  return lost.isEmpty() || MsgBox(lossWarning(lost, file), MsgButtons::OKCancel) != MsgAnswer::Cancel;
}
