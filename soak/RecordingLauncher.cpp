/*
 * Records each program start and document open in the journal and its counters instead of handing
 * it to the desktop. A path that is not a file directly in the program folder fails the soak. One
 * hand-over in ten reports that no program took it.
 */
#include "soak/RecordingLauncher.h"

#include <QDir>
#include <QFileInfo>

#include "app/Module1.h"
#include "soak/EventJournal.h"
#include "soak/SoakFailure.h"

RecordingLauncher::RecordingLauncher(std::uint64_t seed, EventJournal& journal)
    : random_(seed ^ 0x1a0c4e5ULL), journal_(journal), previous_(ProgramLauncher::install(this)) {}

RecordingLauncher::~RecordingLauncher() { ProgramLauncher::install(previous_); }

bool RecordingLauncher::startProgram(const QString& absolutePath) {
  ++programsStarted;
  return handOver(QStringLiteral("program started"), absolutePath);
}

bool RecordingLauncher::openDocument(const QString& path) {
  ++documentsOpened;
  return handOver(QStringLiteral("file opened"), path);
}

bool RecordingLauncher::handOver(const QString& what, const QString& path) {
  journal_.note(QStringLiteral("%1: %2").arg(what, path));
  const QFileInfo file(path);
  const QString folder = QDir(Module1::AppFolder).canonicalPath();
  // Comparing canonical folders rules out relative paths, subfolders, and links or ".." that lead
  // elsewhere.
  if (!file.isAbsolute() || file.canonicalPath() != folder)
    SoakFailure::fail(QStringLiteral("%1 outside the program folder: \"%2\"").arg(what, path));
  if (!file.isFile()) SoakFailure::fail(QStringLiteral("%1 that does not exist: \"%2\"").arg(what, path));
  // Now and then the desktop has no program for it.
  return !random_.chance(0.1);
}
