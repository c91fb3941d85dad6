#pragma once
#include "platform/Dialogs.h"

// The real boxes, with Qt's message box and input dialog.
class QtDialogs : public Dialogs {
 public:
  MsgAnswer messageBox(const QString& prompt, MsgButtons buttons, const QString& title, MsgIcon icon) override;
  std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& text) override;
};
