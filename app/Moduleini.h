#pragma once
#include <QString>

class Form1;

// The settings file: the main window's state, size, position and text size.
namespace Moduleini {
inline const QString kSettingsFileName = QStringLiteral("Lumivar.ini");
inline const QString kSection = QStringLiteral("Settings");

QString SettingsFile();
QString ReadIniValue(const QString& file, const QString& section, const QString& key, const QString& defaultValue);
bool WriteIniValue(const QString& file, const QString& section, const QString& key, const QString& value);
// Every unreadable or unusable value is skipped; the window keeps what it had.
void ReadSettings(Form1& form);
void SaveSettings(const Form1& form);
}  // namespace Moduleini
