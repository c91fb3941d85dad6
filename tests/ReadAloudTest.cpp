/*
 * Checks the read-aloud command on the main window, driven through a scripted speech engine that
 * the fixture injects with ReadAloud::setEngineFactory. Ctrl+R makes or reuses an engine and asks
 * it to open. answerOpen tells it whether a voice was found, and each finishSaying lets the next
 * utterance be said. The tests cover reading the chapter at the top or the highlighted rows, the
 * stop keys, a missing voice or a failing engine shown through dialogs, the HTML view hiding the
 * page, and the page's keyboard menu.
 */
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "export/HtmlView.h"
#include "platform/MaskShape.h"
#include "selection/PageSelection.h"
#include "speech/ReadAloud.h"
#include "speech/ReadingScript.h"
#include "tests/PageMouse.h"
#include "tests/support/ScriptedSpeechEngine.h"

class ReadAloudTest : public PageMouseFixture {
 protected:
  void SetUp() override {
    PageMouseFixture::SetUp();
    // Every engine made is recorded, so a test can count how many were made and drive the newest
    // one.
    ReadAloud::setEngineFactory([this](QObject* parent) {
      engines.push_back(new ScriptedSpeechEngine(parent));
      // The engine is parented to the given object. QPointer turns an engine deleted with its
      // parent into null instead of leaving it dangling.
      return engines.back().data();
    });
  }
  void TearDown() override {
    // The factory is cleared so no later test calls a lambda holding this finished fixture.
    ReadAloud::setEngineFactory({});
    PageMouseFixture::TearDown();
  }

  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The page gets the focus first so the key reaches it and not whatever held the focus.
    page()->setFocus();
    PageMouseFixture::key(key, modifiers);
  }
  void readAloudKey() { key(Qt::Key_R, Qt::ControlModifier); }
  ScriptedSpeechEngine& engine() { return *engines.back(); }
  bool reading() const { return ReadAloud::of(*form)->isReading(); }
  // Selects rows 3 to 5 with the mouse.
  void highlightRows() {
    press(300, rowY(3));
    move(300, rowY(6));
    release(300, rowY(6));
    ASSERT_TRUE(form->Selection->Shape1->isVisible());
  }
  bool onPage(const Utterance& utterance) const {
    // An utterance counts as on the page when its first line is at or below pLineNo and its last
    // line is at most LinesPerPage lines below it.
    return utterance.firstLine >= form->pLineNo && utterance.lastLine <= form->pLineNo + form->LinesPerPage;
  }

  std::vector<QPointer<ScriptedSpeechEngine>> engines;
};

TEST_F(ReadAloudTest, TheChapterAtTheTopIsReadVerseByVerseEachComingIntoView) {
  openWindow();
  // The heading text without its first character is looked up to find its line. The page top is
  // set four lines below it, so the heading lies above the page.
  const int heading = headingLine(Module1::DisplayLines()[1].mid(1));
  form->pLineNo = heading + 4;
  form->pGetDataFromFilePerPage();
  EXPECT_TRUE(engines.empty());  // no speech engine until the first reading
  readAloudKey();
  ASSERT_EQ(engines.size(), 1u);
  EXPECT_EQ(engine().opens, 1);
  EXPECT_TRUE(engine().said.empty());  // the engine is still looking for a voice
  engine().answerOpen(true);
  const auto script = ReadingScript::ofChapter(Module1::DisplayLines(), Module1::DisplayLineCount(), heading + 4);
  ASSERT_GT(script.size(), 5u);
  for (size_t i = 0; i < script.size(); ++i) {
    // Each finishSaying leads to exactly one more utterance. Each verse must be on the page when
    // spoken, so the page scrolls as the reading goes down.
    ASSERT_EQ(engine().said.size(), i + 1);
    EXPECT_EQ(engine().said.back().text, script[i].text);
    EXPECT_TRUE(onPage(script[i])) << "verse " << i << " is read off the page";
    engine().finishSaying();
  }
  // The reading began at the heading, above the page, and followed the chapter down.
  if (script.back().lastLine > heading + form->LinesPerPage) {
    EXPECT_GT(form->pLineNo, heading);
  }
  EXPECT_FALSE(reading());
  EXPECT_EQ(engine().said.size(), script.size());
}

