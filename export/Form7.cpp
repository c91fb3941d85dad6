// The viewer window's controls, layout and painted bar.
#include "export/Form7.h"

#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "accessibility/AccessibleControls.h"
#include "chrome/Artwork.h"
#include "export/WebView.h"
#include "platform/FileListBox.h"
#include "platform/FlatCheckBox.h"
#include "platform/Gradient.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/Shade.h"
#include "platform/Twips.h"
#include "search/SearchArtwork.h"
#include "windowing/OwnedWindow.h"

using namespace Twips;

namespace {

const QColor kBackground = colorFromBgr(0xEAEAF4);  // the main window's
constexpr double kTopBarHeight = 300;
// The file list starts 15 twips above the bar's bottom edge, so it overlaps the bar slightly.
constexpr double kFileListTop = 285;
constexpr double kLargestFileListWidth = 4000;

QToolButton* makeBarButton(QWidget* parent, const QString& tip, double left, double width) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  button->setToolTip(tip);
  // Each bar button sits 20 twips down and is 260 high, inside the 300-twip bar. LayoutViewer sets
  // the real left position of every bar control that it moves.
  place(button, left, 20, width, 260);
  return button;
}

QImage searchPicture(SearchArtwork::Picture which, double width, double height) {
  return SearchArtwork::picture(which, toPixels(width), toPixels(height));
}

}  // namespace

// The window is top level with no parent widget. main_ holds a reference, so the main window must
// outlive this one.
Form7::Form7(Form1& main) : QWidget(nullptr, Qt::Window), main_(main) {
  setWindowTitle(QStringLiteral("View"));
  Twips::resize(this, 11712, 7440);
  initControls();
  connectEvents();
  AccessibleControls::describeViewer(*this);
  // Form_Load lays out the controls, so it runs after they are created. The window is placed only
  // after that, at its laid-out size.
  Form_Load();
  OwnedWindow::place(*this);
}

void Form7::initControls() {
  initTopBar();
  File1 = new FileListBox(this);
  QFont listFont(QStringLiteral("Arial"));
  listFont.setPointSizeF(9);
  File1->setFont(listFont);
  File1->setPattern(QStringLiteral("*.html"));
  place(File1, 0, kFileListTop, 2900, 3900);
  // Index 0 is the left arrow and index 1 the right. LayoutViewer sets their tops and moves only
  // the right arrow's left, so the left arrow stays at the window's left edge.
  for (int i = 0; i < 2; ++i) {
    PictureFilScrollH[i] = new PictureBox(this);
    PictureFilScrollH[i]->setBackColor(kBackground);
    Twips::resize(PictureFilScrollH[i], 240, 165);
    PictureFilScrollH[i]->setPicture(searchPicture(
        i == 0 ? SearchArtwork::Picture::ArrowLeft : SearchArtwork::Picture::ArrowRight, 240, 165));
    PictureFilScrollH[i]->setCursor(Qt::PointingHandCursor);
  }
  Picture3 = new PictureBox(this);
  Picture3->setBackColor(kBackground);
  Image4 = new QLabel(Picture3);
  // Image4 is sized to its pixmap here and centred inside Picture3 by LayoutViewer.
  Image4->setPixmap(QPixmap::fromImage(Artwork::sidePicture(toPixels(2200), toPixels(1500))));
  Image4->adjustSize();
  WebBrowser1 = new WebView(this);
  place(WebBrowser1, 2900, kTopBarHeight, 8800, 7100);
  WebBrowser1->hide();
  WebBrowser2 = new WebView(this);
  // WebBrowser2 gets its whole geometry from SplitViewerBrowsers, which copies the left and width
  // from WebBrowser1.
  WebBrowser2->hide();
}

void Form7::initTopBar() {
  PictureTop = new PictureBox(this);
  PictureTop->setBackColor(kBackground);
  place(PictureTop, 0, 0, Width(this), kTopBarHeight);
  Label1 = new QLabel(QStringLiteral(" Files List"), PictureTop);
  QFont labelFont(QStringLiteral("Arial"));
  labelFont.setPointSizeF(9);
  labelFont.setBold(true);
  Label1->setFont(labelFont);
  setTextColour(*Label1, colorFromBgr(0xE0E0E0));
  Label1->adjustSize();
  // The label is centred vertically in the bar. A label 195 twips high gets a top of (300 − 195) /
  // 2 = 52.5.
  place(Label1, 60, (kTopBarHeight - fromPixels(Label1->height())) / 2, fromPixels(Label1->width()),
        fromPixels(Label1->height()));
  Command1 = makeBarButton(PictureTop, QStringLiteral("Delete Bookmark"), 0, 300);
  Command1->setIcon(QPixmap::fromImage(searchPicture(SearchArtwork::Picture::Delete, 200, 200)));
  for (int i = 0; i < 2; ++i) {
    CommandToolBar[i] = makeBarButton(PictureTop, i == 0 ? QStringLiteral("Back") : QStringLiteral("Forward"), 0, 330);
    CommandToolBar[i]->setArrowType(i == 0 ? Qt::LeftArrow : Qt::RightArrow);
    // Back and Forward start disabled and hidden. LayoutViewer still positions them, and it uses
    // Back's position to place Check1.
    CommandToolBar[i]->setEnabled(false);
    CommandToolBar[i]->hide();
  }
  Check1 = new FlatCheckBox(PictureTop);
  Check1->setToolTip(QStringLiteral("Select to Locate Link in Bible"));
  place(Check1, 0, 20, 300, 260);
  Check1->setIcon(QPixmap::fromImage(searchPicture(SearchArtwork::Picture::Locate, 200, 200)));
  Check1->hide();
  // The surface keeps the gradient, so it is painted again only when the bar changes size.
  connect(PictureTop, &PictureBox::resized, this, &Form7::PictureTop_Paint);
}

