// The scroll bar's and automatic scrolling's controls, and their wiring.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "app/Form1.h"
#include "app/WindowControls.h"
#include "chrome/Artwork.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "platform/Palette.h"
#include "platform/Shade.h"
#include "platform/Twips.h"

using namespace WindowControls;

// The two init steps create every control and the timer that connectScrollBar wires up, so
// connecting must come last. The window is the QObject parent, so the bar is deleted with it.
ScrollBar::ScrollBar(Form1& window, PictureBox* page) : QObject(&window), window_(window) {
  initScrollBar();
  initAutoScroll(page);
  connectScrollBar();
}

void ScrollBar::initScrollBar() {
  PictureScrollContainer = makePicture(&window_, kSurface);
  CommandScroll = makePicture(PictureScrollContainer, kSurface);
  Twips::place(CommandScroll, -15, 15, 329, 2000);
  // Indexed like PictureScroll, 1 to 3: 1 is the up arrow, 2 the thumb and 3 the down arrow.
  const std::array<Artwork::Icon, 4> pieces = {Artwork::Icon::ArrowUp, Artwork::Icon::ArrowUp,
                                               Artwork::Icon::Thumb, Artwork::Icon::ArrowDown};
  for (int i = 1; i <= 3; ++i) {
    PictureScroll[i] = makePicture(PictureScrollContainer, kSurface);
    // The thumb starts 280 twips down, the design top that ScrollBar.cpp compares against. Both
    // arrows start at 0, and PictureScrollContainer_Resize moves piece 3 to the container's
    // bottom.
    Twips::place(PictureScroll[i], 9, i == 2 ? 280 : 0, 192, 204);
    // The artwork is drawn at the piece's pixel size, so the piece must be placed before this line
    // runs.
    PictureScroll[i]->setPicture(Artwork::icon(pieces[i], PictureScroll[i]->width(), PictureScroll[i]->height()));
  }
  // Picture8 is kept hidden: PaintTrack sets it to the track's height, paints the gradient on it
  // and copies the result onto CommandScroll.
  Picture8 = makePicture(&window_, kSurface);
  Twips::resize(Picture8, 480, 2000);
  Picture8->hide();
}

void ScrollBar::initAutoScroll(PictureBox* page) {
  // The badge sits on the page. Under ReportsOnly, its left press pauses the ticks, its right
  // press opens mScroll and a double-click stops scrolling, and no mouse click presses it.
  ImageCrollTimer = new PaintedButton(page);
  ImageCrollTimer->setPicture(iconPixmap(Artwork::Icon::Badge, 228, 264));
  // Its mouse buttons each do something of their own (chrome/ScrollBarAutoScroll.cpp).
  ImageCrollTimer->setMouseClick(PaintedButton::MouseClick::ReportsOnly);
  Twips::resize(ImageCrollTimer, 228, 264);
  ImageCrollTimer->setCursor(Qt::PointingHandCursor);
  ImageCrollTimer->setToolTip(
      QStringLiteral("Right Click for Menu - Double Click to Close - Hold Down the Mouse to Pause Scrolling"));
  ImageCrollTimer->hide();
  // This text is set before connectScrollBar runs, so it never reaches TextScrollTimer_Change. The
  // ticks first take a delay when a menu choice calls RestartTicks. Five characters hold any delay
  // up to 65000.
  TextScrollTimer = new QLineEdit(QStringLiteral("2500"), page);
  TextScrollTimer->setMaxLength(5);
  TextScrollTimer->setAlignment(Qt::AlignCenter);
  QFont delayFont(QStringLiteral("Times New Roman"));
  delayFont.setPointSizeF(8.4);
  TextScrollTimer->setFont(delayFont);
  TextScrollTimer->setFrame(false);
  setBoxColours(*TextScrollTimer, kListBack, Qt::black);
  TextScrollTimer->setToolTip(QStringLiteral("Delay"));
  Twips::resize(TextScrollTimer, 550, 270);
  TextScrollTimer->hide();
  mScroll = new QMenu(QStringLiteral("Scroll"), &window_);
  mScrollUp = mScroll->addAction(QStringLiteral("Scroll Up"));
  mScrollDown = mScroll->addAction(QStringLiteral("Scroll Down"));
  mStopScroll = mScroll->addAction(QStringLiteral("Stop Scroll"));
  // Only the two directions can be checked; Stop Scroll clears them both.
  mScrollUp->setCheckable(true);
  mScrollDown->setCheckable(true);
  Timer3 = new QTimer(this);
}

void ScrollBar::connectScrollBar() {
  // Each lambda captures i by value, so every piece reports its own index: for example, a press on
  // piece 3 scrolls down a line per step.
  for (int i = 1; i <= 3; ++i) {
    connect(PictureScroll[i], &PictureBox::mouseDown, this,
            [this, i](Qt::MouseButton button, QPointF at) { PictureScroll_MouseDown(i, button, at); });
    connect(PictureScroll[i], &PictureBox::mouseMove, this,
            [this, i](Qt::MouseButtons buttons, QPointF at) { PictureScroll_MouseMove(i, buttons, at); });
    connect(PictureScroll[i], &PictureBox::mouseUp, this, [this, i] { PictureScroll_MouseUp(i); });
  }
  connect(CommandScroll, &PictureBox::mouseDown, this,
          [this](Qt::MouseButton, QPointF at) { CommandScroll_MouseDown(at); });
  connect(CommandScroll, &PictureBox::mouseUp, this, &ScrollBar::CommandScroll_MouseUp);
  connect(Timer3, &QTimer::timeout, this, &ScrollBar::Timer3_Timer);
  // setText also emits textChanged. With "-5", DelayBoxValue gives -1, so the handler writes "1",
  // runs again on "1" and then restarts the ticks once more at 1 ms.
  connect(TextScrollTimer, &QLineEdit::textChanged, this, &ScrollBar::TextScrollTimer_Change);
  connect(mScrollUp, &QAction::triggered, this, &ScrollBar::mScrollUp_Click);
  connect(mScrollDown, &QAction::triggered, this, &ScrollBar::mScrollDown_Click);
  connect(mStopScroll, &QAction::triggered, this, &ScrollBar::mStopScroll_Click);
  connect(ImageCrollTimer, &PaintedButton::mouseDown, this, &ScrollBar::ImageCrollTimer_MouseDown);
  connect(ImageCrollTimer, &PaintedButton::mouseUp, this, &ScrollBar::ImageCrollTimer_MouseUp);
  connect(ImageCrollTimer, &PaintedButton::doubleClicked, this, &ScrollBar::ImageCrollTimer_DblClick);
  // Pressed from the keys, the badge opens its menu, as its right button does.
  connect(ImageCrollTimer, &PaintedButton::clicked, this, [this] { ImageCrollTimer_MouseDown(Qt::RightButton); });
}
