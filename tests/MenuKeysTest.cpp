// The painted menu bar and its panels worked from the keys.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "chrome/MenuBar.h"
#include "export/HtmlView.h"
#include "export/WebView.h"
#include "platform/EventLabel.h"
#include "platform/ShapeBox.h"
#include "platform/Twips.h"
#include "search/SearchPanel.h"
#include "tests/KeyboardFixture.h"

class MenuKeysTest : public KeyboardFixture {
 protected:
  // The chosen row's caption: the one highlighted.
  QString chosenRow() const {
    // The highlighted row is the one whose ShapeMenu is visible; none gives an empty caption.
    for (int row = 0; row < MenuBar::kMenuRows; ++row)
      if (form->Menus->ShapeMenu[row]->isVisible()) return form->Menus->Label7[row]->text();
    return {};
  }
  // The caption of the row that has the keyboard.
  QString rowWithTheKeyboard() const {
    // Compares the focus widget with each row's ImageMenu.
    for (int row = 0; row < MenuBar::kMenuRows; ++row)
      if (focused() == form->Menus->ImageMenu[row]) return form->Menus->Label7[row]->text();
    return {};
  }
  int chosenSize() const {
    // Returns the index, 0 to 2, of the visible size highlight and checks that the keyboard is on
    // that size's label; returns -1 when no size is highlighted.
    for (int size = 0; size < 3; ++size)
      if (form->Menus->ShapeMenu1[size]->isVisible()) {
        EXPECT_EQ(focused(), form->Menus->Label8[size]);
        return size;
      }
    return -1;
  }
};

TEST_F(MenuKeysTest, TitlesOpenWithAltAndTheirLetterOrF10AndEscapeGivesTheKeyboardBack) {
  openActiveWindow();
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int title;
    const char* firstRow;
  };
  // Alt with a title's letter opens that title; F10 opens title 0, File.
  const Case cases[] = {{Qt::Key_F, Qt::AltModifier, 0, "Copy Text to Clipboard"},
                        {Qt::Key_V, Qt::AltModifier, 1, "Text Size"},
                        {Qt::Key_D, Qt::AltModifier, 2, "Our Lady of Orvanne"},
                        {Qt::Key_F10, Qt::NoModifier, 0, "Copy Text to Clipboard"}};
  for (const Case& c : cases) {
    // The keyboard starts in the search box so the test can check that Escape gives it back there.
    form->Search->Text1->setFocus();
    key(c.key, c.modifiers);
    EXPECT_EQ(form->Menus->OpenMenuIndex, c.title);
    EXPECT_TRUE(form->Menus->Picture4->isVisible());
    EXPECT_EQ(form->Menus->LabelMenu[c.title]->frameShape(), QFrame::Box);  // as under the pointer
    EXPECT_EQ(chosenRow(), c.firstRow);
    EXPECT_EQ(rowWithTheKeyboard(), c.firstRow);
    key(Qt::Key_Escape);
    // 999 stands for no title open.
    EXPECT_EQ(form->Menus->OpenMenuIndex, 999);
    EXPECT_FALSE(form->Menus->Picture4->isVisible());
    EXPECT_EQ(focused(), form->Search->Text1);
  }
  // The key of the open title closes it too.
  key(Qt::Key_F, Qt::AltModifier);
  // Pressing the open title's key a second time closes it.
  key(Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(form->Menus->OpenMenuIndex, 999);
  EXPECT_EQ(focused(), form->Search->Text1);
}

TEST_F(MenuKeysTest, UpDownHomeAndEndChooseRowsRoundThePanelAndEnterRunsTheRow) {
  openActiveWindow();
  key(Qt::Key_F, Qt::AltModifier);
  struct Step {
    int key;
    const char* row;
  };
  // The steps show wrapping: End goes to About, not to the seventh row, which has no caption; Down
  // from About wraps to the first row, and Up from the first row wraps to About.
  const Step steps[] = {{Qt::Key_Down, "Save to HTML File"}, {Qt::Key_Down, "Save to Text File"},
                        {Qt::Key_Up, "Save to HTML File"},   {Qt::Key_End, "About"},
                        {Qt::Key_Down, "Copy Text to Clipboard"}, {Qt::Key_Up, "About"},
                        {Qt::Key_Home, "Copy Text to Clipboard"}, {Qt::Key_Up, "About"},
                        {Qt::Key_Up, "Jump to Quillbox"}};
  for (const Step& step : steps) {
    key(step.key);
    EXPECT_EQ(chosenRow(), step.row);
    EXPECT_EQ(rowWithTheKeyboard(), step.row);
  }
  // Keys a panel does not use stay with it: the page under it does not move.
  const int top = form->pLineNo;
  key(Qt::Key_PageDown);
  EXPECT_EQ(form->pLineNo, top);
  EXPECT_TRUE(form->Menus->Picture4->isVisible());
  // Return runs "Jump to Quillbox", which shows one dialog, closes the panel and gives the
  // keyboard to PictureMessages.
  key(Qt::Key_Return);
  EXPECT_FALSE(form->Menus->Picture4->isVisible());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Quillbox - Notes Management Freeware");
  EXPECT_EQ(focused(), form->PictureMessages);
}

