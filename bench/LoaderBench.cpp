// The loader's own work against just reading the text and splitting it into
// lines, side by side.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "corpus/CorpusLoader.h"
#include "platform/EmbeddedResources.h"
#include "platform/LineReader.h"

namespace {

void ReadAndSplitLines(benchmark::State& state) {
  for (auto _ : state) {
    LineReader reader(EmbeddedResources::customData(EmbeddedResources::kCorpusText));
    int lines = 0;
    while (!reader.atEnd()) {
      benchmark::DoNotOptimize(reader.readLine());
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(ReadAndSplitLines)->Unit(benchmark::kMillisecond);

// Unpack to a temporary file, read it back, wrap and index, as at start-up.
void LoadAndWrap(benchmark::State& state) {
  QTemporaryDir dir;
  const QString tempFile = dir.filePath(QStringLiteral("~HolyBible"));
  for (auto _ : state) {
    {
      QFile out(tempFile);
      out.open(QIODevice::WriteOnly);
      out.write(EmbeddedResources::customData(EmbeddedResources::kCorpusText));
    }
    QFile in(tempFile);
    in.open(QIODevice::ReadOnly);
    LineReader reader(in.readAll());
    auto text = std::make_unique<DisplayText>();
    benchmark::DoNotOptimize(loadDisplayText(reader, static_cast<int>(state.range(0)), *text));
    QFile::remove(tempFile);
  }
}
BENCHMARK(LoadAndWrap)->Arg(150)->Arg(79)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
