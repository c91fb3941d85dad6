/*
 * Splits the next start across two processes. run, in the soak, writes what must show beside the
 * program folder, frees the folder's lock and launches this executable with --next-start. play, in
 * that child, starts the program on the folder, checks the window against the file and writes back
 * what its own close kept.
 */
#include "soak/NextStart.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <cstdio>

#include "app/Form1.h"
#include "app/Main.h"
#include "app/Module1.h"
#include "platform/EndProgram.h"
#include "platform/InstanceLock.h"
#include "soak/CrashContext.h"
#include "soak/EventJournal.h"
#include "soak/LifeCheck.h"
#include "soak/MainWindowShown.h"
#include "soak/RandomDialogs.h"
#include "soak/RecordingLauncher.h"
#include "soak/SoakFailure.h"

namespace NextStart {

namespace {
// A start under the sanitizers takes seconds; a minute more for the close.
constexpr int kLongestProcessMs = 180'000;
}  // namespace

void run(LifeCheck& check, std::uint64_t seed) {
  // The expectations live beside the program folder, not in it: the
  // program's own clean-up must find only its own files there.
  const QString expected = Module1::AppFolder + QStringLiteral("-next-start.bin");
  check.saveExpected(expected);
  // Released before the launch so the child can take the folder's lock; the acquire at the end
  // checks that the child let it go.
  InstanceLock::release();
  QProcess next;
  next.setProcessChannelMode(QProcess::ForwardedChannels);
  next.start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--next-start"), Module1::AppFolder, expected, QString::number(seed)});
  // A timeout, a crash or a non-zero exit each fail the soak, after the child is killed and reaped
  // and the file removed.
  if (!next.waitForFinished(kLongestProcessMs) || next.exitStatus() != QProcess::NormalExit || next.exitCode() != 0) {
    next.kill();
    next.waitForFinished();
    QFile::remove(expected);
    SoakFailure::fail(QStringLiteral("the next start in a process of its own failed (%1)").arg(next.errorString()));
  }
  check.loadExpected(expected);
  QFile::remove(expected);
  if (InstanceLock::acquire(Module1::AppFolder) != InstanceLock::Outcome::Acquired)
    SoakFailure::fail(QStringLiteral("the program folder is still locked after the next start ended"));
}

int play(const QString& folder, const QString& expectedFile, std::uint64_t seed) {
  EventJournal journal(seed, 1);
  SoakFailure::setJournal(&journal);
  CrashContext::install(journal);
  RandomDialogs dialogs(seed, journal);
  RecordingLauncher launcher(seed, journal);
  bool closing = false;
  // Any program end before closing is set fails the soak; the close below sets it first, so its
  // own end is allowed.
  setEndProgramHandler([&closing] {
    if (!closing) SoakFailure::fail(QStringLiteral("the program ended by itself at its next start"));
  });
  journal.beginEvent(QStringLiteral("the next start, in a process of its own"));
  StartIn(folder);
  Form1* main = &waitForMainWindow();
  LifeCheck check(dialogs);
  check.loadExpected(expectedFile);
  check.checkReloaded(*main);
  check.capture(*main);
  closing = true;
  main->close();
  delete main;
  check.checkFiles();
  // Overwrites the file that run gave with what this close kept, for run to load back.
  check.saveExpected(expectedFile);
  InstanceLock::release();
  setEndProgramHandler({});
  SoakFailure::setJournal(nullptr);
  return 0;
}

}  // namespace NextStart
