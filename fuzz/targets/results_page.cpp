// A results page of several chapters, each with any number of verses and
// an occurrence anywhere in each (inside the verse number too), read back
// by the viewer's page reader: the search text as typed, one link per
// chapter leading to its heading and the search text, every verse's text
// whole with its number in bold and its occurrence in red bold, and the
// count. The text's lines hold what the text file can (no markup).
#include <QStringList>
#include <limits>
#include <vector>

#include "corpus/CorpusLines.h"
#include "export/PageMarkup.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/Windows1252.h"
#include "search/LogLink.h"
#include "search/ResultsPage.h"

namespace {

const QColor kRed(0xFF, 0x00, 0x00);

bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

// As a browser shows text: each run of blanks one blank, none at the ends.
QString collapsed(const QString& text) {
  QString shown;
  bool blank = false;
  for (const QChar c : text) {
    if (isSpace(c)) {
      blank = !shown.isEmpty();
    } else {
      if (blank) shown += u' ';
      shown += c;
      blank = false;
    }
  }
  return shown;
}

// A line of the text: no line break, no markup.
QString textLine(FuzzInput& input) {
  QString line = input.text(FuzzInput::Encoding::Windows1252);
  for (QChar& c : line)
    if (c == u'<' || c == u'&' || c == u'\r' || c == u'\n' || c == QChar(0)) c = u'?';
  return line;
}

struct Verse {
  QString line;
  qsizetype position;
  qsizetype length;
};

struct Chapter {
  QString heading;
  std::vector<Verse> verses;
};

QString textOf(const PageBlock& block, bool (*wanted)(const PageRun&)) {
  QString text;
  for (const PageRun& run : block.runs)
    if (wanted(run)) text += run.text;
  return text;
}

void checkVerse(const PageBlock& block, const Verse& verse) {
  const qsizetype numberEnd = std::min(verse.position, CorpusLines::kVerseNumberLength);
  FUZZ_CHECK(collapsed(textOf(block, [](const PageRun&) { return true; })) == collapsed(verse.line));
  FUZZ_CHECK(collapsed(textOf(block, [](const PageRun& run) { return run.bold && run.color == kRed; })) ==
             collapsed(verse.line.mid(verse.position, verse.length)));
  FUZZ_CHECK(collapsed(textOf(block, [](const PageRun& run) { return run.bold && run.color != kRed; })) ==
             collapsed(verse.line.left(numberEnd)));
  for (const PageRun& run : block.runs) FUZZ_CHECK(!run.link);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  QString searchText = input.text(FuzzInput::Encoding::Windows1252);
  for (QChar& c : searchText)
    if (c < u' ') c = u'?';
  std::vector<Chapter> chapters(1 + input.byte() % 4);
  int verseCount = 0;
  for (Chapter& chapter : chapters) {
    chapter.heading = QStringLiteral("Livre ") + textLine(input).remove(u'!');
    chapter.verses.resize(input.byte() % 5);
    for (Verse& verse : chapter.verses) {
      verse.line = textLine(input);
      verse.position = input.byte() % (verse.line.size() + 1);
      verse.length = input.byte() % (verse.line.size() - verse.position + 1);
      ++verseCount;
    }
  }

  ResultsPage page(searchText);
  for (const Chapter& chapter : chapters) {
    page.chapter(chapter.heading);
    for (const Verse& verse : chapter.verses) page.verse(verse.line, verse.position, verse.length);
  }
  PageMarkup markup(Windows1252::decode(page.close(verseCount)));
  std::vector<PageBlock> blocks;
  FUZZ_CHECK(markup.readBlocks(std::numeric_limits<size_t>::max(), blocks));
  while (!markup.atEnd()) FUZZ_CHECK(markup.readBlocks(std::numeric_limits<size_t>::max(), blocks));

  size_t at = 0;
  auto next = [&]() -> const PageBlock& {
    FUZZ_CHECK(at < blocks.size());
    return blocks[at++];
  };
  FUZZ_CHECK(collapsed(textOf(next(), [](const PageRun&) { return true; })) ==
             collapsed(QStringLiteral("Search Text: ") + searchText));
  for (const Chapter& chapter : chapters) {
    const PageBlock& link = next();
    FUZZ_CHECK(!link.runs.empty());
    for (const PageRun& run : link.runs) {
      FUZZ_CHECK(run.link && run.href.startsWith(u'#'));
      const std::optional<LogLink::Target> target = LogLink::parse(run.href.mid(1));
      FUZZ_CHECK(target && target->heading == chapter.heading && target->searchText == searchText);
    }
    FUZZ_CHECK(collapsed(textOf(link, [](const PageRun&) { return true; })) == collapsed(chapter.heading));
    for (const Verse& verse : chapter.verses)
      if (!collapsed(verse.line).isEmpty()) checkVerse(next(), verse);
  }
  FUZZ_CHECK(next().kind == PageBlock::Kind::Rule);
  FUZZ_CHECK(collapsed(textOf(next(), [](const PageRun&) { return true; })) ==
             QStringLiteral("Search Text Found in %1 Verses").arg(verseCount));
  FUZZ_CHECK(at == blocks.size());
  return 0;
}
