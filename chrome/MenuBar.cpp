// The menu bar at work: a title opens its panel under it, the pointer or the
// keys choose a row (Text Size opens the sizes beside it), and the panels
// close again. A row's caption and icon come from its panel's table.
#include <QLabel>
#include <QToolButton>

#include "accessibility/AccessibleControls.h"
#include "chrome/Artwork.h"
#include "chrome/MenuBar.h"
#include "platform/EventLabel.h"
#include "platform/PictureBox.h"
#include "platform/ShapeBox.h"
#include "platform/Twips.h"

using namespace Twips;

namespace {

// Horizontal extent of a separator line: it spans 5000 - 400 = 4600 wide at height 15.
constexpr double kSeparatorLeft = 400;
constexpr double kSeparatorRight = 5000;

}  // namespace

void MenuBar::LabelMenu_MouseMove(int index) { OpenMenu(index); }

// The sub-panel is hidden even when the same title is already open. Returning early then keeps
// repeated move events from rebuilding the panel. Otherwise every row is blanked, the File boxes
// and View arrow are hidden, and only the chosen title is framed.
void MenuBar::OpenMenu(int title) {
  Picture5->hide();
  Picture7->hide();
  if (title == OpenMenuIndex) return;
  OpenMenuIndex = title;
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
  LabelMenu[title]->setFrameShape(QFrame::Box);
  FillMenuPanel(title);
}

// Rows past the panel's own rows stay blank from OpenMenu. Separators take LineMenu slots in
// order: File has them above rows 3 and 5, so LineMenu[0] goes at rowTop(3) = 1020 and LineMenu[1]
// at rowTop(5) = 1680.
void MenuBar::FillMenuPanel(int title) {
  const MenuPanel& panel = MenuPanels::panel(title);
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
  // All kMenuRows rows take the panel width, unused ones included. Each overlay is raised above
  // its caption and icon so that it gets the pointer. The icon is centred on its caption and
  // within the icon column.
  for (int r = 0; r < kMenuRows; ++r) {
    setWidth(ShapeMenu[r], panel.rowWidth);
    setWidth(ImageMenu[r], panel.rowWidth);
    setWidth(Label7[r], panel.rowWidth);
    ImageMenu[r]->raise();
    setTop(Image2[r], Top(Label7[r]) + Height(Label7[r]) / 2 - Height(Image2[r]) / 2);
    setLeft(Image2[r], MenuPanels::kIconColumnWidth / 2 - Width(Image2[r]) / 2);
  }
  // For View with 3 rows: rowTop(2) = 690, plus 330 and 50, gives 1070.
  const double height = MenuPanels::panelHeight(title);
  if (title == MenuPanels::kView) {
    // Only the View panel shows the arrow, beside row 0 (Text Size), 200 in from the right edge.
    setLeft(ImageMenuArrow, panel.rowWidth - 200);
    setTop(ImageMenuArrow, Top(Label7[0]) + Height(Label7[0]) / 2 - Height(ImageMenuArrow) / 2);
    ImageMenuArrow->show();
    ImageMenuArrow->raise();
  } else if (title == MenuPanels::kFile) {
    PlaceFileCheckBoxes();
  }
  setHeight(Shape3, height);
  // The panel opens under its title at the bar's bottom, 40 wider than the rows. The shadow is
  // offset 30 right and down, and raising the panel last keeps it above the shadow.
  place(Picture4, Left(LabelMenu[title]), Top(bar_) + Height(bar_), 2 * 20 + panel.rowWidth, height);
  place(Picture6, Left(Picture4) + 30, Top(Picture4) + 30, Width(Picture4), height);
  Picture6->show();
  Picture4->show();
  Picture6->raise();
  Picture4->raise();
  AccessibleControls::nameMenuRows(*this);
}

// File rows 0 to 2: the copy row has one box, and each save row has a chapter box 1000 in from the
// caption's right end with the book box 50 to its left. All boxes are centred on their row.
void MenuBar::PlaceFileCheckBoxes() {
  const std::array<std::pair<QToolButton*, QToolButton*>, 3> rows = {
      {{CheckCopyChapter, nullptr}, {CheckSaveChapter, CheckSaveBook}, {CheckSaveChapterText, CheckSaveBookText}}};
  for (int r = 0; r < 3; ++r) {
    auto [right, left] = rows[r];
    const double top = Top(Label7[r]) + Height(Label7[r]) / 2 - Height(right) / 2;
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

void MenuBar::ImageMenu_MouseMove(int index) { ChooseMenuRow(index); }

// Rows with no command are ignored, whether past the open panel's rows or with no panel open.
// Re-hovering the highlighted row returns early. Any other row closes the sub-panel, and the Text
// Size row then opens it again.
void MenuBar::ChooseMenuRow(int row) {
  const std::optional<MenuCommand> command = MenuPanels::commandAt(OpenMenuIndex, row);
  if (!command) return;
  if (ShapeMenu[row]->isVisible()) return;
  for (ShapeBox* highlight : ShapeMenu) highlight->hide();
  ShapeMenu[row]->show();
  Picture5->hide();
  Picture7->hide();
  if (*command == MenuCommand::TextSize) OpenTextSizePanel();
}

void MenuBar::ImageMenuArrow_MouseMove() { OpenTextSizePanel(); }

void MenuBar::OpenTextSizePanel() {
  // Already open means no change, which also keeps its current highlight.
  if (Picture5->isVisible()) return;
  for (ShapeBox* highlight : ShapeMenu1) highlight->hide();
  // Placed against the panel's right edge with its top level with row 0; its shadow is offset 30
  // like the main panel's.
  setTop(Picture5, Top(Picture4) + MenuPanels::kRowTop);
  setLeft(Picture5, Left(Picture4) + Width(Picture4));
  place(Picture7, Left(Picture5) + 30, Top(Picture5) + 30, Width(Picture5), Height(Picture5));
  Picture7->raise();
  Picture5->raise();
  Picture7->show();
  Picture5->show();
}

void MenuBar::CloseMenus() {
  for (EventLabel* title : LabelMenu) title->setFrameShape(QFrame::NoFrame);
  Picture4->hide();
  Picture6->hide();
  // Resetting to kNoPanel makes the next OpenMenu rebuild whichever title it gets.
  OpenMenuIndex = MenuPanels::kNoPanel;
  Picture5->hide();
  Picture7->hide();
}
