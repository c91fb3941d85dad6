#pragma once
#include <QStringList>

#include "platform/ProgramLauncher.h"
#include "soak/SoakRandom.h"

class EventJournal;

// Stands in for the desktop: programs the windows would start and files they
// would hand to their default program are recorded, never started or
// opened. Each must be a file of the program folder that exists when it is
// handed over; anything else is a finding. The desktop's answer (opened, or
// no program for it) is drawn at random.
class RecordingLauncher : public ProgramLauncher::Launcher {
 public:
  RecordingLauncher(std::uint64_t seed, EventJournal& journal);
  ~RecordingLauncher() override;

  bool startProgram(const QString& absolutePath) override;
  bool openDocument(const QString& path) override;

  int programsStarted = 0;
  int documentsOpened = 0;

 private:
  bool handOver(const QString& what, const QString& path);

  SoakRandom random_;
  EventJournal& journal_;
  ProgramLauncher::Launcher* previous_;
};
