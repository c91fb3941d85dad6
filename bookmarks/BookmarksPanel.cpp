// The bookmarks' handlers: adding the selected line, jumping to an entry,
// renaming, moving and deleting entries, and the file the list is kept in.
// The file is written again after every change, so that a crash or a power
// cut loses no bookmark.
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>

#include "app/Form1.h"
#include "app/Module1.h"
#include "bookmarks/BookmarkEntry.h"
#include "bookmarks/BookmarkItems.h"
#include "bookmarks/BookmarksPanel.h"
#include "corpus/CorpusLines.h"
#include "keyboard/MenuPlace.h"
#include "platform/Dialogs.h"
#include "platform/EncodingLoss.h"
#include "platform/LineReader.h"
#include "platform/MaskShape.h"
#include "platform/TextFiles.h"
#include "selection/PageSelection.h"

namespace {

// A name with "~" is refused; one with characters the file cannot hold is
// saved only once the user has seen them named. Otherwise the rename box
// stays open on the name, to be changed.
bool acceptedName(const QString& label) {
  if (!BookmarkEntry::isUsableLabel(label)) {
    MsgBox(QStringLiteral("A bookmark name cannot contain \"~\": that mark separates the name from the bookmarked "
                          "text. Please type the name without it."));
    return false;
  }
  return AcceptEncodingLoss(label, QStringLiteral("The bookmarks file"));
}

}  // namespace

void BookmarksPanel::Load() {
  BookmarkClicksOff = false;
  ReadBookmarksFile();
}

// Every change was saved as it was made; the file is written again only
// when that failed (or, to report it once more, when it could not be read),
// so that what another program wrote or deleted since stays as it is.
void BookmarksPanel::Unload() {
  BookmarkClicksOff = true;
  if (BookmarksFile.unsaved() || BookmarksFile.readFailed()) WriteBookmarksFile();
}

void BookmarksPanel::ReadBookmarksFile() {
  const auto bytes = BookmarksFile.read();
  if (!bytes) return;
  for (const QString& entry : LineReader::allLines(*bytes, LineReader::Nul::IsText))
    BookmarkItems::append(*List2, entry);
}

void BookmarksPanel::WriteBookmarksFile() {
  if (List2->count() == 0)
    BookmarksFile.remove();
  else
    BookmarksFile.write(TextFiles::joinLines(BookmarkItems::entries(*List2)));
}

// After each change; a file that could not be read at start was reported
// then and is reported again at exit, not at every change.
void BookmarksPanel::SaveBookmarksAfterChange() {
  if (!BookmarksFile.readFailed()) WriteBookmarksFile();
}

// Another program (a sync client bringing a bookmark made elsewhere, an
// editor) may have changed the file since it was read or written: the list
// then takes the file as it now is, the same entry selected, so that the
// user's change is made to that and nothing from elsewhere is lost.
void BookmarksPanel::TakeBookmarksChangedOutside() {
  if (!BookmarksFile.changedOutside()) return;
  const int row = SelectedBookmark();
  const QString selected = row >= 0 ? BookmarkItems::entry(*List2->item(row)) : QString();
  const QScopedValueRollback noJump(BookmarkClicksOff, true);
  List2->clear();
  ReadBookmarksFile();
  const int kept = row >= 0 ? BookmarkItems::rowOf(*List2, selected, row) : -1;
  List2->setCurrentRow(kept);
  if (kept < 0) List2->clearSelection();
}

int BookmarksPanel::SelectedBookmark() const {
  const QList<QListWidgetItem*> selected = List2->selectedItems();
  return selected.isEmpty() ? -1 : List2->row(selected.first());
}

// Bookmarks the selected line; a wrapped continuation row bookmarks its
// verse's first row.
void BookmarksPanel::CommandBookmark_Click() {
  const std::vector<QString>& display = Module1::DisplayLines();
  int& selStart = window_.Selection->SelStartLine;
  const bool lineSelected = selStart >= 1 && selStart <= Module1::DisplayLineCount() &&
                            !display[selStart].isEmpty() && window_.Selection->Shape1->isVisible() &&
                            !CorpusLines::lineAt(display, window_.FindFromLine).isEmpty();
  if (!lineSelected) {
    MsgBox(QStringLiteral("Click Text First"));
    return;
  }
  const std::vector<QString>& source = Module1::SourceLines();
  while (selStart > 1 && source[selStart].isEmpty()) --selStart;
  TakeBookmarksChangedOutside();
  BookmarkItems::append(*List2, BookmarkEntry::forLine(display[selStart]));
  SaveBookmarksAfterChange();
}

