#pragma once
#include <QListWidget>

// A file list box: the names of the files in one folder that match a
// pattern ("*.html"), sorted by name, one of which may be selected.
class FileListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListBox(QWidget* parent = nullptr);

  QString pattern() const { return pattern_; }
  void setPattern(const QString& pattern);
  QString path() const { return path_; }
  // Lists the folder anew; a folder that does not exist lists nothing.
  void setPath(const QString& folder);
  void refresh();
  // The selected file's name; empty when none is selected.
  QString fileName() const;

 signals:
  void mouseMoved();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QString pattern_ = QStringLiteral("*.*");
  QString path_;
};
