#pragma once
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the desktop while it lives: files handed to their default
// program are recorded instead of opened.
class OpenedFiles : public QObject {
  Q_OBJECT

 public:
  OpenedFiles();
  ~OpenedFiles() override;

  QStringList paths;

 public slots:
  void open(const QUrl& url);
};
