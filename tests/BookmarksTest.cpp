/*
 * Tests the bookmarks panel against the bookmarks file in the fixture's folder. Adding from a
 * clicked row, jumping, renaming, moving, deleting and clearing each rewrite the file at once, in
 * Windows-1252 with CRLF line ends, and an empty list removes the file. Other tests cover a file
 * changed or deleted by another program while the window runs, a name the encoding cannot hold,
 * and a path that is not a regular file. The fixture works rows and list entries with mouse
 * events, as a user would.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <sys/stat.h>

#include "bookmarks/BookmarkEntry.h"
#include "bookmarks/BookmarkItems.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/ScrollBar.h"
#include "corpus/CorpusLines.h"
#include "platform/LineReader.h"
#include "platform/MaskShape.h"
#include "platform/Windows1252.h"
#include "selection/PageSelection.h"
#include "tests/PageMouse.h"

namespace {

const QString kFile = QStringLiteral("BookmarksLumivar.dat");

}  // namespace

class BookmarksTest : public PageMouseFixture {
 protected:
  // Clicks a page row and adds a bookmark on it.
  void addOnRow(int row) {
    press(400, rowY(row));
    release(400, rowY(row));
    click(form->Bookmarks->CommandBookmark);
  }
  void addOnHeading(const QString& heading) {
    showFrom(heading);
    addOnRow(0);
  }
  QStringList entries() const { return BookmarkItems::entries(*form->Bookmarks->List2); }
  // The expected bytes of a file holding these lines: each one encoded in Windows-1252 and ended
  // with CRLF, the last one included.
  QByteArray fileOf(const QStringList& lines) const {
    QByteArray bytes;
    for (const QString& l : lines) bytes += Windows1252::encode(l) + "\r\n";
    return bytes;
  }
  void select(int index) {
    // As a click on the entry does it.
    const QRect item = form->Bookmarks->List2->visualItemRect(form->Bookmarks->List2->item(index));
    send(form->Bookmarks->List2->viewport(), QEvent::MouseButtonPress, item.center(), Qt::LeftButton, Qt::LeftButton);
    send(form->Bookmarks->List2->viewport(), QEvent::MouseButtonRelease, item.center(), Qt::LeftButton, Qt::NoButton);
  }
  // Selects an entry without a jump, as a move or a rename leaves it selected.
  void choose(int index) {
    // BookmarkClicksOff is set only for this call and restored on return, so the row change causes
    // no jump.
    const QScopedValueRollback noJump(form->Bookmarks->BookmarkClicksOff, true);
    form->Bookmarks->List2->setCurrentRow(index);
  }
  // The first click opens the name box, and the second applies the name typed.
  void rename(const QString& label) {
    click(form->Bookmarks->CommandRename);
    ASSERT_TRUE(form->Bookmarks->Text3->isVisible());
    form->Bookmarks->Text3->setText(label);
    click(form->Bookmarks->CommandRename);
  }
};

// With no row clicked, one message appears and nothing is added. A click on the empty row under
// the heading shows a second message, and the file is never made.
TEST_F(BookmarksTest, AddNeedsASelectedLine) {
  openWindow();
  click(form->Bookmarks->CommandBookmark);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Click Text First");
  showFrom("Evangile de St Mathieu - Chapitre 1");
  addOnRow(1);  // the empty line under the heading
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(form->Bookmarks->List2->count(), 0);
  EXPECT_FALSE(folder.exists(kFile));
}

TEST_F(BookmarksTest, AContinuationRowBookmarksItsVersesFirstRow) {
  openWindow();
  showFrom("Evangile de St Mathieu - Chapitre 1");
  int continuation = form->pLineNo + 1;
  while (!Module1::SourceLines()[continuation].isEmpty() || line(continuation).isEmpty()) ++continuation;
  addOnRow(rowOf(continuation));
  const QString first = line(continuation - 1);
  ASSERT_TRUE(CorpusLines::isVerseStart(first));
  ASSERT_EQ(entries(), QStringList{BookmarkEntry::forLine(first)});
  EXPECT_TRUE(form->Bookmarks->List2->item(0)->text().startsWith(first.left(2)));
  // Written at once, as it will be at exit.
  EXPECT_EQ(folder.read(kFile), fileOf(entries()));
}

TEST_F(BookmarksTest, HeadingBookmarksJumpToTheirOwnChapter) {
  openWindow();
  const QString chapter1 = QStringLiteral("Evangile de St Mathieu - Chapitre 1");
  const QString chapter10 = QStringLiteral("Evangile de St Mathieu - Chapitre 10");
  if (headingLine(chapter10) < 0) GTEST_SKIP() << "the text has no chapter 10";
  addOnHeading(chapter10);
  addOnHeading(chapter1);
  ASSERT_EQ(form->Bookmarks->List2->count(), 2);
  EXPECT_EQ(form->Bookmarks->List2->item(0)->text().left(100).trimmed().toStdString(), chapter10.toStdString());
  for (const auto& [index, heading] : {std::pair{0, chapter10}, std::pair{1, chapter1}, std::pair{0, chapter10}}) {
    form->pLineNo = 3000;
    form->pGetDataFromFilePerPage();
    form->FindFromLine = 40;
    select(index);
    EXPECT_EQ(form->pLineNo, headingLine(heading));
    EXPECT_EQ(form->Selection->SelStartLine, form->pLineNo);
    EXPECT_EQ(form->Selection->SelEndLine, form->pLineNo);
    EXPECT_EQ(form->FindFromLine, 1);
    EXPECT_EQ(form->Selection->Shape1->geometry(),
              QRectF(50, 0, Twips::Left(form->Scrolling->PictureScrollContainer), form->LineHeight));
    EXPECT_TRUE(form->Selection->Shape1->isVisible());
  }
}

TEST_F(BookmarksTest, ARenamedEntryKeepsItsKey) {
  openWindow();
  showFrom("Evangile de St Mathieu - Chapitre 2");
  addOnRow(2);
  // Row 2 of the page, the row that was clicked.
  const int target = form->pLineNo + 2;
  select(0);
  const QString key = BookmarkEntry::split(entries()[0]).key;

  click(form->Bookmarks->CommandRename);
  // The box opens holding the line's first 100 characters, with blanks trimmed.
  EXPECT_EQ(form->Bookmarks->Text3->text(), CorpusLines::trimBlanks(line(target).left(100)));
  EXPECT_FALSE(form->Bookmarks->List2->isEnabled());
  // The open box leaves the button that closes it free to click.
  EXPECT_FALSE(form->Bookmarks->Text3->geometry().intersects(form->Bookmarks->CommandRename->geometry()));
  form->Bookmarks->Text3->setText(QStringLiteral("Les mages~"));
  click(form->Bookmarks->CommandRename);
  EXPECT_TRUE(dialogs.shown.back().prompt.contains("\"~\""));
  EXPECT_TRUE(form->Bookmarks->Text3->isVisible());  // refused: still open for a correction
  form->Bookmarks->Text3->setText(QStringLiteral("Les mages"));
  click(form->Bookmarks->CommandRename);
  EXPECT_FALSE(form->Bookmarks->Text3->isVisible());
  EXPECT_TRUE(form->Bookmarks->List2->isEnabled());
  EXPECT_EQ(entries(), QStringList{BookmarkEntry::renamed("Les mages", key)});
  EXPECT_EQ(folder.read(kFile), fileOf(entries()));

  rename(QString());  // an empty box changes nothing
  EXPECT_EQ(entries(), QStringList{BookmarkEntry::renamed("Les mages", key)});
  form->pLineNo = 1;
  form->pGetDataFromFilePerPage();
  select(0);
  EXPECT_EQ(form->pLineNo, target);
}

TEST_F(BookmarksTest, MoveDeleteAndClearRewriteTheFile) {
  openWindow();
  showFrom("Evangile de St Mathieu - Chapitre 1");
  // Adds on the first three rows that begin a verse, passing over headings and blank rows.
  for (int row = 0, added = 0; added < 3; ++row) {
    if (!CorpusLines::isVerseStart(line(form->pLineNo + row))) continue;
    addOnRow(row);
    ++added;
  }
  const QStringList added = entries();
  select(0);
  const int shown = form->pLineNo;
  // Index 1 moves up and 2 moves down: entry 0 cannot go up, and going down swaps it with entry 1
  // and keeps it selected at row 1.
  form->Bookmarks->PictureList2Move_Click(1);  // the first cannot go up
  form->Bookmarks->PictureList2Move_Click(2);
  EXPECT_EQ(entries(), (QStringList{added[1], added[0], added[2]}));
  EXPECT_EQ(form->Bookmarks->List2->currentRow(), 1);
  EXPECT_EQ(form->pLineNo, shown);  // moving does not jump
  // Of the two downs, the first takes the entry to the end and the second changes nothing.
  form->Bookmarks->PictureList2Move_Click(2);
  form->Bookmarks->PictureList2Move_Click(2);  // the last cannot go down
  EXPECT_EQ(entries(), (QStringList{added[1], added[2], added[0]}));
  EXPECT_EQ(folder.read(kFile), fileOf(entries()));

  // The entry at the end is removed with no message, and the second delete, with nothing selected,
  // shows none either.
  form->Bookmarks->mDeleteSelected_Click();
  EXPECT_EQ(entries(), (QStringList{added[1], added[2]}));
  EXPECT_TRUE(dialogs.shown.empty());
  form->Bookmarks->mDeleteSelected_Click();  // nothing is selected any more
  EXPECT_EQ(entries().size(), 2);
  EXPECT_EQ(folder.read(kFile), fileOf(entries()));

  // The first clear is answered No and keeps the list. The second, with no answer queued, goes
  // ahead, and the empty list removes the file.
  dialogs.answers = {MsgAnswer::No};
  form->Bookmarks->mClearList_Click();
  EXPECT_EQ(entries().size(), 2);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Are you sure you want to Clear Bookmarks List");
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
  form->Bookmarks->mClearList_Click();
  EXPECT_EQ(form->Bookmarks->List2->count(), 0);
  EXPECT_FALSE(folder.exists(kFile));
}

// A name pasted with its line breaks stays one entry, in the list and in the file.
TEST_F(BookmarksTest, APastedNameWithLineBreaksStaysOneEntry) {
  openWindow();
  showFrom("Evangile de St Mathieu - Chapitre 2");
  addOnRow(2);
  select(0);
  const QString key = BookmarkEntry::split(entries()[0]).key;
  // Each "\r\n", "\n" or "\r" becomes a blank: "\r\n" gives two, as in "Les mages  venus", and the
  // closing "\r" leaves one at the end.
  rename(QStringLiteral("Les mages\r\nvenus\nd'Orient\r"));
  EXPECT_EQ(entries(), QStringList{BookmarkEntry::renamed("Les mages  venus d'Orient ", key)});
  EXPECT_EQ(folder.read(kFile), fileOf(entries()));
  // Read back as lines, the file gives the entries again, so no break survived inside one.
  EXPECT_EQ(LineReader::allLines(folder.read(kFile), LineReader::Nul::IsText), entries());
}

// Deleting while the name box is open closes the box and enables the list again.
TEST_F(BookmarksTest, DeletingDuringARenameEndsIt) {
  openWindow();
  addOnRow(2);
  addOnRow(3);
  select(0);
  click(form->Bookmarks->CommandRename);
  form->Bookmarks->mDeleteSelected_Click();
  EXPECT_FALSE(form->Bookmarks->Text3->isVisible());
  EXPECT_TRUE(form->Bookmarks->List2->isEnabled());
  EXPECT_EQ(form->Bookmarks->List2->count(), 1);
}

TEST_F(BookmarksTest, EntriesReadFromTheFileGoBackUnchanged) {
  // Lines that forLine would not make: one with no separator, a 300-character label, a 5-character
  // key, and an empty line. All must come back byte for byte.
  const QStringList lines = {QStringLiteral("Sans séparateur"), QString(300, u'x') + u'~' + QString(5, u'y'),
                             QStringLiteral("Début~2  Abraham engendra Isaac"), QString()};
  const QByteArray bytes = fileOf(lines);
  folder.write(kFile, bytes);
  openWindow();
  EXPECT_EQ(entries(), lines);
  // The shown text of the long entry is cut to kShownCharacters, while the entry itself stays
  // whole.
  EXPECT_EQ(form->Bookmarks->List2->item(1)->text().size(), BookmarkItems::kShownCharacters);
  // Written again from the list (one entry moved down and back up).
  choose(0);
  form->Bookmarks->PictureList2Move_Click(2);
  form->Bookmarks->PictureList2Move_Click(1);
  EXPECT_EQ(folder.read(kFile), bytes);
  // The exit writes nothing different either.
  form->Form_Unload();
  EXPECT_EQ(folder.read(kFile), bytes);
}

TEST_F(BookmarksTest, AnEmptyListAtExitDeletesTheFile) {
  // The only entry has a key that begins no line.
  folder.write(kFile, fileOf({QStringLiteral("Perdu~Texte absent")}));
  openWindow();
  select(0);  // a key no line begins with: reported, the page stays
  EXPECT_EQ(form->pLineNo, 1);
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_TRUE(dialogs.shown.back().prompt.contains("Texte absent"));
  choose(0);
  // Deleting the last entry removes the file at once, and the exit does not make it again.
  form->Bookmarks->mDeleteSelected_Click();
  EXPECT_FALSE(folder.exists(kFile));
  form->Form_Unload();
  EXPECT_FALSE(folder.exists(kFile));
}

// Another program may change the file while the reader runs (a sync client
// bringing a bookmark made on another computer, a line appended from a
// shell): the user's own change is made to the file as it now is, and the
// exit, with nothing of this run left to save, leaves the file as it is.
TEST_F(BookmarksTest, AChangeMadeOutsideIsKeptAndTheUsersChangeIsMadeToIt) {
  const QString one = QStringLiteral("Un~Au commencement"), two = QStringLiteral("Deux~Il y eut");
  const QString outside = QStringLiteral("Ailleurs~Jean 3:16"), later = QStringLiteral("Plus tard~Luc 2");
  folder.write(kFile, fileOf({one, two}));
  openWindow();
  choose(0);
  folder.write(kFile, fileOf({one, two, outside}));
  form->Bookmarks->mDeleteSelected_Click();
  EXPECT_EQ(entries(), (QStringList{two, outside}));
  EXPECT_EQ(folder.read(kFile), fileOf({two, outside}));

  // A rename goes to its own entry, wherever an outside line moved it.
  choose(0);
  click(form->Bookmarks->CommandRename);
  folder.write(kFile, fileOf({later, two, outside}));
  form->Bookmarks->Text3->setText(QStringLiteral("Nom"));
  click(form->Bookmarks->CommandRename);
  const QString renamed = BookmarkEntry::renamed(QStringLiteral("Nom"), BookmarkEntry::split(two).key);
  EXPECT_EQ(entries(), (QStringList{later, renamed, outside}));
  EXPECT_EQ(folder.read(kFile), fileOf({later, renamed, outside}));

  folder.write(kFile, fileOf({later, renamed, outside, one}));
  form->Form_Unload();
  EXPECT_EQ(folder.read(kFile), fileOf({later, renamed, outside, one}));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BookmarksTest, AFileDeletedOutsideStaysDeletedAndTheNextChangeStartsItAnew) {
  const QString one = QStringLiteral("Un~Au commencement"), two = QStringLiteral("Deux~Il y eut");
  folder.write(kFile, fileOf({one, two}));
  openWindow();
  // Removed outside while the window runs: the exit leaves it removed.
  ASSERT_TRUE(QFile::remove(folder.file(kFile)));
  form->Form_Unload();
  EXPECT_FALSE(folder.exists(kFile));

  openWindow();
  EXPECT_TRUE(entries().isEmpty());
  folder.write(kFile, fileOf({one, two}));
  choose(-1);
  form->Bookmarks->PictureList2Move_Click(2);  // nothing selected: nothing moves, the file is taken
  EXPECT_EQ(entries(), (QStringList{one, two}));
  EXPECT_EQ(folder.read(kFile), fileOf({one, two}));
}

TEST_F(BookmarksTest, AnEntryLongerThanTheListIsCutAtItsEdge) {
  openWindow();
  // A hundred wide letters make the row longer than the list is wide.
  BookmarkItems::append(*form->Bookmarks->List2, BookmarkEntry::renamed(QString(100, u'W'), QStringLiteral("1. Un")));
  QCoreApplication::processEvents();
  const QImage shown = form->Bookmarks->List2->viewport()->grab().toImage();
  const QRect row = form->Bookmarks->List2->visualItemRect(form->Bookmarks->List2->item(0)) & shown.rect();
  // Up to the edge the row shows its letters, whole strokes from top to
  // baseline; an ellipsis would leave only dots on the baseline there.
  int inked = 0;
  // Counts dark pixels, gray under 100, in the row's last seven columns, in its upper half only.
  for (int x = row.right() - 6; x <= row.right(); ++x)
    for (int y = row.top(); y < row.center().y(); ++y)
      if (qGray(shown.pixel(x, y)) < 100) ++inked;
  EXPECT_GT(inked, 0);
}

// Ω and ★ are not in Windows-1252, so the rename asks first. Cancel keeps the box open and the
// file as it was; OK saves them as "?".
TEST_F(BookmarksTest, ANameTheFileCannotHoldIsNamedBeforeItIsSaved) {
  openWindow();
  addOnRow(2);
  select(0);
  const QString key = BookmarkEntry::split(entries()[0]).key;
  const QByteArray before = folder.read(kFile);
  dialogs.shown.clear();
  dialogs.answers = {MsgAnswer::Cancel};
  rename(QStringLiteral("\u03A9mega \u2605"));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt,
            QStringLiteral("The bookmarks file keeps Western European text only. These characters would be saved as "
                           "\"?\" and lost:\n\n\u03A9 \u2605\n\nSave anyway?"));
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OKCancel);
  EXPECT_TRUE(form->Bookmarks->Text3->isVisible());  // still open, to change the name
  EXPECT_EQ(folder.read(kFile), before);
  dialogs.answers = {MsgAnswer::OK};
  click(form->Bookmarks->CommandRename);
  EXPECT_FALSE(form->Bookmarks->Text3->isVisible());
  EXPECT_EQ(entries(), QStringList{BookmarkEntry::renamed(QStringLiteral("\u03A9mega \u2605"), key)});
  // The label leads the line, so the file starts with "?mega ?" and its padding.
  EXPECT_TRUE(folder.read(kFile).startsWith("?mega ?  "));
  // What the next start shows is what the user agreed to.
  form->Form_Unload();
  openWindow();
  EXPECT_EQ(entries(), QStringList{BookmarkEntry::renamed(QStringLiteral("?mega ?"), key)});
}

TEST_F(BookmarksTest, AFileThatCouldNotBeReadIsReportedAtStartAndAtExitOnly) {
  // A FIFO at the file's path is not a regular file, so reading fails once at start. The changes
  // after that show no message, and only the exit reports that the file is left as it was.
  ASSERT_EQ(mkfifo(QFile::encodeName(folder.file(kFile)).constData(), 0600), 0);
  openWindow();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt,
            "The file \"" + folder.file(kFile) + "\" cannot be read: it is not a regular file.");
  dialogs.shown.clear();
  addOnRow(2);
  addOnRow(3);
  select(0);
  form->Bookmarks->PictureList2Move_Click(2);
  rename(QStringLiteral("Nom"));
  form->Bookmarks->mDeleteSelected_Click();
  EXPECT_TRUE(dialogs.shown.empty());
  form->Form_Unload();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt,
            "The file \"" + folder.file(kFile) +
                "\" cannot be written: it could not be read, so it is left as it was.");
  // The FIFO is still there, not replaced by a regular file.
  EXPECT_FALSE(QFileInfo(folder.file(kFile)).isFile());
}
