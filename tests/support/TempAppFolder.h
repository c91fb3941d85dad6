#pragma once
#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test: Module1::AppFolder points at it while
// the object lives.
class TempAppFolder {
 public:
  TempAppFolder();
  ~TempAppFolder();

  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return dir_.filePath(name); }
  QByteArray read(const QString& name) const;
  void write(const QString& name, const QByteArray& bytes) const;
  bool exists(const QString& name) const;

 private:
  QTemporaryDir dir_;
  QString previous_;
};
