/*
 * Checks that CorpusTitle cuts a caption, subtitle and motto from the embedded title string,
 * giving an English motto for another title. Also checks that Shade scales a level, rounds halves
 * to even and caps the result.
 */
#include <gtest/gtest.h>

#include "corpus/CorpusTitle.h"
#include "platform/EmbeddedResources.h"
#include "platform/Shade.h"

TEST(CorpusTitle, CaptionsCutFromTheTitleString) {
  const QString title = EmbeddedResources::string101();
  EXPECT_EQ(CorpusTitle::shortTitle(title), "La Sainte Bible");
  EXPECT_EQ(CorpusTitle::subtitle(title), "Lumivar");
  EXPECT_EQ(CorpusTitle::motto(title), QStringLiteral(" Je Suis le Chemin la Vérité et la Vie "));
  EXPECT_EQ(CorpusTitle::motto("The Book - X"), " I AM the Way the Truth and the Life ");
}

TEST(Shade, RoundsHalvesToEvenAndCaps) {
  struct Case {
    double v, k;
    unsigned bgr;
  };
  const std::vector<Case> cases = {{60, 0.65, 0x27273C}, {100, 0.65, 0x414164}, {100, 0.75, 0x4B4B64},
                                   {215, 0.83, 0xB2B2D7}, {300, 0.9, 0xFFFFFF}, {2.5, 1, 0x020202}};
  for (const Case& c : cases) EXPECT_EQ(Shade(c.v, c.k), colorFromBgr(c.bgr)) << c.v << " " << c.k;
}
