#include "export/PageBrowser.h"

#include <QMimeData>

QMimeData* PageBrowser::createMimeDataFromSelection() const {
  QMimeData* copied = QTextBrowser::createMimeDataFromSelection();
  if (copied->hasText()) copied->setText(copied->text().remove(QChar::ObjectReplacementCharacter));
  return copied;
}
