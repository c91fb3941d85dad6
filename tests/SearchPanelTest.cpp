// The search panel in the main window: Search with its page, the save offer
// and the viewer, Locate, the history and the search box's rules.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "app/Module1.h"
#include "chrome/PaintedButton.h"
#include "export/Form7.h"
#include "export/WebView.h"
#include "platform/FileListBox.h"
#include "platform/MaskShape.h"
#include "platform/TextBoxText.h"
#include "search/LoweredText.h"
#include "search/SearchPanel.h"
#include "search/SearchPattern.h"
#include "search/TextSearch.h"
#include "selection/PageSelection.h"
#include "tests/support/MainWindowFixture.h"

namespace {

// Exact prompt texts the scripted dialogs are checked against.
const QString kOffer = QStringLiteral("Search Completed. Do you want to Save it to a File?");
const QString kNoMatch = QStringLiteral("No Match Found for your Search");
const QString kEndOfText = QStringLiteral("Reached End Of File. Restart from Beginning?");

// Counts matching verses straight from TextSearch on the loaded text: bookHits when a book is
// given, allHits otherwise. Tests use it to pick texts whose hit count is known.
int verseLines(const QString& searchText, const std::optional<QString>& book = std::nullopt) {
  const auto outcome = TextSearch::search(LoweredText::ofLoadedText(), searchText, book);
  return book ? outcome.bookHits : outcome.allHits;
}

}  // namespace

class SearchPanelTest : public MainWindowFixture {
 protected:
  // Sets the search box and presses Search in whichever mode, Search or Locate, is selected.
  void run(const QString& searchText) {
    form->Search->Text1->setText(searchText);
    form->Search->CommandSearch_Click();
  }
  void showChapter(const QString& heading) {
    form->pLineNo = headingLine(heading);
    form->pGetDataFromFilePerPage();
  }
  // The text of a verse after its number, in a chapter both texts have.
  static int verseLine(const QString& heading, int verse) {
    int line = headingLine(heading);
    // Pre-increment skips the heading line itself. Each non-empty line after it counts as one
    // verse, so verse n is the n-th non-empty line below the heading.
    for (int found = 0; found < verse;)
      if (!Module1::Text.SourceLines[++line].isEmpty()) ++found;
    return line;
  }
  QString history() const { return textBoxText(*form->Search->Text2); }
  QStringList prompts() const {
    QStringList shown;
    for (const auto& box : dialogs.shown) shown << box.prompt;
    return shown;
  }
};

