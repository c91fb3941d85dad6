/*
 * Tests copying from the reading page and pasting into the notes window. Each test drives the page
 * through the PageMouseFixture with presses, moves, releases, double presses, keys and menu calls.
 * It then checks the text left in TestClipboard and the messages recorded in `dialogs`. Most tests
 * first open the window and show a chapter, then select with a drag, a single press or a double
 * press. The copy is then triggered by the Copy icon, the File menu row or Ctrl+C. Expected text
 * comes from the loaded source lines, so most checks hold with or without the full text; tests
 * needing exact wording skip otherwise.
 */
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolButton>

#include "chrome/MenuBar.h"
#include "chrome/PaintedButton.h"
#include "corpus/CorpusLines.h"
#include "documents/Form3.h"
#include "platform/MaskShape.h"
#include "selection/PageSelection.h"
#include "tests/PageMouse.h"
#include "tests/support/TestClipboard.h"

namespace {

// Heading shown by showFrom in most tests; it also begins the clipboard text when a copy starts at
// the heading row or covers the chapter.
const QString kChapter1 = QStringLiteral("Evangile de St Mathieu - Chapitre 1");

}  // namespace

class CopyTest : public PageMouseFixture {
 protected:
  // Selects whole rows from..to (page rows) with a drag.
  void selectRows(int from, int to) {
    // The press at row `from`, a move into the row below it, then a move and release one row below
    // `to` stretch the band over whole rows; WholeLines… checks that this ends the selection at
    // the display line shown in row `to`.
    press(400, rowY(from));
    move(450, rowY(from + 1));
    move(450, rowY(to + 1));
    release(450, rowY(to + 1));
  }
  // The display lines of the verse that starts at line.
  int lastRowOfVerse(int verseLine) const {
    // A wrapped verse's continuation rows have empty SourceLines slots but non-empty display
    // lines, so the walk stops at the first row with source text or a blank display line. Example:
    // a verse at 10 wrapped into three rows has [11] and [12] empty with text shown, and a blank
    // at 13, so the result is 12.
    int last = verseLine;
    while (Module1::SourceLines()[last + 1].isEmpty() && !line(last + 1).isEmpty()) ++last;
    return last;
  }
  void pressCtrlC() {
    // Focus is moved to the picture before the key event is sent, so the Ctrl+C handler sees the
    // same target as a real key press.
    form->PictureMessages->setFocus();
    QKeyEvent event(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QApplication::sendEvent(form->PictureMessages, &event);
  }
  // Returns an empty string when no dialog has been shown, so comparisons fail instead of reading
  // past the end.
  QString lastMessage() const { return dialogs.shown.empty() ? QString() : dialogs.shown.back().prompt; }

  // The tests set `held` to plant clipboard text and `failing` to make clipboard access fail, then
  // read `held` back.
  TestClipboard clipboard;
};

TEST_F(CopyTest, AWordPickedByADoublePressCopiesAlone) {
  openWindow();
  showFrom(kChapter1);
  const QString& verse = line(form->pLineNo + 2);
  // Without the full text, the word is the first one after the verse number: mid(3) skips a
  // one-digit number, its dot and the blank, and section takes text up to the next blank.
  const QString word = fullTextEmbedded() ? QStringLiteral("Christ") : verse.mid(3).section(u' ', 0, 0);
  doublePress(spanOf(verse, word).middle(), rowY(2));
  ASSERT_EQ(form->Selection->PickedWord, word);
  // Copying a picked word also clears PickedWord, as the last check shows.
  click(form->Selection->ImageCopy);
  EXPECT_EQ(clipboard.held, word);
  EXPECT_TRUE(form->Selection->PickedWord.isEmpty());
}

TEST_F(CopyTest, WholeLinesWithoutNumbersByTheIconAndWithThemByTheFileRow) {
  openWindow();
  showFrom(kChapter1);
  const int verse1 = form->pLineNo + 2;
  const int verse2 = lastRowOfVerse(verse1) + 1;
  const int end = lastRowOfVerse(verse2);
  // The icon copy drops each line's first two characters and trims blanks, joining the verses with
  // one space. The File row keeps the raw source lines, numbers included, joined the same way.
  const QString first = Module1::SourceLines()[verse1];
  const QString second = Module1::SourceLines()[verse2];
  selectRows(rowOf(verse1), rowOf(end));
  ASSERT_EQ(form->Selection->SelEndLine, end);
  click(form->Selection->ImageCopy);
  EXPECT_EQ(clipboard.held, CorpusLines::trimBlanks(first.mid(2)) + u' ' + CorpusLines::trimBlanks(second.mid(2)));

  // The move over label 0 comes before the click on item 0, as a pointer would; after this copy
  // the Copy icon is hidden.
  form->Menus->LabelMenu_MouseMove(0);
  form->Menus->ImageMenu_Click(0);  // "Copy Text to Clipboard"
  EXPECT_EQ(clipboard.held, first + u' ' + second);
  EXPECT_TRUE(form->Selection->ImageCopy->isHidden());
}

TEST_F(CopyTest, ASelectionFromAHeadingSetsItOff) {
  openWindow();
  showFrom(kChapter1);
  selectRows(0, 2);
  form->Selection->ImageCopy_Click();
  const QString verse1 = line(form->pLineNo + 2);
  // A selection starting at the heading yields the heading, CR LF twice, one blank, then the first
  // verse without its first two characters.
  EXPECT_EQ(clipboard.held, kChapter1 + "\r\n\r\n " + CorpusLines::trimBlanks(verse1.mid(2)));
}

TEST_F(CopyTest, Verse18WithoutItsNumberBeginsWithTheDot) {
  if (!fullTextEmbedded()) GTEST_SKIP() << "the full text was not embedded in this build";
  openWindow();
  showFrom(kChapter1);
  int verse18 = form->pLineNo;
  while (!line(verse18).startsWith("18. ")) ++verse18;
  // Setting pLineNo one before verse 18 and reloading the page puts that verse in row 1. A press
  // and release there marks the row, and Ctrl+C drops two characters: "18. Voici…" becomes ".
  // Voici…".
  form->pLineNo = verse18 - 1;
  form->pGetDataFromFilePerPage();
  press(400, rowY(1));
  release(400, rowY(1));
  pressCtrlC();
  EXPECT_TRUE(clipboard.held.startsWith(". Voici de quelle manière")) << clipboard.held.toStdString();
}

TEST_F(CopyTest, CopyChapterCopiesTheWholeCurrentChapter) {
  openWindow();
  showFrom(kChapter1);
  selectRows(5, 6);
  form->Selection->ImageChaptCopy_Click();
  QString expected = kChapter1 + "\r\n\r\n";
  int verses = 0;
  // Expected text: heading, CR LF twice, then every non-empty source line up to the next heading,
  // each ending in CR LF. Continuation slots and blank lines are empty in SourceLines and are
  // skipped.
  for (int i = headingLine(kChapter1) + 1; !CorpusLines::isHeading(Module1::SourceLines()[i]); ++i) {
    if (Module1::SourceLines()[i].isEmpty()) continue;
    expected += Module1::SourceLines()[i] + "\r\n";
    ++verses;
  }
  EXPECT_EQ(clipboard.held, expected);
  if (fullTextEmbedded()) {
    EXPECT_EQ(verses, 25);
  }
  // The chapter copy unticks the box and removes the highlight but leaves the Copy icon shown, so
  // a second click reports that nothing is selected.
  EXPECT_FALSE(form->Menus->CheckCopyChapter->isChecked());
  EXPECT_FALSE(form->Selection->ImageCopy->isHidden());
  EXPECT_FALSE(form->Selection->Shape1->isVisible());
  // The highlight is gone: the Copy icon now asks for a selection.
  click(form->Selection->ImageCopy);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Select Text First.");
  EXPECT_EQ(dialogs.shown[0].title, "Copy Selected Text");
}

TEST_F(CopyTest, TheFileRowCopiesTheChapterWhenTicked) {
  openWindow();
  showFrom(kChapter1);
  // With the box ticked, the File row still refuses to copy until a row is marked. After that it
  // copies the chapter and leaves the box ticked.
  form->Menus->CheckCopyChapter->setChecked(true);
  form->Selection->mCopySelectedTexttoClipboard_Click();
  EXPECT_EQ(lastMessage(), "Select Text First.");
  EXPECT_TRUE(clipboard.held.isEmpty());
  press(400, rowY(3));
  release(400, rowY(3));
  form->Selection->mCopySelectedTexttoClipboard_Click();
  EXPECT_TRUE(clipboard.held.startsWith(kChapter1 + "\r\n\r\n1. "));
  EXPECT_TRUE(form->Menus->CheckCopyChapter->isChecked());
}

TEST_F(CopyTest, PartOfOneRowCopiesTheWordsUnderTheHighlight) {
  openWindow();
  showFrom(kChapter1);
  const int verse1 = form->pLineNo + 2;
  const QString words = line(verse1).mid(3).section(u' ', 0, 1);  // its first two words
  const Span span = spanOf(line(verse1), words);
  // Insets of 30 and 40 keep both ends of the drag inside the two words; the band must stay
  // narrower than the text area.
  const double left = span.left + 30;
  const double right = span.right - 40;
  const double y = rowY(2);
  press(left, y);
  move(right, y + 10);
  move(right, y);  // the second move in the row spans press to pointer
  release(right, y);
  ASSERT_LT(form->Selection->Shape1->geometry().width(), form->PaintedPage.textRight());
  click(form->Selection->ImageCopy);
  EXPECT_EQ(clipboard.held, words);

  // A band right of the row's text copies nothing and keeps the clipboard.
  const double rowEnd = spanOf(line(verse1), line(verse1).mid(2)).right;
  press(rowEnd + 100, y);
  move(rowEnd + 400, y + 10);
  move(rowEnd + 400, y);
  release(rowEnd + 400, y);
  click(form->Selection->ImageCopy);
  EXPECT_EQ(clipboard.held, words);
  EXPECT_EQ(lastMessage(), "Select Text First.");
}

TEST_F(CopyTest, PasteShowsTheClipboardInTheNotesWindowWithoutSave) {
  openWindow();
  // With an empty clipboard, paste only reports it and creates no notes window.
  click(form->Selection->ImagePaste);
  EXPECT_EQ(lastMessage(), "Clipboard Empty. Select Text then Click Copy.");
  EXPECT_FALSE(form->NotesWindow);
  clipboard.held = QStringLiteral("Un\r\nDeux");
  form->Selection->ImagePaste_Click();
  ASSERT_TRUE(form->NotesWindow);
  EXPECT_TRUE(form->NotesWindow->isVisible());
  EXPECT_EQ(form->NotesWindow->windowTitle(), "Paste from Clipboard");
  EXPECT_TRUE(form->NotesWindow->CommandSave->isHidden());
  // The clipboard's CR LF reaches the text box as a single line feed, and pasting writes no notes
  // file.
  EXPECT_EQ(form->NotesWindow->Text1->toPlainText(), "Un\nDeux");
  EXPECT_FALSE(folder.exists("NotesLumivar.Dat"));
}

TEST_F(CopyTest, AClipboardHeldElsewhereIsReported) {
  openWindow();
  showFrom(kChapter1);
  press(400, rowY(2));
  release(400, rowY(2));
  // With `failing` set, both the copy and the paste report their own message, and the paste opens
  // no window.
  clipboard.failing = true;
  form->Selection->ImageCopy_Click();
  EXPECT_TRUE(lastMessage().startsWith("The text could not be put on the clipboard")) << lastMessage().toStdString();
  form->Selection->ImagePaste_Click();
  EXPECT_TRUE(lastMessage().startsWith("The clipboard could not be read")) << lastMessage().toStdString();
  EXPECT_FALSE(form->NotesWindow);
}

TEST_F(CopyTest, CtrlCCopiesWhatIsHighlightedAndNothingElse) {
  openWindow();
  showFrom(kChapter1);
  const int verse1 = form->pLineNo + 2;
  const QString row = CorpusLines::trimBlanks(line(verse1).mid(2));
  // A single press shows a band without icons: with the chapter box ticked
  // the key still copies that row, before and after the File row's copy.
  form->Menus->CheckCopyChapter->setChecked(true);
  press(400, rowY(2));
  release(400, rowY(2));
  pressCtrlC();
  EXPECT_EQ(clipboard.held, row);
  form->Menus->LabelMenu_MouseMove(0);
  form->Menus->ImageMenu_Click(0);  // "Copy Text to Clipboard": the chapter
  EXPECT_TRUE(clipboard.held.startsWith(kChapter1 + "\r\n\r\n1. "));
  pressCtrlC();
  EXPECT_EQ(clipboard.held, row);
  form->Menus->CheckCopyChapter->setChecked(false);

  // A picked word is copied while it is highlighted, not after the page moved.
  const QString word = line(verse1).mid(3).section(u' ', 0, 0);
  doublePress(spanOf(line(verse1), word).middle(), rowY(2));
  ASSERT_EQ(form->Selection->PickedWord, word);
  pressCtrlC();
  EXPECT_EQ(clipboard.held, word);
  doublePress(spanOf(line(verse1), word).middle(), rowY(2));
  // A second double press re-highlights the word; PageDown then removes the highlight. Ctrl+C now
  // leaves the planted "kept" untouched and adds exactly one message.
  key(Qt::Key_PageDown);
  ASSERT_FALSE(form->Selection->Shape1->isVisible());
  const size_t messages = dialogs.shown.size();
  clipboard.held = QStringLiteral("kept");
  pressCtrlC();
  EXPECT_EQ(clipboard.held, "kept");
  ASSERT_EQ(dialogs.shown.size(), messages + 1);
  EXPECT_EQ(dialogs.shown.back().prompt, "Select Text First.");
  EXPECT_EQ(dialogs.shown.back().title, "Copy Selected Text");
}

TEST_F(CopyTest, PartOfARowEndsWhereTheDoublePressEndsAWord) {
  if (!fullTextEmbedded()) GTEST_SKIP() << "the full text was not embedded in this build";
  openWindow();
  showFrom(kChapter1);
  const QString& verse1 = line(form->pLineNo + 2);
  // Confirms the wording the loop depends on: both words sit in one hyphenated name, and each must
  // be picked on its own.
  ASSERT_TRUE(verse1.startsWith("1. Généalogie de Jésus-Christ, fils"));
  // The File row copies what the band of a picked word covers.
  for (const QString& word : {QStringLiteral("Christ"), QStringLiteral("Jésus")}) {
    doublePress(spanOf(verse1, word).middle(), rowY(2));
    ASSERT_EQ(form->Selection->PickedWord, word);
    form->Menus->LabelMenu_MouseMove(0);
    form->Menus->ImageMenu_Click(0);  // "Copy Text to Clipboard"
    EXPECT_EQ(clipboard.held, word);
  }
}
