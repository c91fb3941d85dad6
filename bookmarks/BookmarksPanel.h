#pragma once
#include <QObject>
#include <array>

#include "platform/UserFile.h"

class Form1;
class PaintedButton;
class PictureBox;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

// The bookmarks in the side panel: the list, its caption, the Add, Rename
// and Delete buttons, the rename box, the two move pictures and the Delete
// menu, with the file the list is kept in. Adding bookmarks the line
// selected on the page; choosing an entry shows its line at the top of the
// page. The file is written again after every change, so that a crash or a
// power cut loses no bookmark.
class BookmarksPanel : public QObject {
 public:
  // Makes the controls on the side panel and the menu on the window.
  BookmarksPanel(Form1& window, PictureBox& panel);

  // At the window's load: the list shows the file's entries and answers clicks.
  void Load();
  // At the window's unload: the list answers no more clicks, and the file is
  // written again only if it still has to be.
  void Unload();

  // Places the rename box, the caption, the buttons and the list from
  // historyBottom (the search history box's bottom) down to the foot of the
  // side panel, panelHeight high (twips); false when a place was refused,
  // the controls not yet reached left where they were.
  bool PlaceBelowHistory(double historyBottom, double panelHeight);
  // The move pictures, at the top and the foot of Add Bookmark's height.
  bool PlaceMovePictures();

  void CommandBookmark_Click();
  void List2_Click();
  void CommandRename_Click();
  void PictureList2Move_Click(int index);
  void CommandDelete_Click();
  void mDeleteSelected_Click();
  void mClearList_Click();

  // While set, a change of the list's selection is no jump: the program sets
  // it around selecting an entry itself.
  bool BookmarkClicksOff = false;

  QLineEdit* Text3 = nullptr;  // the rename box
  QLabel* Label4 = nullptr;
  QPushButton* CommandBookmark = nullptr;
  QPushButton* CommandDelete = nullptr;
  QPushButton* CommandRename = nullptr;
  QListWidget* List2 = nullptr;
  std::array<PaintedButton*, 3> PictureList2Move{};  // items 1 and 2
  QMenu* mDelete = nullptr;
  QAction* mDeleteSelected = nullptr;
  QAction* mClearList = nullptr;

 private:
  void initBookmarks(PictureBox& panel);
  void connectBookmarks();
  void ReadBookmarksFile();
  void WriteBookmarksFile();
  void SaveBookmarksAfterChange();
  void TakeBookmarksChangedOutside();
  int SelectedBookmark() const;
  void EndRename();

  Form1& window_;
  // Read at start-up, written after each change; one that could not be read
  // is kept as it was.
  UserFile BookmarksFile;
};