// Shows the first line that begins with the entry's key at the top of the
// page, highlighted, and starts the next Locate from the beginning.
void BookmarksPanel::List2_Click() {
  const int selected = SelectedBookmark();
  if (BookmarkClicksOff || selected < 0) return;
  window_.FindFromLine = 1;
  const QString entry = BookmarkItems::entry(*List2->item(selected));
  const int line = BookmarkEntry::jumpLine(Module1::SourceLines(), Module1::DisplayLineCount(), entry);
  if (line == 0) {
    MsgBox(QStringLiteral("The bookmarked text was not found: \"%1\".").arg(BookmarkEntry::jumpText(entry).left(100)));
    return;
  }
  window_.pLineNo = line;
  window_.pGetDataFromFilePerPage();
  window_.Selection->ShowRowHighlight(0);
  window_.Selection->SelStartLine = window_.Selection->SelEndLine = line;
  if (!List2->hasFocus()) window_.PictureMessages->setFocus();
}

// The first click opens the box on the entry's label, the second gives the
// entry the typed label (an empty box changes nothing) and closes it.
void BookmarksPanel::CommandRename_Click() {
  TakeBookmarksChangedOutside();
  const int selected = SelectedBookmark();
  // The entry being renamed was deleted elsewhere: there is nothing to rename.
  if (selected < 0 && !Text3->isHidden()) EndRename();
  if (selected < 0) return;
  const QScopedValueRollback noJump(BookmarkClicksOff, true);
  QListWidgetItem& item = *List2->item(selected);
  const BookmarkEntry::Parts parts = BookmarkEntry::split(BookmarkItems::entry(item));
  if (Text3->isHidden()) {
    QString label = parts.label;
    while (label.endsWith(u' ')) label.chop(1);
    Text3->clear();
    Text3->show();
    Text3->raise();
    Text3->setFocus();
    Text3->setText(label);
    List2->setEnabled(false);
    return;
  }
  const QString label = Text3->text();
  if (!acceptedName(label)) {
    Text3->setFocus();
    return;
  }
  if (!label.isEmpty()) {
    BookmarkItems::setEntry(item, BookmarkEntry::renamed(label, parts.key));
    SaveBookmarksAfterChange();
  }
  EndRename();
}

void BookmarksPanel::EndRename() {
  List2->setEnabled(true);
  Text3->hide();
}

// Moving only reorders: the moved entry stays selected without a jump.
void BookmarksPanel::PictureList2Move_Click(int index) {
  TakeBookmarksChangedOutside();
  const int from = SelectedBookmark();
  const int to = index == 1 ? from - 1 : from + 1;
  if (from < 0 || to < 0 || to >= List2->count()) return;
  const QScopedValueRollback noJump(BookmarkClicksOff, true);
  List2->insertItem(to, List2->takeItem(from));
  List2->setCurrentRow(to);
  SaveBookmarksAfterChange();
}

void BookmarksPanel::CommandDelete_Click() { mDelete->popup(MenuPlace::forButton(*CommandDelete)); }

// A rename in progress ends with the entry it was for: its box would
// otherwise wait on an entry that is gone, with the list disabled.
void BookmarksPanel::mDeleteSelected_Click() {
  TakeBookmarksChangedOutside();
  const int selected = SelectedBookmark();
  if (selected < 0) return;
  EndRename();
  const QScopedValueRollback noJump(BookmarkClicksOff, true);
  delete List2->takeItem(selected);
  // Nothing is selected afterwards, so a second delete removes nothing unseen.
  List2->setCurrentRow(-1);
  List2->clearSelection();
  SaveBookmarksAfterChange();
}

void BookmarksPanel::mClearList_Click() {
  // The question is asked about the list as the file now holds it.
  TakeBookmarksChangedOutside();
  if (List2->count() == 0) return;
  if (MsgBox(QStringLiteral("Are you sure you want to Clear Bookmarks List"), MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  EndRename();
  List2->clear();
  SaveBookmarksAfterChange();
}
