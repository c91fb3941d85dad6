#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <cstdint>

#include "soak/EventDriver.h"
#include "soak/EventJournal.h"
#include "soak/LifeCheck.h"
#include "soak/NotesLedger.h"
#include "soak/RandomDialogs.h"
#include "soak/RecordingLauncher.h"
#include "soak/StepTimes.h"
#include "soak/UserEvents.h"
#include "soak/UserInput.h"
#include "soak/Watchdog.h"

class Form1;

// One soak: the program started the way it starts, in a program folder of
// its own, then the user's events until the count is reached. Now and then
// the user closes the main window: the files it leaves are read back and
// the program starts again on them, every other time first in a process of
// its own; so does it after the last close. At the end it closes once more and its
// files are checked; any finding ends the soak at once.
class SoakRun {
 public:
  SoakRun(std::uint64_t seed, int events, int limitMs, int longLimitMs);
  ~SoakRun();

  void traceTo(const QString& path) { journal_.traceTo(path); }
  // 0 when every event ran and every check held.
  int run();

 private:
  void startLife();
  // Closes the main window the user's way and checks what it left; a new
  // life starts on those files unless this was the last.
  void endLife(bool last);
  void printSummary() const;

  QTemporaryDir folder_;
  EventJournal journal_;
  StepTimes times_;
  RandomDialogs dialogs_;
  RecordingLauncher launcher_;
  SoakRandom voiceRandom_;
  NotesLedger notes_;
  UserInput input_;
  UserEvents events_;
  Watchdog watchdog_;
  EventDriver driver_;
  LifeCheck check_;
  QPointer<Form1> main_;
  bool closing_ = false;
  int lives_ = 0;
  int newProcesses_ = 0;
  QElapsedTimer clock_;
};
