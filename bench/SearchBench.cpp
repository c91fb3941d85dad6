// Search speed: the match loop over the whole text, a whole Search with its
// page written, and a Locate step, beside a plain find on each lower-cased
// line.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>

#include "app/Form1.h"
#include "app/Module1.h"
#include "corpus/CorpusLines.h"
#include "platform/Dialogs.h"
#include "platform/EmbeddedResources.h"
#include "platform/LineReader.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "search/LoweredText.h"
#include "search/SearchPanel.h"
#include "search/SearchPattern.h"
#include "search/TextSearch.h"

namespace {

const QStringList kWords = {"amour", "charité", "Jésus", "Dieu", "e", "la parole", "zzq"};

const DisplayText& text() {
  static const auto loaded = [] {
    auto made = std::make_unique<DisplayText>();
    LineReader reader(EmbeddedResources::customData(EmbeddedResources::kCorpusText));
    loadDisplayText(reader, 150, *made);
    return made;
  }();
  return *loaded;
}

const LoweredText& lowered() {
  static const LoweredText made(text());
  return made;
}

void setWord(benchmark::State& state) { state.SetLabel(kWords[state.range(0)].toStdString()); }

// The lower-cased copy of the whole text, which the first search makes.
void LowerCasedCopy(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoweredText(text()).endLine());
}
BENCHMARK(LowerCasedCopy)->Unit(benchmark::kMillisecond);

// Every matching verse of the whole text, as the full Search finds them.
void MatchLoop(benchmark::State& state) {
  const SearchPattern pattern(kWords[state.range(0)]);
  const LoweredText& copy = lowered();
  int verses = 0;
  for (auto _ : state) {
    verses = 0;
    for (auto match = copy.nextMatch(pattern, 1); match; match = copy.nextMatch(pattern, match->line + 1)) ++verses;
    benchmark::DoNotOptimize(verses);
  }
  state.counters["verses"] = verses;
  setWord(state);
}
BENCHMARK(MatchLoop)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// The same with a find on each line of a lower-cased copy kept as text.
void LineByLineFind(benchmark::State& state) {
  static const std::vector<QString> lines = [] {
    std::vector<QString> made;
    for (int i = 1; i <= text().DisplayLineCount; ++i) {
      const QString& source = text().SourceLines[i];
      made.push_back(source.isEmpty() || CorpusLines::isHeading(source) ? QString() : source.toLower());
    }
    return made;
  }();
  const QString word = kWords[state.range(0)].toLower();
  for (auto _ : state) {
    int verses = 0;
    for (const QString& line : lines) verses += line.indexOf(word) >= 0;
    benchmark::DoNotOptimize(verses);
  }
  setWord(state);
}
BENCHMARK(LineByLineFind)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// The full pass with its results page built in memory.
void WholeSearch(benchmark::State& state) {
  const QString word = kWords[state.range(0)];
  qsizetype bytes = 0;
  for (auto _ : state) {
    const auto outcome = TextSearch::search(lowered(), word, std::nullopt);
    bytes = outcome.page.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["page KB"] = static_cast<double>(bytes) / 1024;
  setWord(state);
}
BENCHMARK(WholeSearch)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// The same with the page written as the program writes it: atomically,
// through the file layer, which waits for the disk. A reader's searches are
// seconds apart, so each one starts with the disk idle (argument 1); back to
// back (argument 0), each write also waits for the one before.
void WholeSearchWritten(benchmark::State& state) {
  QTemporaryDir folder;
  const QString page = folder.filePath(QStringLiteral("SearchLog.html"));
  const QString word = kWords[state.range(0)];
  const bool apart = state.range(1) != 0;
  for (auto _ : state) {
    const auto outcome = TextSearch::search(lowered(), word, std::nullopt);
    if (!TextFiles::writeOwnBytes(page, outcome.page, TextFiles::Durability::Scratch).ok()) state.SkipWithError("the page was not written");
    if (!apart) continue;
    state.PauseTiming();
    QThread::msleep(100);
    state.ResumeTiming();
  }
  setWord(state);
}
BENCHMARK(WholeSearchWritten)
    ->ArgsProduct({{0, 2, 6}, {0, 1}})
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// One step to the next verse holding "amour", without the page render.
void LocateStep(benchmark::State& state) {
  const SearchPattern pattern(QStringLiteral("amour"));
  TextSearch::LocateState locate;
  for (auto _ : state) {
    const auto found = TextSearch::locateNext(lowered(), pattern, {}, false, locate);
    locate.FindFromLine = found ? *found + 1 : 1;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(LocateStep)->Unit(benchmark::kMicrosecond);

// Answers the end-of-text question so that Locate goes round the text.
class AlwaysYes : public Dialogs {
 public:
  MsgAnswer messageBox(const QString&, MsgButtons, const QString&, MsgIcon) override { return MsgAnswer::Yes; }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// The search button in Locate mode on a 1920 x 1080 window: the step and
// the page drawn with the found verse on top.
void LocateButton(benchmark::State& state) {
  static QTemporaryDir folder;
  Module1::AppFolder = folder.path();
  if (Module1::Text.DisplayLineCount == 0) {
    LineReader reader(EmbeddedResources::customData(EmbeddedResources::kCorpusText));
    loadDisplayText(reader, 150, Module1::Text);
  }
  AlwaysYes yes;
  Dialogs* previous = Dialogs::install(&yes);
  Form1 form;
  form.Form_Load();
  Twips::resize(&form, Twips::fromPixels(1920), Twips::fromPixels(1080));
  form.show();
  form.Form_Activate();
  form.TimerResize_Timer();
  form.Search->OptionLocate->setChecked(true);
  form.Search->Text1->setText(QStringLiteral("amour"));
  for (auto _ : state) form.Search->CommandSearch_Click();
  Dialogs::install(previous);
}
BENCHMARK(LocateButton)->Unit(benchmark::kMicrosecond);

}  // namespace
