// One page render, and one automatic-scroll tick, on a 1920 x 1080 window;
// a render counts until the page is painted in the window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/Form1.h"
#include "app/Module1.h"
#include "bench/BenchWindow.h"
#include "bench/PaintWatch.h"
#include "chrome/ScrollBar.h"
#include "platform/PictureBox.h"

namespace {

// The window as the benchmarks find it, its page painted on request; a
// benchmark stops if the page would not paint.
Form1* paintingWindow(benchmark::State& state) {
  Form1& form = loadedWindow();
  QCoreApplication::processEvents();  // the window system shows the window
  PaintWatch watch;
  form.PictureMessages->installEventFilter(&watch);
  form.PictureMessages->repaint();
  form.PictureMessages->removeEventFilter(&watch);
  if (watch.painted) return &form;
  state.SkipWithError("the page does not paint");
  return nullptr;
}

// A page not shown before, as after a jump or a page down.
void RenderNewPage(benchmark::State& state) {
  Form1* shown = paintingWindow(state);
  if (!shown) return;
  Form1& form = *shown;
  int line = 1;
  for (auto _ : state) {
    form.pLineNo = line;
    form.pGetDataFromFilePerPage();
    form.PictureMessages->repaint();
    line += form.LinesPerPage + 1;
    if (line > Module1::DisplayLineCount() - 2 * form.LinesPerPage) line = 1;
  }
  state.counters["LinesPerPage"] = form.LinesPerPage;
}
BENCHMARK(RenderNewPage)->Unit(benchmark::kMicrosecond);

// The page one line further on: one step of a held arrow or of automatic
// scrolling.
void RenderNextLine(benchmark::State& state) {
  Form1* shown = paintingWindow(state);
  if (!shown) return;
  Form1& form = *shown;
  form.pLineNo = 1;
  for (auto _ : state) {
    form.pLineNo += 1;
    form.pGetDataFromFilePerPage();
    form.PictureMessages->repaint();
    if (form.pLineNo > 9000) form.pLineNo = 1;
  }
}
BENCHMARK(RenderNextLine)->Unit(benchmark::kMicrosecond);

void AutoScrollTick(benchmark::State& state) {
  Form1* shown = paintingWindow(state);
  if (!shown) return;
  Form1& form = *shown;
  form.pLineNo = 1;
  form.Scrolling->AutoScrollStep = 1;
  for (auto _ : state) {
    form.Scrolling->Timer3_Timer();
    form.PictureMessages->repaint();
    if (form.pLineNo > 9000) form.pLineNo = 1;
  }
}
BENCHMARK(AutoScrollTick)->Unit(benchmark::kMicrosecond);

void LastPageRender(benchmark::State& state) {
  Form1* shown = paintingWindow(state);
  if (!shown) return;
  Form1& form = *shown;
  for (auto _ : state) {
    form.pLineNo = Module1::DisplayLineCount();
    form.pGetDataFromFilePerPage();
    form.PictureMessages->repaint();
  }
}
BENCHMARK(LastPageRender)->Unit(benchmark::kMicrosecond);

}  // namespace
