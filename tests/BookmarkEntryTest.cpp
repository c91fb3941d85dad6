/*
 * Tests the bookmark entry format: a label padded to 100 characters, a "~", then a key padded to
 * 100, both cut from the line when a bookmark is made. It checks how a jump finds the line its key
 * begins, how renaming replaces only the label, and which name the list shows for both generated
 * and hand-written entries.
 */
#include <gtest/gtest.h>

#include "bookmarks/BookmarkEntry.h"

namespace {

// Index 0 is an empty line and the last is the "....." end marker; kCount is that last index, 7.
const std::vector<QString> kSource = {QString(),
                                      QStringLiteral("~Evangile de St Mathieu - Chapitre 1"),
                                      QString(),
                                      QStringLiteral("1. Généalogie de Jésus-Christ."),
                                      QStringLiteral("~Evangile de St Mathieu - Chapitre 10"),
                                      QString(),
                                      QStringLiteral("1. Puis, ayant appelé ses douze disciples."),
                                      QStringLiteral(".....")};
const int kCount = static_cast<int>(kSource.size()) - 1;

}  // namespace

TEST(BookmarkEntryTest, EntriesForLinesAndHeadings) {
  const QString verse = QStringLiteral("1. Généalogie de Jésus-Christ.");
  const QString verseEntry = BookmarkEntry::forLine(verse);
  // Both halves are padded to 100, so 100 + 1 + 100 gives 201.
  EXPECT_EQ(verseEntry.size(), 201);
  EXPECT_EQ(verseEntry, verse.leftJustified(100) + u'~' + verse.leftJustified(100));

  // A 150-character line is cut to 100 on both sides.
  const QString longLine(150, u'a');
  EXPECT_EQ(BookmarkEntry::forLine(longLine), QString(100, u'a') + u'~' + QString(100, u'a'));

  // For a heading the label drops its "~", so the first "~" is the separator at 100, while the key
  // keeps it for the jump.
  const QString headingEntry = BookmarkEntry::forLine(QStringLiteral("~Evangile de St Mathieu - Chapitre 10"));
  EXPECT_EQ(headingEntry.size(), 201);
  EXPECT_EQ(headingEntry.indexOf(u'~'), 100);
  EXPECT_EQ(BookmarkEntry::split(headingEntry).label.trimmed(), "Evangile de St Mathieu - Chapitre 10");
  EXPECT_EQ(BookmarkEntry::jumpText(headingEntry), "~Evangile de St Mathieu - Chapitre 10");
}

TEST(BookmarkEntryTest, JumpsFindTheirOwnLine) {
  struct Case {
    QString entry;
    int line;
  };
  const Case cases[] = {
      {BookmarkEntry::forLine(kSource[1]), 1},
      {BookmarkEntry::forLine(kSource[4]), 4},
      {BookmarkEntry::forLine(kSource[6]), 6},
      // The end marker: its key's "." is its own, not a heading's "~".
      {BookmarkEntry::forLine(kSource[7]), 7},
      {BookmarkEntry::renamed(QStringLiteral("Les douze"), BookmarkEntry::split(BookmarkEntry::forLine(kSource[6])).key), 6},
      // Lines read from a file: no separator (the whole line is the key), or nothing to find.
      {QStringLiteral("1. Puis"), 6},
      {QStringLiteral("~Evangile de St Mathieu - Chapitre 10"), 4},
      {QStringLiteral("Perdu~Texte absent"), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(BookmarkEntry::jumpLine(kSource, kCount, c.entry), c.line) << c.entry.toStdString();
}

// renamed pads the new label to 100 and keeps the key as given. A label holding "~" is refused,
// because the first "~" marks the split.
TEST(BookmarkEntryTest, RenamingKeepsTheKey) {
  const QString entry = BookmarkEntry::forLine(kSource[3]);
  const BookmarkEntry::Parts parts = BookmarkEntry::split(entry);
  const QString renamed = BookmarkEntry::renamed(QStringLiteral("Début"), parts.key);
  EXPECT_EQ(renamed, QStringLiteral("Début").leftJustified(100) + u'~' + parts.key);
  EXPECT_EQ(BookmarkEntry::split(renamed).key, parts.key);
  EXPECT_TRUE(BookmarkEntry::isUsableLabel(QStringLiteral("Début")));
  EXPECT_FALSE(BookmarkEntry::isUsableLabel(QStringLiteral("A~B")));
}

TEST(BookmarkEntryTest, TheNameShownIsTheLabelWithoutItsPaddingOrTheWholeLineWithoutOne) {
  const QString verse = QStringLiteral("12 Et il leur dit.");
  struct Case {
    QString entry;
    QString shown;
  };
  // The label is shown trimmed. An entry with no separator, or with nothing before its first "~",
  // is shown whole, trimmed, as the last cases show.
  const Case cases[] = {
      {BookmarkEntry::forLine(verse), verse},
      {BookmarkEntry::forLine(QStringLiteral("~Evangile de St Mathieu - Chapitre 10")),
       QStringLiteral("Evangile de St Mathieu - Chapitre 10")},
      {BookmarkEntry::renamed(QStringLiteral("  Ma note"), verse), QStringLiteral("Ma note")},
      {QStringLiteral("Jean 3~.Evangile de St Jean - Chapitre 3"), QStringLiteral("Jean 3")},
      {QStringLiteral("~.Evangile de St Jean - Chapitre 3 "), QStringLiteral("~.Evangile de St Jean - Chapitre 3")},
      {QStringLiteral(" sans marque "), QStringLiteral("sans marque")},
      {QString(), QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(BookmarkEntry::shownLabel(c.entry), c.shown) << c.entry.toStdString();
}
