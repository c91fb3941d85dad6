// Makes the menu bar's controls at their design places (twips): the titles,
// the panel with its first row, the File rows' boxes, the Text Size
// sub-panel and the three text size items, and wires them.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "app/Form1.h"
#include "app/WindowControls.h"
#include "chrome/Artwork.h"
#include "chrome/MenuBar.h"
#include "platform/EventLabel.h"
#include "platform/FlatCheckBox.h"
#include "platform/PictureBox.h"
#include "platform/ShapeBox.h"
#include "platform/Shade.h"
#include "platform/Twips.h"

using namespace Twips;

namespace {

// kPanelBack, kShadow and kHighlight are shared by the main panel and the Text Size sub-panel, so
// both look the same.
const QColor kPanelBack = colorFromBgr(0xF2F2F9);
const QColor kShadow = colorFromBgr(0x4A4A6E);
const QColor kColumnBorder = colorFromBgr(0xE0E0E0);
const QColor kColumnFill = colorFromBgr(0xEAEAF4);
const QColor kHighlight = colorFromBgr(0xEED2C1);
const QColor kTitleText = colorFromBgr(0xC6C6E1);

// Panels start hidden. Callers make the shadow before its panel, so the later sibling is stacked
// above it.
PictureBox* makePanel(QWidget* parent, const QColor& back, bool border) {
  auto* panel = new PictureBox(parent);
  panel->setBackColor(back);
  panel->setBorder(border);
  panel->hide();
  return panel;
}

// Captions let the mouse pass through so the row overlays handle moves and clicks; Label8 turns
// this back off.
EventLabel* makeCaption(QWidget* parent) {
  auto* label = new EventLabel(parent);
  label->setFont(WindowControls::arial(9));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// Each box is 200 by 200 and stays hidden until the File panel places it.
QToolButton* makeCheckBox(QWidget* parent, const QString& tip) {
  auto* box = new FlatCheckBox(parent);
  box->setToolTip(tip);
  Twips::resize(box, 200, 200);
  box->hide();
  return box;
}

}  // namespace

// Parented to the window, which deletes it. The order matters: connectMenus needs every control
// made by the init steps, and BuildMenuRows later copies row 0 from initMenuPanel.
MenuBar::MenuBar(Form1& window, PictureBox* bar) : QObject(&window), window_(window), bar_(bar) {
  initTitles();
  initMenuPanel();
  initTextSizePanel();
  initTextSizeItems();
  connectMenus();
}

void MenuBar::initTitles() {
  // Pairs of caption and left position on the bar; every title sits at top 84.
  const std::array<std::pair<const char*, double>, 3> titles = {{{" File ", 192}, {" View ", 888}, {" Documents", 1752}}};
  for (int i = 0; i < 3; ++i) {
    LabelMenu[i] = WindowControls::makeLabel<EventLabel>(bar_, QString::fromLatin1(titles[i].first), 7.8, kTitleText);
    LabelMenu[i]->setFrameShape(QFrame::NoFrame);
    setLeft(LabelMenu[i], titles[i].second);
    setTop(LabelMenu[i], 84);
  }
}

// Only row 0 is made here. Its geometry is the pattern BuildMenuRows repeats for rows 1 to 6.
// Shape3 is the icon column, whose height FillMenuPanel sets for each panel.
void MenuBar::initMenuPanel() {
  Picture6 = makePanel(&window_, kShadow, false);
  Picture4 = makePanel(&window_, kPanelBack, true);
  Shape3 = new ShapeBox(Picture4, kColumnFill, kColumnBorder);
  place(Shape3, 0, 0, MenuPanels::kIconColumnWidth, 1000);
  ShapeMenu[0] = new ShapeBox(Picture4, kHighlight, QColor());
  // Row 0 sits at left 20, top kRowTop, width 3200 and height kRowHeight; FillMenuPanel later
  // resets the width for each panel.
  place(ShapeMenu[0], 20, MenuPanels::kRowTop, 3200, MenuPanels::kRowHeight);
  ShapeMenu[0]->hide();
  Image2[0] = new QLabel(Picture4);
  Label7[0] = makeCaption(Picture4);
  setLeft(Label7[0], 450);
  LineMenu[0] = new ShapeBox(Picture4, kColumnBorder, QColor());
  LineMenu[0]->hide();
  ImageMenu[0] = new EventLabel(Picture4);
  // The arrow that opens the sizes; only the View panel shows it.
  ImageMenuArrow = new EventLabel(Picture4);
  ImageMenuArrow->setPixmap(QPixmap::fromImage(Artwork::icon(Artwork::Icon::SubPanelArrow, toPixels(90), toPixels(150))));
  ImageMenuArrow->adjustSize();
  ImageMenuArrow->hide();
  // The tooltip is the only thing that tells a chapter box from a book box.
  CheckCopyChapter = makeCheckBox(Picture4, QStringLiteral("Current Chapter"));
  CheckSaveBook = makeCheckBox(Picture4, QStringLiteral("Current Book"));
  CheckSaveChapter = makeCheckBox(Picture4, QStringLiteral("Current Chapter"));
  CheckSaveBookText = makeCheckBox(Picture4, QStringLiteral("Current Book"));
  CheckSaveChapterText = makeCheckBox(Picture4, QStringLiteral("Current Chapter"));
}

void MenuBar::initTextSizePanel() {
  Picture7 = makePanel(&window_, kShadow, false);
  Picture5 = makePanel(&window_, kPanelBack, true);
  // The sub-panel's size is fixed here; Shape4's height of 1755 runs past its 1050 and is clipped
  // by it.
  Twips::resize(Picture5, 1560, 1050);
  Shape4 = new ShapeBox(Picture5, kColumnFill, kColumnBorder);
  place(Shape4, 15, 0, 380, 1755);
  const std::array<QString, 3> sizes = {QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")};
  // Highlight tops step down by about one row height; each caption top sits inside its highlight.
  constexpr std::array<double, 3> highlightTops = {30, 350, 680};
  constexpr std::array<double, 3> captionTops = {90, 400, 730};
  for (int i = 0; i < 3; ++i) {
    ShapeMenu1[i] = new ShapeBox(Picture5, kHighlight, QColor());
    place(ShapeMenu1[i], 20, highlightTops[i], 1500, 330);
    ShapeMenu1[i]->hide();
    Label8[i] = makeCaption(Picture5);
    // The size captions take moves and clicks themselves, so mouse transparency is turned back
    // off.
    Label8[i]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    Label8[i]->setText(sizes[i]);
    place(Label8[i], 450, captionTops[i], 1200, 240);
  }
  Image3 = new QLabel(Picture5);
  Image3->setPixmap(QPixmap::fromImage(Artwork::icon(Artwork::Icon::CheckMark, toPixels(240), toPixels(240))));
  Image3->adjustSize();
  // Only the left is fixed; PlaceTextSizeCheck sets the top for the size in use.
  setLeft(Image3, 60);
}

// The sizes as checkable items: the one in use is ticked.
void MenuBar::initTextSizeItems() {
  // The menu is the parent of the three checkable actions whose tick ApplyTextSize keeps on the
  // size in use.
  auto* textSize = new QMenu(QStringLiteral("Text Size"), &window_);
  mSmall = textSize->addAction(QStringLiteral("Small"));
  mMedium = textSize->addAction(QStringLiteral("Medium"));
  mLarge = textSize->addAction(QStringLiteral("Large"));
  for (QAction* item : {mSmall, mMedium, mLarge}) item->setCheckable(true);
}

void MenuBar::connectMenus() {
  for (int i = 0; i < 3; ++i) {
    // Each lambda captures its index, so one handler serves all three titles and sizes.
    connect(LabelMenu[i], &EventLabel::mouseMoved, this, [this, i] { LabelMenu_MouseMove(i); });
    connect(Label8[i], &EventLabel::mouseMoved, this, [this, i] { Label8_MouseMove(i); });
    connect(Label8[i], &EventLabel::clicked, this, [this, i] { Label8_Click(i); });
  }
  connect(ImageMenuArrow, &EventLabel::mouseMoved, this, &MenuBar::ImageMenuArrow_MouseMove);
  connect(mSmall, &QAction::triggered, this, &MenuBar::mSmall_Click);
  connect(mMedium, &QAction::triggered, this, &MenuBar::mMedium_Click);
  connect(mLarge, &QAction::triggered, this, &MenuBar::mLarge_Click);
  // The two scope boxes of a save row exclude each other; both may be clear.
  for (const auto& scope :
       {std::pair{CheckSaveChapter, CheckSaveBook}, std::pair{CheckSaveChapterText, CheckSaveBookText}}) {
    QToolButton* chapter = scope.first;
    QToolButton* book = scope.second;
    // Ticking the chapter box clears the book box, and unticking it leaves the book box alone. A
    // click on the book box always clears the chapter box.
    connect(chapter, &QToolButton::clicked, book, [chapter, book] {
      if (chapter->isChecked()) book->setChecked(false);
    });
    connect(book, &QToolButton::clicked, chapter, [chapter] { chapter->setChecked(false); });
  }
}

// Each row is stacked right below the one before at the same size, giving tops 30, 360, 690 and so
// on, which match MenuPanels::rowTop. The second loop also covers row 0: it lays a raised click
// overlay over each highlight and centres each caption on it.
void MenuBar::BuildMenuRows() {
  for (int i = 1; i < kMenuRows; ++i) {
    ShapeMenu[i] = new ShapeBox(Picture4, kHighlight, QColor());
    place(ShapeMenu[i], Left(ShapeMenu[i - 1]), Top(ShapeMenu[i - 1]) + Height(ShapeMenu[i - 1]),
          Width(ShapeMenu[i - 1]), Height(ShapeMenu[i - 1]));
    ShapeMenu[i]->hide();
    Image2[i] = new QLabel(Picture4);
    Label7[i] = makeCaption(Picture4);
    setLeft(Label7[i], 450);
    LineMenu[i] = new ShapeBox(Picture4, kColumnBorder, QColor());
    LineMenu[i]->hide();
    ImageMenu[i] = new EventLabel(Picture4);
  }
  for (int i = 0; i < kMenuRows; ++i) {
    place(ImageMenu[i], Left(ShapeMenu[i]), Top(ShapeMenu[i]), Width(ShapeMenu[i]), Height(ShapeMenu[i]));
    setTop(Label7[i], Top(ShapeMenu[i]) + Height(ShapeMenu[i]) / 2 - Height(Label7[i]) / 2);
    Label7[i]->show();
    ImageMenu[i]->show();
    ImageMenu[i]->raise();
    connect(ImageMenu[i], &EventLabel::mouseMoved, this, [this, i] { ImageMenu_MouseMove(i); });
    connect(ImageMenu[i], &EventLabel::clicked, this, [this, i] { ImageMenu_Click(i); });
  }
}
