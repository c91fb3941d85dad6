/*
 * This is the documents window: a web view with fixed margins, plus two hidden picture boxes that
 * hold pictures drawn in code. Each command writes its files into the program folder and stops at
 * the first failed write. Only after every write succeeds does it navigate the web view to the
 * page, set the caption, place the window and show it. The overview command also writes the two
 * pictures as bitmap files before its page. Every resize runs Form_Resize to keep the web view's
 * margins.
 */
#include "documents/Form2.h"

#include <QCoreApplication>

#include "accessibility/AccessibleControls.h"
#include "app/Module1.h"
#include "documents/DocumentPictures.h"
#include "export/WebView.h"
#include "keyboard/CloseOnEscape.h"
#include "platform/BitmapFile.h"
#include "platform/EmbeddedResources.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/Shade.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "platform/UserFile.h"
#include "windowing/OwnedWindow.h"

namespace {

const QString kPortraitFile = QStringLiteral("StMaryOrvanne.bmp");
const QString kBackgroundFile = QStringLiteral("BackGround.bmp");
const QString kOverviewFile = QStringLiteral("OrvanneOverview.html");
const QString kMessagesFile = QStringLiteral("OrvanneMessages.html");
// Each command writes its files afresh; a failure stops it with a message.
constexpr auto kDocument = TextFiles::Durability::Scratch;

}  // namespace

Form2::Form2() {
  setWindowTitle(QStringLiteral(" Documents"));
  setBackground(*this, colorFromBgr(0xFFF1E0));
  // Sizes and positions here are in twips and are converted by the Twips helpers.
  Twips::resize(this, 9480, 7740);
  initControls();
  closeOnEscape(*this);
  AccessibleControls::describeDocuments(*this);
}

void Form2::initControls() {
  WebBrowser1 = new WebView(this);
  Twips::place(WebBrowser1, 90, 90, 9195, 7485);
  PictureStMary = new PictureBox(this);
  Twips::place(PictureStMary, 0, 0, 2028, 2400);
  // Each picture is drawn after its box is placed, at the box's pixel size, so it fits the box
  // exactly. The boxes stay hidden because they only serve as the source for the written files.
  PictureStMary->setPicture(DocumentPictures::portrait(PictureStMary->size()));
  PictureStMary->hide();
  PictureBackg = new PictureBox(this);
  Twips::place(PictureBackg, 0, 0, 2112, 1152);
  PictureBackg->setPicture(DocumentPictures::parchment(PictureBackg->size()));
  PictureBackg->hide();
}

void Form2::mOverviewofOrvanne_Click() {
  // The pictures are written before the page. A failure in either returns before the window is
  // shown.
  if (!writePictures()) return;
  const QString page = Module1::appFile(kOverviewFile);
  if (!writeDocument(EmbeddedResources::kOverviewDocument, page)) return;
  showDocument(page, QStringLiteral(" Overview of Orvanne"));
}

void Form2::ShowMessagesDocument() {
  const QString page = Module1::appFile(kMessagesFile);
  if (!writeDocument(EmbeddedResources::kMessagesDocument, page)) return;
  showDocument(page, QStringLiteral(" Orvanne Messages"));
}

bool Form2::writePictures() {
  const QString portrait = Module1::appFile(kPortraitFile);
  // The old portrait is removed first. If it cannot be removed, the problem is reported and
  // nothing else is written.
  if (const FileResult removed = TextFiles::removeOwn(portrait); !removed.ok()) {
    reportUnwritable(portrait, removed.error);
    return false;
  }
  QCoreApplication::processEvents();
  // Always drawn from the unmirrored picture, so every run gives the same image.
  const double width = Twips::fromPixels(PictureStMary->width());
  const double height = Twips::fromPixels(PictureStMary->height());
  // A destination that starts at the box's right edge and has a negative width draws the picture
  // mirrored left to right, filling the whole box.
  PictureStMary->PaintPicture(PictureStMary->picture(), width, 0, -width, height);
  // The && skips the background file when the portrait cannot be written, so a failed call writes
  // at most one of the two.
  return writeOwnFile(portrait, PictureStMary->bitmap(), kDocument) &&
         writeOwnFile(Module1::appFile(kBackgroundFile), bitmapBytes(PictureBackg->picture()), kDocument);
}

bool Form2::writeDocument(int item, const QString& path) {
  // item selects which embedded resource is written to path.
  return writeOwnFile(path, EmbeddedResources::customData(item), kDocument);
}

void Form2::showDocument(const QString& path, const QString& caption) {
  WebBrowser1->Navigate(path);
  setWindowTitle(caption);
  // The window is placed before it is shown, so it first appears in its final position.
  OwnedWindow::place(*this);
  show();
}

void Form2::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

// The web view keeps its left and top offsets as margins on the right and at the bottom.
void Form2::Form_Resize() {
  const double left = Twips::Left(WebBrowser1);
  const double top = Twips::Top(WebBrowser1);
  // The web view gets twice its offsets taken from the window's size, which mirrors each offset on
  // the far side. A 7740-twip-high window with a top of 90 gives a 7560-twip view. If the height
  // cannot be set, the width is left unchanged.
  if (!Twips::setHeight(WebBrowser1, Twips::fromPixels(height()) - 2 * top)) return;
  Twips::setWidth(WebBrowser1, Twips::fromPixels(width()) - 2 * left);
}