TEST_F(SearchPanelTest, SearchWritesThePageAndTheAnswerDecidesWhatIsSavedAndShown) {
  const QString logs = QStringLiteral("SearchLogs");
  // logName is what the name input returns, nullopt for a cancelled input. savedAs is the expected
  // file in SearchLogs, empty when nothing is saved.
  struct Case {
    const char* name;
    MsgAnswer answer;
    std::optional<QString> logName;
    QString savedAs;  // in SearchLogs
    bool viewerShown;
  };
  const std::vector<Case> cases = {
      {"yes, default name", MsgAnswer::Yes, "parole", "parole.html", true},
      {"yes, another name", MsgAnswer::Yes, "Jean 3 et la parole!", "Jean 3 et la parole!.html", true},
      {"yes, name cancelled", MsgAnswer::Yes, std::nullopt, {}, true},
      {"no", MsgAnswer::No, {}, {}, true},
      {"cancel", MsgAnswer::Cancel, {}, {}, false},
  };
  // Each case opens a fresh window. SearchLogs is emptied and made again at the end, so the entry
  // count starts from zero.
  for (const Case& c : cases) {
    openWindow();
    dialogs.shown.clear();
    dialogs.inputDefaults.clear();
    dialogs.answers = {c.answer};
    dialogs.inputs = {c.logName};
    run("parole");
    const QByteArray page = TextSearch::search(LoweredText::ofLoadedText(), "parole", std::nullopt).page;
    // SearchLog.html holds the full page whatever the answer, because it is written before the
    // offer.
    EXPECT_EQ(folder.read("SearchLog.html"), page) << c.name;
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.name;
    EXPECT_EQ(dialogs.shown[0].prompt, kOffer);
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(dialogs.shown[0].title, "Search");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Information);
    if (c.answer == MsgAnswer::Yes) {
      // The name input is offered the search text as its default.
      EXPECT_EQ(dialogs.inputDefaults, QStringList{"parole"}) << c.name;
    }
    // The viewer shows the saved log when there is one, else SearchLog.html.
    const QString shownPage = c.savedAs.isEmpty() ? folder.file("SearchLog.html") : folder.file(logs + '/' + c.savedAs);
    if (!c.savedAs.isEmpty()) {
      EXPECT_EQ(folder.read(logs + '/' + c.savedAs), page) << c.name;
    }
    // QDir::count includes "." and "..", hence the minus 2.
    EXPECT_EQ(QDir(folder.file(logs)).count() - 2, c.savedAs.isEmpty() ? 0u : 1u) << c.name;
    // Only Cancel leaves the viewer closed; No and a cancelled name still show it.
    EXPECT_EQ(form->Search->ViewerWindow != nullptr, c.viewerShown) << c.name;
    if (c.viewerShown) {
      Form7& viewer = *form->Search->ViewerWindow;
      EXPECT_TRUE(viewer.isVisible());
      EXPECT_EQ(viewer.windowTitle(), "Search Logs");
      EXPECT_EQ(viewer.WebBrowser1->LocationURL(), shownPage) << c.name;
      EXPECT_FALSE(viewer.WebBrowser1->isHidden());
      EXPECT_FALSE(viewer.Check1->isHidden());
      EXPECT_EQ(viewer.File1->path(), folder.file(logs));
      EXPECT_EQ(viewer.File1->count(), c.savedAs.isEmpty() ? 0 : 1);
    }
    // The text enters the history once, whatever the answer.
    EXPECT_EQ(history(), "parole\n") << c.name;
    QDir(folder.file(logs)).removeRecursively();
    QDir().mkdir(folder.file(logs));
  }
}

TEST_F(SearchPanelTest, NothingFoundSaysSoAndOffersNothing) {
  openWindow();
  run("zzqxw");
  EXPECT_EQ(prompts(), QStringList{kNoMatch});
  // Even with no match, the page is written, with a count of 0.
  EXPECT_TRUE(folder.read("SearchLog.html").contains("Search Text Found in 0 Verses"));
  EXPECT_EQ(form->Search->ViewerWindow, nullptr);
  // A text found nowhere is not added, unlike a book-limited miss whose text exists in another
  // book (next test).
  EXPECT_EQ(history(), "");
}

TEST_F(SearchPanelTest, ABookLimitedSearchKeepsToTheCurrentBook) {
  openWindow();
  showChapter("Evangile de St Jean - Chapitre 3");
  // CheckBook limits the search to the shown chapter's book. SearchBook keeps the book part with
  // its trailing space.
  form->Search->CheckBook->click();
  dialogs.answers = {MsgAnswer::No};
  run("la");
  const QString page = QString::fromLatin1(folder.read("SearchLog.html"));
  EXPECT_EQ(form->Search->SearchBook, "Evangile de St Jean ");
  // More than one chapter link, and every link is in that book.
  EXPECT_GT(page.count("<a href="), 1);
  EXPECT_EQ(page.count("<a href=\"#Evangile de St Jean - Chapitre "), page.count("<a href="));
  EXPECT_TRUE(page.contains(QStringLiteral("Found in %1 Verses").arg(verseLines("la", "Evangile de St Jean "))));

  // A text found only in another book: nothing found, yet it enters the history.
  const QString elsewhere = Module1::Text.SourceLines[verseLine("Evangile de St Mathieu - Chapitre 1", 1)].mid(3, 22);
  ASSERT_EQ(verseLines(elsewhere, "Evangile de St Jean "), 0);
  ASSERT_GT(verseLines(elsewhere), 0);
  dialogs.shown.clear();
  run(elsewhere);
  EXPECT_EQ(prompts(), QStringList{kNoMatch});
  // Added though this search found nothing, because the text occurs elsewhere.
  EXPECT_EQ(history(), "la\n" + elsewhere + "\n");
}

