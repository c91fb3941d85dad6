// Reading aloud: from the key to the speech engine, and the speech engine's
// own answer to a text and to a stop.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "app/Form1.h"
#include "bench/BenchWindow.h"
#include "speech/ReadAloud.h"
#include "speech/SpeechEngine.h"
#include "speech/SystemVoice.h"

namespace {

// An engine with a French voice that answers at once: what is measured is
// the program's own work between the key and the engine.
class InstantEngine : public SpeechEngine {
 public:
  using SpeechEngine::SpeechEngine;
  void open() override { emit opened(true); }
  void say(int, const QString&) override { ++said; }
  void stop() override { ++stopped; }
  int said = 0;
  int stopped = 0;
};

// Ctrl+R on a chapter's first page until its first verse is handed to the
// engine (Arg 0), and Escape until the engine is told to stop (Arg 1).
void ReadAloudKey(benchmark::State& state) {
  Form1& form = loadedWindow();
  // The window keeps the engine of its first reading across runs.
  static InstantEngine* engine = nullptr;
  ReadAloud::setEngineFactory([](QObject* parent) { return engine = new InstantEngine(parent); });
  form.pLineNo = 1;
  form.pGetDataFromFilePerPage();
  const bool stopping = state.range(0) == 1;
  for (auto _ : state) {
    const double start = keySeconds(form, Qt::Key_R, Qt::ControlModifier);
    const double stop = keySeconds(form, Qt::Key_Escape, Qt::NoModifier);
    state.SetIterationTime(stopping ? stop : start);
  }
  if (!engine || engine->said != engine->stopped || engine->said == 0) state.SkipWithError("the key did not reach the engine");
  ReadAloud::setEngineFactory({});
}
BENCHMARK(ReadAloudKey)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Runs events until done() holds; false after five seconds.
template <typename Done>
bool waitFor(Done done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

// The system's engine (speech-dispatcher here): from open() to its answer,
// a new connection each time (Arg 0), and from say() of a short verse to
// its end (Arg 1). Skipped where no speech service with a French voice and
// a sound output is at hand.
void SpeechEngineAnswer(benchmark::State& state) {
  const bool reading = state.range(0) == 1;
  for (auto _ : state) {
    QObject owner;
    SpeechEngine* engine = SystemVoice::makeEngine(&owner);
    int answers = 0;
    bool french = false;
    QObject::connect(engine, &SpeechEngine::opened, [&](bool frenchVoice) {
      french = frenchVoice;
      ++answers;
    });
    QObject::connect(engine, &SpeechEngine::spoken, [&](int) { ++answers; });
    QElapsedTimer timer;
    timer.start();
    engine->open();
    if (!waitFor([&] { return answers == 1; }) || !french) {
      state.SkipWithError("no speech engine with a French voice");
      return;
    }
    const double opened = timer.nsecsElapsed() / 1e9;
    if (reading) {
      timer.restart();
      engine->say(1, QStringLiteral("Jésus pleura."));
      if (!waitFor([&] { return answers == 2; })) {
        state.SkipWithError("the engine did not read to the end: no sound output?");
        return;
      }
    }
    state.SetIterationTime(reading ? timer.nsecsElapsed() / 1e9 : opened);
  }
}
BENCHMARK(SpeechEngineAnswer)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
