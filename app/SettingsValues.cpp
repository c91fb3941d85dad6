/*
 * Turns the settings file's bytes into SettingsValues without touching a window. Each number must
 * parse and be finite, or it is left unset. Defaults stand in for keys that are missing, but a
 * default can only help if it parses: the empty default for the position parses to nothing, so a
 * missing left or top stays unset. settingsNumber writes numbers the same way, to 12 significant
 * digits.
 */
#include "app/SettingsValues.h"

#include <cmath>

#include "app/Moduleini.h"
#include "platform/IniFile.h"
#include "platform/Shade.h"

namespace {

std::optional<double> readNumber(const IniFile& ini, const QString& key, const QString& defaultValue) {
  bool ok = false;
  const double value = ini.value(Moduleini::kSection, key, defaultValue).toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> readWindowState(const IniFile& ini) {
  // The default "2" gives a state whenever the key is missing.
  const auto state = readNumber(ini, QStringLiteral("Form1WS"), QStringLiteral("2"));
  if (!state) return std::nullopt;
  // Rounds half to even, so 1.5 gives 2 and 0.5 gives 0; anything outside 0 to 2 is rejected.
  const long long rounded = roundHalfEven(*state);
  if (rounded < 0 || rounded > 2) return std::nullopt;
  return static_cast<int>(rounded);
}

}  // namespace

SettingsValues readSettingsValues(const QByteArray& fileBytes) {
  const IniFile ini(fileBytes);
  SettingsValues values;
  values.windowState = readWindowState(ini);
  values.width = readNumber(ini, QStringLiteral("Form1W"), QStringLiteral("12000"));
  values.height = readNumber(ini, QStringLiteral("Form1H"), QStringLiteral("8364"));
  values.left = readNumber(ini, QStringLiteral("Form1L"), QString());
  values.top = readNumber(ini, QStringLiteral("Form1T"), QString());
  values.textSize = ini.value(Moduleini::kSection, QStringLiteral("TxtSze"), QStringLiteral("Small"));
  return values;
}

QString settingsNumber(double value) { return QString::number(value, 'g', 12); }