TEST_F(SearchPanelTest, LocateTwiceOnAOneVerseTextAsksToRestartAndFindsItAgain) {
  openWindow();
  const int verse = verseLine("Evangile de St Jean - Chapitre 2", 5);
  // Upper-cased so Locate is checked as case-insensitive. The assert makes sure exactly one verse
  // holds it.
  const QString text = Module1::Text.SourceLines[verse].mid(4).toUpper();
  ASSERT_EQ(verseLines(text), 1) << text.toStdString();
  form->Search->OptionLocate->click();
  form->Search->Text1->setText(text);
  // The first pass answers Yes to the restart question, the second No.
  for (const MsgAnswer restart : {MsgAnswer::Yes, MsgAnswer::No}) {
    // FindFromLine = 1 starts Locate at the top. After a find it is set to the line past the hit.
    form->FindFromLine = 1;
    form->Search->CommandSearch_Click();
    EXPECT_EQ(form->pLineNo, verse);
    EXPECT_EQ(form->Selection->SelStartLine, verse);
    EXPECT_EQ(form->Selection->SelEndLine, verse);
    EXPECT_EQ(form->FindFromLine, verse + 1);
    EXPECT_TRUE(form->Selection->Shape1->isVisible());
    // The found line's verse number is marked, not the whole row.
    const QRectF mark = form->Selection->Shape1->geometry();
    EXPECT_EQ(mark.topLeft(), QPointF(100, 0));
    EXPECT_EQ(mark.height(), form->LineHeight);
    EXPECT_GT(mark.width(), 0);
    EXPECT_LT(mark.width(), 400);
    EXPECT_TRUE(form->Selection->ImageCopy->isHidden());
    dialogs.shown.clear();
    dialogs.answers = {restart};
    form->pLineNo = 1;
    form->Search->CommandSearch_Click();
    ASSERT_EQ(prompts(), QStringList{kEndOfText});
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(form->pLineNo, restart == MsgAnswer::Yes ? verse : 1);
  }
  // Three hits: the first Locate of each pass, plus the one after Yes.
  EXPECT_EQ(form->Search->LocateHits, 3);
  EXPECT_EQ(history(), text + "\n");
  EXPECT_EQ(form->Search->ViewerWindow, nullptr);
}

TEST_F(SearchPanelTest, TheHistoryTakesEachTextOnce) {
  openWindow();
  // Repeats and the space-padded " parole " add no entry, and "par" leaves none. "PAROLE" is kept
  // as its own entry, so entries differ by case.
  for (const QString& searchText : QStringList{"parole", "parole", "par", " parole ", "PAROLE"}) {
    dialogs.answers = {MsgAnswer::Cancel};
    run(searchText);
  }
  EXPECT_EQ(history(), "parole\nPAROLE\n");
}

TEST_F(SearchPanelTest, AHistoryLeftAsItWasReadIsWrittenBackByteForByte) {
  // A quoted block whose lines end in CR, LF and CRLF, followed by text after the closing quote.
  const QByteArray bytes = "\"amour\rgr\xE2" "ce\nparole\r\n\"\r\nwritten after the history\r\n";
  folder.write("SearchLumivar.dat", bytes);
  openWindow();
  EXPECT_EQ(history(), QStringLiteral("amour\ngr\u00E2ce\nparole\n"));
  form->Form_Unload();
  // Unchanged, the history is written back exactly as read, with its mixed breaks and trailing
  // text.
  EXPECT_EQ(folder.read("SearchLumivar.dat"), bytes);
  openWindow();
  dialogs.answers = {MsgAnswer::Cancel};
  run("lumi\u00E8re");
  form->Form_Unload();
  // Once changed, it is rewritten with CRLF breaks, and the text that followed the closing quote
  // is gone.
  EXPECT_EQ(folder.read("SearchLumivar.dat"), "\"amour\r\ngr\xE2" "ce\r\nparole\r\nlumi\xE8re\r\n\"\r\n");
}

