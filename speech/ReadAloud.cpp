/*
 * Reads the page through a speech engine made on the first request. toggle builds a script, then
 * the state goes from Idle to Opening while the engine looks for a French voice, and to Reading on
 * opened(true). Each matching spoken(id) scrolls to and says the next utterance. A timeout,
 * opened(false) or failed() drops the engine, so the next reading makes a new one.
 */
#include "speech/ReadAloud.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

#include "accessibility/HighlightedLines.h"
#include "app/Form1.h"
#include "app/Module1.h"
#include "export/HtmlView.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "speech/SpeechEngine.h"
#include "speech/SystemVoice.h"

namespace {

const QString kTitle = QStringLiteral("Read Aloud");
const QString kNoVoice = QStringLiteral(
    "Reading aloud needs a speech engine with a French voice, and none was found. ") + SystemVoice::whatToInstall();
const QString kEngineFailed = QStringLiteral("Reading aloud stopped: the speech engine reported an error.");
// A speech service started on first use takes a few seconds; one that has
// not answered by then is taken as missing.
constexpr int kOpeningTimeoutMs = 15000;

ReadAloud::EngineFactory& engineFactory() {
  // This is a function-local static; while it is empty, makeEngine falls back to the system voice.
  static ReadAloud::EngineFactory factory;
  return factory;
}

SpeechEngine* makeEngine(QObject* parent) {
  return engineFactory() ? engineFactory()(parent) : SystemVoice::makeEngine(parent);
}

}  // namespace

void ReadAloud::install(Form1& form) {
  // A second install finds the reader already among the window's direct children and adds none.
  if (!of(form)) new ReadAloud(form);
}

ReadAloud* ReadAloud::of(const Form1& form) {
  return form.findChild<ReadAloud*>(QString(), Qt::FindDirectChildrenOnly);
}

void ReadAloud::setEngineFactory(EngineFactory factory) { engineFactory() = std::move(factory); }

bool ReadAloud::handleKey(Form1& form, const QKeyEvent& key) {
  ReadAloud* reader = of(form);
  if (!reader) return false;
  // Only a plain Escape during a reading is taken; any other key is left to the window.
  if (key.key() != Qt::Key_Escape || key.modifiers() != Qt::NoModifier || !reader->isReading()) return false;
  reader->stop();
  return true;
}

ReadAloud::ReadAloud(Form1& form) : QObject(&form), form_(form) {
  openingTimeout_.setSingleShot(true);
  openingTimeout_.setInterval(kOpeningTimeoutMs);
  connect(&openingTimeout_, &QTimer::timeout, this, &ReadAloud::noVoice);
  form.PictureMessages->installEventFilter(this);
  // Whichever control has the keyboard; while the HTML view covers the page, it does nothing.
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &form), &QShortcut::activated, this, [this] {
    if (pageShown()) toggle();
  });
}

void ReadAloud::toggle() {
  if (isReading()) {
    stop();
    return;
  }
  script_ = whatToRead();
  next_ = 0;
  if (script_.empty()) return;
  state_ = State::Opening;
  // The engine is made only once. If one exists but has not opened yet, only the state becomes
  // Opening, and opened starts the reading.
  if (!engine_) {
    engine_ = makeEngine(this);
    connect(engine_, &SpeechEngine::opened, this, &ReadAloud::opened);
    connect(engine_, &SpeechEngine::spoken, this, &ReadAloud::spoken);
    connect(engine_, &SpeechEngine::failed, this, &ReadAloud::failed);
    // The timeout starts before open, so an engine that never answers still ends in noVoice.
    openingTimeout_.start();
    engine_->open();
  } else if (engineOpen_) {
    startReading();
  }
}

void ReadAloud::startReading() {
  state_ = State::Reading;
  sayNext();
}

void ReadAloud::stop() {
  // Stopping during Opening only sets Idle, so a later opened(true) reads nothing. Setting saying_
  // to -1 makes a late spoken for the old text be ignored.
  if (state_ == State::Reading) engine_->stop();
  state_ = State::Idle;
  saying_ = -1;
}

std::vector<Utterance> ReadAloud::whatToRead() const {
  const std::vector<QString>& lines = Module1::DisplayLines();
  if (const auto highlighted = HighlightedLines::of(form_))
    return ReadingScript::ofLines(lines, highlighted->first, highlighted->last);
  return ReadingScript::ofChapter(lines, Module1::DisplayLineCount(), form_.pLineNo);
}

void ReadAloud::opened(bool frenchVoice) {
  openingTimeout_.stop();
  if (!frenchVoice) {
    noVoice();
    return;
  }
  engineOpen_ = true;
  // Stopped while the engine was starting: nothing is read.
  if (state_ == State::Opening) startReading();
}

void ReadAloud::noVoice() {
  // The message appears only if a reading was waiting, not when the user had already stopped.
  const bool asked = state_ == State::Opening;
  state_ = State::Idle;
  dropEngine();
  if (asked) MsgBox(kNoVoice, MsgButtons::OK, kTitle, MsgIcon::Information);
}

// The next reading looks for a voice again.
void ReadAloud::dropEngine() {
  openingTimeout_.stop();
  // deleteLater defers the deletion to the event loop, since this can run inside one of the
  // engine's own signals.
  engine_->deleteLater();
  engine_ = nullptr;
  engineOpen_ = false;
}

void ReadAloud::spoken(int id) {
  // An id other than the current one ends an earlier text and is ignored.
  if (state_ != State::Reading || id != saying_) return;
  sayNext();
}

void ReadAloud::failed() {
  if (state_ != State::Reading) return;
  state_ = State::Idle;
  dropEngine();
  MsgBox(kEngineFailed, MsgButtons::OK, kTitle, MsgIcon::Information);
}

void ReadAloud::sayNext() {
  if (next_ >= script_.size()) {
    stop();
    return;
  }
  const Utterance& utterance = script_[next_++];
  bringIntoView(utterance);
  // said_ only grows, so each text gets a new id.
  saying_ = ++said_;
  engine_->say(saying_, utterance.text);
}

void ReadAloud::bringIntoView(const Utterance& utterance) {
  if (utterance.firstLine >= form_.pLineNo && utterance.lastLine <= form_.pLineNo + form_.LinesPerPage) return;
  form_.pLineNo = utterance.firstLine;
  form_.pGetDataFromFilePerPage();
}

// The hidden page is not read while the HTML view shows over it.
bool ReadAloud::pageShown() const { return form_.Html->CurrentView() == HtmlView::View::Page; }

bool ReadAloud::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu && pageShown() &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    showKeyboardMenu();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

// The menu opens on the page's second row, or under the first highlighted
// row, its one row chosen: Enter runs it.
void ReadAloud::showKeyboardMenu() {
  QMenu menu(&form_);
  QAction* command = menu.addAction(isReading() ? QStringLiteral("Stop Reading\tCtrl+R")
                                                : QStringLiteral("Read Aloud\tCtrl+R"));
  connect(command, &QAction::triggered, this, &ReadAloud::toggle);
  menu.setActiveAction(command);
  const auto highlighted = HighlightedLines::of(form_);
  const int row = highlighted ? highlighted->first - form_.pLineNo + 1 : 1;
  const QPoint at(Twips::toPixels(PageLayout::kTextLeft), Twips::toPixels(form_.PaintedPage.bandTop(row)));
  menu.exec(form_.PictureMessages->mapToGlobal(at));
}