void Form7::Form_Load() {
  // Both views start on a blank page.
  WebBrowser1->Navigate(WebView::kAboutBlank);
  WebBrowser2->Navigate(WebView::kAboutBlank);
  setBackground(*this, kBackground);
  setBoxColours(*File1, kBackground, Qt::black);
  LayoutViewer();
}

void Form7::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutViewer();
}

// On any failure (a size the window is too small for) the layout stops
// where it is.
void Form7::LayoutViewer() {
  const double width = Width(this);
  const double height = Height(this);
  setWidth(PictureTop, width);
  // The list is a quarter of the window's width, rounded down and capped at 4000. An 11712-twip
  // window gives 2928; a 20000-twip window is capped at 4000. The web view starts at the list's
  // right edge and takes the rest.
  const double listWidth = std::min(std::floor(width / 4), kLargestFileListWidth);
  // The list takes the window's height divided by 1.9; a 7440-twip window gives about 3916.
  if (!setWidth(File1, listWidth) || !setHeight(File1, height / 1.9)) return;
  // FileListWidth is updated only once the list has actually taken its new size.
  FileListWidth = listWidth;
  if (!setLeft(WebBrowser1, listWidth) || !setWidth(WebBrowser1, width - Left(WebBrowser1))) return;
  if (!setWidth(Picture3, listWidth) || !setLeft(Command1, listWidth - Width(Command1) - 50)) return;
  // Back sits 60 twips inside the web view's left edge, Forward against the window's right edge,
  // and Check1 110 twips after Back.
  setLeft(CommandToolBar[0], Left(WebBrowser1) + 60);
  setLeft(CommandToolBar[1], width - Width(CommandToolBar[1]));
  setLeft(Check1, Left(CommandToolBar[0]) + Width(CommandToolBar[0]) + 110);
  const double belowList = Top(File1) + Height(File1);
  // Picture3 starts below the list, leaving room for the arrow row plus 40 twips, and reaches the
  // window's bottom.
  if (!setTop(Picture3, belowList + Height(PictureFilScrollH[1]) + 40) || !setHeight(Picture3, height - Top(Picture3)))
    return;
  setLeft(Image4, Width(Picture3) / 2 - Width(Image4) / 2);
  // Image4 is centred vertically, or pinned to the top when it is taller than Picture3.
  setTop(Image4, Height(Image4) > Height(Picture3) ? 0 : Height(Picture3) / 2 - Height(Image4) / 2);
  // The arrows sit 20 twips above the list's bottom edge.
  for (PictureBox* arrow : PictureFilScrollH) setTop(arrow, belowList - 20);
  // SplitViewerBrowsers reads WebBrowser1's top, left and width, so it must run after they are set
  // above.
  SplitViewerBrowsers();
  setLeft(PictureFilScrollH[1], Left(File1) + Width(File1) - Width(PictureFilScrollH[1]));
}

// The chapter view takes the lower 40 % and the log view what is above it.
void Form7::SplitViewerBrowsers() {
  const double height = Height(this);
  // WebBrowser2's top is at 60 % of the window's height. A 7440-twip window puts it at 4464 with a
  // height of 2976.
  if (!setTop(WebBrowser2, height - height / 2.5) || !setHeight(WebBrowser2, height - Top(WebBrowser2))) return;
  // WebBrowser1 stops above WebBrowser2 only while WebBrowser2 is shown; otherwise it reaches the
  // window's bottom.
  const double above = WebBrowser2->isHidden() ? 0 : Height(WebBrowser2);
  if (!setHeight(WebBrowser1, height - Top(WebBrowser1) - above)) return;
  setLeft(WebBrowser2, Left(WebBrowser1));
  setWidth(WebBrowser2, Width(WebBrowser1));
}

void Form7::PictureTop_Paint() {
  // The bar uses the same gradient settings as the notes window's toolbar.
  paintGradient(*PictureTop, {Qt::Horizontal, Height(PictureTop), 0, 0, Width(PictureTop), 75, 0.55});
}

void Form7::ShowWindow() {
  setWindowTitle(QStringLiteral("Search Logs"));
  // A minimised window is restored first, then brought to the front and given the keyboard.
  if (isMinimized())
    showNormal();
  else
    show();
  raise();
  activateWindow();
}
