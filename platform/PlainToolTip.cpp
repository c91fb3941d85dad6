/*
 * Wraps the text as escaped, preformatted rich text so Qt shows it literally.
 */
#include "platform/PlainToolTip.h"

#include <QTextDocument>
#include <QWidget>

void setPlainToolTip(QWidget& widget, const QString& text) {
  widget.setToolTip(Qt::convertFromPlainText(text, Qt::WhiteSpacePre));
}