TEST_F(SearchPanelTest, TheSearchBoxRefusesLineBreaksAndAnEmptyTextDoesNothing) {
  openWindow();
  // Each form of line break clears the whole box and shows the refusal.
  for (const QString& typed : QStringList{"la\r\nparole", "la\nparole", "la\r"}) {
    dialogs.shown.clear();
    form->Search->Text1->setText(typed);
    EXPECT_EQ(form->Search->Text1->text(), "") << typed.toStdString();
    EXPECT_EQ(prompts(), QStringList{"Text cannot contain carriage return"});
  }
  // A refused paste is not kept to undo.
  form->Search->Text1->insert(QStringLiteral("la\r\nparole"));
  EXPECT_EQ(form->Search->Text1->text(), "");
  EXPECT_FALSE(form->Search->Text1->isUndoAvailable());
  dialogs.shown.clear();
  const int top = form->pLineNo;
  // Search and Locate with an empty box show nothing, write no log and leave the top line.
  for (QRadioButton* mode : {form->Search->OptionSearch, form->Search->OptionLocate}) {
    mode->click();
    form->Search->CommandSearch_Click();
  }
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(folder.exists("SearchLog.html"));
  EXPECT_EQ(form->pLineNo, top);
}

TEST_F(SearchPanelTest, DoubleClicksCopyFromTheHistory) {
  openWindow();
  form->Search->Text2->setPlainText("amour\nla parole\n");
  // A double click on a history word puts that word in the search box.
  QTextCursor word(form->Search->Text2->document()->findBlockByNumber(1));
  // Five characters into "la parole" lands inside "parole", so the double click picks that word.
  word.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 5);
  const QPoint at = form->Search->Text2->cursorRect(word).center();
  QTest::mouseDClick(form->Search->Text2->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(form->Search->Text1->text(), "parole");
  // A double click in the search box takes the history's selection, or clears.
  QTextCursor selection(form->Search->Text2->document());
  selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  form->Search->Text2->setTextCursor(selection);
  // The history's selection moves into the search box and is then cleared in the history.
  QTest::mouseDClick(form->Search->Text1, Qt::LeftButton);
  EXPECT_EQ(form->Search->Text1->text(), "amour");
  EXPECT_FALSE(form->Search->Text2->textCursor().hasSelection());
  // With nothing selected in the history, a double click empties the box.
  QTest::mouseDClick(form->Search->Text1, Qt::LeftButton);
  EXPECT_EQ(form->Search->Text1->text(), "");
}

TEST_F(SearchPanelTest, LocateKeepsToTheBookChosen) {
  openWindow();
  form->Search->OptionLocate->click();
  form->Search->CheckBook->click();
  // Choosing a book in the list while CheckBook is set fills both LocateBook and
  // LocateHeadingBook.
  form->ListBooks->setCurrentItem(form->ListBooks->findItems("Evangile de St Jean ", Qt::MatchExactly).first());
  form->ListBooks_Click();
  EXPECT_EQ(form->Search->LocateBook, "Evangile de St Jean ");
  EXPECT_EQ(form->Search->LocateHeadingBook, "Evangile de St Jean ");
  form->Search->Text1->setText("la");
  form->Search->CommandSearch_Click();
  // The first "la" in that book lies in its chapter 1.
  EXPECT_GE(form->pLineNo, headingLine("Evangile de St Jean - Chapitre 1"));
  EXPECT_LT(form->pLineNo, headingLine("Evangile de St Jean - Chapitre 2"));
}

