/*
 * Gives the program one clipboard at a time: the system one, which wraps Qt's application
 * clipboard, unless a test has installed another. current() checks the installed pointer on every
 * call, so install(nullptr) brings the system clipboard back.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

class SystemClipboard : public Clipboard {
 public:
  bool setText(const QString& text) override {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    // Qt gives no result; reading back tells whether the text got there.
    return clipboard->text() == text;
  }

  std::optional<QString> text() override {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Missing MIME data counts as a failed read; data that holds no text reads as an empty string.
    if (!data) return std::nullopt;
    return data->hasText() ? data->text() : QString();
  }
};

Clipboard* installed = nullptr;

}  // namespace

Clipboard& Clipboard::current() {
  static SystemClipboard system;
  return installed ? *installed : system;
}

Clipboard* Clipboard::install(Clipboard* clipboard) {
  Clipboard* previous = installed;
  installed = clipboard;
  return previous;
}
