#include "app/Moduleini.h"

#include <cmath>
#include <optional>

#include "app/Form1.h"
#include "app/Module1.h"
#include "platform/IniFile.h"
#include "platform/Screen.h"
#include "platform/Shade.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "platform/UserFile.h"

namespace {

std::optional<double> readNumber(const IniFile& ini, const QString& key, const QString& defaultValue) {
  bool ok = false;
  const double value = ini.value(Moduleini::kSection, key, defaultValue).toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

QString formatNumber(double value) { return QString::number(value, 'g', 12); }

// A size from the file: at least the minimum, at most the screen (a larger
// window could not be shown whole and may not even be allocatable).
void readSize(Form1& form, const IniFile& ini, const QString& key, const QString& defaultValue, double minimum,
              double screenExtent, bool (*setter)(QWidget*, double), double (*getter)(const QWidget*)) {
  if (const auto value = readNumber(ini, key, defaultValue); value && *value <= screenExtent)
    setter(&form, *value);
  if (getter(&form) < minimum) setter(&form, minimum);
}

}  // namespace

namespace Moduleini {

QString SettingsFile() { return Module1::appFile(kSettingsFileName); }

void ReadSettings(Form1& form) {
  const TextFiles::ReadResult file = TextFiles::readBytes(SettingsFile(), TextFiles::kSettingsFileLimit);
  if (file.failed()) reportUnreadable(SettingsFile(), file.error);
  const IniFile ini(file.bytes);
  if (const auto state = readNumber(ini, QStringLiteral("Form1WS"), QStringLiteral("2"))) {
    const long long rounded = roundHalfEven(*state);
    if (rounded >= 0 && rounded <= 2) form.WindowState = static_cast<Form1::WindowStates>(rounded);
  }
  if (form.WindowState != Form1::WindowStates::Maximized) {
    const QSizeF screen = Screen::sizeTwips();
    readSize(form, ini, QStringLiteral("Form1W"), QStringLiteral("12000"), Moduleini::kMinimumWidth, screen.width(),
             Twips::setWidth, Twips::Width);
    readSize(form, ini, QStringLiteral("Form1H"), QStringLiteral("8364"), Moduleini::kMinimumHeight, screen.height(),
             Twips::setHeight, Twips::Height);
    if (const auto left = readNumber(ini, QStringLiteral("Form1L"), formatNumber(Twips::Left(&form))))
      Twips::setLeft(&form, *left);
    if (const auto top = readNumber(ini, QStringLiteral("Form1T"), formatNumber(Twips::Top(&form))))
      Twips::setTop(&form, *top);
  }
  form.TextSize = ini.value(kSection, QStringLiteral("TxtSze"), QStringLiteral("Small"));
}

FileResult WriteIniValues(const std::vector<std::pair<QString, QString>>& values) {
  const TextFiles::ReadResult file = TextFiles::readBytes(SettingsFile(), TextFiles::kSettingsFileLimit);
  // Other lines of the file are kept, so one that was not read is not replaced.
  if (file.failed()) return FileResult::failure(file.error + QStringLiteral(", so it is left as it was"));
  IniFile ini(file.bytes);
  for (const auto& [key, value] : values) ini.setValue(kSection, key, value);
  return TextFiles::writeBytes(SettingsFile(), ini.bytes());
}

void SaveSettings(const Form1& form) {
  const Form1::WindowStates state = form.CurrentWindowState();
  std::vector<std::pair<QString, QString>> values = {
      {QStringLiteral("Form1WS"), QString::number(static_cast<int>(state))}};
  if (state != Form1::WindowStates::Maximized) {
    const double width = Twips::Width(&form);
    const double height = Twips::Height(&form);
    const QSizeF screen = Screen::sizeTwips();
    values.insert(values.end(), {{QStringLiteral("Form1W"), formatNumber(width)},
                                 {QStringLiteral("Form1H"), formatNumber(height)},
                                 {QStringLiteral("Form1L"), formatNumber(screen.width() / 2 - width / 2)},
                                 {QStringLiteral("Form1T"), formatNumber(screen.height() / 2 - height / 2)}});
  }
  if (const FileResult result = WriteIniValues(values); !result.ok()) reportUnwritable(SettingsFile(), result.error);
}

}  // namespace Moduleini
