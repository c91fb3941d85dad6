/*
 * Checks how Moduleini reads and saves the window settings file and how the text-size choice is
 * applied and stored. Each test runs in the fixture's temporary program folder, where dialogs are
 * recorded. ReadSettings is given well-formed, out-of-range and malformed files and is judged by
 * the window state and twip size it leaves. SaveSettings is judged by the bytes it writes. The
 * text-size tests go through first activation (openWindow) or the menu handlers, and check that a
 * pick is written only once first activation is done.
 */
#include <QGuiApplication>
#include <QScreen>

#include "app/Moduleini.h"
#include "chrome/MenuBar.h"
#include "platform/EventLabel.h"
#include "platform/Twips.h"
#include "tests/support/MainWindowFixture.h"

using SettingsTest = MainWindowFixture;

namespace {
// Converts the primary screen's pixel size to twips, so the expected centring position uses the
// same units the file stores.
QSizeF screenTwips() {
  const QSize pixels = QGuiApplication::primaryScreen()->geometry().size();
  return {Twips::fromPixels(pixels.width()), Twips::fromPixels(pixels.height())};
}
}  // namespace

TEST_F(SettingsTest, ReadingAppliesLimitsAndSkipsWhatCannotBeUsed) {
  struct Case {
    QByteArray file;
    Form1::WindowStates state;
    double width;
    double height;
  };
  // Each row gives ini bytes and the state and twip size expected. In the first row, 5000 by 100
  // comes back as 7000 by 5300, so both values are raised to a minimum. State 2 gives Maximized.
  // Text, huge, negative and undecodable values fall back to 12000 by 8364. A state of 7 or a file
  // with no usable section gives Maximized. The last row's explicit length keeps its embedded NUL
  // bytes.
  const std::vector<Case> cases = {
      {"[Settings]\r\nForm1WS=0\r\nForm1W=5000\r\nForm1H=100\r\n", Form1::WindowStates::Normal, 7000, 5300},
      {"[Settings]\r\nForm1WS=2\r\nForm1W=5000\r\nForm1H=100\r\n", Form1::WindowStates::Maximized, 12000, 8364},
      {"[Settings]\r\nForm1WS=0\r\nForm1W=abc\r\nForm1H=1e300\r\nForm1L=x\r\nForm1T=\xff\r\n",
       Form1::WindowStates::Normal, 12000, 8364},
      {"[Settings]\r\nForm1WS=0\r\nForm1W=-7\r\nForm1H=99999999\r\n", Form1::WindowStates::Normal, 12000, 8364},
      {"[Settings]\r\nForm1WS=7\r\n", Form1::WindowStates::Maximized, 12000, 8364},
      {QByteArray("garbage\r\n\0\0\r\n[Settings\r\nForm1WS==\r\n", 35), Form1::WindowStates::Maximized, 12000, 8364},
  };
  for (const Case& c : cases) {
    // Every row overwrites the same ini file and builds a fresh Form1, so window state does not
    // carry over from an earlier row.
    folder.write("Lumivar.ini", c.file);
    Form1 window;
    Moduleini::ReadSettings(window);
    // The file bytes are streamed into each failure so it shows which row broke.
    EXPECT_EQ(window.WindowState, c.state) << c.file.toStdString();
    EXPECT_EQ(Twips::Width(&window), c.width) << c.file.toStdString();
    EXPECT_EQ(Twips::Height(&window), c.height) << c.file.toStdString();
  }
}

// The smallest window is made in whole pixels that hold the smallest size;
// closed at that size, it saves that size, not the pixels' rounding.
TEST_F(SettingsTest, TheSmallestSizeIsSavedAsItWasRead) {
  folder.write("Lumivar.ini", "[Settings]\r\nForm1WS=0\r\nForm1W=5000\r\nForm1H=100\r\n");
  form = std::make_unique<Form1>();
  form->Form_Load();
  form->FillBookLists();
  form->PrepareFirstPage();
  Moduleini::SaveSettings(*form);
  // Only the leading lines are compared, so lines written after the size do not matter here.
  EXPECT_TRUE(folder.read("Lumivar.ini").startsWith("[Settings]\r\nForm1WS=0\r\nForm1W=7000\r\nForm1H=5300\r\n"))
      << folder.read("Lumivar.ini").toStdString();
}

