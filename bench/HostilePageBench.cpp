// A page the viewer may be handed that is none of the program's own (a log
// in "SearchLogs" can be any file): from the command to show it to its first
// screen painted, the longest the window then takes to answer an event while
// the rest fills in, and the time until the whole page is in the view; the
// first two in processor time too, which a busy machine does not stretch. The
// pages: 25,000 bold elements never closed (200 KB), 100,000 closed ones
// (800 KB), one paragraph of 200 KB that never ends, and 100,000 italic
// elements (800 KB), which only the text browser's own reader reads.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <time.h>

#include <algorithm>
#include <chrono>

#include "bench/PaintWatch.h"
#include "export/WebView.h"
#include "platform/TextFiles.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double processorMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

QByteArray hostilePage(int kind) {
  switch (kind) {
    case 0: return QByteArray("<b>x").repeated(25'000);
    case 1: return QByteArray("<b>x</b>").repeated(100'000);
    case 2: return "<p>" + QByteArray("mot ").repeated(50'000);
    default: break;
  }
  return QByteArray("<i>x</i>").repeated(100'000);
}

const char* nameOf(int kind) {
  switch (kind) {
    case 0: return "25,000 open <b>";
    case 1: return "100,000 closed <b>";
    case 2: return "one 200 KB paragraph";
    default: break;
  }
  return "100,000 closed <i>";
}

void HostilePageShown(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("page.html"));
  if (!TextFiles::writeBytes(path, hostilePage(static_cast<int>(state.range(0)))).ok()) {
    state.SkipWithError("page not written");
    return;
  }
  WebView view;
  view.resize(1200, 900);
  view.show();
  QTextBrowser& browser = *view.findChild<QTextBrowser*>();
  PaintWatch watch;
  browser.viewport()->installEventFilter(&watch);
  double longestPause = 0;
  double longestPauseProcessor = 0;
  double firstScreenProcessor = 0;
  double filled = 0;
  for (auto _ : state) {
    view.Navigate(QStringLiteral("about:blank"));
    QCoreApplication::processEvents();
    watch.painted = false;
    const Clock::time_point asked = Clock::now();
    const double askedProcessor = processorMs();
    view.Navigate(path);
    while (!watch.painted) QCoreApplication::processEvents();
    state.SetIterationTime(millisecondsBetween(asked, Clock::now()) / 1000);
    firstScreenProcessor = std::max(firstScreenProcessor, processorMs() - askedProcessor);
    // Until the page stops growing for a quarter of a second.
    int characters = -1;
    Clock::time_point grew = Clock::now();
    while (millisecondsBetween(grew, Clock::now()) < 250) {
      const Clock::time_point start = Clock::now();
      const double startProcessor = processorMs();
      QCoreApplication::processEvents();
      longestPause = std::max(longestPause, millisecondsBetween(start, Clock::now()));
      longestPauseProcessor = std::max(longestPauseProcessor, processorMs() - startProcessor);
      if (browser.document()->characterCount() != characters) {
        characters = browser.document()->characterCount();
        grew = Clock::now();
      }
    }
    filled = std::max(filled, millisecondsBetween(asked, grew));
  }
  state.counters["longest pause ms"] = longestPause;
  state.counters["longest pause cpu ms"] = longestPauseProcessor;
  state.counters["first screen cpu ms"] = firstScreenProcessor;
  state.counters["filled ms"] = filled;
  state.SetLabel(nameOf(static_cast<int>(state.range(0))));
}
BENCHMARK(HostilePageShown)->DenseRange(0, 3)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
