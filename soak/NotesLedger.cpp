/*
 * Watches every shown notes window through an application-wide event filter and, at each Save,
 * works out what the notes file should hold and reads the file back at once. The button's pressed
 * signal records how many message boxes RandomDialogs had shown; clicked compares against that
 * count to tell whether the loss warning was just answered with Cancel.
 */
#include "soak/NotesLedger.h"

#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QToolButton>

#include "documents/Form3.h"
#include "documents/NotesFile.h"
#include "platform/TextBoxText.h"
#include "platform/TextFiles.h"
#include "platform/Windows1252.h"
#include "soak/RandomDialogs.h"
#include "soak/SoakFailure.h"

namespace {

const QString kLossWarning = QStringLiteral("The notes file keeps Western European text only.");

QString shortened(const QString& text) {
  constexpr qsizetype kShown = 200;
  return text.size() > kShown ? text.left(kShown) + QStringLiteral("...") : text;
}

}  // namespace

NotesLedger::NotesLedger(const RandomDialogs& dialogs) : dialogs_(dialogs) { qApp->installEventFilter(this); }

NotesLedger::~NotesLedger() { qApp->removeEventFilter(this); }

// Every notes window that shows is followed.
bool NotesLedger::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show)
    if (auto* notes = qobject_cast<Form3*>(watched)) follow(notes);
  return QObject::eventFilter(watched, event);
}

// Once per window: it shows again each time the menu opens it.
void NotesLedger::follow(Form3* notes) {
  constexpr const char* kFollowed = "soakFollowed";
  // A dynamic property on the window marks it followed, so showing it again adds no second pair of
  // connections.
  if (notes->property(kFollowed).toBool()) return;
  notes->setProperty(kFollowed, true);
  // Pressed comes before the window's own handler, clicked after it.
  connect(notes->CommandSave, &QToolButton::pressed, this, [this] { boxesBefore_ = dialogs_.boxesShown(); });
  connect(notes->CommandSave, &QToolButton::clicked, this, [this, notes] { saved(notes); });
}

void NotesLedger::saved(Form3* notes) {
  // Cancelled only when a box appeared during this save, it was the loss warning and its answer
  // was Cancel; an answer to an earlier warning does not count.
  const bool cancelled = dialogs_.boxesShown() > boxesBefore_ && dialogs_.lastPrompt.startsWith(kLossWarning) &&
                         dialogs_.lastAnswer == MsgAnswer::Cancel;
  if (!cancelled) {
    const QString text = textBoxText(*notes->Text1);
    if (text.isEmpty())
      expected_.reset();
    else
      expected_ = Windows1252::decode(Windows1252::encode(text));
  }
  check(cancelled ? "after a save cancelled at the warning" : "after a save");
}

void NotesLedger::check(const char* when) const {
  const TextFiles::ReadResult file = TextFiles::readBytes(NotesFile::path());
  if (file.failed()) SoakFailure::fail(QStringLiteral("the notes file cannot be read %1: %2").arg(when, file.error));
  // No file and nothing expected is the empty-editor case and passes.
  if (!file.read() && !expected_) return;
  if (!file.read())
    SoakFailure::fail(QStringLiteral("the notes file is missing %1; it should hold \"%2\"").arg(when, shortened(*expected_)));
  const QString holds = NotesFile::editorText(file.bytes);
  if (!expected_)
    SoakFailure::fail(QStringLiteral("a notes file is left %1, holding \"%2\"").arg(when, shortened(holds)));
  if (holds != *expected_)
    SoakFailure::fail(QStringLiteral("the notes file %1 holds \"%2\", not the text saved, \"%3\"")
                          .arg(when, shortened(holds), shortened(*expected_)));
}
