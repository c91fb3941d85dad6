/*
 * Fakes the speech engine that ReadAloud's factory makes while the factory is installed. open()
 * draws whether a French voice is found, missing or failing. say() answers spoken or failed after
 * a random delay. Both answers come through timers on the event loop, and stop() or a newer say()
 * silences a pending answer for an older text.
 */
#include "soak/RandomVoice.h"

#include <QPointer>

#include "soak/EventJournal.h"
#include "speech/ReadAloud.h"

RandomVoice::RandomVoice(QObject* parent, SoakRandom& random, EventJournal& journal)
    : SpeechEngine(parent), random_(random), journal_(journal) {}

void RandomVoice::installFor(SoakRandom& random, EventJournal& journal) {
  // The factory keeps references, so random and journal must outlive it until uninstall().
  ReadAloud::setEngineFactory([&random, &journal](QObject* parent) { return new RandomVoice(parent, random, journal); });
}

void RandomVoice::uninstall() { ReadAloud::setEngineFactory({}); }

// The answer comes from the event loop, as the service's does, unless the
// engine has gone by then.
void RandomVoice::answerLater(int waitMs, std::function<void()> answer) {
  QTimer::singleShot(waitMs, this, std::move(answer));
}

void RandomVoice::open() {
  // The weights 8, 1, 1 give a voice found 8 times in 10, no voice once and a failure once.
  const int outcome = random_.weighted({8, 1, 1});
  journal_.note(outcome == 0 ? QStringLiteral("a French voice") : outcome == 1 ? QStringLiteral("no French voice")
                                                                                : QStringLiteral("the voice fails"));
  answerLater(random_.between(0, 200), [this, outcome] {
    if (outcome == 2)
      emit failed();
    else
      emit opened(outcome == 0);
  });
}

void RandomVoice::say(int id, const QString&) {
  reading_ = id;
  const bool fails = random_.chance(0.02);
  answerLater(random_.between(10, 400), [this, id, fails] {
    // A text stopped before its end gets no answer.
    if (reading_ != id) return;
    if (fails)
      emit failed();
    else
      emit spoken(id);
  });
}

void RandomVoice::stop() { reading_ = -1; }
