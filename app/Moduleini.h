#pragma once
#include <QString>
#include <utility>
#include <vector>

#include "platform/FileResult.h"

class Form1;

// The settings file: the main window's state, size, position and text size.
namespace Moduleini {
inline const QString kSettingsFileName = QStringLiteral("Lumivar.ini");
inline const QString kSection = QStringLiteral("Settings");
// The smallest window the settings allow, in twips.
inline constexpr double kMinimumWidth = 7000;
inline constexpr double kMinimumHeight = 5300;

QString SettingsFile();
// Reads the file once and applies every usable value; an unreadable or
// unusable value is skipped and the window keeps what it had. A file that
// cannot be read is reported.
void ReadSettings(Form1& form);
// Sets keys of the "Settings" section in one read and one write of the file;
// an existing file that cannot be read is left as it was.
FileResult WriteIniValues(const std::vector<std::pair<QString, QString>>& values);
// Writes the window's state (and, unless maximized, its size and centring
// position); a failure is reported.
void SaveSettings(const Form1& form);
}  // namespace Moduleini
