/*
 * Tests the two document commands of Form2. Each writes an embedded page, plus two bitmaps for the
 * overview, into the folder set up by TempAppFolder, then shows the page in WebBrowser1 under its
 * caption. ScriptedDialogs records messages instead of showing them. Each case builds its own
 * folder, dialogs and form, so no file carries over unless a repeated call is the point of the
 * test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QImage>
#include <functional>

#include "documents/Form2.h"
#include "export/WebView.h"
#include "platform/EmbeddedResources.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempAppFolder.h"

namespace {

// Converting both sides to RGB32 lets images compare equal whatever alpha their formats carry.
QImage opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Pairs a command with the caption, file name and embedded item it is expected to produce.
struct Command {
  const char* name;
  std::function<void(Form2&)> run;
  QString caption;
  QString page;
  int item;
};

const std::vector<Command> kCommands = {
    {"overview", &Form2::mOverviewofOrvanne_Click, " Overview of Orvanne", "OrvanneOverview.html",
     EmbeddedResources::kOverviewDocument},
    {"messages", &Form2::ShowMessagesDocument, " Orvanne Messages", "OrvanneMessages.html",
     EmbeddedResources::kMessagesDocument},
};

// The written page equals the embedded bytes, two trailing NULs included; the browser is pointed
// at that file and no message is shown.
TEST(Documents, EachCommandWritesItsPageAndShowsIt) {
  for (const Command& command : kCommands) {
    TempAppFolder folder;
    ScriptedDialogs dialogs;
    Form2 form;
    command.run(form);
    const QByteArray page = folder.read(command.page);
    EXPECT_EQ(page, EmbeddedResources::customData(command.item)) << command.name;
    EXPECT_TRUE(page.endsWith(QByteArray(2, '\0'))) << command.name;
    EXPECT_EQ(form.windowTitle(), command.caption) << command.name;
    EXPECT_TRUE(form.isVisible()) << command.name;
    EXPECT_EQ(form.WebBrowser1->LocationURL(), folder.file(command.page)) << command.name;
    EXPECT_TRUE(dialogs.shown.empty()) << command.name;
  }
}

TEST(Documents, OverviewWritesItsPicturesBesideThePage) {
  TempAppFolder folder;
  ScriptedDialogs dialogs;
  Form2 form;
  form.mOverviewofOrvanne_Click();
  const QByteArray firstPortrait = folder.read("StMaryOrvanne.bmp");
  // The written portrait must match the form's picture mirrored horizontally. The background must
  // match its picture at 2112 by 1152 twips converted to pixels.
  EXPECT_EQ(opaque(QImage::fromData(firstPortrait, "BMP")), opaque(form.PictureStMary->picture().mirrored(true, false)));
  EXPECT_EQ(opaque(QImage(folder.file("BackGround.bmp"))), opaque(form.PictureBackg->picture()));
  EXPECT_EQ(QImage(folder.file("BackGround.bmp")).size(), QSize(Twips::toPixels(2112), Twips::toPixels(1152)));

  // A second call leaves the portrait's bytes as they were.
  form.mOverviewofOrvanne_Click();
  EXPECT_EQ(folder.read("StMaryOrvanne.bmp"), firstPortrait);
}

TEST(Documents, OverviewRecreatesDeletedFiles) {
  TempAppFolder folder;
  ScriptedDialogs dialogs;
  // Each file is deleted in turn, and a fresh form's command writes it again.
  Form2().mOverviewofOrvanne_Click();
  for (const char* name : {"OrvanneOverview.html", "BackGround.bmp", "StMaryOrvanne.bmp"}) {
    ASSERT_TRUE(QFile::remove(folder.file(name)));
    Form2().mOverviewofOrvanne_Click();
    EXPECT_TRUE(folder.exists(name)) << name;
  }
}

TEST(Documents, UnwritableFileIsReportedAndTheWindowStaysHidden) {
  const std::vector<std::pair<const Command*, QString>> cases = {
      {&kCommands[0], "StMaryOrvanne.bmp"},
      {&kCommands[0], "BackGround.bmp"},
      {&kCommands[0], "OrvanneOverview.html"},
      {&kCommands[1], "OrvanneMessages.html"},
  };
  for (const auto& [command, blocked] : cases) {
    TempAppFolder folder;
    ScriptedDialogs dialogs;
    // A folder at the file's path makes the write fail. Exactly one OK-only message with the
    // default title names that path, and the form stays hidden.
    ASSERT_TRUE(QDir(folder.path()).mkdir(blocked));  // a folder where the file should go
    Form2 form;
    command->run(form);
    ASSERT_EQ(dialogs.shown.size(), 1u) << blocked.toStdString();
    EXPECT_TRUE(dialogs.shown[0].prompt.contains(folder.file(blocked))) << blocked.toStdString();
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(dialogs.shown[0].title, Dialogs::kDefaultTitle);
    EXPECT_FALSE(form.isVisible()) << blocked.toStdString();
  }
}

TEST(Documents, LinksNamedLikeTheDocumentsNeverCarryThemOutOfTheFolder) {
  TempAppFolder folder;
  QTemporaryDir elsewhere;
  ScriptedDialogs dialogs;
  const QString victim = elsewhere.filePath("victim");
  ASSERT_TRUE(writeFileBytes(victim, "keep"));
  const QStringList names = {"OrvanneOverview.html", "OrvanneMessages.html", "StMaryOrvanne.bmp", "BackGround.bmp"};
  // Each document name becomes a link to a file outside the folder. After both commands the
  // outside file still holds "keep" and no name is a link any more.
  for (const QString& name : names) ASSERT_TRUE(QFile::link(victim, folder.file(name)));
  Form2 form;
  form.mOverviewofOrvanne_Click();
  form.ShowMessagesDocument();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(readFileBytes(victim), "keep");
  for (const QString& name : names) EXPECT_FALSE(QFileInfo(folder.file(name)).isSymLink()) << name.toStdString();
}

TEST(Documents, WebViewKeepsA90TwipMarginOnEverySide) {
  TempAppFolder folder;
  ScriptedDialogs dialogs;
  Form2 form;
  form.ShowMessagesDocument();
  // At each size the browser keeps 90 twips at left and top, and the same pixel gap at right and
  // bottom.
  for (const QSize size : {QSize(800, 600), QSize(300, 200), QSize(640, 480)}) {
    form.resize(size);
    const QRect shown = form.WebBrowser1->geometry();
    EXPECT_EQ(Twips::Left(form.WebBrowser1), 90);
    EXPECT_EQ(Twips::Top(form.WebBrowser1), 90);
    EXPECT_EQ(form.width() - shown.right() - 1, shown.left()) << size.width();
    EXPECT_EQ(form.height() - shown.bottom() - 1, shown.top()) << size.height();
  }
}

}  // namespace
