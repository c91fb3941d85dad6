/*
 * Sets up the main-window tests. The suite loads the embedded corpus into the shared Module1::Text
 * once, and each test counts program ends through its end-of-program handler. openWindow replays
 * the start-up calls in order, and TearDown destroys the window before it clears the handler.
 */
#include "tests/support/MainWindowFixture.h"

#include <QCoreApplication>

#include "app/Module1.h"
#include "platform/EmbeddedResources.h"
#include "platform/EndProgram.h"
#include "platform/LineReader.h"
#include "platform/Twips.h"

void MainWindowFixture::SetUpTestSuite() {
  // A non-zero line count means an earlier suite already filled the shared text, so it is not
  // loaded a second time.
  if (Module1::Text.DisplayLineCount > 0) return;
  LineReader reader(EmbeddedResources::customData(EmbeddedResources::kCorpusText));
  ASSERT_EQ(loadDisplayText(reader, wrapWidth(), Module1::Text), LoadOutcome::Loaded);
}

void MainWindowFixture::SetUp() {
  setEndProgramHandler([this] { ++programEnds; });
}

void MainWindowFixture::TearDown() {
  // The window is destroyed while the counting handler is still installed, so a program end raised
  // during its destruction is still counted.
  form.reset();
  setEndProgramHandler({});
}

void MainWindowFixture::openWindow() {
  form = std::make_unique<Form1>();
  form->Form_Load();
  form->FillBookLists();
  form->WindowState = Form1::WindowStates::Normal;
  form->show();
  form->Form_Activate();
  form->TimerResize_Timer();
  QCoreApplication::processEvents();
}

int MainWindowFixture::headingLine(const QString& headingText) {
  // Display lines are numbered from 1, and a heading's line holds its text after a '~'; a heading
  // that is not found gives -1.
  for (int i = 1; i <= Module1::Text.DisplayLineCount; ++i)
    if (Module1::Text.DisplayLines[i] == u'~' + headingText) return i;
  return -1;
}
