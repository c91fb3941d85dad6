/*
 * Shows one window in two roles: the splash while the text loads and the about box. The
 * constructor fixes the window's size and builds its child controls. Form_Load fills in the
 * titles, lays the pictures out around them, starts the splash clock and paints once. PaintSplash
 * repaints the pulsing gradient and the embossed titles, and Timer2 calls it every 100 ms. Closing
 * and Escape are refused while the loader runs, and a close that leaves the splash as the only
 * window ends the program.
 */
#include "app/Form4.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "app/Module1.h"
#include "chrome/Artwork.h"
#include "corpus/CorpusTitle.h"
#include "platform/EmbeddedResources.h"
#include "platform/EndProgram.h"
#include "platform/Gradient.h"
#include "platform/Shade.h"
#include "platform/ShapeBox.h"
#include "platform/Twips.h"
#include "windowing/DrawnTitleBar.h"
#include "windowing/OwnedWindow.h"

namespace {
constexpr double kWindowWidth = 3972;
constexpr double kWindowHeight = 5184;
constexpr double kBottomStripTop = 4260;
const QColor kTitleShadow = colorFromBgr(0x414164);
}  // namespace

Form4::Form4() : PictureBox(nullptr) {
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setBackColor(colorFromBgr(0xEAEAF4));
  setFontName(QStringLiteral("Arial"));
  setFontSize(10.2);
  // The window's font is its controls' font too.
  QWidget::setFont(font());
  // Sized in twips, then pinned to that size, so the window cannot be resized.
  Twips::resize(this, kWindowWidth, kWindowHeight);
  setFixedSize(size());
  initControls();
  DrawnTitleBar::install(*this);
  Cls();
}

void Form4::initControls() {
  // Qt stacks later siblings above earlier ones, so Picture2, made first, lies under Picture1 and
  // shows only as the 30-twip border around it.
  Picture2 = new PictureBox(this);
  Picture1 = new PictureBox(this);
  Picture1->setPicture(Artwork::splashPicture(Twips::toPixels(1644), Twips::toPixels(2268)));
  Picture1->autoSizeToPicture();
  Image1 = new QLabel(this);
  Image1->setPixmap(QPixmap::fromImage(Artwork::icon(Artwork::Icon::Book, Twips::toPixels(300), Twips::toPixels(240))));
  Image1->adjustSize();
  Twips::setTop(Image1, 3396);
  // These labels are never shown. PaintSplash prints their text onto the surface and uses their
  // top and size to place it, so only their geometry and text matter.
  for (auto [label, top] : {std::pair{&Label2, 3180.0}, std::pair{&Label7, 3936.0}}) {
    *label = new QLabel(this);
    (*label)->hide();
    Twips::setTop(*label, top);
  }
  PictureBottom = new PictureBox(this);
  PictureBottom->setBackColor(colorFromBgr(0xEAEAF4));
  // PictureBottom1 fills this strip exactly. Line1 is its one-pixel top edge, converted to twips
  // so that it stays one pixel at any scale.
  Twips::place(PictureBottom, 30, kBottomStripTop, 3915, 960);
  PictureBottom1 = new PictureBox(PictureBottom);
  PictureBottom1->setBackColor(colorFromBgr(0xF2F2F9));
  Twips::place(PictureBottom1, 0, 0, 3915, 960);
  PictureBottom1->Cls();
  Line1 = new ShapeBox(PictureBottom1, colorFromBgr(0xEAEAF4), QColor());
  Twips::place(Line1, 0, 0, 3915, Twips::fromPixels(1));
  Label1 = new QLabel(QStringLiteral("Version 1.0 - Louis Segond 1910"), PictureBottom1);
  Label1->setAlignment(Qt::AlignCenter);
  Twips::place(Label1, 0, 300, 3915, 300);
  Timer1 = new QTimer(this);
  // Runs the loader (Timer1_Timer) on each tick once started. StartIn starts it after showing the
  // splash.
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, &Form4::Timer1_Timer);
  Timer2 = new QTimer(this);
  Timer2->setInterval(100);
  connect(Timer2, &QTimer::timeout, this, &Form4::Timer2_Timer);
}

