#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/Form1.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempAppFolder.h"

// Thrown by the test's end-of-program handler, so a handler that ends the
// program stops where the real one would.
struct ProgramEnded {};

// The main window over the embedded text, loaded, shown and laid out in a
// fresh program folder, with scripted dialogs.
class MainWindowFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Creates, loads and shows the window as start-up does.
  void openWindow();
  // The display line of a heading ("Evangile de St Jean - Chapitre 1").
  static int headingLine(const QString& headingText);
  static int wrapWidth() { return 79; }

  TempAppFolder folder;
  ScriptedDialogs dialogs;
  std::unique_ptr<Form1> form;
  int programEnds = 0;
};
