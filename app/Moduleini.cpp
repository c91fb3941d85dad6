#include "app/Moduleini.h"

#include <cmath>
#include <optional>

#include "app/Form1.h"
#include "app/Module1.h"
#include "platform/IniFile.h"
#include "platform/Screen.h"
#include "platform/Shade.h"
#include "platform/Twips.h"

namespace {

constexpr double kMinimumWidth = 7000;
constexpr double kMinimumHeight = 5300;

std::optional<double> readNumber(const QString& key, const QString& defaultValue) {
  bool ok = false;
  const double value = Moduleini::ReadIniValue(Moduleini::SettingsFile(), Moduleini::kSection, key, defaultValue)
                           .toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

QString formatNumber(double value) { return QString::number(value, 'g', 12); }

void write(const QString& key, const QString& value) {
  Moduleini::WriteIniValue(Moduleini::SettingsFile(), Moduleini::kSection, key, value);
}

// A size from the file: at least the minimum, at most the screen (a larger
// window could not be shown whole and may not even be allocatable).
void readSize(Form1& form, const QString& key, const QString& defaultValue, double minimum, double screenExtent,
              bool (*setter)(QWidget*, double), double (*getter)(const QWidget*)) {
  if (const auto value = readNumber(key, defaultValue); value && *value <= screenExtent) setter(&form, *value);
  if (getter(&form) < minimum) setter(&form, minimum);
}

}  // namespace

namespace Moduleini {

QString SettingsFile() { return Module1::appFile(kSettingsFileName); }

QString ReadIniValue(const QString& file, const QString& section, const QString& key, const QString& defaultValue) {
  return IniFile::readValue(file, section, key, defaultValue);
}

bool WriteIniValue(const QString& file, const QString& section, const QString& key, const QString& value) {
  return IniFile::writeValue(file, section, key, value);
}

void ReadSettings(Form1& form) {
  if (const auto state = readNumber(QStringLiteral("Form1WS"), QStringLiteral("2"))) {
    const long long rounded = roundHalfEven(*state);
    if (rounded >= 0 && rounded <= 2) form.WindowState = static_cast<Form1::WindowStates>(rounded);
  }
  if (form.WindowState != Form1::WindowStates::Maximized) {
    const QSizeF screen = Screen::sizeTwips();
    readSize(form, QStringLiteral("Form1W"), QStringLiteral("12000"), kMinimumWidth, screen.width(), Twips::setWidth,
             Twips::Width);
    readSize(form, QStringLiteral("Form1H"), QStringLiteral("8364"), kMinimumHeight, screen.height(),
             Twips::setHeight, Twips::Height);
    if (const auto left = readNumber(QStringLiteral("Form1L"), formatNumber(Twips::Left(&form))))
      Twips::setLeft(&form, *left);
    if (const auto top = readNumber(QStringLiteral("Form1T"), formatNumber(Twips::Top(&form))))
      Twips::setTop(&form, *top);
  }
  form.TextSize = ReadIniValue(SettingsFile(), kSection, QStringLiteral("TxtSze"), QStringLiteral("Small"));
}

void SaveSettings(const Form1& form) {
  const Form1::WindowStates state = form.CurrentWindowState();
  write(QStringLiteral("Form1WS"), QString::number(static_cast<int>(state)));
  if (state == Form1::WindowStates::Maximized) return;
  const double width = Twips::Width(&form);
  const double height = Twips::Height(&form);
  const QSizeF screen = Screen::sizeTwips();
  write(QStringLiteral("Form1W"), formatNumber(width));
  write(QStringLiteral("Form1H"), formatNumber(height));
  write(QStringLiteral("Form1L"), formatNumber(screen.width() / 2 - width / 2));
  write(QStringLiteral("Form1T"), formatNumber(screen.height() / 2 - height / 2));
}

}  // namespace Moduleini
