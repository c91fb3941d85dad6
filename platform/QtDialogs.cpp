#include "platform/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

MsgAnswer showBox(QMessageBox::Icon icon, const QString& prompt, MsgButtons buttons, const QString& title) {
  QMessageBox box(icon, title, prompt, QMessageBox::NoButton, QApplication::activeWindow());
  switch (buttons) {
    case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
  }
  switch (box.exec()) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return MsgAnswer::OK;
  }
}

}  // namespace

MsgAnswer QtDialogs::messageBox(const QString& prompt, MsgButtons buttons, const QString& title) {
  return showBox(QMessageBox::NoIcon, prompt, buttons, title);
}

void QtDialogs::informationBox(const QString& prompt, const QString& title) {
  showBox(QMessageBox::Information, prompt, MsgButtons::OK, title);
}

std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& text) {
  bool accepted = false;
  const QString answer =
      QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, text, &accepted);
  if (!accepted) return std::nullopt;
  return answer;
}
