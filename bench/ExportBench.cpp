// Writing the whole-text HTML page (about 1.7 MB): the page built in memory,
// and the whole file work of a view (corpus copy written and read back, page
// built and written, copy deleted).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/Module1.h"
#include "export/CorpusCopy.h"
#include "export/HtmlPage.h"
#include "platform/EmbeddedResources.h"
#include "platform/TextFiles.h"

namespace {

const QString kHeading = QStringLiteral("Evangile de St Mathieu - Chapitre 1");

void BuildWholeTextPage(benchmark::State& state) {
  const QByteArray corpus = EmbeddedResources::customData(EmbeddedResources::kCorpusText);
  qint64 bytes = 0;
  for (auto _ : state) {
    const QByteArray page = HtmlPage::build(corpus, ExportScope::WholeText, kHeading);
    bytes = page.size();
    benchmark::DoNotOptimize(page.constData());
  }
  state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BuildWholeTextPage)->Unit(benchmark::kMillisecond);

// The page built and written to its file, as one atomic, synced write.
void WriteWholeTextPage(benchmark::State& state) {
  QTemporaryDir folder;
  const QByteArray corpus = EmbeddedResources::customData(EmbeddedResources::kCorpusText);
  const QString viewFile = folder.filePath(QStringLiteral("View1.html"));
  for (auto _ : state) {
    if (!TextFiles::writeOwnBytes(viewFile, HtmlPage::build(corpus, ExportScope::WholeText, kHeading),
                                 TextFiles::Durability::Scratch)
             .ok())
      state.SkipWithError("view file not written");
  }
}
BENCHMARK(WriteWholeTextPage)->Unit(benchmark::kMillisecond);

void WriteWholeTextViewFile(benchmark::State& state) {
  QTemporaryDir folder;
  const QString previous = Module1::AppFolder;
  Module1::AppFolder = folder.path();
  const QString viewFile = Module1::appFile(QStringLiteral("View1.html"));
  for (auto _ : state) {
    if (!WriteCorpusCopy().ok()) state.SkipWithError("corpus copy not written");
    const TextFiles::ReadResult corpus = TextFiles::readBytes(CorpusCopyPath());
    const QByteArray page = HtmlPage::build(corpus.bytes, ExportScope::WholeText, kHeading);
    if (!TextFiles::writeOwnBytes(viewFile, page, TextFiles::Durability::Scratch).ok()) state.SkipWithError("view file not written");
    DeleteCorpusCopy();
  }
  Module1::AppFolder = previous;
}
BENCHMARK(WriteWholeTextViewFile)->Unit(benchmark::kMillisecond);

}  // namespace
