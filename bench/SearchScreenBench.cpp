// A search as the reader sees it, on the 1920 x 1080 window: from the press
// on the search button to the save offer, and from the answer to the results
// page on the screen (the viewer shown, the page read and laid out in its
// view, the view painted offscreen); while the rest of the page fills in,
// the longest the window takes to answer an event; and the heap the whole
// page holds in the viewer, over the viewer showing a blank page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <chrono>

#include "app/Form1.h"
#include "bench/BenchWindow.h"
#include "bench/HeapInUse.h"
#include "bench/PaintWatch.h"
#include "export/Form7.h"
#include "export/WebView.h"
#include "platform/Dialogs.h"
#include "search/SearchPanel.h"

namespace {

using Clock = std::chrono::steady_clock;

const QStringList kWords = {"amour", "Jésus", "e"};

// Notes when the save offer appears and answers it.
class TimedOffer : public Dialogs {
 public:
  explicit TimedOffer(MsgAnswer answer) : answer_(answer) {}
  MsgAnswer messageBox(const QString&, MsgButtons, const QString&, MsgIcon) override {
    offered = Clock::now();
    return answer_;
  }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
  Clock::time_point offered;

 private:
  MsgAnswer answer_;
};

double secondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Everything the press and the viewer's showing left to do, painting included.
void settle() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

void SearchPressToOffer(benchmark::State& state) {
  Form1& form = loadedWindow();
  form.Search->Text1->setText(kWords[state.range(0)]);
  TimedOffer offer(MsgAnswer::Cancel);
  Dialogs* previous = Dialogs::install(&offer);
  for (auto _ : state) {
    const Clock::time_point pressed = Clock::now();
    form.Search->CommandSearch->click();
    state.SetIterationTime(secondsBetween(pressed, offer.offered));
    settle();
  }
  Dialogs::install(previous);
  state.SetLabel(kWords[state.range(0)].toStdString());
}
BENCHMARK(SearchPressToOffer)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);

// While the rest of the page fills in, with a larger font partway (the whole
// page is laid out again, as a new width has it): the longest the window
// takes to answer the next event or the change, in seconds.
double longestPauseWhileFilling(QTextBrowser& browser) {
  double longest = 0;
  const QFont unzoomed = browser.font();
  const Clock::time_point zoom = Clock::now() + std::chrono::milliseconds(100);
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(1500);
  bool zoomed = false;
  while (Clock::now() < end) {
    const Clock::time_point start = Clock::now();
    if (!zoomed && start > zoom) {
      browser.zoomIn(6);
      zoomed = true;
    }
    QCoreApplication::processEvents();
    longest = std::max(longest, secondsBetween(start, Clock::now()));
  }
  browser.setFont(unzoomed);
  return longest;
}

// Lets the rest of the viewer's page fill in: its blocks stop growing.
void waitUntilFilled(const QTextBrowser& browser) {
  int blocks = -1;
  while (blocks != browser.document()->blockCount()) {
    blocks = browser.document()->blockCount();
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(300);
    while (Clock::now() < end) QCoreApplication::processEvents();
  }
}

void OfferToPageShown(benchmark::State& state) {
  Form1& form = loadedWindow();
  form.Search->Text1->setText(kWords[state.range(0)]);
  TimedOffer offer(MsgAnswer::No);
  Dialogs* previous = Dialogs::install(&offer);
  PaintWatch watch;
  double longestPause = 0;
  for (auto _ : state) {
    watch.painted = false;
    form.Search->CommandSearch->click();
    QTextBrowser& browser = *form.Search->ViewerWindow->WebBrowser1->findChild<QTextBrowser*>();
    QWidget* page = browser.viewport();
    page->installEventFilter(&watch);
    while (!watch.painted) QCoreApplication::processEvents();
    state.SetIterationTime(secondsBetween(offer.offered, Clock::now()));
    page->removeEventFilter(&watch);
    longestPause = std::max(longestPause, longestPauseWhileFilling(browser));
    form.Search->ViewerWindow->hide();
    settle();
  }
  Dialogs::install(previous);
  WebView& viewer = *form.Search->ViewerWindow->WebBrowser1;
  waitUntilFilled(*viewer.findChild<QTextBrowser*>());
  const double withPage = heapInUseMiB();
  viewer.Navigate(WebView::kAboutBlank);
  settle();
  state.counters["page heap MiB"] = withPage - heapInUseMiB();
  state.counters["longest pause ms"] = longestPause * 1000;
  state.SetLabel(kWords[state.range(0)].toStdString());
}
BENCHMARK(OfferToPageShown)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
