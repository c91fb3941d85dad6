// The settings file: what the main window takes from any bytes, and what the
// writer makes of them when it sets the window's values.
#include <QStringList>
#include <cmath>

#include "app/Moduleini.h"
#include "app/SettingsValues.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/IniFile.h"
#include "platform/LineReader.h"

namespace {

void checkValues(const SettingsValues& values) {
  if (values.windowState) FUZZ_CHECK(*values.windowState >= 0 && *values.windowState <= 2);
  for (const auto& number : {values.width, values.height, values.left, values.top})
    if (number) FUZZ_CHECK(std::isfinite(*number));
  FUZZ_CHECK(values.textSize.size() <= 254);
}

// Whether every line of before is in after, in the same order.
bool keptInOrder(const QStringList& before, const QStringList& after) {
  qsizetype at = 0;
  for (const QString& line : before) {
    while (at < after.size() && after[at] != line) ++at;
    if (at == after.size()) return false;
    ++at;
  }
  return true;
}

bool isOwnKeyLine(const QString& line) {
  const QString key = line.section(u'=', 0, 0).trimmed();
  for (const char* own : {"Form1WS", "Form1W", "Form1H", "Form1L", "Form1T", "TxtSze"})
    if (key.compare(QLatin1String(own), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The window's values written into the file read back exactly, and every
// line that is not one of them stays.
void checkWriting(const QByteArray& bytes, double number) {
  const QString written = settingsNumber(number);
  IniFile ini(bytes);
  ini.setValue(Moduleini::kSection, QStringLiteral("Form1WS"), QStringLiteral("1"));
  for (const char* key : {"Form1W", "Form1H", "Form1L", "Form1T"})
    ini.setValue(Moduleini::kSection, QLatin1String(key), written);
  ini.setValue(Moduleini::kSection, QStringLiteral("TxtSze"), QStringLiteral("Medium"));
  const QByteArray file = ini.bytes();
  const SettingsValues values = readSettingsValues(file);
  FUZZ_CHECK(values.windowState == 1);
  for (const auto& value : {values.width, values.height, values.left, values.top})
    FUZZ_CHECK(value && *value == written.toDouble());
  FUZZ_CHECK(values.textSize == QLatin1String("Medium"));
  QStringList others = LineReader::allLines(bytes, LineReader::Nul::IsText);
  others.removeIf(isOwnKeyLine);
  FUZZ_CHECK(keptInOrder(others, LineReader::allLines(file, LineReader::Nul::IsText)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const int exponent = static_cast<int8_t>(input.byte());
  const double number = std::ldexp(1.0 + input.byte() / 7.0, exponent / 4) * (input.byte() & 1 ? -1 : 1);
  const QByteArray bytes = input.rest();
  checkValues(readSettingsValues(bytes));
  checkWriting(bytes, number);
  return 0;
}
