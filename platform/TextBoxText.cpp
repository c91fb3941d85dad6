/*
 * Takes the raw document text and turns Qt's paragraph and line separators into newlines.
 */
#include "platform/TextBoxText.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString textBoxText(const QPlainTextEdit& box) {
  QString text = box.document()->toRawText();
  for (QChar& c : text) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
  }
  return text;
}
