#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// A private-profile (INI) file held in memory: "[Section]" lines and
// "key=value" lines with CR LF ends. Section and key names match in any
// letter case; lines the writer does not own are kept as they stand.
class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(const QByteArray& bytes);

  // The value with blanks trimmed, cut to 254 characters; defaultValue when
  // the section or the key is missing.
  QString value(const QString& section, const QString& key, const QString& defaultValue) const;
  // Replaces the key's line, or adds it at the end of its section (adding the
  // section at the end of the file when missing).
  void setValue(const QString& section, const QString& key, const QString& value);
  QByteArray bytes() const;

 private:
  QStringList lines_;
};
