#include "soak/SoakRun.h"

#include <QCoreApplication>
#include <cstdio>

#include "app/Form1.h"
#include "app/Form4.h"
#include "app/Forms.h"
#include "app/Module1.h"
#include "platform/EndProgram.h"
#include "platform/InstanceLock.h"
#include "platform/TextFiles.h"
#include "soak/CrashContext.h"
#include "soak/LongCommands.h"
#include "soak/MainWindowShown.h"
#include "soak/NextStart.h"
#include "soak/QtMessages.h"
#include "soak/RandomVoice.h"
#include "soak/SoakFailure.h"

// Members are built in declaration order, with journal_ first. The driver pulls each event from
// events_ and ends a life that is not the last through endLife(false).
SoakRun::SoakRun(std::uint64_t seed, int events, int limitMs, int longLimitMs)
    : journal_(seed, events),
      dialogs_(seed, journal_),
      launcher_(seed, journal_),
      voiceRandom_(seed ^ 0x5bea4ULL),
      notes_(dialogs_),
      input_(journal_, times_),
      events_(seed, input_, journal_),
      watchdog_(journal_, times_, limitMs, longLimitMs),
      driver_(journal_, times_, [this](bool nested) { return events_.next(nested); }, [this] { endLife(false); }),
      check_(dialogs_) {
  SoakFailure::setJournal(&journal_);
  CrashContext::install(journal_);
  QtMessages::collect();
  input_.setLongCommandTest(&LongCommands::mayStart);
  RandomVoice::installFor(voiceRandom_, journal_);
  Module1::AppFolder = folder_.path();
  // closing_ is true only while endLife() closes the main window, so any other end of the program
  // is a finding.
  setEndProgramHandler([this] {
    if (!closing_) SoakFailure::fail(QStringLiteral("the program ended by itself"));
  });
}

SoakRun::~SoakRun() {
  setEndProgramHandler({});
  RandomVoice::uninstall();
  SoakFailure::setJournal(nullptr);
}

int SoakRun::run() {
  clock_.start();
  if (InstanceLock::acquire(Module1::AppFolder) != InstanceLock::Outcome::Acquired)
    SoakFailure::fail(QStringLiteral("the program folder %1 cannot be locked").arg(Module1::AppFolder));
  startLife();
  driver_.play(journal_.plannedEvents());
  journal_.beginEvent(QStringLiteral("close the main window at the end"));
  endLife(true);
  InstanceLock::release();
  printSummary();
  return 0;
}

// As the program starts: the splash window and its loader, which loads the
// text and shows the main window on the files of the folder.
void SoakRun::startLife() {
  ++lives_;
  // Every other life finds a notes program beside it; the stand-in for the
  // desktop records its start.
  const QString notesProgram = Module1::appFile(QStringLiteral("Quillbox"));
  const FileResult placed = lives_ % 2 == 1 ? TextFiles::writeBytes(notesProgram, QByteArrayLiteral("#!/bin/sh\n"))
                                            : TextFiles::remove(notesProgram);
  if (!placed.ok()) SoakFailure::fail(QStringLiteral("the stand-in notes program: %1").arg(placed.error));
  // Clearing the text and the loaded flag makes the splash's loader load again.
  Module1::Text = DisplayText();
  Module1::CorpusLoaded = false;
  Form4& splash = Forms::form4();
  splash.show();
  splash.Timer1->start();
  main_ = &waitForMainWindow();
  events_.setMainWindow(main_);
  watchdog_.arm();
}

void SoakRun::endLife(bool last) {
  input_.releaseAll();
  check_.capture(*main_);
  closing_ = true;
  // The close runs as a timed step, like a user event.
  times_.enterStep();
  main_->close();
  times_.leaveStep();
  closing_ = false;
  watchdog_.disarm();
  // The process would end here: its windows go with it.
  delete main_.data();
  check_.checkFiles();
  notes_.check("after closing the main window");
  // After every other close, and the last, the user's next start is a
  // process of its own.
  if (last || lives_ % 2 == 0) {
    // Closing lives 2, 4 and 6, and the last one, runs a next start in a new process; closing life
    // 1 starts life 2 in this process. Each such process gets the run's seed XORed with the life
    // number.
    NextStart::run(check_, journal_.seed() ^ static_cast<std::uint64_t>(lives_));
    ++newProcesses_;
  }
  if (last) return;
  startLife();
  check_.checkReloaded(*main_);
}

void SoakRun::printSummary() const {
  std::printf("soak: %d events, seed %llu, %d lives (%d next starts in a new process), %.1f s; no crash, no hang, "
              "files read back whole\n",
              journal_.eventNumber(), static_cast<unsigned long long>(journal_.seed()), lives_, newProcesses_,
              clock_.elapsed() / 1000.0);
  std::printf("soak: most processor time at once: %lld ms for a step, %lld ms for a long command (search, page shown)\n",
              static_cast<long long>(times_.longestQuick()), static_cast<long long>(times_.longestLong()));
  std::printf("soak: events by kind: %s\n", qPrintable(events_.tally()));
  std::printf("soak: %d programs started and %d files opened, all recorded\n", launcher_.programsStarted,
              launcher_.documentsOpened);
  std::printf("soak: %d message boxes, %d of them shown for real and answered with events\n", dialogs_.boxesShown(),
              dialogs_.realBoxesShown());
  for (auto it = dialogs_.shown().begin(); it != dialogs_.shown().end(); ++it)
    std::printf("soak: box %5d x \"%s\"\n", it.value(), qPrintable(it.key()));
  QtMessages::print();
  std::fflush(stdout);
}
