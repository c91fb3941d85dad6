// The selection icons on the page, and the wiring of the page's pointer
// events and the icons to their handlers.
#include <array>
#include <tuple>

#include "app/Form1.h"
#include "chrome/Artwork.h"
#include "chrome/PaintedButton.h"
#include "platform/Shade.h"
#include "platform/Twips.h"

namespace {

constexpr double kIconSize = 264;
constexpr double kPictureSize = 200;
const QColor kIconBack = colorFromBgr(0xF2F2F9);

PaintedButton* makeIcon(QWidget* page, Artwork::Icon picture, const QString& tip) {
  auto* icon = new PaintedButton(page);
  Twips::resize(icon, kIconSize, kIconSize);
  const int side = Twips::toPixels(kPictureSize);
  icon->setPicture(QPixmap::fromImage(Artwork::icon(picture, side, side)));
  icon->setAlignment(Qt::AlignCenter);
  // Over the end of a long row the icon must stay readable.
  icon->setBackColor(kIconBack);
  icon->showBorder(true);  // the border comes off at the first release
  icon->setToolTip(tip);
  icon->hide();
  return icon;
}

}  // namespace

void Form1::initSelectionIcons() {
  ImageCopy = makeIcon(PictureMessages, Artwork::Icon::Copy, QStringLiteral("Copy"));
  ImageChaptCopy = makeIcon(PictureMessages, Artwork::Icon::Chapter, QStringLiteral("Copy Chapter"));
  ImagePaste = makeIcon(PictureMessages, Artwork::Icon::Notes, QStringLiteral("Paste"));
}

void Form1::connectSelection() {
  // The page answers a double press itself: its second press is no new selection.
  PictureMessages->setSecondPress(PictureBox::SecondPress::DoubleClickOnly);
  connect(PictureMessages, &PictureBox::mouseDown, this,
          [this](Qt::MouseButton, QPointF at) { PictureMessages_MouseDown(at); });
  connect(PictureMessages, &PictureBox::mouseMove, this, &Form1::PictureMessages_MouseMove);
  connect(PictureMessages, &PictureBox::mouseUp, this, [this](Qt::MouseButton, QPointF at) { PictureMessages_MouseUp(at); });
  connect(PictureMessages, &PictureBox::doubleClicked, this, &Form1::PictureMessages_DblClick);
  for (auto [icon, handler] : {std::pair{ImageCopy, &Form1::ImageCopy_Click},
                               std::pair{ImageChaptCopy, &Form1::ImageChaptCopy_Click},
                               std::pair{ImagePaste, &Form1::ImagePaste_Click}}) {
    connect(icon, &PaintedButton::clicked, this, handler);
    connect(icon, &PaintedButton::mouseDown, icon, [icon] { icon->showBorder(true); });
    connect(icon, &PaintedButton::mouseUp, icon, [icon] { icon->showBorder(false); });
  }
}
