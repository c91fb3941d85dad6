#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// A user's file as a window opened it: its bytes and the text the window
// showed of them. While the window still shows that text, a save writes the
// bytes as they were: the file's own line ends (a lone CR or LF among them)
// and anything the reading left aside stay as the user had them.
struct OpenedFile {
  QByteArray bytes;
  QString shownText;
};

// The opened file's own bytes while `text` is what the window showed of it;
// nothing once the text changed or no file was opened.
inline std::optional<QByteArray> unchangedBytes(const std::optional<OpenedFile>& opened, const QString& text) {
  if (opened && text == opened->shownText) return opened->bytes;
  return std::nullopt;
}
