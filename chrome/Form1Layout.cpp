// Places the main window's pieces from its client size, and answers resizing
// once per burst of resize events.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>

#include "app/Form1.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/MenuBar.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "export/HtmlView.h"
#include "export/WebView.h"
#include "platform/EventLabel.h"
#include "platform/Twips.h"
#include "search/SearchPanel.h"

using namespace Twips;

namespace {

// Runs the steps in order and stops at the first that fails, leaving the
// pieces not yet reached where they were.
template <typename... Steps>
bool inOrder(Steps&&... steps) {
  // A left fold over &&, so a step that returns false stops the later steps from being called at
  // all; with no steps the result is true.
  return (... && steps());
}

}  // namespace

void Form1::LayoutWindow() {
  // W and H are the window's size in the Twips unit, read once and used by every step below.
  const double W = Width(this);
  const double H = Height(this);
  inOrder(
      [&] {
        // The setters and place return bool, and the first false ends this step and with it the
        // whole layout.
        return setLeft(LabelButtom, 150) && setHeight(PictureButtom, 300) &&
               setTop(LabelButtom, Height(PictureButtom) / 2 - Height(LabelButtom) / 2) &&
               setTop(LabelButtom1, Top(LabelButtom)) && setLeft(LabelButtom1, Left(LabelButtom) + 20) &&
               place(PictureMenu, 0, 0, W, Height(PictureMenu)) &&
               place(PictureButtom, 0, H - Height(PictureButtom), W, Height(PictureButtom));
      },
      [&] {
        // An open menu panel is placed only when it opens (FillMenuPanel), from the menu bar's
        // position, so it is closed here rather than left where the old layout put it.
        Menus->CloseMenus();
        const double top = Height(PictureMenu) + 50;
        // The bookmark panel runs from 50 below the menu bar to 40 above the bottom bar: with H
        // 9000, a menu bar 400 high and a bottom bar 300 high, top is 450 and height 9000 - 300 -
        // 450 - 40 = 8210.
        return setTop(PictureFinfBookmark, top) &&
               setHeight(PictureFinfBookmark, H - Height(PictureButtom) - top - 40) &&
               setLeft(PictureFinfBookmark, W - Width(PictureFinfBookmark)) &&
               setTop(PictureTitle, Height(PictureMenu) + 75);
      },
      [&] {
        const double top = Top(PictureTitle) + Height(PictureTitle) + 175;
        return place(PictureMessages, 100, top, W, H - top - Height(PictureButtom));
      },
      [&] {
        const auto& arrows = Scrolling->PictureScroll;
        // The container's width is the right edge of its second arrow picture, so the arrows
        // decide how wide the scroll bar is.
        const double width = Left(arrows[1]) + Width(arrows[1]);
        const bool placed = place(Scrolling->PictureScrollContainer, Left(PictureFinfBookmark) - width,
                                  Top(PictureMessages), width, Height(PictureMessages) - 100);
        // The container lays out its own pieces only after it has actually been placed.
        if (placed) Scrolling->PictureScrollContainer_Resize();
        return placed;
      },
      [&] {
        // Only in the page view is the scroll bar raised above its siblings; otherwise its
        // stacking order is left as it is.
        if (Html->CurrentView() == HtmlView::View::Page) Scrolling->PictureScrollContainer->raise();
        const double scrollRight = Left(Scrolling->PictureScrollContainer) + Width(Scrolling->PictureScrollContainer);
        // The title is centred on the span from 0 to the scroll bar's right edge, and the web view
        // fills everything below the menu bar.
        return setLeft(PictureTitle, scrollRight / 2 - Width(PictureTitle) / 2) &&
               place(Html->WebBrowser1, 0, Top(PictureMenu) + Height(PictureMenu), W,
                     H - Top(PictureMenu) - Height(PictureMenu));
      },
      [&] {
        // In the smallest windows the history box closes up rather than
        // stop the layout: what lies below it still follows the window.
        const double P = Height(PictureFinfBookmark);
        const double renameBoxHeight = Height(Bookmarks->Text3);
        // The history box takes half of what remains after the rename box, its twin and 120 of
        // gaps: with P 8000, Text2 at 1500 and a rename box 300 high, (8000 - 1500 - 300 - 120 -
        // 300) / 2 = 2890.
        const double historyHeight = ((P - Top(Search->Text2) - renameBoxHeight - 80 - 40) - renameBoxHeight) / 2;
        return setHeight(Search->Text2, std::max(0.0, historyHeight)) &&
               Bookmarks->PlaceBelowHistory(Top(Search->Text2) + Height(Search->Text2), P);
      },
      [&] {
        const double scrollRight = Left(Scrolling->PictureScrollContainer) + Width(Scrolling->PictureScrollContainer);
        // The chapter list sits 80 above the page with its right edge on the scroll bar's right
        // edge, and the books list sits 50 to its left at the same top.
        return setTop(PictureDropChapList, Top(PictureMessages) - 80 - Height(PictureDropChapList)) &&
               setLeft(PictureDropChapList, scrollRight - Width(PictureDropChapList)) &&
               setTop(PictureDropBooksList, Top(PictureDropChapList)) &&
               setLeft(PictureDropBooksList, Left(PictureDropChapList) - Width(PictureDropBooksList) - 50);
      },
      [&] {
        PaintedButton* badge = Scrolling->ImageCrollTimer;
        QLineEdit* delay = Scrolling->TextScrollTimer;
        // The badge's left is measured from the page's left edge and ends 300 before the scroll
        // bar; the delay box is centred 20 below it.
        return setTop(badge, 600) &&
               setLeft(badge, Left(Scrolling->PictureScrollContainer) - Left(PictureMessages) - 300 - Width(badge)) &&
               setTop(delay, Top(badge) + Height(badge) + 20) &&
               setLeft(delay, Left(badge) + Width(badge) / 2 - Width(delay) / 2);
      },
      [&] {
        return Bookmarks->PlaceMovePictures();
      });
}

// Starting the timer only when it is idle means later events in a burst do not push the run back.
void Form1::Form_Resize() {
  // A burst of resize events gives one run of the timer after its first event.
  if (!TimerResize->isActive()) TimerResize->start();
}

void Form1::TimerResize_Timer() {
  // The layout comes before the page metrics and the page refill so that these read the new sizes;
  // stopping the timer last makes the next resize start a fresh run.
  CentreSidePicture();
  LayoutWindow();
  ComputePageMetrics();
  pGetDataFromFilePerPage();
  PaintResizedChrome();
  TimerResize->stop();
}

void Form1::CentreSidePicture() {
  const double pictureHeight = Height(Picture3);
  // A picture taller than its frame is pinned to the top; otherwise it is centred and moved 100
  // down, so a frame 4000 high and a picture 1000 high give 2000 - 500 + 100 = 1600.
  setTop(Image4, Height(Image4) > pictureHeight ? 0 : pictureHeight / 2 - Height(Image4) / 2 + 100);
  setLeft(Image4, Width(Picture3) / 2 - Width(Image4) / 2);
}

void Form1::PaintResizedChrome() {
  PaintPageEdge();
  Line(0, Top(PictureMessages) - 20, Left(Scrolling->PictureScrollContainer) + Width(Scrolling->PictureScrollContainer),
       Top(PictureMessages) - 20, QColor(255, 222, 222));
  Scrolling->PaintTrack();
  Scrolling->RepaintScrollPictures();
}
