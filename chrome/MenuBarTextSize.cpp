// The three text sizes and the Text Size sub-panel. The page is the window's:
// a size chosen here lays it out again at that size.
#include <QAction>
#include <QLabel>
#include <algorithm>
#include <array>

#include "app/Form1.h"
#include "app/Moduleini.h"
#include "chrome/MenuBar.h"
#include "platform/EventLabel.h"
#include "platform/PictureBox.h"
#include "platform/ShapeBox.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "platform/UserFile.h"

using namespace Twips;

void MenuBar::ApplyTextSize(int points, QAction* item) {
  for (QAction* each : {mSmall, mMedium, mLarge}) each->setChecked(each == item);
  window_.SetPageFontSize(points);
}

void MenuBar::mSmall_Click() { ApplyTextSize(12, mSmall); }
void MenuBar::mMedium_Click() { ApplyTextSize(13, mMedium); }
void MenuBar::mLarge_Click() { ApplyTextSize(14, mLarge); }

void MenuBar::PlaceTextSizeCheck(int index) {
  setTop(Image3, Top(Label8[index]) + Height(Label8[0]) / 2 - Height(Image3) / 2);
}

// Small without a settings file; a size the file names that is none of the
// three leaves the page as it is, with the tick on Small.
void MenuBar::ApplySavedTextSize() {
  int index = 0;
  if (!TextFiles::exists(Moduleini::SettingsFile()) || TextSize == QLatin1String("Small")) {
    mSmall_Click();
  } else if (TextSize == QLatin1String("Medium")) {
    mMedium_Click();
    index = 1;
  } else if (TextSize == QLatin1String("Large")) {
    mLarge_Click();
    index = 2;
  }
  PlaceTextSizeCheck(index);
}

void MenuBar::Label8_Click(int index) {
  for (EventLabel* title : LabelMenu) title->setFrameShape(QFrame::NoFrame);
  Picture5->hide();
  Picture7->hide();
  PlaceTextSizeCheck(index);
  const QString caption = Label8[index]->text();
  if (window_.FirstActivationDone) {
    if (const FileResult saved = Moduleini::WriteIniValues({{QStringLiteral("TxtSze"), caption}}); !saved.ok())
      reportUnwritable(Moduleini::SettingsFile(), saved.error);
  }
  static constexpr std::array<void (MenuBar::*)(), 3> kSizes = {&MenuBar::mSmall_Click, &MenuBar::mMedium_Click,
                                                                &MenuBar::mLarge_Click};
  (this->*kSizes.at(index))();
}

void MenuBar::Label8_MouseMove(int index) { ChooseTextSize(index); }

void MenuBar::ChooseTextSize(int index) {
  if (ShapeMenu1[index]->isVisible()) return;
  for (ShapeBox* highlight : ShapeMenu1) highlight->hide();
  ShapeMenu1[index]->show();
}

// Ctrl with the wheel or with "+" and "-": the next size up or down, as if
// chosen in the sub-panel (which also records it in the settings).
void MenuBar::StepTextSize(int step) {
  const int index = std::clamp(window_.PageFontSize - 12 + step, 0, 2);
  if (index != window_.PageFontSize - 12) Label8_Click(index);
}