TEST_F(SearchPanelTest, ALogNameIsAPlainFileNameInsideSearchLogs) {
  // Names that would leave SearchLogs or that the plain-name check refuses. The second input is
  // cancelled, so each case ends after one refusal.
  for (const QString& name : QStringList{"../escape", "..\\escape", "sub/escape", "", "   ", "CON", ".hidden", "C:escape", "a*b"}) {
    openWindow();
    dialogs.shown.clear();
    dialogs.answers = {MsgAnswer::Yes};
    dialogs.inputs = {name, std::nullopt};
    run("parole");
    // Two boxes, the offer and the refusal. The name is asked for twice, the second time with the
    // refused name as default.
    ASSERT_EQ(dialogs.shown.size(), 2u) << name.toStdString();
    EXPECT_TRUE(dialogs.shown[1].prompt.contains("cannot be used for a search log")) << name.toStdString();
    EXPECT_EQ(dialogs.inputDefaults, (QStringList{"parole", name}));
    dialogs.inputDefaults.clear();
    // With no log saved, the viewer falls back to SearchLog.html.
    EXPECT_EQ(form->Search->ViewerWindow->WebBrowser1->LocationURL(), folder.file("SearchLog.html"));
    // Nothing lands in SearchLogs, hidden entries included, nor beside it, nor one level up.
    EXPECT_EQ(QDir(folder.file("SearchLogs")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_EQ(QDir(folder.path()).entryList({"*escape*"}, QDir::AllEntries | QDir::Hidden), QStringList());
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/../escape.html"));
  }
}

TEST_F(SearchPanelTest, ALogThatCannotBeWrittenIsReportedAndNothingIsShown) {
  openWindow();
  QDir(folder.file("SearchLogs")).removeRecursively();
  // A plain file takes the folder's place, so the folder cannot be made.
  folder.write("SearchLogs", "a file where the folder was");
  dialogs.answers = {MsgAnswer::Yes};
  dialogs.inputs = {"parole"};
  run("parole");
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].prompt, "The folder \"" + folder.file("SearchLogs") +
                                         "\" cannot be made: a file of that name is in the way. Search logs cannot "
                                         "be saved until it is moved or removed.");
  EXPECT_EQ(form->Search->ViewerWindow, nullptr);
  // The file in the way is reported and left untouched.
  EXPECT_EQ(folder.read("SearchLogs"), "a file where the folder was");
}

TEST_F(SearchPanelTest, AQuoteInTheHistoryIsTakenOutAtOnceWithAWord) {
  const QString refused = QStringLiteral(
      "The search history cannot contain a double quote (\"): its file would end the history there. The quote was "
      "taken out.");
  openWindow();
  form->Search->Text2->setPlainText("amour\n");
  form->Search->Text2->moveCursor(QTextCursor::End);
  // Two quotes typed give two refusals, and each quote is removed as it comes.
  QTest::keyClicks(form->Search->Text2, "la \"parole\"");
  EXPECT_EQ(history(), "amour\nla parole");
  EXPECT_EQ(prompts(), QStringList(2, refused));
  dialogs.shown.clear();
  // A paste with several quotes gives a single refusal and takes them all out.
  form->Search->Text2->insertPlainText("\n\"gr\u00E2ce\" et \"paix\"\n");  // as a paste does
  EXPECT_EQ(history(), QStringLiteral("amour\nla parole\ngr\u00E2ce et paix\n"));
  EXPECT_EQ(prompts(), QStringList{refused});
  // Nothing after a quote is lost at the next start.
  form->Form_Unload();
  openWindow();
  EXPECT_EQ(history(), QStringLiteral("amour\nla parole\ngr\u00E2ce et paix\n"));
}

