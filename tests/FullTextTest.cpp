/*
 * Loads the full embedded text at several wrap widths and checks the display line counts, the
 * longest line, the book and chapter indexes, and the first and last lines. The test is skipped
 * when the build does not embed the full text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "corpus/CorpusLoader.h"
#include "platform/EmbeddedResources.h"
#include "platform/LineReader.h"

namespace {

// The full text counts as embedded only if its last book's last chapter heading is present.
bool fullTextEmbedded() {
  return EmbeddedResources::customData(EmbeddedResources::kCorpusText).contains("~Apocalypse de St Jean - Chapitre 22");
}

}  // namespace

TEST(FullText, DisplayLineCountsForSeveralWrapWidths) {
  if (!fullTextEmbedded()) GTEST_SKIP() << "the full text was not embedded in this build";
  struct Case {
    int width;
    LoadOutcome outcome;
    int lines;
    int longest;
  };
  // 19 is the narrowest width that still loads, and its longest line is not checked because
  // longest is 0; at 18 the line count exceeds capacity. Lines may be longer than the width: at
  // width 20 the longest line is 60 characters.
  const std::vector<Case> cases = {{20, LoadOutcome::Loaded, 46807, 60},
                                   {79, LoadOutcome::Loaded, 16513, 99},
                                   {150, LoadOutcome::Loaded, 10591, 166},
                                   {19, LoadOutcome::Loaded, 48668, 0},
                                   {18, LoadOutcome::CapacityExceeded, 0, 0}};
  for (const Case& c : cases) {
    auto text = std::make_unique<DisplayText>();
    LineReader reader(EmbeddedResources::customData(EmbeddedResources::kCorpusText));
    ASSERT_EQ(loadDisplayText(reader, c.width, *text), c.outcome) << c.width;
    if (c.outcome != LoadOutcome::Loaded) continue;
    EXPECT_EQ(text->DisplayLineCount, c.lines) << c.width;
    // Lines are indexed from 1, and the entry at index DisplayLineCount is the last line.
    EXPECT_EQ(text->DisplayLines[1], "~Evangile de St Mathieu - Chapitre 1");
    EXPECT_EQ(text->SourceLines[1], text->DisplayLines[1]);
    EXPECT_TRUE(text->DisplayLines[2].isEmpty() && text->SourceLines[2].isEmpty());
    EXPECT_EQ(text->DisplayLines[text->DisplayLineCount], ".....");
    EXPECT_EQ(text->Books.size(), 27);
    EXPECT_EQ(text->FirstBookChapters.size(), 28);
    qsizetype longest = 0;
    // The scan covers indexes 1 to DisplayLineCount, the same range the checks above use.
    for (int i = 1; i <= text->DisplayLineCount; ++i) longest = std::max(longest, text->DisplayLines[i].size());
    if (c.longest) {
      EXPECT_EQ(longest, c.longest) << c.width;
    }
  }
}
