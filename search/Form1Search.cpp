// The search panel: the search box and its history, Search and Locate.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolButton>

#include "app/Form1.h"
#include "app/Module1.h"
#include "corpus/CorpusLines.h"
#include "platform/Dialogs.h"
#include "platform/TextBoxText.h"
#include "platform/TextFiles.h"
#include "platform/UserFile.h"
#include "search/LoweredText.h"
#include "search/SearchPattern.h"
#include "search/TextSearch.h"
#include "selection/PageSelection.h"

namespace {

// A line break of any system counts as the carriage return the box refuses.
bool holdsLineBreak(const QString& text) { return text.contains(u'\r') || text.contains(u'\n'); }

// What is selected in the history, a line break across lines kept (the
// search box then refuses it).
QString selectedHistory(const QPlainTextEdit& history) {
  return history.textCursor().selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

}  // namespace

QString Form1::CurrentBookName() const { return CorpusLines::bookName(LabelButtom->text()); }

void Form1::FollowBookForLocate() {
  if (!CheckBook->isChecked() || !OptionLocate->isChecked()) return;
  LocateBook = CurrentBookName();
  LocateHeadingBook = LocateBook;
}

void Form1::Text1_Change() {
  if (holdsLineBreak(Text1->text())) {
    Text1->clear();  // itself a change: the steps below run for the empty text
    MsgBox(QStringLiteral("Text cannot contain carriage return"));
    return;
  }
  FollowBookForLocate();
  Selection->HideSelection();
  FindFromLine = 1;
}

void Form1::LabelGoto_Click() {
  OptionLocate->click();
  Text1_Change();
}

void Form1::OptionLocate_Click() { FollowBookForLocate(); }

void Form1::CheckBook_Click() {
  FindFromLine = 1;
  FollowBookForLocate();
}

void Form1::Text1_DblClick() {
  const QString selected = selectedHistory(*Text2);
  QTextCursor cursor = Text2->textCursor();
  cursor.clearSelection();
  Text2->setTextCursor(cursor);
  Text1->setText(selected);
}

void Form1::Text2_DblClick() { Text1->setText(selectedHistory(*Text2)); }

// The history's file keeps it between two double quotes, so a quote in it
// would end the history there at the next start: one typed or pasted is
// taken out at once, with a word, as the search box refuses a line break.
void Form1::Text2_Change() {
  QTextDocument& history = *Text2->document();
  QTextCursor quote = history.find(QStringLiteral("\""));
  if (quote.isNull()) return;
  QTextCursor oneEdit(&history);  // one change, undone as one
  oneEdit.beginEditBlock();
  for (; !quote.isNull(); quote = history.find(QStringLiteral("\""), quote)) quote.removeSelectedText();
  oneEdit.endEditBlock();
  MsgBox(QStringLiteral("The search history cannot contain a double quote (\"): its file would end the history there. "
                        "The quote was taken out."));
}

void Form1::CommandSearch_Click() {
  if (Text1->text().isEmpty()) return;
  if (OptionLocate->isChecked())
    LocateNext();
  else
    RunFullSearch();
}

void Form1::AddToHistory(const QString& searchText) {
  if (textBoxText(*Text2).contains(CorpusLines::trimBlanks(searchText))) return;
  Text2->moveCursor(QTextCursor::End);
  Text2->insertPlainText(searchText + u'\n');
  Text2->moveCursor(QTextCursor::End);
}

void Form1::RunFullSearch() {
  const QString searchText = Text1->text();
  const bool bookLimited = CheckBook->isChecked();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SearchBook = CurrentBookName();
  const TextSearch::SearchOutcome outcome = TextSearch::search(
      LoweredText::ofLoadedText(), searchText, bookLimited ? std::optional(SearchBook) : std::nullopt);
  const QString page = Module1::appFile(QStringLiteral("SearchLog.html"));
  // The boxes below show the normal pointer.
  QApplication::restoreOverrideCursor();
  if (!writeOwnFile(page, outcome.page, TextFiles::Durability::Scratch)) return;
  if (outcome.allHits == 0 || (bookLimited && outcome.bookHits == 0))
    MsgBox(QStringLiteral("No Match Found for your Search"));
  else
    OfferSearchLog(outcome.page, searchText);
  // A text found only outside the book still enters the history.
  if (outcome.allHits > 0) AddToHistory(searchText);
}

void Form1::LocateNext() {
  const QString searchText = Text1->text();
  if (searchText.isEmpty()) return;
  const SearchPattern pattern(searchText);
  TextSearch::LocateState state{std::max(FindFromLine, 1), LocateHeadingBook, LocateHits};
  std::optional<int> found;
  for (;;) {
    found = TextSearch::locateNext(LoweredText::ofLoadedText(), pattern, LocateBook, CheckBook->isChecked(), state);
    FindFromLine = state.FindFromLine;
    LocateHeadingBook = state.LocateHeadingBook;
    LocateHits = state.LocateHits;
    if (found) break;
    if (MsgBox(QStringLiteral("Reached End Of File. Restart from Beginning?"), MsgButtons::YesNo) != MsgAnswer::Yes)
      return;
    state.FindFromLine = 1;
  }
  pLineNo = *found;
  Selection->SelStartLine = *found;
  Selection->SelEndLine = *found;
  FindFromLine = *found + 1;
  pGetDataFromFilePerPage();
  Selection->ShowVerseNumberHighlight();
  if (LocateHits > 0) AddToHistory(searchText);
}
