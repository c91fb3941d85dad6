// Moving by book and chapter through the two drop-down lists.
#include <QApplication>
#include <QListWidget>
#include <algorithm>

#include "app/Form1.h"
#include "app/Module1.h"
#include "chrome/ScrollBar.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "search/SearchPanel.h"
#include "selection/PageSelection.h"

using namespace Twips;

namespace {

constexpr double kListHeight = 6700;

// The source line's characters from column 2 compared with the item: only a
// heading can begin that way, and chapter 1's item comes before 10 to 19.
bool headingStartsWith(const QString& sourceLine, const QString& item) {
  return QStringView(sourceLine).mid(1, item.size()) == item;
}

}  // namespace

void Form1::FillBookLists() {
  ListBooks->addItems(Module1::Text.Books);
  ListChapters->addItems(Module1::Text.FirstBookChapters);
}

void Form1::ToggleList(QListWidget* list, QListWidget* other) {
  other->hide();
  if (list->isVisible()) {
    list->hide();
    return;
  }
  const double top = Top(Scrolling->PictureScrollContainer);
  setTop(list, top);
  setLeft(list, Width(this) - Width(list) - 100);
  // In a short window the list takes the room down to the bottom bar and scrolls.
  setHeight(list, std::min(kListHeight, Height(this) - Height(PictureButtom) - top));
  list->show();
  list->raise();
}

void Form1::PictureDropBooksList_Click() { ToggleList(ListBooks, ListChapters); }

void Form1::PictureDropChapList_Click() {
  ListBooks->hide();
  if (ListChapters->count() == 0) {
    MsgBox(QStringLiteral("Click Books List First and Select a Book"));
    return;
  }
  ToggleList(ListChapters, ListBooks);
}

void Form1::GoToHeading(QListWidget* list, const QString& item) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto& source = Module1::SourceLines();
  for (int i = 1; i <= Module1::DisplayLineCount(); ++i) {
    if (!headingStartsWith(source[i], item)) continue;
    pLineNo = i;
    FindFromLine = i;
    PictureMessages->Cls();
    pGetDataFromFilePerPage();
    Selection->ShowJumpHighlight();
    if (list == ListBooks) RefillChapters(item, i);
    break;
  }
  if (list == ListBooks) Search->FollowBookForLocate();
  QApplication::restoreOverrideCursor();
  list->hide();
}

void Form1::RefillChapters(const QString& book, int from) {
  ListChapters->clear();
  const auto& source = Module1::SourceLines();
  for (int j = from; j <= Module1::DisplayLineCount(); ++j) {
    if (headingStartsWith(source[j], book)) ListChapters->addItem(source[j].mid(1));
  }
}

void Form1::ListBooks_Click() {
  if (const QListWidgetItem* item = ListBooks->currentItem()) GoToHeading(ListBooks, item->text());
}

void Form1::ListChapters_Click() {
  if (const QListWidgetItem* item = ListChapters->currentItem()) GoToHeading(ListChapters, item->text());
}
