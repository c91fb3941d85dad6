// Copying the selection to the clipboard (a picked word, part of one row,
// whole lines, the whole chapter) and showing the clipboard's text.
#include "selection/PageSelection.h"

#include <QLabel>
#include <QToolButton>

#include "app/Form1.h"
#include "app/Module1.h"
#include "chrome/PaintedButton.h"
#include "chrome/MenuBar.h"
#include "corpus/CorpusLines.h"
#include "documents/Form3.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/MaskShape.h"
#include "selection/CopyText.h"
#include "selection/CopyToClipboard.h"

namespace {

void askForSelection() {
  MsgBox(QStringLiteral("Select Text First."), MsgButtons::OK, QStringLiteral("Copy Selected Text"), MsgIcon::Information);
}

}  // namespace

// Chapter mode when the box is ticked and the Copy icon hidden (the Copy
// Chapter icon and the File row set that up); otherwise what the highlight
// covers.
void PageSelection::CopySelectedText() {
  PickedWord.clear();
  if (!Shape1->isVisible()) {
    askForSelection();
    return;
  }
  if (window_.Menus->CheckCopyChapter->isChecked() && ImageCopy->isHidden())
    PutCopiedText(CopyText::chapter(Module1::SourceLines(), Module1::DisplayLineCount(), window_.LabelButtom->text()));
  else
    PutCopiedText(HighlightedText());
}

// Part of one row for a band one row high that stops short of the text's
// right end; whole lines otherwise.
QString PageSelection::HighlightedText() const {
  const QRectF band = Shape1->geometry();
  if (band.height() == window_.PaintedPage.lineHeight() && band.width() < window_.PaintedPage.textRight())
    return CopyText::partOfRow(window_.PaintedPage.measured(SelStartLine, *page_), band.left(), band.width());
  const auto numbers = KeepVerseNumbers ? CopyText::VerseNumbers::Keep : CopyText::VerseNumbers::Drop;
  return CopyText::wholeLines(Module1::DisplayLines(), SelStartLine, SelEndLine, numbers);
}

void PageSelection::PutCopiedText(const QString& text) {
  const QString trimmed = CorpusLines::trimBlanks(text);
  // A band over no text copies nothing: the clipboard keeps what it held.
  if (trimmed.isEmpty()) {
    askForSelection();
    return;
  }
  PutOnClipboard(trimmed);
}

void PageSelection::PutOnClipboard(const QString& text) { copyToClipboard(text); }

void PageSelection::ImageCopy_Click() {
  if (!PickedWord.isEmpty()) {
    PutOnClipboard(CorpusLines::trimBlanks(PickedWord));
    PickedWord.clear();
    return;
  }
  KeepVerseNumbers = false;
  CopySelectedText();
}

// Ctrl+C: what the highlight shows and nothing else, as the Copy icon beside
// it copies it, but never the whole chapter. Nothing highlighted (after a
// page move, say) is said so, whatever word was picked before.
void PageSelection::CopyHighlight() {
  if (!Shape1->isVisible()) {
    PickedWord.clear();
    askForSelection();
    return;
  }
  if (!PickedWord.isEmpty()) {
    ImageCopy_Click();
    return;
  }
  KeepVerseNumbers = false;
  PutCopiedText(HighlightedText());
}

void PageSelection::ImageChaptCopy_Click() {
  const bool ticked = window_.Menus->CheckCopyChapter->isChecked();
  ImageCopy->hide();
  window_.Menus->CheckCopyChapter->setChecked(true);
  CopySelectedText();
  window_.Menus->CheckCopyChapter->setChecked(ticked);
  ImageCopy->show();
  Shape1->setVisible(false);
}

void PageSelection::mCopySelectedTexttoClipboard_Click() {
  HideSelectionIcons();
  KeepVerseNumbers = true;
  CopySelectedText();
}

// The clipboard's text in the notes window, without its Save button so that
// it is never saved over the notes.
void PageSelection::ImagePaste_Click() {
  const std::optional<QString> text = Clipboard::current().text();
  if (!text) {
    MsgBox(QStringLiteral("The clipboard could not be read: another program may be using it. Please try again."));
    return;
  }
  if (text->isEmpty()) {
    MsgBox(QStringLiteral("Clipboard Empty. Select Text then Click Copy."));
    return;
  }
  delete window_.NotesWindow;
  window_.NotesWindow = new Form3();
  window_.NotesWindow->ShowClipboardText(*text);
}