TEST_F(ReadAloudTest, TheHighlightedRowsAreReadWhereTheyAre) {
  openWindow();
  highlightRows();
  const int top = form->pLineNo;
  readAloudKey();
  engine().answerOpen(true);
  // The script for the rows dragged over, 3 to 5 below the page top, is what must be said, in
  // order.
  const auto script = ReadingScript::ofLines(Module1::DisplayLines(), top + 3, top + 5);
  ASSERT_FALSE(script.empty());
  for (const Utterance& verse : script) {
    EXPECT_EQ(engine().said.back().text, verse.text);
    engine().finishSaying();
  }
  EXPECT_EQ(engine().said.size(), script.size());
  // Reading the highlight neither scrolls the page nor hides the highlight.
  EXPECT_EQ(form->pLineNo, top);
  EXPECT_TRUE(form->Selection->Shape1->isVisible());
}

TEST_F(ReadAloudTest, TheSameKeyOrEscapeStopsAtOnce) {
  openWindow();
  for (auto stopKey : {std::pair{Qt::Key_R, Qt::ControlModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
    readAloudKey();
    // Only the first pass needs the opening answered, because the second reuses the engine that is
    // already open.
    if (engine().opens == 1 && engine().said.empty()) engine().answerOpen(true);
    const size_t said = engine().said.size();
    const int stops = engine().stops;
    ASSERT_TRUE(reading());
    key(stopKey.first, stopKey.second);
    EXPECT_FALSE(reading());
    EXPECT_EQ(engine().stops, stops + 1);
    engine().finishSaying();  // an engine's late answer starts nothing
    EXPECT_EQ(engine().said.size(), said);
  }
  EXPECT_EQ(engines.size(), 1u);  // the engine found once serves every reading
  EXPECT_EQ(engine().opens, 1);
}

TEST_F(ReadAloudTest, WithoutAFrenchVoiceTheCommandSaysSoAndNothingElseChanges) {
  openWindow();
  highlightRows();
  const int top = form->pLineNo;
  readAloudKey();
  // No voice found: one dialog titled Read Aloud, nothing said, and the page and highlight left as
  // they were.
  engine().answerOpen(false);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Read Aloud");
  EXPECT_TRUE(dialogs.shown[0].prompt.contains("French voice")) << dialogs.shown[0].prompt.toStdString();
  EXPECT_FALSE(reading());
  EXPECT_TRUE(engine().said.empty());
  EXPECT_EQ(form->pLineNo, top);
  EXPECT_TRUE(form->Selection->Shape1->isVisible());
  // After a failed opening, the next Ctrl+R makes a second engine instead of reusing the first.
  readAloudKey();  // a voice installed since is looked for again
  EXPECT_EQ(engines.size(), 2u);
}

TEST_F(ReadAloudTest, AnEngineThatFailsStopsTheReadingWithAMessage) {
  openWindow();
  readAloudKey();
  engine().answerOpen(true);
  engine().fail();
  EXPECT_FALSE(reading());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].prompt.contains("speech engine")) << dialogs.shown[0].prompt.toStdString();
}

TEST_F(ReadAloudTest, TheHiddenPageIsNotReadWhileTheHtmlViewShows) {
  openWindow();
  // With the HTML view shown, Ctrl+R makes no engine at all.
  form->Html->mVHtml_Click(1);
  readAloudKey();
  EXPECT_TRUE(engines.empty());
}

TEST_F(ReadAloudTest, ThePagesKeyboardMenuOffersTheCommand) {
  openWindow();
  QStringList captions;
  // The timer fires once the menu's own event loop runs. It records the captions and triggers the
  // first action only if it is already active, as Enter would.
  QTimer::singleShot(0, [&captions] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions()) captions << action->text();
    if (menu->activeAction() != menu->actions().front()) return;  // Enter would run nothing
    menu->actions().front()->trigger();
    menu->close();
  });
  // A menu asked for from the keyboard shows the one command, and choosing it starts a reading.
  QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(10, 10), page()->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(page(), &keyboard);
  EXPECT_EQ(captions, QStringList{"Read Aloud\tCtrl+R"});
  EXPECT_TRUE(reading());
  // The mouse's right button keeps its own meaning on the page.
  QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(10, 10), page()->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(page(), &mouse);
  // A menu asked for by the mouse opens no popup here.
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