TEST_F(SettingsTest, SavingANormalWindowWritesTheCentringPosition) {
  openWindow();
  Twips::resize(form.get(), 12000, 8364);
  Moduleini::SaveSettings(*form);
  const QSizeF screen = screenTwips();
  // For a 12000 by 8364 window, left is half the screen width less 6000 and top is half the screen
  // height less 4182. On a screen 28800 twips wide, left would be 8400.
  const QByteArray expected = "[Settings]\r\nForm1WS=0\r\nForm1W=12000\r\nForm1H=8364\r\nForm1L=" +
                              QByteArray::number(screen.width() / 2 - 6000) +
                              "\r\nForm1T=" + QByteArray::number(screen.height() / 2 - 4182) + "\r\n";
  EXPECT_EQ(folder.read("Lumivar.ini"), expected);
}

TEST_F(SettingsTest, TextSizeAtFirstActivationActsOnTheThreeExactWordsOnly) {
  struct Case {
    QByteArray value;
    int points;
    QString checked;
  };
  // Only the exact words Medium and Large change the size, to 13 and 14 points. Lower-case medium
  // behaves like Small: 12 points with Small checked.
  const std::vector<Case> cases = {{"Medium", 13, "Medium"}, {"Large", 14, "Large"}, {"medium", 12, "Small"},
                                   {"Small", 12, "Small"}};
  for (const Case& c : cases) {
    folder.write("Lumivar.ini", "[Settings]\r\nForm1WS=0\r\nTxtSze=" + c.value + "\r\n");
    openWindow();
    EXPECT_EQ(form->PageFontSize, c.points) << c.value.toStdString();
    // The check image counts as beside an item when their vertical middles are within 20 twips.
    // Every item's middle is taken with Label8[0]'s height.
    const double checkMiddle = Twips::Top(form->Menus->Image3) + Twips::Height(form->Menus->Image3) / 2;
    for (EventLabel* item : form->Menus->Label8) {
      if (item->text() != c.checked) continue;
      const double itemMiddle = Twips::Top(item) + Twips::Height(form->Menus->Label8[0]) / 2;
      EXPECT_NEAR(checkMiddle, itemMiddle, 20) << c.value.toStdString();
    }
  }
}

TEST_F(SettingsTest, PickingASizeWritesItAndKeepsTheViewPanelOpen) {
  openWindow();
  // Hovering menu label 1 and then image 0 must leave Picture5 shown before the pick is made.
  form->Menus->LabelMenu_MouseMove(1);
  form->Menus->ImageMenu_MouseMove(0);
  ASSERT_TRUE(form->Menus->Picture5->isVisible());
  // Label8 index 2 gives 14 points and checks mLarge. Picture4 stays shown while Picture5 closes.
  form->Menus->Label8_Click(2);
  EXPECT_EQ(form->PageFontSize, 14);
  EXPECT_TRUE(form->Menus->mLarge->isChecked());
  EXPECT_TRUE(form->Menus->Picture4->isVisible());
  EXPECT_FALSE(form->Menus->Picture5->isVisible());
  // The whole file is the one TxtSze line: a pick writes no window settings.
  EXPECT_EQ(folder.read("Lumivar.ini"), QByteArray("[Settings]\r\nTxtSze=Large\r\n"));
  // Calling mMedium_Click here must leave the stored Large line untouched.
  form->Menus->mMedium_Click();
  EXPECT_EQ(folder.read("Lumivar.ini"), QByteArray("[Settings]\r\nTxtSze=Large\r\n"));
}

TEST_F(SettingsTest, APickBeforeTheFirstActivationIsNotSaved) {
  Form1 window;
  window.Form_Load();
  window.Menus->Label8_Click(1);
  // Before first activation, index 1 still sets 13 points, but no ini file is created at all.
  EXPECT_EQ(window.PageFontSize, 13);
  EXPECT_FALSE(folder.exists("Lumivar.ini"));
}
