/*
 * Reads and writes the settings file in the program folder. ReadSettings parses the whole file
 * through readSettingsValues and applies the state, then the size and position unless the window
 * is maximized, then the text size. WriteIniValues rewrites chosen keys of one section and keeps
 * the file's other lines. SaveSettings stores the window state and, for a window that is not
 * maximized, its size with a position that centres it on the screen.
 */
#include "app/Moduleini.h"

#include <optional>

#include "app/Form1.h"
#include "app/Module1.h"
#include "app/SettingsValues.h"
#include "chrome/MenuBar.h"
#include "platform/IniFile.h"
#include "platform/Screen.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "platform/UserFile.h"

namespace {

// A size from the file: at least the minimum, at most the screen (a larger
// window could not be shown whole and may not even be allocatable).
void applySize(Form1& form, std::optional<double> value, double minimum, double screenExtent,
               bool (*setter)(QWidget*, double), double (*getter)(const QWidget*)) {
  // A value larger than the screen is ignored and the current size stays. For example, a width of
  // 40000 on a screen 28800 twips wide is skipped, while 5000 is set and then raised to the 7000
  // minimum.
  if (value && *value <= screenExtent) setter(&form, *value);
  if (getter(&form) < minimum) setter(&form, minimum);
}

}  // namespace

namespace Moduleini {

QString SettingsFile() { return Module1::appFile(kSettingsFileName); }

void ReadSettings(Form1& form) {
  const TextFiles::ReadResult file = TextFiles::readBytes(SettingsFile(), TextFiles::kSettingsFileLimit);
  // Parsing goes on after a failed read, so every value falls back as readSettingsValues decides.
  if (file.failed()) reportUnreadable(SettingsFile(), file.error);
  const SettingsValues values = readSettingsValues(file.bytes);
  if (values.windowState) form.WindowState = static_cast<Form1::WindowStates>(*values.windowState);
  if (form.WindowState != Form1::WindowStates::Maximized) {
    const QSizeF screen = Screen::sizeTwips();
    applySize(form, values.width, Moduleini::kMinimumWidth, screen.width(), Twips::setWidth, Twips::Width);
    applySize(form, values.height, Moduleini::kMinimumHeight, screen.height(), Twips::setHeight, Twips::Height);
    if (values.left) Twips::setLeft(&form, *values.left);
    if (values.top) Twips::setTop(&form, *values.top);
  }
  // Always assigned, so a file without TxtSze gives "Small".
  form.Menus->TextSize = values.textSize;
}

FileResult WriteIniValues(const std::vector<std::pair<QString, QString>>& values) {
  const TextFiles::ReadResult file = TextFiles::readBytes(SettingsFile(), TextFiles::kSettingsFileLimit);
  // Other lines of the file are kept, so one that was not read is not replaced.
  if (file.failed()) return FileResult::failure(file.error + QStringLiteral(", so it is left as it was"));
  IniFile ini(file.bytes);
  for (const auto& [key, value] : values) ini.setValue(kSection, key, value);
  // The file is read, changed in memory and written once, so every key in values lands in the same
  // write.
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
    // Left and top are where the window would stand centred, not where it is now. A 12000-wide
    // window on a 28800-wide screen is stored with a left of 8400.
    values.insert(values.end(), {{QStringLiteral("Form1W"), settingsNumber(width)},
                                 {QStringLiteral("Form1H"), settingsNumber(height)},
                                 {QStringLiteral("Form1L"), settingsNumber(screen.width() / 2 - width / 2)},
                                 {QStringLiteral("Form1T"), settingsNumber(screen.height() / 2 - height / 2)}});
  }
  if (const FileResult result = WriteIniValues(values); !result.ok()) reportUnwritable(SettingsFile(), result.error);
}

}  // namespace Moduleini