// Needs the constructor's controls. It reads the title resource once and splits it into a window
// title, a short title (Label2) and a subtitle (Label7).
void Form4::Form_Load() {
  const QString title = EmbeddedResources::string101();
  // Kept for later use and not read here.
  TitleDashPos = CorpusTitle::dashPosition(title);
  setWindowTitle(CorpusTitle::shortTitle(title));
  Label2->setText(CorpusTitle::shortTitle(title));
  Label2->adjustSize();
  Label7->setText(CorpusTitle::subtitle(title));
  Label7->adjustSize();
  const double width = Twips::Width(this);
  Twips::setLeft(Image1, width / 2 - Twips::Width(Image1) / 2);
  // The clock SecondsSinceSplashStart reads from.
  SplashStart.start();
  // Resets the pulse, so a recreated about box starts at the same glow as the first.
  GlowStep = 10;
  GlowLevel = 75;
  Twips::setLeft(Picture1, width / 2 - Twips::Width(Picture1) / 2);
  // Centres Picture1 vertically in the space above Label2. For example, with Label2 at 3180 and a
  // picture 2268 high, the top is (3180 - 2268) / 2 = 456.
  Twips::setTop(Picture1, (Twips::Top(Label2) - Twips::Height(Picture1)) / 2);
  // Frame 30 twips up and left of the picture and 50 larger, so it extends 30 on the top and left
  // sides and 20 on the right and bottom.
  Twips::place(Picture2, Twips::Left(Picture1) - 30, Twips::Top(Picture1) - 30, Twips::Width(Picture1) + 50,
               Twips::Height(Picture1) + 50);
  OwnedWindow::place(*this);
  PaintSplash();
  // Set after PaintSplash, so the frame and the line take what Point reads from the fresh
  // painting.
  Picture2->setBackColor(Point(10, 10));
  Line1->setFill(Point(10, 10));
  QCoreApplication::processEvents();
}

// Each call moves the glow one step before drawing. Starting from 75 with a step of 10, the
// painted levels go 85, 95, 105, where the step turns to -10, then 95 down to 45, where it turns
// back. The gradient therefore swings between 45 and 105.
void Form4::PaintSplash() {
  // The gradient and the titles cover all an earlier painting drew: the box
  // keeps this one only.
  Cls();
  GlowLevel += GlowStep;
  const double g = GlowLevel;
  paintGradient(*this, {Qt::Horizontal, 0, kBottomStripTop, 0, Twips::Width(this), g, 0.065});
  GlowLevel = g;
  if (g < 50 || g > 100) GlowStep = -GlowStep;
  const double width = Twips::Width(this);
  // Label2 is printed 60 twips above its label's top with a 10 by 10 shadow. Label7 is printed at
  // its top with a 10 by 20 shadow. Both are centred on the window's width.
  PrintEmbossed(Label2->text(), width / 2 - Twips::Width(Label2) / 2, Twips::Top(Label2) - 60, 10, 10);
  PrintEmbossed(Label7->text(), width / 2 - Twips::Width(Label7) / 2, Twips::Top(Label7), 10, 20);
  QCoreApplication::processEvents();
}

// Prints the text in white at (x, y) and again in the shadow colour offset by (dx, dy). The second
// print is drawn over the first wherever they overlap.
void Form4::PrintEmbossed(const QString& text, double x, double y, double dx, double dy) {
  ForeColor = Qt::white;
  CurrentX = x;
  CurrentY = y;
  Print(text);
  ForeColor = kTitleShadow;
  CurrentX = x + dx;
  CurrentY = y + dy;
  Print(text);
}

void Form4::Timer2_Timer() {
  // The repaint lets events run: the box may be closed and gone after it.
  const QPointer<Form4> alive(this);
  PaintSplash();
  if (alive) Picture2->setBackColor(Point(10, 10));
}

// WA_DeleteOnClose makes an accepted close destroy the window, and destroyed ends the local loop.
// A close that closeEvent ignores keeps the call waiting.
void Form4::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
  show();
  loop.exec();
}

// True until the corpus has loaded, and for as long as the loader runs.
bool Form4::StartingUp() const { return !Module1::CorpusLoaded || LoaderRunning; }

void Form4::keyPressEvent(QKeyEvent* event) {
  // Escape closes the about box, as it would any dialog; the splash of a
  // start-up still going on stays.
  if (event->key() == Qt::Key_Escape) {
    if (!StartingUp()) close();
    return;
  }
  // Every key except Escape goes on to the picture box.
  PictureBox::keyPressEvent(event);
}

// Reads the QElapsedTimer started in Form_Load.
double Form4::SecondsSinceSplashStart() const { return SplashStart.elapsed() / 1000.0; }

void Form4::closeEvent(QCloseEvent* event) {
  // While the text loads the splash stays: the main window follows within
  // two seconds. Closed before the loader started, or after it failed, the
  // splash is the program's only window, so the program ends with it.
  if (LoaderRunning) {
    event->ignore();
    return;
  }
  event->accept();
  // The accepted close deletes the window, and Forms::form4 builds a new one on its next call.
  if (!Module1::CorpusLoaded || LoadFailed) endProgram();
}
