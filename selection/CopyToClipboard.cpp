/*
 * Puts text on the clipboard, with a message box telling the user when that fails.
 */
#include "selection/CopyToClipboard.h"

#include "platform/Clipboard.h"
#include "platform/Dialogs.h"

void copyToClipboard(const QString& text) {
  if (!Clipboard::current().setText(text))
    MsgBox(QStringLiteral("The text could not be put on the clipboard: another program may be using it. Please try again."));
}
