// Copying the selection to the clipboard (a picked word, part of one row,
// whole lines, the whole chapter) and showing the clipboard's text.
#include <QLabel>
#include <QToolButton>

#include "app/Form1.h"
#include "app/Module1.h"
#include "corpus/CorpusLines.h"
#include "documents/Form3.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/EventLabel.h"
#include "platform/MaskShape.h"
#include "selection/CopyText.h"
#include "selection/PrintedRow.h"

namespace {

const QString kSelectTextFirst = QStringLiteral("Select Text First.");
const QString kCopyTitle = QStringLiteral("Copy Selected Text");

}  // namespace

// Chapter mode when the box is ticked and the Copy icon hidden (the Copy
// Chapter icon and the File row set that up); part of one row for a band one
// row high that stops short of the text's right end; whole lines otherwise.
void Form1::CopySelectedText() {
  PickedWord.clear();
  if (!Shape1->isVisible()) {
    MsgBox(kSelectTextFirst, MsgButtons::OK, kCopyTitle, MsgIcon::Information);
    return;
  }
  const QRectF band = Shape1->geometry();
  QString text;
  if (CheckCopyChapter->isChecked() && ImageCopy->isHidden()) {
    text = CopyText::chapter(Module1::SourceLines(), Module1::DisplayLineCount(), LabelButtom->text());
  } else if (band.height() == LineHeight && band.width() < PageTextWidth) {
    text = CopyText::partOfRow(PrintedRowOf(SelStartLine), band.left(), band.width());
  } else {
    const auto numbers = KeepVerseNumbers ? CopyText::VerseNumbers::Keep : CopyText::VerseNumbers::Drop;
    text = CopyText::wholeLines(Module1::DisplayLines(), SelStartLine, SelEndLine, numbers);
  }
  text = CorpusLines::trimBlanks(text);
  // A band over no text copies nothing: the clipboard keeps what it held.
  if (text.isEmpty()) {
    MsgBox(kSelectTextFirst, MsgButtons::OK, kCopyTitle, MsgIcon::Information);
    return;
  }
  PutOnClipboard(text);
}

void Form1::PutOnClipboard(const QString& text) {
  if (!Clipboard::current().setText(text))
    MsgBox(QStringLiteral("The text could not be put on the clipboard: another program may be using it. Please try again."));
}

void Form1::ImageCopy_Click() {
  if (!PickedWord.isEmpty()) {
    PutOnClipboard(CorpusLines::trimBlanks(PickedWord));
    PickedWord.clear();
    return;
  }
  KeepVerseNumbers = false;
  CopySelectedText();
}

void Form1::ImageChaptCopy_Click() {
  const bool ticked = CheckCopyChapter->isChecked();
  ImageCopy->hide();
  CheckCopyChapter->setChecked(true);
  CopySelectedText();
  CheckCopyChapter->setChecked(ticked);
  ImageCopy->show();
  Shape1->setVisible(false);
}

void Form1::mCopySelectedTexttoClipboard_Click() {
  HideSelectionIcons();
  KeepVerseNumbers = true;
  CopySelectedText();
}

// The clipboard's text in the notes window, without its Save button so that
// it is never saved over the notes.
void Form1::ImagePaste_Click() {
  const std::optional<QString> text = Clipboard::current().text();
  if (!text) {
    MsgBox(QStringLiteral("The clipboard could not be read: another program may be using it. Please try again."));
    return;
  }
  if (text->isEmpty()) {
    MsgBox(QStringLiteral("Clipboard Empty. Select Text then Click Copy."));
    return;
  }
  delete NotesWindow;
  NotesWindow = new Form3();
  NotesWindow->ShowClipboardText(*text);
}
