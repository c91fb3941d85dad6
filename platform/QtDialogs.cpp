/*
 * Implements the two dialog calls with Qt's modal boxes, parented to the active window, and maps
 * the program's icon, button and answer enums onto Qt's.
 */
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// With no default case, None and any value not listed fall through to no icon.
QMessageBox::Icon boxIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

MsgAnswer QtDialogs::messageBox(const QString& prompt, MsgButtons buttons, const QString& title, MsgIcon icon) {
  // The box starts with no buttons; the switch below sets them from the requested set.
  QMessageBox box(boxIcon(icon), title, prompt, QMessageBox::NoButton, QApplication::activeWindow());
  // A prompt may hold a name the user gave: shown as it is, never as markup.
  box.setTextFormat(Qt::PlainText);
  switch (buttons) {
    case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // exec() returns the standard button that was pressed; Ok, and any button not listed, map to OK.
  switch (box.exec()) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return MsgAnswer::OK;
  }
}

std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& text) {
  bool accepted = false;
  const QString answer =
      QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, text, &accepted);
  // A cancelled dialog gives no value, so it differs from an accepted empty text.
  if (!accepted) return std::nullopt;
  return answer;
}
