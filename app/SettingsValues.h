#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// What the settings file says about the main window, read without a window:
// each value is there only when the file holds a usable one for it (a
// missing width, height or state takes its default, a missing position
// leaves the window where it is).
struct SettingsValues {
  std::optional<int> windowState;  // Form1WS, 0 to 2
  std::optional<double> width;     // Form1W
  std::optional<double> height;    // Form1H
  std::optional<double> left;      // Form1L
  std::optional<double> top;       // Form1T
  QString textSize;                // TxtSze, as written
};

SettingsValues readSettingsValues(const QByteArray& fileBytes);

// A number as the settings file holds it: a decimal point whatever the
// locale, so the file reads back the same everywhere.
QString settingsNumber(double value);
