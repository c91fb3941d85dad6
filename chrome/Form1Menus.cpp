// The owner-drawn menu bar: panels that open on hover, their rows, the File
// check boxes and the Text Size sub-panel.
#include <QLabel>
#include <QToolButton>

#include "accessibility/AccessibleControls.h"
#include "app/Form1.h"
#include "chrome/MenuPanels.h"
#include "platform/EventLabel.h"
#include "platform/FlatCheckBox.h"
#include "platform/ShapeBox.h"
#include "platform/Shade.h"
#include "platform/Twips.h"

using namespace Twips;

namespace {

// The colours are written as BGR-ordered values and turned into QColor by colorFromBgr.
const QColor kPanelBack = colorFromBgr(0xF2F2F9);
const QColor kShadow = colorFromBgr(0x4A4A6E);
const QColor kColumnBorder = colorFromBgr(0xE0E0E0);
const QColor kColumnFill = colorFromBgr(0xEAEAF4);
const QColor kHighlight = colorFromBgr(0xEED2C1);
// Separators run from 400 to 5000, which makes each one 4600 wide.
constexpr double kSeparatorLeft = 400;
constexpr double kSeparatorRight = 5000;

// Every panel starts hidden; OpenMenu and OpenTextSizePanel place it and show it.
PictureBox* makePanel(QWidget* parent, const QColor& back, bool border) {
  auto* panel = new PictureBox(parent);
  panel->setBackColor(back);
  panel->setBorder(border);
  panel->hide();
  return panel;
}

// Captions let the mouse pass through, so hover and clicks reach the ImageMenu label that covers
// each row.
EventLabel* makeCaption(QWidget* parent) {
  auto* label = new EventLabel(parent);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(9);
  label->setFont(font);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// File check boxes are 200 square and stay hidden until PlaceFileCheckBoxes shows them for the
// File panel.
QToolButton* makeCheckBox(QWidget* parent, const QString& tip) {
  auto* box = new FlatCheckBox(parent);
  box->setToolTip(tip);
  Twips::resize(box, 200, 200);
  box->hide();
  return box;
}

}  // namespace

void Form1::initMenuPanel() {
  // The shadow panel is created before the menu panel and is later placed 30 right and 30 down
  // from it, behind it.
  Picture6 = makePanel(this, kShadow, false);
  Picture4 = makePanel(this, kPanelBack, true);
  Shape3 = new ShapeBox(Picture4, kColumnFill, kColumnBorder);
  place(Shape3, 0, 0, MenuPanels::kIconColumnWidth, 1000);
  ShapeMenu[0] = new ShapeBox(Picture4, kHighlight, QColor());
  // Row 0's geometry is the template: BuildMenuRows copies it row by row, so it must run after
  // initMenuPanel.
  place(ShapeMenu[0], 20, MenuPanels::kRowTop, 3200, MenuPanels::kRowHeight);
  ShapeMenu[0]->hide();
  Image2[0] = new QLabel(Picture4);
  Label7[0] = makeCaption(Picture4);
  setLeft(Label7[0], 450);
  LineMenu[0] = new ShapeBox(Picture4, kColumnBorder, QColor());
  LineMenu[0]->hide();
  ImageMenu[0] = new EventLabel(Picture4);
  ImageMenuArrow = new EventLabel(Picture4);
  // The arrow marks the row that opens a sub-panel; FillMenuPanel shows it only for the View
  // panel.
  ImageMenuArrow->setPixmap(QPixmap::fromImage(Artwork::icon(Artwork::Icon::SubPanelArrow, toPixels(90), toPixels(150))));
  ImageMenuArrow->adjustSize();
  ImageMenuArrow->hide();
  CheckCopyChapter = makeCheckBox(Picture4, QStringLiteral("Current Chapter"));
  CheckSaveBook = makeCheckBox(Picture4, QStringLiteral("Current Book"));
  CheckSaveChapter = makeCheckBox(Picture4, QStringLiteral("Current Chapter"));
  CheckSaveBookText = makeCheckBox(Picture4, QStringLiteral("Current Book"));
  CheckSaveChapterText = makeCheckBox(Picture4, QStringLiteral("Current Chapter"));
}

void Form1::initTextSizePanel() {
  Picture7 = makePanel(this, kShadow, false);
  Picture5 = makePanel(this, kPanelBack, true);
  // The Text Size panel has a fixed size of 1560 by 1050, unlike the menu panel, which
  // FillMenuPanel sizes for each title.
  Twips::resize(Picture5, 1560, 1050);
  Shape4 = new ShapeBox(Picture5, kColumnFill, kColumnBorder);
  place(Shape4, 15, 0, 380, 1755);
  const std::array<QString, 3> sizes = {QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")};
  constexpr std::array<double, 3> highlightTops = {30, 350, 680};
  constexpr std::array<double, 3> captionTops = {90, 400, 730};
  for (int i = 0; i < 3; ++i) {
    ShapeMenu1[i] = new ShapeBox(Picture5, kHighlight, QColor());
    place(ShapeMenu1[i], 20, highlightTops[i], 1500, 330);
    ShapeMenu1[i]->hide();
    Label8[i] = makeCaption(Picture5);
    // Unlike the menu captions, the size captions take the mouse themselves, because no covering
    // label sits over these rows.
    Label8[i]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    Label8[i]->setText(sizes[i]);
    place(Label8[i], 450, captionTops[i], 1200, 240);
  }
  Image3 = new QLabel(Picture5);
  Image3->setPixmap(QPixmap::fromImage(Artwork::icon(Artwork::Icon::CheckMark, toPixels(240), toPixels(240))));
  Image3->adjustSize();
  // Only the check mark's left edge is set here.
  setLeft(Image3, 60);
}

void Form1::BuildMenuRows() {
    // Each new row sits directly below the one before it and has the same size: with row 0 at
    // kRowTop and kRowHeight high, row 1's top is kRowTop + kRowHeight.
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
    // The ImageMenu label covers its row and is raised above the highlight and the caption, so it
    // receives the row's hover and clicks; each lambda captures its own row index.
    place(ImageMenu[i], Left(ShapeMenu[i]), Top(ShapeMenu[i]), Width(ShapeMenu[i]), Height(ShapeMenu[i]));
    setTop(Label7[i], Top(ShapeMenu[i]) + Height(ShapeMenu[i]) / 2 - Height(Label7[i]) / 2);
    Label7[i]->show();
    ImageMenu[i]->show();
    ImageMenu[i]->raise();
    connect(ImageMenu[i], &EventLabel::mouseMoved, this, [this, i] { ImageMenu_MouseMove(i); });
    connect(ImageMenu[i], &EventLabel::clicked, this, [this, i] { ImageMenu_Click(i); });
  }
}

void Form1::LabelMenu_MouseMove(int index) { OpenMenu(index); }

// The sub-panel always closes; hovering again over the title that is already open returns early,
// so the panel is not rebuilt.
void Form1::OpenMenu(int title) {
  Picture5->hide();
  Picture7->hide();
  if (title == OpenMenuIndex) return;
  OpenMenuIndex = title;
  // Every row is cleared before FillMenuPanel sets only as many rows as the new panel has.
  for (int i = 0; i < kMenuRows; ++i) {
    ShapeMenu[i]->hide();
    LineMenu[i]->hide();
    Image2[i]->hide();
    Label7[i]->clear();
  }
  for (QToolButton* box : {CheckCopyChapter, CheckSaveBook, CheckSaveChapter, CheckSaveBookText, CheckSaveChapterText})
    box->hide();
  ImageMenuArrow->hide();
  for (EventLabel* label : LabelMenu) label->setFrameShape(QFrame::NoFrame);
  // A box frame marks the open title, after every title's frame has been removed.
  LabelMenu[title]->setFrameShape(QFrame::Box);
  FillMenuPanel(title);
}

void Form1::FillMenuPanel(int title) {
  const MenuPanel& panel = MenuPanels::panel(title);
  // Separators are used in order from LineMenu[0], counted apart from the row index.
  int separator = 0;
  for (int r = 0; r < static_cast<int>(panel.rows.size()); ++r) {
    const MenuRow& row = panel.rows[r];
    Label7[r]->setText(row.caption);
    Image2[r]->setPixmap(QPixmap::fromImage(Artwork::icon(row.icon, toPixels(240), toPixels(240))));
    Image2[r]->adjustSize();
    Image2[r]->show();
    if (row.separatorAbove) {
      place(LineMenu[separator], kSeparatorLeft, MenuPanels::rowTop(r), kSeparatorRight - kSeparatorLeft, 15);
      LineMenu[separator++]->show();
    }
  }
  for (int r = 0; r < kMenuRows; ++r) {
    // Every row, used or not, takes the panel's row width, and its icon is centred on the
    // caption's height and in the icon column.
    setWidth(ShapeMenu[r], panel.rowWidth);
    setWidth(ImageMenu[r], panel.rowWidth);
    setWidth(Label7[r], panel.rowWidth);
    ImageMenu[r]->raise();
    setTop(Image2[r], Top(Label7[r]) + Height(Label7[r]) / 2 - Height(Image2[r]) / 2);
    setLeft(Image2[r], MenuPanels::kIconColumnWidth / 2 - Width(Image2[r]) / 2);
  }
  const double height = MenuPanels::panelHeight(title);
  // In the View panel the arrow aligns with row 0, 200 from the row's right end.
  if (title == MenuPanels::kView) {
    setLeft(ImageMenuArrow, panel.rowWidth - 200);
    setTop(ImageMenuArrow, Top(Label7[0]) + Height(Label7[0]) / 2 - Height(ImageMenuArrow) / 2);
    ImageMenuArrow->show();
    ImageMenuArrow->raise();
  } else if (title == MenuPanels::kFile) {
    PlaceFileCheckBoxes();
  }
  setHeight(Shape3, height);
  // The panel hangs below its title, 20 wider than its rows on each side; raising the shadow first
  // and then the panel keeps the panel on top.
  place(Picture4, Left(LabelMenu[title]), Top(PictureMenu) + Height(PictureMenu), 2 * 20 + panel.rowWidth, height);
  place(Picture6, Left(Picture4) + 30, Top(Picture4) + 30, Width(Picture4), height);
  Picture6->show();
  Picture4->show();
  Picture6->raise();
  Picture4->raise();
  // Accessible names are set last, once the captions hold the new panel's text.
  AccessibleControls::nameMenuRows(*this);
}

void Form1::PlaceFileCheckBoxes() {
  // Each pair is the right box, then the one to its left; row 0 has only the right box.
  const std::array<std::pair<QToolButton*, QToolButton*>, 3> rows = {
      {{CheckCopyChapter, nullptr}, {CheckSaveChapter, CheckSaveBook}, {CheckSaveChapterText, CheckSaveBookText}}};
  for (int r = 0; r < 3; ++r) {
    auto [right, left] = rows[r];
    const double top = Top(Label7[r]) + Height(Label7[r]) / 2 - Height(right) / 2;
    // The right box stands 1000 in from the caption's right end, and the left box 50 to its left,
    // both centred on the caption's height.
    setLeft(right, Left(Label7[r]) + Width(Label7[r]) - 1000);
    setTop(right, top);
    right->show();
    right->raise();
    if (!left) continue;
    setLeft(left, Left(right) - Width(left) - 50);
    setTop(left, top);
    left->show();
    left->raise();
  }
}

void Form1::ImageMenu_MouseMove(int index) { ChooseMenuRow(index); }

void Form1::ChooseMenuRow(int row) {
  const std::optional<MenuCommand> command = MenuPanels::commandAt(OpenMenuIndex, row);
  if (!command) return;
  // A row that is already highlighted returns early, so repeated mouse moves do not close an open
  // sub-panel.
  if (ShapeMenu[row]->isVisible()) return;
  for (ShapeBox* highlight : ShapeMenu) highlight->hide();
  ShapeMenu[row]->show();
  Picture5->hide();
  Picture7->hide();
  if (*command == MenuCommand::TextSize) OpenTextSizePanel();
}

void Form1::ImageMenuArrow_MouseMove() { OpenTextSizePanel(); }

void Form1::OpenTextSizePanel() {
  // Once the sub-panel is visible it is left alone; otherwise it opens against the menu panel's
  // right edge, level with the first row, with its shadow 30 off.
  if (Picture5->isVisible()) return;
  for (ShapeBox* highlight : ShapeMenu1) highlight->hide();
  setTop(Picture5, Top(Picture4) + MenuPanels::kRowTop);
  setLeft(Picture5, Left(Picture4) + Width(Picture4));
  place(Picture7, Left(Picture5) + 30, Top(Picture5) + 30, Width(Picture5), Height(Picture5));
  Picture7->raise();
  Picture5->raise();
  Picture7->show();
  Picture5->show();
}

void Form1::CloseMenus() {
  for (EventLabel* title : LabelMenu) title->setFrameShape(QFrame::NoFrame);
  Picture4->hide();
  Picture6->hide();
  // kNoPanel makes the next OpenMenu rebuild even the title that was open before.
  OpenMenuIndex = MenuPanels::kNoPanel;
  Picture5->hide();
  Picture7->hide();
}
