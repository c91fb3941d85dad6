// A double press on the page at 1920 x 1080: the word scan measures the
// row's characters one by one, so the longest display line is the worst case.
#include <benchmark/benchmark.h>

#include "app/Form1.h"
#include "app/Module1.h"
#include "bench/BenchWindow.h"
#include "corpus/CorpusLines.h"
#include "selection/PageSelection.h"

namespace {

int longestVerseLine() {
  int longest = 1;
  for (int i = 1; i <= Module1::DisplayLineCount(); ++i) {
    const QString& line = Module1::DisplayLines()[i];
    if (CorpusLines::isVerseStart(line) && line.size() > Module1::DisplayLines()[longest].size()) longest = i;
  }
  return longest;
}

// Press, release, double-click and release on the last word of the line, at
// the top of the page, as the window delivers a double press.
void DoublePressOnLongestLine(benchmark::State& state) {
  Form1& form = loadedWindow();
  const int line = longestVerseLine();
  const QString& text = Module1::DisplayLines()[line];
  form.pLineNo = line;
  form.pGetDataFromFilePerPage();
  PictureBox& page = *form.PictureMessages;
  page.setFontSize(form.PageFontSize);
  const QPointF lastWord(100 + page.TextWidth(text) - 60, form.LineHeight / 2.0);
  for (auto _ : state) {
    form.Selection->PictureMessages_MouseDown(lastWord);
    form.Selection->PictureMessages_MouseUp(lastWord);
    form.Selection->PictureMessages_DblClick();
    form.Selection->PictureMessages_MouseUp(lastWord);
  }
  if (form.Selection->PickedWord.isEmpty()) state.SkipWithError("no word was picked");
  state.counters["Characters"] = static_cast<double>(text.size());
}
BENCHMARK(DoublePressOnLongestLine)->Unit(benchmark::kMicrosecond);

}  // namespace
