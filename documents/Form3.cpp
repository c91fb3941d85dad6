#include "documents/Form3.h"

#include <QPlainTextEdit>
#include <QToolButton>

#include "documents/DocumentPictures.h"
#include "documents/NotesFile.h"
#include "platform/Dialogs.h"
#include "platform/EncodingLoss.h"
#include "platform/Gradient.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/Shade.h"
#include "platform/TextBoxText.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "windowing/OwnedWindow.h"

namespace {

const QColor kBackground = colorFromBgr(0xEAEAF4);

}  // namespace

Form3::Form3() : Notes(NotesFile::path(), TextFiles::kNotesFileLimit) {
  setWindowTitle(QStringLiteral("Notes"));
  setBackground(*this, kBackground);
  Twips::resize(this, 8592, 5712);
  initControls();
  initText();
}

void Form3::initControls() {
  PictureTop = new PictureBox(this);
  PictureTop->setBackColor(kBackground);
  Twips::place(PictureTop, 0, 0, Twips::Width(this), 300);
  // The surface keeps the gradient, so it is painted again only when the bar changes size.
  connect(PictureTop, &PictureBox::resized, this, &Form3::PictureTop_Paint);
  CommandSave = new QToolButton(PictureTop);
  Twips::place(CommandSave, 135, 20, 270, 255);
  const QSize iconSize(Twips::toPixels(180), Twips::toPixels(180));
  CommandSave->setIcon(QPixmap::fromImage(DocumentPictures::saveButton(iconSize)));
  CommandSave->setIconSize(iconSize);
  CommandSave->setAutoRaise(true);
  CommandSave->setToolTip(QStringLiteral("Save"));
  connect(CommandSave, &QToolButton::clicked, this, &Form3::CommandSave_Click);
}

void Form3::initText() {
  Text1 = new QPlainTextEdit(this);
  Text1->setFrameShape(QFrame::NoFrame);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Lines break between words only: breaking a long unbroken run anywhere
  // costs the square of its length, so notes of one long word would freeze
  // the window. Such a run scrolls sideways instead.
  Text1->setWordWrapMode(QTextOption::WordWrap);
  setBoxColours(*Text1, kBackground, Qt::black);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(11.4);
  Text1->setFont(font);
}

void Form3::mNotes() {
  if (const auto bytes = Notes.read())
    showFile(*bytes);
  else
    opened_.reset();
  setWindowTitle(QStringLiteral("Notes"));
  ShowCentred();
}

// The file's text in the editor, kept as opened: saved without a change, the
// file is written as it was.
void Form3::showFile(const QByteArray& bytes) {
  Text1->setPlainText(NotesFile::editorText(bytes));
  opened_ = OpenedFile{bytes, textBoxText(*Text1)};
}

void Form3::ShowClipboardText(const QString& text) {
  Text1->setPlainText(TextFiles::withLf(text));
  setWindowTitle(QStringLiteral("Paste from Clipboard"));
  CommandSave->hide();
  ShowCentred();
}

void Form3::ShowCentred() {
  OwnedWindow::place(*this);
  show();
  // A newly opened editor takes the keyboard, ready for typing.
  raise();
  activateWindow();
  Text1->setFocus();
}

// Failures are shown by the file itself; a notes file that could not be
// read when the editor opened is never saved over, and one that another
// program changed since is saved over only when the user says so.
void Form3::CommandSave_Click() {
  if (!SaveOverOutsideChange()) return;
  const QString text = textBoxText(*Text1);
  if (!AcceptEncodingLoss(text, QStringLiteral("The notes file"))) return;
  if (const std::optional<QByteArray> bytes = NotesFile::savedBytes(text, opened_))
    Notes.write(*bytes);
  else
    Notes.remove();
}

// As a text editor does when its file changed on disk: the user keeps this
// window's text (saved over the file) or takes the file's (the window shows
// it again, unsaved changes dropped); Cancel leaves both as they are.
bool Form3::SaveOverOutsideChange() {
  if (!Notes.changedOutside()) return true;
  const MsgAnswer answer = MsgBox(
      QStringLiteral("The notes file \"%1\" was changed by another program since it was opened here.\n\n"
                     "Yes: save this window's text over it.\n"
                     "No: show the file as it now is, leaving this window's changes unsaved.\n"
                     "Cancel: change nothing.")
          .arg(Notes.path()),
      MsgButtons::YesNoCancel, QStringLiteral("Notes"));
  if (answer == MsgAnswer::No) {
    const std::optional<QByteArray> bytes = Notes.read();
    showFile(bytes.value_or(QByteArray()));
    if (!bytes) opened_.reset();
  }
  return answer == MsgAnswer::Yes;
}

void Form3::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Twips::setWidth(PictureTop, Twips::fromPixels(width()));  // docked to the top
  Form_Resize();
}

// The text fills the window below the toolbar.
void Form3::Form_Resize() {
  const double top = Twips::Top(PictureTop) + Twips::Height(PictureTop);
  if (!Twips::setLeft(Text1, 0) || !Twips::setTop(Text1, top)) return;
  if (!Twips::setWidth(Text1, Twips::fromPixels(width()) - Twips::Left(Text1))) return;
  Twips::setHeight(Text1, Twips::fromPixels(height()) - Twips::Top(Text1));
}

void Form3::PictureTop_Paint() {
  const double height = Twips::Height(PictureTop);
  paintGradient(*PictureTop, {Qt::Horizontal, height, 0, 0, Twips::Width(PictureTop), 75, 0.55});
}