TEST_F(MenuKeysTest, TheScopeBoxesAreReachedAlongTheirRowAndTickedWithSpace) {
  openActiveWindow();
  key(Qt::Key_F, Qt::AltModifier);
  // Tab and Shift+Tab go through every row and box, in order.
  const MenuBar& menus = *form->Menus;
  // Tab visits each row and then its boxes: row 0 has one box, rows 1 and 2 have a book box and a
  // chapter box each.
  const std::vector<QWidget*> stops = {menus.CheckCopyChapter,     menus.ImageMenu[1], menus.CheckSaveBook,
                                       menus.CheckSaveChapter,     menus.ImageMenu[2], menus.CheckSaveBookText,
                                       menus.CheckSaveChapterText, menus.ImageMenu[3]};
  for (QWidget* stop : stops) {
    tab();
    EXPECT_EQ(focused(), stop);
  }
  // Two steps back from ImageMenu[3] land on the text row's book box.
  backtab(2);
  EXPECT_EQ(focused(), form->Menus->CheckSaveBookText);
  EXPECT_EQ(chosenRow(), "Save to Text File");  // its row stays highlighted
  // Space ticks; the chapter box clears the book box of its row.
  key(Qt::Key_Space);
  EXPECT_TRUE(form->Menus->CheckSaveBookText->isChecked());
  key(Qt::Key_Right);
  EXPECT_EQ(focused(), form->Menus->CheckSaveChapterText);
  key(Qt::Key_Space);
  EXPECT_TRUE(form->Menus->CheckSaveChapterText->isChecked());
  EXPECT_FALSE(form->Menus->CheckSaveBookText->isChecked());
  // Ticking the chapter box leaves neither the book box of its row nor the HTML row's chapter box
  // ticked.
  EXPECT_FALSE(form->Menus->CheckSaveChapter->isChecked());
  // Enter on a box runs its row: the chapter is saved as text.
  dialogs.answers = {MsgAnswer::Cancel};
  key(Qt::Key_Return);
  const QString chapter = form->LabelButtom->text();
  // The text file is named after the chapter's caption; Lumivar.txt would mean the whole text was
  // saved.
  EXPECT_TRUE(folder.exists(chapter + ".txt")) << chapter.toStdString();
  EXPECT_FALSE(folder.exists("Lumivar.txt"));
  EXPECT_FALSE(form->Menus->Picture4->isVisible());
}

TEST_F(MenuKeysTest, LeftAndRightGoAlongTheBoxesAndOnToTheOtherTitles) {
  openActiveWindow();
  key(Qt::Key_F, Qt::AltModifier);
  struct Step {
    int key;
    int title;
    QWidget* focus;
  };
  // Right from a row goes to its box and Left comes back; Left from a row moves to the previous
  // title, wrapping from File to Documents; Right from the last box moves on to the next title.
  const Step steps[] = {
      {Qt::Key_Right, 0, form->Menus->CheckCopyChapter}, {Qt::Key_Left, 0, form->Menus->ImageMenu[0]},
      {Qt::Key_Left, 2, form->Menus->ImageMenu[0]},      {Qt::Key_Right, 0, form->Menus->ImageMenu[0]},
      {Qt::Key_Right, 0, form->Menus->CheckCopyChapter}, {Qt::Key_Right, 1, form->Menus->ImageMenu[0]},
  };
  for (const Step& step : steps) {
    key(step.key);
    EXPECT_EQ(form->Menus->OpenMenuIndex, step.title);
    EXPECT_EQ(focused(), step.focus);
  }
  EXPECT_FALSE(form->Menus->CheckCopyChapter->isVisible());  // the View panel replaced the File rows
}

TEST_F(MenuKeysTest, TheTextSizesAreChosenInTheirPanelWhichGivesTheKeyboardBackToItsRow) {
  openActiveWindow();
  key(Qt::Key_V, Qt::AltModifier);
  EXPECT_EQ(rowWithTheKeyboard(), "Text Size");
  EXPECT_FALSE(form->Menus->Picture5->isVisible()) << "from the keys, Right or Enter opens the sizes";
  keys({Qt::Key_Down, Qt::Key_Up});
  EXPECT_FALSE(form->Menus->Picture5->isVisible());
  key(Qt::Key_Right);
  EXPECT_TRUE(form->Menus->Picture5->isVisible());
  EXPECT_EQ(chosenSize(), 0);  // the size in use
  // Three Downs wrap through the three sizes back to 0, and Up from 0 wraps to 2.
  keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
  EXPECT_EQ(chosenSize(), 0);
  key(Qt::Key_Up);
  EXPECT_EQ(chosenSize(), 2);
  key(Qt::Key_Left);  // back to the row, the sizes closed
  EXPECT_FALSE(form->Menus->Picture5->isVisible());
  EXPECT_EQ(rowWithTheKeyboard(), "Text Size");
  keys({Qt::Key_Return, Qt::Key_Down, Qt::Key_Return});
  // Return opens the sizes on 0, Down picks 1 and Return applies it: font size 13, saved as Medium
  // in the ini file.
  EXPECT_EQ(form->PageFontSize, 13);
  EXPECT_EQ(folder.read("Lumivar.ini"), QByteArray("[Settings]\r\nTxtSze=Medium\r\n"));
  EXPECT_FALSE(form->Menus->Picture5->isVisible());
  EXPECT_TRUE(form->Menus->Picture4->isVisible());  // the View panel stays, its row chosen
  EXPECT_EQ(rowWithTheKeyboard(), "Text Size");
  key(Qt::Key_Enter);
  EXPECT_EQ(chosenSize(), 1);  // the sizes open on the one in use
  // The first Escape closes only the sizes; the second closes the panel and returns the keyboard.
  key(Qt::Key_Escape);
  EXPECT_EQ(rowWithTheKeyboard(), "Text Size");
  key(Qt::Key_Escape);
  EXPECT_FALSE(form->Menus->Picture4->isVisible());
  EXPECT_EQ(focused(), form->PictureMessages);
}

