// The painted chrome: gradients of the bars, the page edge, the side picture
// and the scroll track, and the colours and places of the title labels.
#include <QLabel>
#include <QToolButton>

#include "app/Form1.h"
#include "chrome/Artwork.h"
#include "chrome/MenuBar.h"
#include "chrome/ScrollBar.h"
#include "platform/Gradient.h"
#include "platform/Shade.h"
#include "platform/Twips.h"
#include "search/SearchPanel.h"

using namespace Twips;

namespace {

// The menu bar and the bottom bar share one horizontal gradient over the bar's whole height and
// width; only the step differs, 0.45 for the menu bar (PaintMenuBar) and 0.55 for the bottom bar
// (PaintBottomBar).
void paintBar(PictureBox* bar, double step) {
  paintGradient(*bar, {Qt::Horizontal, Height(bar), 0, 0, Width(bar), 75, step});
}

}  // namespace

void Form1::PaintMenuBar() { paintBar(PictureMenu, 0.45); }

void Form1::PaintBottomBar() { paintBar(PictureButtom, 0.55); }

void Form1::PaintPageEdge() {
  // Painted on the window itself, with its vertical reach taken from the top of the message page
  // down to 75 above the bottom bar, so PaintResizedChrome repaints it after every resize.
  paintGradient(*this, {Qt::Vertical, 0, 250, Top(PictureMessages), Top(PictureButtom) - 75, 50, 2});
}

void Form1::PaintSidePicture() {
  paintGradient(*Picture3, {Qt::Horizontal, 0, Height(Picture3), 0, Width(Picture3), 0, 0.08});
}

void Form1::PlaceTitleLabels() {
  // Centres LabelTitle in the title band and lifts it 20; for example, a band 6000 wide and a
  // label 3000 wide give a left of 1500.
  setLeft(LabelTitle, (Width(PictureTitle) - Width(LabelTitle)) / 2);
  setTop(LabelTitle, (Height(PictureTitle) - Height(LabelTitle)) / 2 - 20);
  // LabelTitle1 follows LabelTitle at a fixed offset, 20 right and 10 down, so it must be placed
  // after it.
  setLeft(LabelTitle1, Left(LabelTitle) + 20);
  setTop(LabelTitle1, Top(LabelTitle) + 10);
}

void Form1::PaintDecoration() {
  PaintMenuBar();
  PaintBottomBar();
  PaintPageEdge();
  PaintSidePicture();
  Scrolling->PaintTrack();
  // Each icon is drawn once and the same QIcon is shared by every box that shows it, including the
  // search panel's book box.
  const QIcon book(QPixmap::fromImage(Artwork::icon(Artwork::Icon::Book, toPixels(200), toPixels(200))));
  const QIcon chapter(QPixmap::fromImage(Artwork::icon(Artwork::Icon::Chapter, toPixels(200), toPixels(200))));
  for (QToolButton* box : {Menus->CheckSaveBook, Menus->CheckSaveBookText, Search->CheckBook}) box->setIcon(book);
  for (QToolButton* box : {Menus->CheckCopyChapter, Menus->CheckSaveChapter, Menus->CheckSaveChapterText})
    box->setIcon(chapter);
  PictureMessages->ForeColor = Shade(60, 0.65);
  PlaceTitleLabels();
  // Centres Image5 across the side picture.
  setLeft(Image5, Width(Picture3) / 2 - Width(Image5) / 2);
}
