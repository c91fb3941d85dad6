// One page render, and one automatic-scroll tick, on a 1920 x 1080 window.
#include <benchmark/benchmark.h>

#include "app/Form1.h"
#include "app/Module1.h"
#include "bench/BenchWindow.h"
#include "chrome/ScrollBar.h"

namespace {

// A page not shown before, as after a jump or a page down.
void RenderNewPage(benchmark::State& state) {
  Form1& form = loadedWindow();
  int line = 1;
  for (auto _ : state) {
    form.pLineNo = line;
    form.pGetDataFromFilePerPage();
    line += form.LinesPerPage + 1;
    if (line > Module1::DisplayLineCount() - 2 * form.LinesPerPage) line = 1;
  }
  state.counters["LinesPerPage"] = form.LinesPerPage;
}
BENCHMARK(RenderNewPage)->Unit(benchmark::kMicrosecond);

// The page one line further on: one step of a held arrow or of automatic
// scrolling, with the printed-text cache at its budget.
void RenderNextLine(benchmark::State& state) {
  Form1& form = loadedWindow();
  form.pLineNo = 1;
  for (auto _ : state) {
    form.pLineNo += 1;
    form.pGetDataFromFilePerPage();
    if (form.pLineNo > 9000) form.pLineNo = 1;
  }
  state.counters["CacheMiB"] = form.PictureMessages->printedTextBytes() / (1024.0 * 1024.0);
}
BENCHMARK(RenderNextLine)->Unit(benchmark::kMicrosecond);

void AutoScrollTick(benchmark::State& state) {
  Form1& form = loadedWindow();
  form.pLineNo = 1;
  form.Scrolling->AutoScrollStep = 1;
  for (auto _ : state) {
    form.Scrolling->Timer3_Timer();
    if (form.pLineNo > 9000) form.pLineNo = 1;
  }
}
BENCHMARK(AutoScrollTick)->Unit(benchmark::kMicrosecond);

void LastPageRender(benchmark::State& state) {
  Form1& form = loadedWindow();
  for (auto _ : state) {
    form.pLineNo = Module1::DisplayLineCount();
    form.pGetDataFromFilePerPage();
  }
}
BENCHMARK(LastPageRender)->Unit(benchmark::kMicrosecond);

}  // namespace
