#pragma once
#include <QObject>
#include <QString>
#include <array>

#include "chrome/MenuPanels.h"

class EventLabel;
class Form1;
class PictureBox;
class QAction;
class QLabel;
class QToolButton;
class ShapeBox;

// The window's own menu bar: the titles on the bar, the panel a title opens
// with its rows (the File rows carry the boxes that choose what a copy or a
// save takes), the Text Size sub-panel beside the View panel and the three
// text sizes. The pointer and the keys open and choose through the same
// operations (OpenMenu, ChooseMenuRow, ChooseTextSize); a row runs its
// command by id.
class MenuBar : public QObject {
 public:
  // The titles go on the bar; the panels go on the window, over the page.
  MenuBar(Form1& window, PictureBox* bar);

  static constexpr int kMenuRows = 7;

  // --- Titles, panel and rows ---
  void CloseMenus();
  // What the pointer over a title, a row or a size does, and the keys do too.
  void OpenMenu(int title);
  void ChooseMenuRow(int row);
  void ChooseTextSize(int index);
  void LabelMenu_MouseMove(int index);
  void ImageMenu_MouseMove(int index);
  void ImageMenu_Click(int index);
  void ImageMenuArrow_MouseMove();
  void OpenTextSizePanel();
  // The rest of the rows, made when the window loads.
  void BuildMenuRows();
  int OpenMenuIndex = MenuPanels::kNoPanel;

  // --- Text size ---
  void mSmall_Click();
  void mMedium_Click();
  void mLarge_Click();
  void Label8_Click(int index);
  void Label8_MouseMove(int index);
  // The next text size up (1) or down (-1), as chosen in the sub-panel.
  void StepTextSize(int step);
  // At the first activation: the size the settings chose, in use and ticked.
  void ApplySavedTextSize();
  QString TextSize = QStringLiteral("Small");  // as the settings file gives it

  // --- The rows' commands ---
  void JumpToQuillbox();
  void mAbout_Click();
  void mNotes_Click();
  void mOverviewofOrvanne_Click();
  void ShowMessagesDocument();

  // --- Controls ---
  std::array<EventLabel*, 3> LabelMenu{};
  PictureBox* Picture4 = nullptr;
  PictureBox* Picture6 = nullptr;
  ShapeBox* Shape3 = nullptr;
  std::array<ShapeBox*, kMenuRows> ShapeMenu{};
  std::array<QLabel*, kMenuRows> Label7{};
  std::array<QLabel*, kMenuRows> Image2{};
  std::array<EventLabel*, kMenuRows> ImageMenu{};
  std::array<ShapeBox*, kMenuRows> LineMenu{};
  EventLabel* ImageMenuArrow = nullptr;
  QToolButton* CheckCopyChapter = nullptr;
  QToolButton* CheckSaveBook = nullptr;
  QToolButton* CheckSaveChapter = nullptr;
  QToolButton* CheckSaveBookText = nullptr;
  QToolButton* CheckSaveChapterText = nullptr;
  PictureBox* Picture5 = nullptr;
  PictureBox* Picture7 = nullptr;
  ShapeBox* Shape4 = nullptr;
  std::array<EventLabel*, 3> Label8{};
  std::array<ShapeBox*, 3> ShapeMenu1{};
  QLabel* Image3 = nullptr;
  QAction* mSmall = nullptr;
  QAction* mMedium = nullptr;
  QAction* mLarge = nullptr;

 private:
  void initTitles();
  void initMenuPanel();
  void initTextSizePanel();
  void initTextSizeItems();
  void connectMenus();
  void FillMenuPanel(int title);
  void PlaceFileCheckBoxes();
  void ApplyTextSize(int points, QAction* item);
  void PlaceTextSizeCheck(int index);

  Form1& window_;
  PictureBox* bar_;  // the window's bar the titles are on; the panels open under it
};
