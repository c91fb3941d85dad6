// The bookmarks' controls on the side panel, their wiring and their places.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "app/Form1.h"
#include "app/Module1.h"
#include "app/WindowControls.h"
#include "bookmarks/BookmarksPanel.h"
#include "platform/ListBoxClick.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"

using namespace WindowControls;

namespace {

QPushButton* makeButton(QWidget* parent, Artwork::Icon icon, const QString& tip) {
  auto* button = new QPushButton(parent);
  button->setIcon(iconPixmap(icon, 200, 200));
  button->setToolTip(tip);
  button->setFlat(true);
  return button;
}

}  // namespace

BookmarksPanel::BookmarksPanel(Form1& window, PictureBox& panel)
    : QObject(&window),
      window_(window),
      BookmarksFile(Module1::appFile(QStringLiteral("BookmarksLumivar.dat")), TextFiles::kBookmarksFileLimit) {
  initBookmarks(panel);
  connectBookmarks();
}

void BookmarksPanel::initBookmarks(PictureBox& panel) {
  Text3 = new QLineEdit(&panel);
  Text3->setMaxLength(100);
  // The rename box covers the "Bookmarks" caption and ends left of the
  // buttons: the Rename button, clicked again, ends the renaming.
  Twips::place(Text3, 60, 4800, 1390, 285);
  Text3->hide();
  Text3->setToolTip(QStringLiteral("Enter Text to Find then Click Find"));
  Label4 = makeLabel<QLabel>(&panel, QStringLiteral("Bookmarks"), 9, colorFromBgr(0x414164));
  Twips::setLeft(Label4, 100);
  CommandBookmark = makeButton(&panel, Artwork::Icon::Book, QStringLiteral("  Add Bookmark  "));
  CommandRename = makeButton(&panel, Artwork::Icon::Notes, QStringLiteral(" Rename Bookmark"));
  CommandDelete = makeButton(&panel, Artwork::Icon::Copy, QStringLiteral("Delete Bookmark"));
  Twips::place(CommandBookmark, 1500, 0, 330, 250);
  Twips::place(CommandRename, 1880, 0, 330, 250);
  Twips::place(CommandDelete, 2260, 0, 330, 250);
  List2 = new QListWidget(&panel);
  Twips::place(List2, 60, 5200, 2770, 800);
  // An entry's label is padded with blanks so that its key stays out of view.
  List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  List2->setFont(arial(9));
  // A click on an entry is a jump and leaves the keyboard to the page; the
  // list takes it only when reached with Tab, to go through its entries.
  List2->setFocusPolicy(Qt::TabFocus);
  // An entry runs on past the list's edge (its blanks keep the key out of
  // view): it is cut there, not ended with "…".
  List2->setTextElideMode(Qt::ElideNone);
  // Every entry is one row of one font: the list then lays out thousands of
  // entries read from the file at once instead of one by one.
  List2->setUniformItemSizes(true);
  for (int i = 1; i <= 2; ++i) {
    PictureList2Move[i] = makePictureButton(&panel);
    PictureList2Move[i]->setPicture(iconPixmap(i == 1 ? Artwork::Icon::MoveUp : Artwork::Icon::MoveDown, 150, 96));
    PictureList2Move[i]->setToolTip(i == 1 ? QStringLiteral("Move Up") : QStringLiteral("Move Down"));
    Twips::place(PictureList2Move[i], 2680, 0, 150, 96);
  }
  mDelete = new QMenu(QStringLiteral("Delete"), &window_);
  mDeleteSelected = mDelete->addAction(QStringLiteral("Delete Selected"));
  mClearList = mDelete->addAction(QStringLiteral("Clear List"));
}

void BookmarksPanel::connectBookmarks() {
  connect(CommandBookmark, &QPushButton::clicked, this, &BookmarksPanel::CommandBookmark_Click);
  connect(new ListBoxClick(List2), &ListBoxClick::clicked, this, &BookmarksPanel::List2_Click);
  connect(CommandRename, &QPushButton::clicked, this, &BookmarksPanel::CommandRename_Click);
  for (int i = 1; i <= 2; ++i)
    connect(PictureList2Move[i], &PaintedButton::clicked, this, [this, i] { PictureList2Move_Click(i); });
  connect(CommandDelete, &QPushButton::clicked, this, &BookmarksPanel::CommandDelete_Click);
  connect(mDeleteSelected, &QAction::triggered, this, &BookmarksPanel::mDeleteSelected_Click);
  connect(mClearList, &QAction::triggered, this, &BookmarksPanel::mClearList_Click);
}

bool BookmarksPanel::PlaceBelowHistory(double historyBottom, double panelHeight) {
  using namespace Twips;
  return setTop(Text3, historyBottom + 80) && setTop(Label4, Top(Text3) + 75) &&
         setTop(CommandRename, Top(Text3) + 20) && setTop(CommandBookmark, Top(Text3) + 20) &&
         setTop(CommandDelete, Top(Text3) + 20) && setTop(List2, Top(Text3) + Height(Text3) + 40) &&
         setHeight(List2, panelHeight - Top(List2) - 30);
}

bool BookmarksPanel::PlaceMovePictures() {
  using namespace Twips;
  return setTop(PictureList2Move[1], Top(CommandBookmark) + 10) &&
         setTop(PictureList2Move[2], Top(CommandBookmark) + Height(CommandBookmark) - Height(PictureList2Move[2]) - 10);
}
