#pragma once
#include <QString>
#include <optional>

// The system clipboard's text. The program talks to this interface; the
// application uses the real clipboard, tests a double. Another program may
// hold the clipboard: both operations then say so instead of failing quietly.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces what the clipboard holds; false when it could not be written.
  virtual bool setText(const QString& text) = 0;
  // Its text, empty when it holds none; nothing when it could not be read.
  virtual std::optional<QString> text() = 0;

  static Clipboard& current();
  // Installs a clipboard (not owned); returns the previous one.
  static Clipboard* install(Clipboard* clipboard);
};
