// The three text sizes and the Text Size sub-panel.
#include <QAction>
#include <algorithm>
#include <array>

#include "app/Form1.h"
#include "app/Module1.h"
#include "app/Moduleini.h"
#include "platform/EventLabel.h"
#include "platform/ShapeBox.h"
#include "platform/Twips.h"
#include "platform/UserFile.h"

using namespace Twips;

// Only the chosen action stays ticked. The metrics are recomputed before the page is reloaded, so
// the reload uses the line counts for the new size.
void Form1::ApplyTextSize(int points, QAction* item) {
  for (QAction* each : {mSmall, mMedium, mLarge}) each->setChecked(each == item);
  PageFontSize = points;
  PictureMessages->setFontSize(points);
  ComputePageMetrics();
  pGetDataFromFilePerPage();
}

// The sizes are 12, 13 and 14 points, consecutive from 12; StepTextSize turns a size into an index
// by subtracting 12.
void Form1::mSmall_Click() { ApplyTextSize(12, mSmall); }
void Form1::mMedium_Click() { ApplyTextSize(13, mMedium); }
void Form1::mLarge_Click() { ApplyTextSize(14, mLarge); }

void Form1::PlaceTextSizeCheck(int index) {
  // Centres the check image on the given row, using row 0's label height for every row.
  setTop(Image3, Top(Label8[index]) + Height(Label8[0]) / 2 - Height(Image3) / 2);
}

void Form1::Label8_Click(int index) {
  for (EventLabel* title : LabelMenu) title->setFrameShape(QFrame::NoFrame);
  Picture5->hide();
  Picture7->hide();
  PlaceTextSizeCheck(index);
  const QString caption = Label8[index]->text();
  if (FirstActivationDone) {
    if (const FileResult saved = Moduleini::WriteIniValues({{QStringLiteral("TxtSze"), caption}}); !saved.ok())
      reportUnwritable(Moduleini::SettingsFile(), saved.error);
  }
  static constexpr std::array<void (Form1::*)(), 3> kSizes = {&Form1::mSmall_Click, &Form1::mMedium_Click,
                                                              &Form1::mLarge_Click};
  (this->*kSizes.at(index))();
}

void Form1::Label8_MouseMove(int index) { ChooseTextSize(index); }

void Form1::ChooseTextSize(int index) {
  // Hovering over the row that is already highlighted changes nothing; otherwise exactly one
  // highlight is shown.
  if (ShapeMenu1[index]->isVisible()) return;
  for (ShapeBox* highlight : ShapeMenu1) highlight->hide();
  ShapeMenu1[index]->show();
}

// Ctrl with the wheel or with "+" and "-": the next size up or down, as if
// chosen in the sub-panel (which also records it in the settings).
void Form1::StepTextSize(int step) {
  // Example: Medium (13) gives index 1, and a step of +1 gives 2, so Large is chosen. At Large a
  // step of +1 clamps to 2, equals the current index, and does nothing.
  const int index = std::clamp(PageFontSize - 12 + step, 0, 2);
  if (index != PageFontSize - 12) Label8_Click(index);
}
