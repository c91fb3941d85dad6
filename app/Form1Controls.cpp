// Creates the main window's controls at their design places (twips).
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include "app/Form1.h"
#include "app/WindowControls.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/Artwork.h"
#include "chrome/MenuBar.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "export/HtmlView.h"
#include "platform/DropDownList.h"
#include "platform/EventLabel.h"
#include "platform/Palette.h"
#include "platform/ShapeBox.h"
#include "platform/Shade.h"
#include "platform/Twips.h"
#include "search/SearchPanel.h"
#include "selection/PageSelection.h"

using namespace WindowControls;

// The order matters: the panels made here take widgets from the steps before them (the side panel
// for bookmarks and search, the page for the scroll bar, the menu strip for the menus and the HTML
// view), so each of those widgets must already exist.
void Form1::initControls() {
  setBackColor(kSurface);
  initTitleAndBars();
  initPage();
  initSidePanel();
  // Before the search panel's controls: the side panel's stacking and its
  // focus rings go by that order.
  Bookmarks = new BookmarksPanel(*this, *PictureFinfBookmark);
  Search = new SearchPanel(*this, PictureFinfBookmark);
  Scrolling = new ScrollBar(*this, PictureMessages);
  initLists();
  Menus = new MenuBar(*this, PictureMenu);
  initTimers();
  Html = new HtmlView(*this, PictureMenu);
}

void Form1::initTitleAndBars() {
  PictureMenu = makePicture(this, kSurface);
  // 12000 twips is the window's width as the Form1 constructor sizes it, so the menu strip spans
  // the whole window.
  Twips::place(PictureMenu, 0, 0, 12000, 370);
  PictureButtom = makePicture(this, kSurface);
  // LabelButtom1 is made first, so LabelButtom, as a later sibling, is stacked above it.
  LabelButtom1 = makeLabel<QLabel>(PictureButtom, QString(), 9, colorFromBgr(0xC6C6E1));
  LabelButtom = makeLabel<QLabel>(PictureButtom, QString(), 9, Qt::black);
  PictureTitle = makePicture(this, kSurface);
  Twips::resize(PictureTitle, 6552, 612);
  // The band is drawn at the box's own pixel size, so it fills the 6552 by 612 twip box.
  PictureTitle->setPicture(Artwork::titleBand(Twips::toPixels(6552), Twips::toPixels(612)));
  LabelTitle1 = makeLabel<QLabel>(PictureTitle, QString(), 10.8, colorFromBgr(0x414164));
  LabelTitle = makeLabel<QLabel>(PictureTitle, QString(), 10.8, Qt::white);
}

void Form1::initPage() {
  PictureMessages = makePicture(this, kSurface);
  PictureMessages->DrawWidth = 2;
  // StrongFocus lets the page take the keyboard by click or tab, and Form_Activate's setFocus
  // relies on it.
  PictureMessages->setFocusPolicy(Qt::StrongFocus);
  setCoveringChild(PictureMessages);  // the window's surface keeps nothing under the page
  // The icon takes presses (a press on it selects nothing); moves pass on to the page.
  ImageChapter = new EventLabel(PictureMessages);
  // The icon shares its place with the heading's first letters: it lets them
  // show through.
  QPixmap chapterIcon = iconPixmap(Artwork::Icon::Chapter, 240, 240);
  // The icon is painted at 45% opacity onto a transparent pixmap of the same size, and end()
  // finishes the painting before the label takes the result.
  QPixmap translucent(chapterIcon.size());
  translucent.fill(Qt::transparent);
  QPainter painter(&translucent);
  painter.setOpacity(0.45);
  painter.drawPixmap(0, 0, chapterIcon);
  painter.end();
  ImageChapter->setPixmap(translucent);
  ImageChapter->adjustSize();
  ImageChapter->hide();
  Image7 = Artwork::watermark(Twips::toPixels(600), Twips::toPixels(720));
  Selection = new PageSelection(*this, PictureMessages);
  Picture1 = makePicture(this, kSurface);
  Picture1->hide();
  // This label is never shown: wrapWidthForScreen measures captions in its 14.4-point Times New
  // Roman font to choose the wrap width.
  LabelWidth = new QLabel(QStringLiteral("Label3"), this);
  QFont measuring(QStringLiteral("Times New Roman"));
  measuring.setPointSizeF(14.4);
  LabelWidth->setFont(measuring);
  LabelWidth->hide();
}

void Form1::initSidePanel() {
  PictureFinfBookmark = makePicture(this, kSurface);
  Twips::resize(PictureFinfBookmark, 2890, 6000);
  Picture2 = makePicture(PictureFinfBookmark, kSurface);
  // Picture2 sits 60 twips in from the panel's left edge, so 2890 - 60 - 2770 = 60 twips are left
  // on the right. Picture3 then fills Picture2 exactly.
  Twips::place(Picture2, 60, 0, 2770, 2700);
  Picture3 = makePicture(Picture2, kSurface);
  Twips::place(Picture3, 0, 0, 2770, 2700);
  Image4 = new QLabel(Picture3);
  Image4->setPixmap(QPixmap::fromImage(Artwork::sidePicture(Twips::toPixels(2200), Twips::toPixels(1500))));
  Image4->adjustSize();
  Image5 = new QLabel(Picture3);
}

void Form1::initLists() {
  PictureDropBooksList = makePictureButton(this, PaintedButton::Border::Edge);
  PictureDropChapList = makePictureButton(this, PaintedButton::Border::Edge);
  // The button is resized before its icon is drawn, because the icon takes the button's pixel
  // size.
  for (auto [button, icon, tip] : {std::tuple{PictureDropBooksList, Artwork::Icon::DropBooks, "Books"},
                                   std::tuple{PictureDropChapList, Artwork::Icon::DropChapters, "Chapters"}}) {
    Twips::resize(button, 240, 240);
    button->setPicture(QPixmap::fromImage(Artwork::icon(icon, button->width(), button->height())));
    button->setToolTip(QString::fromLatin1(tip));
  }
  // Going through pointers to the members lets one body create, style and hide both lists on the
  // page.
  for (QListWidget** list : {&ListBooks, &ListChapters}) {
    *list = new DropDownList(this, PictureMessages);
    (*list)->setFont(arial(9));
    setBoxColours(**list, kListBack, Qt::black);
    (*list)->hide();
  }
  Twips::resize(ListBooks, 4500, 6700);
  Twips::resize(ListChapters, 5300, 6700);
}

void Form1::initTimers() {
  TimerResize = new QTimer(this);
  // This is a single-shot timer of 100 ms, and ShowWithSavedState stops it so that the resize
  // reported on showing does nothing more.
  TimerResize->setInterval(100);
  TimerResize->setSingleShot(true);
}
