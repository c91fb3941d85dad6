// Saves the program's files through the program's own code, for the test
// that kills it in the middle of saving.
//   lumivar_save_driver FOLDER all|KIND once VERSION
//       one save of every kind (or of one) in version 0 or 1, then ends;
//   lumivar_save_driver FOLDER serve
//       for each line KIND on its input, starts a writer: a copy of itself
//       (a fork, so that a kill costs no start of Qt and of the text) that
//       saves once, prints "ready PID NANOSECONDS" (how long that save
//       took) and saves the kind's two versions in turn until it is killed;
//       once it is gone the driver prints how it ended and how far the
//       writer got ("ended by signal 9, saves 12, inside 1": twelve saves
//       completed, and the kill fell inside the thirteenth).
// Each writer starts as the program does: it takes the folder's lock and
// removes what a killed writer left there. A message the program would show
// is printed and ends the writer with status 3.
#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <new>
#include <string>

#include "app/Module1.h"
#include "app/WriterLeftovers.h"
#include "platform/Dialogs.h"
#include "platform/InstanceLock.h"
#include "reliability/SavedFiles.h"

namespace {

class FailingDialogs : public Dialogs {
 public:
  MsgAnswer messageBox(const QString& prompt, MsgButtons, const QString&, MsgIcon) override { fail(prompt); }
  std::optional<QString> inputBox(const QString& prompt, const QString&, const QString&) override { fail(prompt); }

 private:
  [[noreturn]] static void fail(const QString& prompt) {
    std::fprintf(stderr, "%s\n", qPrintable(prompt));
    std::_Exit(3);
  }
};

int usage() {
  std::fprintf(stderr, "usage: lumivar_save_driver FOLDER all|KIND once 0|1  or  FOLDER serve\n");
  return 2;
}

// The program's start in its folder, up to the point where it may write.
bool startIn(const QString& folder) {
  if (InstanceLock::acquire(folder) != InstanceLock::Outcome::Acquired) return false;
  WriterLeftovers::remove(folder);
  return true;
}

int saveOnce(const QString& folder, const QString& kindName, int version) {
  if (!startIn(folder)) return 4;
  for (int kind = 0; kind < SavedFiles::kindNames().size(); ++kind) {
    if (kindName != QLatin1String("all") && kind != SavedFiles::kindOf(kindName)) continue;
    if (!SavedFiles::save(static_cast<SavedFiles::Kind>(kind), version)) return 1;
  }
  return 0;
}

// How far a writer got, in memory it shares with the driver: the saves it
// began and those it completed.
struct Progress {
  std::atomic<long> begun{0};
  std::atomic<long> completed{0};
};

bool countedSave(Progress& progress, SavedFiles::Kind kind, int version) {
  ++progress.begun;
  if (!SavedFiles::save(kind, version)) return false;
  ++progress.completed;
  return true;
}

[[noreturn]] void saveUntilKilled(const QString& folder, SavedFiles::Kind kind, Progress& progress) {
  if (!startIn(folder)) std::_Exit(4);
  const auto start = std::chrono::steady_clock::now();
  if (!countedSave(progress, kind, 1)) std::_Exit(1);
  const auto took = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
  std::printf("ready %d %lld\n", static_cast<int>(getpid()), static_cast<long long>(took.count()));
  std::fflush(stdout);
  for (int version = 0;; version = 1 - version)
    if (!countedSave(progress, kind, version)) std::_Exit(1);
}

int serve(const QString& folder) {
  void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return 5;
  for (std::string line; std::getline(std::cin, line);) {
    const int kind = SavedFiles::kindOf(QString::fromStdString(line));
    if (kind < 0) return usage();
    Progress* progress = new (shared) Progress;
    const pid_t driver = getpid();
    const pid_t writer = fork();
    if (writer < 0) return 5;
    if (writer == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the driver
      if (getppid() != driver) std::_Exit(6);
      saveUntilKilled(folder, static_cast<SavedFiles::Kind>(kind), *progress);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    const long completed = progress->completed.load();
    const int inside = progress->begun.load() > completed ? 1 : 0;
    if (WIFSIGNALED(status))
      std::printf("ended by signal %d, saves %ld, inside %d\n", WTERMSIG(status), completed, inside);
    else
      std::printf("ended with status %d\n", WEXITSTATUS(status));
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // nor the test that started it
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);  // the saves show the busy pointer
  FailingDialogs dialogs;
  Dialogs::install(&dialogs);
  const QStringList arguments = application.arguments();
  if (arguments.size() < 3) return usage();
  Module1::AppFolder = arguments[1];
  QDir(Module1::AppFolder).mkdir(QStringLiteral("SearchLogs"));  // made by the program's start
  SavedFiles::loadText();
  if (arguments[2] == QLatin1String("serve") && arguments.size() == 3) return serve(arguments[1]);
  if (arguments.size() != 5 || arguments[3] != QLatin1String("once")) return usage();
  if (arguments[2] != QLatin1String("all") && SavedFiles::kindOf(arguments[2]) < 0) return usage();
  return saveOnce(arguments[1], arguments[2], arguments[4].toInt());
}
