#pragma once
#include <QString>

// A private-profile (INI) file: "[Section]" lines and "key=value" lines with
// CR LF ends. Section and key names match in any letter case; lines the
// writer does not own are kept as they stand.
namespace IniFile {
// The value with blanks trimmed, cut to 254 characters; defaultValue when
// the file, the section or the key is missing.
QString readValue(const QString& path, const QString& section, const QString& key,
                  const QString& defaultValue);
// Replaces the key's line, or adds it at the end of its section (adding the
// section at the end of the file when missing). False when the file cannot be
// written.
bool writeValue(const QString& path, const QString& section, const QString& key, const QString& value);
}  // namespace IniFile
