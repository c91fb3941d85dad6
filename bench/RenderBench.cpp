// One page render, and one automatic-scroll tick, on a 1920 x 1080 window.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/Form1.h"
#include "app/Module1.h"
#include "platform/EmbeddedResources.h"
#include "platform/LineReader.h"
#include "platform/Twips.h"

namespace {

Form1& loadedWindow() {
  static QTemporaryDir folder;
  static Form1* window = [] {
    Module1::AppFolder = folder.path();
    LineReader reader(EmbeddedResources::customData(EmbeddedResources::kCorpusText));
    loadDisplayText(reader, 150, Module1::Text);
    auto* form = new Form1();
    form->Form_Load();
    Twips::resize(form, Twips::fromPixels(1920), Twips::fromPixels(1080));
    form->show();
    form->Form_Activate();
    form->TimerResize_Timer();
    return form;
  }();
  return *window;
}

void RenderPage(benchmark::State& state) {
  Form1& form = loadedWindow();
  int line = 1;
  for (auto _ : state) {
    form.pLineNo = line;
    form.pGetDataFromFilePerPage();
    line = line % 9000 + 37;
  }
  state.counters["LinesPerPage"] = form.LinesPerPage;
}
BENCHMARK(RenderPage)->Unit(benchmark::kMicrosecond);

void AutoScrollTick(benchmark::State& state) {
  Form1& form = loadedWindow();
  form.pLineNo = 1;
  form.AutoScrollStep = 1;
  for (auto _ : state) {
    form.Timer3_Timer();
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
