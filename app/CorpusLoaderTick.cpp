// The corpus loader: the first tick of the splash window's timer unpacks the
// text, wraps it to the screen width and shows the main window.
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <cmath>

#include "app/Form1.h"
#include "app/Form4.h"
#include "app/Forms.h"
#include "app/Module1.h"
#include "chrome/ScrollBar.h"
#include "corpus/WrapWidth.h"
#include "platform/Dialogs.h"
#include "platform/EmbeddedResources.h"
#include "platform/EndProgram.h"
#include "platform/LineReader.h"
#include "platform/Screen.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"

namespace {

constexpr double kMinimumSplashSeconds = 2.0;

int wrapWidthForScreen(Form1& main) {
  const double available = Screen::sizeTwips().width() - Twips::Width(main.PictureFinfBookmark) -
                           Twips::Width(main.Scrolling->PictureScroll[1]);
  const QFontMetricsF metrics(main.LabelWidth->font());
  const int width = measureWrapWidth(
      available, [&](const QString& caption) { return Twips::fromPixels(metrics.horizontalAdvance(caption)); });
  main.LabelWidth->setText(QStringLiteral("Label3") + QString(width - 6, u'd'));
  return width;
}

bool corpusUnpackedHere = false;  // so only this program's own copy is ever deleted

// Wraps the text into the display lines; an empty string on success, else
// the error's description.
QString wrapText(Form1& main, QByteArray text) {
  {
    // The bytes go once the lines are made.
    LineReader reader(std::move(text));
    if (loadDisplayText(reader, wrapWidthForScreen(main), Module1::Text) != LoadOutcome::Loaded)
      return capacityErrorDescription();
  }
  main.FillBookLists();
  return {};
}

// The text as read back from its unpacked copy, the program's own file
// (written afresh, never through a link). When the copy cannot be written or
// read (a full disk), the embedded bytes it would hold are used, so the
// reader still starts.
QByteArray unpackCorpus(const QByteArray& embedded) {
  corpusUnpackedHere = TextFiles::writeOwnBytes(Form4::CorpusTempFile(), embedded, TextFiles::Durability::Scratch).ok();
  if (!corpusUnpackedHere) return embedded;
  TextFiles::ReadResult copy = TextFiles::readBytes(Form4::CorpusTempFile());
  return copy.read() ? std::move(copy.bytes) : embedded;
}

// Unpacks and wraps the embedded text; an empty string on success, else the
// error's description. Its bytes go before the first page is drawn.
QString loadText(Form1& main) {
  const QByteArray embedded = EmbeddedResources::customData(EmbeddedResources::kCorpusText);
  return embedded.isEmpty() ? QStringLiteral("Resource not found") : wrapText(main, unpackCorpus(embedded));
}

}  // namespace

QString Form4::CorpusTempFile() { return Module1::appFile(QStringLiteral("~HolyBible")); }

void Form4::RemoveCorpusTempFile() {
  if (corpusUnpackedHere) QFile::remove(CorpusTempFile());
  corpusUnpackedHere = false;
}

void Form4::Timer1_Timer() {
  if (Module1::CorpusLoaded || LoaderRunning) return;
  Timer1->stop();
  LoaderRunning = true;
  // The main window loads first, so an unwritable program folder is
  // reported before anything is written to it.
  Form1& main = Forms::form1();
  const QString error = loadText(main);
  if (!error.isEmpty()) {
    RemoveCorpusTempFile();
    LoaderRunning = false;
    LoadFailed = true;
    Module1::CorpusLoaded = true;
    if (MsgBox(error, MsgButtons::OKCancel) == MsgAnswer::Cancel) endProgram();
    return;
  }
  // The first page is drawn while the splash still shows: once the wait is
  // over, showing the window is all that is left.
  main.PrepareFirstPage();
  // Events are served while waiting, and the wait ends when the time does.
  while (SecondsSinceSplashStart() < kMinimumSplashSeconds) {
    QEventLoop wait;
    const double left = (kMinimumSplashSeconds - SecondsSinceSplashStart()) * 1000;
    QTimer::singleShot(static_cast<int>(std::ceil(left)), Qt::PreciseTimer, &wait, &QEventLoop::quit);
    wait.exec();
  }
  RemoveCorpusTempFile();
  main.ShowWithSavedState();
  main.Picture1->setPicture(Picture1->picture());
  main.Picture1->autoSizeToPicture();
  Module1::CorpusLoaded = true;
  LoaderRunning = false;
  close();
  QCoreApplication::processEvents();
}
