#include "platform/PlainFileName.h"

#include <QStringList>

namespace {

const QString kForbidden = QStringLiteral("\\/:*?\"<>|");

// Names Windows reads as devices, whatever follows them.
bool isDeviceName(const QString& name) {
  static const QStringList devices = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                      QStringLiteral("NUL")};
  const QString stem = name.section(u'.', 0, 0).trimmed().toUpper();
  if (devices.contains(stem)) return true;
  // Windows takes the superscript digits 1 to 3 for digits here too.
  static const QString portNumbers = QStringLiteral("123456789\u00B9\u00B2\u00B3");
  return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
         portNumbers.contains(stem.at(3));
}

}  // namespace

QString plainFileNameProblem(const QString& name) {
  if (name.trimmed().isEmpty()) return QStringLiteral("no name was given");
  // Half a character (a lone surrogate) has no form on disk.
  if (!QStringView(name).isValidUtf16()) return QStringLiteral("it holds an invalid character");
  for (const QChar c : name) {
    if (kForbidden.contains(c)) return QStringLiteral("it holds \"%1\"").arg(c);
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return QStringLiteral("it holds a control character");
  }
  if (name.startsWith(u'.')) return QStringLiteral("it begins with a period");
  if (isDeviceName(name)) return QStringLiteral("it is the name of a device");
  return {};
}
