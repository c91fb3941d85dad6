/*
 * Points Module1::AppFolder at a fresh temporary folder for the object's lifetime and puts back
 * the saved value afterwards; read, write and exists resolve each name inside that folder.
 */
#include "tests/support/TempAppFolder.h"

#include <QFile>
#include <QFileInfo>

#include "app/Module1.h"
#include "tests/support/FileBytes.h"

TempAppFolder::TempAppFolder() : previous_(Module1::AppFolder) { Module1::AppFolder = dir_.path(); }

TempAppFolder::~TempAppFolder() { Module1::AppFolder = previous_; }

QByteArray TempAppFolder::read(const QString& name) const { return readFileBytes(file(name)); }

// A failed write is not reported; a test sees it only through later reads.
void TempAppFolder::write(const QString& name, const QByteArray& bytes) const { writeFileBytes(file(name), bytes); }

bool TempAppFolder::exists(const QString& name) const { return QFileInfo::exists(file(name)); }
