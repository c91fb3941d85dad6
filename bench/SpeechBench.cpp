// Reading aloud: from the key to the speech engine, and the speech engine's
// own answer to a text and to a stop.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextToSpeech>

#include "app/Form1.h"
#include "bench/BenchWindow.h"
#include "speech/ReadAloud.h"
#include "speech/SpeechEngine.h"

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

// Waits for the engine to reach a state; false after five seconds.
bool waitFor(QTextToSpeech& speech, QTextToSpeech::State wanted) {
  QElapsedTimer timer;
  timer.start();
  while (speech.state() != wanted && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return speech.state() == wanted;
}

// Qt's engine with a French voice (speech-dispatcher here): from say() to
// its reading (Arg 0), and from stop() to its end (Arg 1). Skipped where no
// speech service with a French voice and a sound output is at hand.
void SpeechEngineAnswer(benchmark::State& state) {
  QTextToSpeech speech;
  speech.setLocale(QLocale(QLocale::French, QLocale::France));
  if (speech.state() == QTextToSpeech::Error || speech.locale().language() != QLocale::French) {
    state.SkipWithError("no speech engine with a French voice");
    return;
  }
  const bool stopping = state.range(0) == 1;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    speech.say(QStringLiteral("Généalogie de Jésus-Christ, fils de David, fils d'Abraham."));
    if (!waitFor(speech, QTextToSpeech::Speaking)) {
      state.SkipWithError("the engine did not start reading: no sound output?");
      return;
    }
    const double started = timer.nsecsElapsed() / 1e9;
    timer.restart();
    speech.stop();
    waitFor(speech, QTextToSpeech::Ready);
    state.SetIterationTime(stopping ? timer.nsecsElapsed() / 1e9 : started);
  }
}
BENCHMARK(SpeechEngineAnswer)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
