/*
 * Fills a list widget with the files of one folder that match a pattern, reading the folder again
 * whenever the pattern or the path changes, and reports the pointer moving over it.
 */
#include "platform/FileListBox.h"

#include <QDir>

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) { setMouseTracking(true); }

void FileListBox::setPattern(const QString& pattern) {
  pattern_ = pattern;
  refresh();
}

void FileListBox::setPath(const QString& folder) {
  path_ = folder;
  refresh();
}

void FileListBox::refresh() {
  clear();
  // An empty path lists nothing, because QDir would otherwise read the current folder.
  if (path_.isEmpty()) return;
  const QDir folder(path_, pattern_, QDir::Name | QDir::IgnoreCase, QDir::Files);
  addItems(folder.entryList());
}

QString FileListBox::fileName() const {
  const QListWidgetItem* item = currentItem();
  // A current item that is not selected counts as no choice.
  return item && item->isSelected() ? item->text() : QString();
}

void FileListBox::mouseMoveEvent(QMouseEvent* event) {
  QListWidget::mouseMoveEvent(event);
  // Emitted after the list's own handling, so a hover change has already happened.
  emit mouseMoved();
}