TEST_F(MenuKeysTest, ThePointerClosingAPanelGivesTheKeyboardBackAndCtrlKeysStillWork) {
  openActiveWindow();
  form->Search->Text1->setFocus();
  key(Qt::Key_D, Qt::AltModifier);
  key(Qt::Key_Plus, Qt::ControlModifier);  // a command of its own, not the panel's
  EXPECT_EQ(form->PageFontSize, 13);
  // The pointer onto the page closes the panel.
  send(page(), QEvent::MouseMove, pixels(400, rowY(3)), Qt::NoButton, Qt::NoButton);
  EXPECT_FALSE(form->Menus->Picture4->isVisible());
  EXPECT_EQ(focused(), form->Search->Text1);
}

// The window goes with a panel and the sizes open and the keyboard in them:
// their hiding with the window moves nothing (its parts are going).
TEST_F(MenuKeysTest, TheWindowClosesWithAPanelOpenFromTheKeys) {
  openActiveWindow();
  key(Qt::Key_V, Qt::AltModifier);
  key(Qt::Key_Right);
  ASSERT_TRUE(form->Menus->Picture5->isVisible());
  ASSERT_EQ(chosenSize(), 0);
  // Destroying the window with the keyboard in the sizes leaves no widget with focus anywhere.
  form.reset();
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(MenuKeysTest, WhileTheHtmlViewShowsTheTitlesStayClosed) {
  openActiveWindow();
  form->Html->mVHtml_Click(1);
  ASSERT_TRUE(form->Html->WebBrowser1->isVisible());
  for (int letter : {Qt::Key_F, Qt::Key_V, Qt::Key_D}) {
    key(letter, Qt::AltModifier);
    EXPECT_EQ(form->Menus->OpenMenuIndex, 999);
  }
  // F10 is refused too while the view shows.
  key(Qt::Key_F10);
  EXPECT_EQ(form->Menus->OpenMenuIndex, 999);
}

TEST_F(MenuKeysTest, TitlesRowsAndSizesAreMenuItemsToAssistiveTechnology) {
  openActiveWindow();
  const auto item = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); };
  const char* titles[] = {"File", "View", "Documents"};
  for (int title = 0; title < 3; ++title) {
    EXPECT_EQ(item(form->Menus->LabelMenu[title])->role(), QAccessible::MenuItem);
    EXPECT_EQ(item(form->Menus->LabelMenu[title])->text(QAccessible::Name), titles[title]);
  }
  EXPECT_EQ(item(form->PictureMenu)->role(), QAccessible::MenuBar);
  key(Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(item(form->Menus->Picture4)->role(), QAccessible::PopupMenu);
  const QStringList fileRows = {"Copy Text to Clipboard", "Save to HTML File", "Save to Text File", "Notes",
                                "Jump to Quillbox", "About", ""};
  for (int row = 0; row < MenuBar::kMenuRows; ++row) {
    EXPECT_EQ(item(form->Menus->ImageMenu[row])->role(), QAccessible::MenuItem);
    EXPECT_EQ(item(form->Menus->ImageMenu[row])->text(QAccessible::Name), fileRows[row]);
  }
  // The focused state follows the row that has the keyboard.
  EXPECT_TRUE(item(form->Menus->ImageMenu[0])->state().focused);
  key(Qt::Key_Down);
  EXPECT_FALSE(item(form->Menus->ImageMenu[0])->state().focused);
  EXPECT_TRUE(item(form->Menus->ImageMenu[1])->state().focused);
  // Another title renames the rows after its own.
  key(Qt::Key_V, Qt::AltModifier);
  EXPECT_EQ(item(form->Menus->ImageMenu[1])->text(QAccessible::Name), "Search Logs");
  // The View panel leaves its fourth row without a name.
  EXPECT_EQ(item(form->Menus->ImageMenu[3])->text(QAccessible::Name), "");
  key(Qt::Key_Right);
  EXPECT_EQ(item(form->Menus->Label8[0])->role(), QAccessible::MenuItem);
  EXPECT_EQ(item(form->Menus->Label8[0])->text(QAccessible::Name), "Small");
  EXPECT_TRUE(item(form->Menus->Label8[0])->state().focused);
}
