#include "tests/support/TempAppFolder.h"

#include <QFile>
#include <QFileInfo>

#include "app/Module1.h"

TempAppFolder::TempAppFolder() : previous_(Module1::AppFolder) { Module1::AppFolder = dir_.path(); }

TempAppFolder::~TempAppFolder() { Module1::AppFolder = previous_; }

QByteArray TempAppFolder::read(const QString& name) const {
  QFile f(file(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TempAppFolder::write(const QString& name, const QByteArray& bytes) const {
  QFile f(file(name));
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

bool TempAppFolder::exists(const QString& name) const { return QFileInfo::exists(file(name)); }