TEST_F(SearchPanelTest, CharactersTheHistoryFileCannotHoldAreNamedBeforeItIsSaved) {
  struct Case {
    MsgAnswer answer;
    QByteArray after;
  };
  for (const Case& c : {Case{MsgAnswer::Cancel, "\"avant\"\r\n"}, Case{MsgAnswer::OK, "\"? ?? ?? gr\xE2" "ce\"\r\n"}}) {
    // A fresh folder and dialog script for each case; boxes.shown records the box raised on
    // unload.
    TempAppFolder fresh;
    ScriptedDialogs boxes;
    fresh.write("SearchLumivar.dat", "\"avant\"\r\n");
    openWindow();
    form->Search->Text2->setPlainText(QStringLiteral("\u03A9 \u4E2D\u6587 \U0001F600 gr\u00E2ce"));
    boxes.answers = {c.answer};
    form->Form_Unload();
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Each character that would be lost is listed once, spaced apart, the two CJK characters
    // separately.
    EXPECT_EQ(boxes.shown[0].prompt,
              QStringLiteral("The search history file keeps Western European text only. These characters would be "
                             "saved as \"?\" and lost:\n\n\u03A9 \u4E2D \u6587 \U0001F600\n\nSave anyway?"));
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(fresh.read("SearchLumivar.dat"), c.after);
    openWindow();
    EXPECT_EQ(history(), c.answer == MsgAnswer::OK ? QStringLiteral("? ?? ?? gr\u00E2ce") : QStringLiteral("avant"));
    // The window is destroyed while this case's folder and dialogs still exist.
    form.reset();
  }
}

TEST_F(SearchPanelTest, AHistoryFileWithoutQuotesIsReportedAndKept) {
  const QByteArray bytes = "amour\r\ngr\xE2" "ce\r\n";
  const QString file = folder.file("SearchLumivar.dat");
  folder.write("SearchLumivar.dat", bytes);
  openWindow();
  // A file with no double quote is not taken as a history: one box at start, and an empty history.
  EXPECT_EQ(prompts(), QStringList{"The file \"" + file +
                                   "\" cannot be read: it holds no double quote, so it is not a search history; it "
                                   "is left as it was."});
  EXPECT_EQ(history(), "");
  dialogs.shown.clear();
  form->Form_Unload();
  // Unloading an unchanged history leaves the file byte for byte and shows nothing.
  EXPECT_EQ(folder.read("SearchLumivar.dat"), bytes);
  EXPECT_TRUE(dialogs.shown.empty());
  openWindow();
  form->Search->Text2->setPlainText("parole\n");
  dialogs.shown.clear();
  form->Form_Unload();
  // Even after an edit, the unreadable file is kept as it was, and the unload says why.
  EXPECT_EQ(folder.read("SearchLumivar.dat"), bytes);
  EXPECT_EQ(prompts(), QStringList{"The file \"" + file +
                                   "\" cannot be written: it could not be read, so it is left as it was."});
}

TEST_F(SearchPanelTest, ASearchLogsLinkedElsewhereKeepsTheLogsThere) {
  QTemporaryDir elsewhere;
  // The test depends on the link being made; it stops here if the platform refuses.
  ASSERT_TRUE(QFile::link(elsewhere.path(), folder.file("SearchLogs")));
  openWindow();
  EXPECT_TRUE(dialogs.shown.empty());
  dialogs.answers = {MsgAnswer::Yes};
  dialogs.inputs = {"parole"};
  run("parole");
  // The log is written through the link, in the linked folder.
  EXPECT_TRUE(QFileInfo(elsewhere.filePath("parole.html")).isFile());
  Form7& viewer = *form->Search->ViewerWindow;
  ASSERT_EQ(viewer.File1->count(), 1);
  viewer.File1->setCurrentRow(0);
  dialogs.answers = {MsgAnswer::Yes};
  // With the log selected and Yes answered, Command1 deletes it from the linked folder, and
  // SearchLogs stays a link.
  viewer.Command1_Click();
  EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("parole.html")));
  EXPECT_TRUE(QFileInfo(folder.file("SearchLogs")).isSymLink());
}
