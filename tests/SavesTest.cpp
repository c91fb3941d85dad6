/*
 * Drives the File panel's save rows in a live main window and checks the result against the export
 * builders run on the embedded corpus. It checks what lands in the temporary folder, which message
 * boxes appear and which paths the program asks to open. Scope is chosen by the menu bar's
 * checkboxes, so every test sets them before clicking a row or calling a save handler. The
 * fixture's scripted dialogs record each box and answer from a queue, and OpenedFiles collects
 * open requests, so both are cleared for each case. While a FullDisk object lives, writes are
 * expected to fail with the system's "File too large." reason.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

#include "app/Module1.h"
#include "chrome/MenuBar.h"
#include "export/HtmlPage.h"
#include "export/HtmlView.h"
#include "export/TextExport.h"
#include "export/WebView.h"
#include "platform/EmbeddedResources.h"
#include "tests/support/FullDisk.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/OpenedFiles.h"

class SavesTest : public MainWindowFixture {
 protected:
  // Expected files are computed from these same embedded bytes, so a saved file must match the
  // builder's output byte for byte.
  static QByteArray corpus() { return EmbeddedResources::customData(EmbeddedResources::kCorpusText); }
  // Runs a File panel row as the user does.
  void clickRow(const QString& caption) {
    // The label row is hovered first, then the row whose label text equals caption is hovered and
    // clicked, in the order a pointer passes over them.
    form->Menus->LabelMenu_MouseMove(0);
    for (int i = 0; i < MenuBar::kMenuRows; ++i)
      if (form->Menus->Label7[i]->text() == caption) {
        form->Menus->ImageMenu_MouseMove(i);
        form->Menus->ImageMenu_Click(i);
        return;
      }
    // No row has the caption: the test fails and names the caption, rather than going on with
    // nothing clicked.
    FAIL() << caption.toStdString();
  }
  QString chapter() const { return form->LabelButtom->text(); }
  // Takes the heading up to the first '-', keeping the space before it: "Evangile de St Jean -
  // Chapitre 3" gives "Evangile de St Jean ", which the cases trim for file names. With no '-',
  // indexOf gives -1 and left(-1) returns the whole heading.
  QString book() const { return chapter().left(chapter().indexOf('-')); }
  // The exact confirmation text: two CRLF pairs separate the saved path, taken from the fixture's
  // folder, from the question.
  QString savedToPrompt(const QString& name) const {
    return "Saved to:  " + folder.file(name) + "\r\n\r\nClick OK to View File or Cancel to Close.";
  }
  OpenedFiles opened;
};

TEST_F(SavesTest, EachScopeIsSavedUnderItsTitleAndOpenedOnRequest) {
  openWindow();
  // A null box means the whole text: all four scope boxes end up unchecked. working is the working
  // file name, which for whole-text saves is also the saved name.
  struct Case {
    const char* row;
    QToolButton* box;
    ExportWriter writer;
    ExportScope scope;
    QString name;
    const char* working;
  };
  const MenuBar& menus = *form->Menus;
  const std::vector<Case> cases = {
      {"Save to HTML File", menus.CheckSaveChapter, &HtmlPage::build, ExportScope::Chapter, chapter() + ".html", "Lumivar.html"},
      {"Save to HTML File", menus.CheckSaveBook, &HtmlPage::build, ExportScope::Book, book().trimmed() + ".html", "Lumivar.html"},
      {"Save to HTML File", nullptr, &HtmlPage::build, ExportScope::WholeText, "Lumivar.html", "Lumivar.html"},
      {"Save to Text File", menus.CheckSaveChapterText, &TextExport::build, ExportScope::Chapter, chapter() + ".txt", "Lumivar.txt"},
      {"Save to Text File", menus.CheckSaveBookText, &TextExport::build, ExportScope::Book, book().trimmed() + ".txt", "Lumivar.txt"},
      {"Save to Text File", nullptr, &TextExport::build, ExportScope::WholeText, "Lumivar.txt", "Lumivar.txt"},
  };
  for (const Case& c : cases) {
    // Exactly one scope box is checked, or none for the whole text; a box left checked by the
    // previous case would change the scope.
    for (QToolButton* box : {menus.CheckSaveChapter, menus.CheckSaveBook, menus.CheckSaveChapterText, menus.CheckSaveBookText})
      box->setChecked(box == c.box);
    dialogs.shown.clear();
    opened.paths.clear();
    clickRow(c.row);
    // The saved file must equal the builder's output for the same corpus, scope and current
    // chapter.
    EXPECT_EQ(folder.read(c.name), c.writer(corpus(), c.scope, chapter())) << c.name.toStdString();
    // Only a whole-text save leaves the working file, because it is that save's own name. Chapter
    // and book saves must leave no working file.
    EXPECT_EQ(folder.exists(c.working), c.scope == ExportScope::WholeText) << c.name.toStdString();
    EXPECT_FALSE(folder.exists("tmp.hb"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].prompt, savedToPrompt(c.name));
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OKCancel);
    // The title stays the HTML working file's name, for text saves too.
    EXPECT_EQ(dialogs.shown[0].title, "Lumivar.html");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Information);
    // With no answer queued, the box still leads to exactly one open request, for the saved file's
    // full path.
    EXPECT_EQ(opened.paths, QStringList({folder.file(c.name)}));
  }
}

TEST_F(SavesTest, SavingAgainReplacesTheEarlierFileAndCancelOpensNothing) {
  openWindow();
  form->Menus->CheckSaveChapterText->setChecked(true);
  const QString name = chapter() + ".txt";
  // Puts an earlier file under the very name the chapter save will use, so that replacing it is
  // checked.
  folder.write(name, "an earlier save");
  dialogs.answers = {MsgAnswer::Cancel};
  // Calls the handler directly instead of clicking the row; the checked chapter-text box still
  // sets the scope.
  form->Html->mSaveMessagestoTextFile_Click();
  EXPECT_EQ(folder.read(name), TextExport::build(corpus(), ExportScope::Chapter, chapter()));
  // Exactly one .txt remains, the replaced save: no copy sits beside it.
  EXPECT_EQ(QDir(folder.path()).entryList({"*.txt"}, QDir::Files), QStringList({name}));
  EXPECT_TRUE(opened.paths.isEmpty());
}

TEST_F(SavesTest, NothingIsWrittenWithoutACurrentChapter) {
  openWindow();
  // An empty chapter label counts as no current chapter.
  form->LabelButtom->clear();
  form->Html->mSaveMessagestoHTMLFile_Click();
  form->Html->mSaveMessagestoTextFile_Click();
  form->Html->mVHtml_Click(1);
  // Each of the three actions shows its own "Select Text First" box; none writes a file or shows
  // the browser.
  ASSERT_EQ(dialogs.shown.size(), 3u);
  for (const auto& shown : dialogs.shown) EXPECT_EQ(shown.prompt, "Select Text First");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
  EXPECT_FALSE(form->Html->WebBrowser1->isVisible());
}

TEST_F(SavesTest, ASaveThatCannotTakeItsNameIsReportedAndLosesNothing) {
  openWindow();
  form->Menus->CheckSaveChapter->setChecked(true);
  const QString name = chapter() + ".html";
  const QString target = folder.file(name);
  const QByteArray page = HtmlPage::build(corpus(), ExportScope::Chapter, chapter());
  struct Case {
    const char* name;
    std::function<void()> prepare;
    const char* reason;
    bool textKeptInWorkingFile;
  };
  // Two cases fail on the target name itself and keep the page in the working file. The full-disk
  // case writes an earlier file, then fails only while FullDisk is held.
  const std::vector<Case> cases = {
      {"read-only file",
       [&] {
         folder.write(name, "earlier");
         QFile::setPermissions(target, QFile::ReadOwner);
       },
       "it is read-only", true},
      {"folder", [&] { QDir(folder.path()).mkdir(name); }, "a folder of that name is in the way", true},
      {"full disk", [&] { folder.write(name, "earlier"); }, "", false},
  };
  for (const Case& c : cases) {
    // Write permission is given back before removing, so the read-only file of the case before
    // cannot stay in the way. The folder case's directory is removed too.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(target);
    QDir(target).removeRecursively();
    // The working HTML file is removed so the checks at the end see only what this case wrote.
    QFile::remove(folder.file("Lumivar.html"));
    c.prepare();
    dialogs.shown.clear();
    if (c.textKeptInWorkingFile) {
      form->Html->mSaveMessagestoHTMLFile_Click();
    } else {
      // FullDisk is held only around the click, so the preparation before it and the reads after
      // it work normally.
      FullDisk full;
      form->Html->mSaveMessagestoHTMLFile_Click();
    }
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.name;
    const QString prompt = dialogs.shown[0].prompt;
    // Each reason follows "cannot be written: "; the full-disk reason is left empty here, so only
    // that prefix is checked.
    EXPECT_TRUE(prompt.contains("cannot be written: " + QString::fromLatin1(c.reason))) << prompt.toStdString();
    // Where a file still stands at the target, its earlier content must be intact; in the folder
    // case the target is a directory and this is skipped.
    if (QFileInfo(target).isFile()) {
      EXPECT_EQ(folder.read(name), "earlier") << c.name;
    }
    // The save the user asked for is named, never a working file of the program's.
    EXPECT_TRUE(prompt.startsWith("The file \"" + target + "\"")) << prompt.toStdString();
    // On a name failure the built page is kept in the working HTML file, and the prompt says
    // where; on a full disk no copy is expected.
    if (c.textKeptInWorkingFile) {
      EXPECT_TRUE(prompt.contains(folder.file("Lumivar.html"))) << prompt.toStdString();
      EXPECT_EQ(folder.read("Lumivar.html"), page) << c.name;
    }
    EXPECT_FALSE(folder.exists("tmp.hb")) << c.name;
    EXPECT_TRUE(opened.paths.isEmpty()) << c.name;
  }
  // The full-disk case runs last, so its earlier file must still be a file at the target.
  EXPECT_TRUE(QFileInfo(target).isFile());
}

// The text is built from the embedded bytes when its working copy finds no
// room, so the failure named is the save's own.
TEST_F(SavesTest, AFullDiskNamesTheSaveTheUserAskedFor) {
  openWindow();
  // No scope box is set, so each row saves the whole text under the row's working name.
  for (const auto& [row, name] :
       {std::pair{"Save to HTML File", "Lumivar.html"}, std::pair{"Save to Text File", "Lumivar.txt"}}) {
    dialogs.shown.clear();
    {
      FullDisk full;
      clickRow(row);
    }
    ASSERT_EQ(dialogs.shown.size(), 1u) << name;
    // The prompt names the requested file with the system's reason, and neither that file nor
    // tmp.hb is left.
    EXPECT_EQ(dialogs.shown[0].prompt, "The file \"" + folder.file(name) + "\" cannot be written: File too large.");
    EXPECT_FALSE(folder.exists(name));
    EXPECT_FALSE(folder.exists("tmp.hb"));
  }
  EXPECT_TRUE(opened.paths.isEmpty());
}
