#pragma once
#include <QTimer>
#include <cstdint>
#include <functional>

#include "soak/SoakRandom.h"
#include "speech/SpeechEngine.h"

class EventJournal;

// Stands in for the system's speech service, which the soak must not start:
// it finds a French voice or not, or fails, and reads each text in a
// moment, all at random from a sequence of its own. Installed as the engine
// every reading aloud makes.
class RandomVoice : public SpeechEngine {
 public:
  RandomVoice(QObject* parent, SoakRandom& random, EventJournal& journal);

  // Makes every reading aloud use a RandomVoice drawing from `random`, until
  // uninstall().
  static void installFor(SoakRandom& random, EventJournal& journal);
  static void uninstall();

  void open() override;
  void say(int id, const QString& text) override;
  void stop() override;

 private:
  void answerLater(int waitMs, std::function<void()> answer);

  SoakRandom& random_;
  EventJournal& journal_;
  int reading_ = -1;
};
