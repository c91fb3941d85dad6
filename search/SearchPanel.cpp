// The search panel: Search and Locate, and the search box's rules.
#include "search/SearchPanel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "app/Form1.h"
#include "app/Module1.h"
#include "corpus/CorpusLines.h"
#include "platform/Dialogs.h"
#include "platform/TextFiles.h"
#include "platform/UserFile.h"
#include "search/LoweredText.h"
#include "search/SearchPattern.h"
#include "search/TextSearch.h"
#include "selection/PageSelection.h"

namespace {

// A line break of any system counts as the carriage return the box refuses.
bool holdsLineBreak(const QString& text) { return text.contains(u'\r') || text.contains(u'\n'); }

}  // namespace

QString SearchPanel::CurrentBookName() const { return CorpusLines::bookName(window_.LabelButtom->text()); }

void SearchPanel::FollowBookForLocate() {
  if (!CheckBook->isChecked() || !OptionLocate->isChecked()) return;
  LocateBook = CurrentBookName();
  LocateHeadingBook = LocateBook;
}

void SearchPanel::Text1_Change() {
  if (holdsLineBreak(Text1->text())) {
    // Emptied without undo (itself a change: the steps below run for the
    // empty text): the box's undo history would keep every refused paste, a
    // character at a time, and grow slower to paste into with each one.
    Text1->setText(QString());
    MsgBox(QStringLiteral("Text cannot contain carriage return"));
    return;
  }
  FollowBookForLocate();
  window_.Selection->HideSelection();
  window_.FindFromLine = 1;
}

void SearchPanel::LabelGoto_Click() {
  OptionLocate->click();
  Text1_Change();
}

void SearchPanel::OptionLocate_Click() { FollowBookForLocate(); }

void SearchPanel::CheckBook_Click() {
  window_.FindFromLine = 1;
  FollowBookForLocate();
}

void SearchPanel::CommandSearch_Click() {
  if (Text1->text().isEmpty()) return;
  if (OptionLocate->isChecked())
    LocateNext();
  else
    RunFullSearch();
}

void SearchPanel::RunFullSearch() {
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

// Shows the next matching line at the top of the page, its verse number
// highlighted; the next step starts below it.
void SearchPanel::LocateNext() {
  const QString searchText = Text1->text();
  if (searchText.isEmpty()) return;
  const SearchPattern pattern(searchText);
  TextSearch::LocateState state{std::max(window_.FindFromLine, 1), LocateHeadingBook, LocateHits};
  std::optional<int> found;
  for (;;) {
    found = TextSearch::locateNext(LoweredText::ofLoadedText(), pattern, LocateBook, CheckBook->isChecked(), state);
    window_.FindFromLine = state.FindFromLine;
    LocateHeadingBook = state.LocateHeadingBook;
    LocateHits = state.LocateHits;
    if (found) break;
    if (MsgBox(QStringLiteral("Reached End Of File. Restart from Beginning?"), MsgButtons::YesNo) != MsgAnswer::Yes)
      return;
    state.FindFromLine = 1;
  }
  window_.pLineNo = *found;
  window_.Selection->SelStartLine = *found;
  window_.Selection->SelEndLine = *found;
  window_.FindFromLine = *found + 1;
  window_.pGetDataFromFilePerPage();
  window_.Selection->ShowVerseNumberHighlight();
  if (LocateHits > 0) AddToHistory(searchText);
}
