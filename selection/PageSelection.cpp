// The selection's controls on the page (the band and the icons beside it),
// and the wiring of the page's pointer events and the icons to their handlers.
#include "selection/PageSelection.h"

#include <utility>

#include "app/Form1.h"
#include "chrome/Artwork.h"
#include "chrome/PaintedButton.h"
#include "platform/MaskShape.h"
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

PageSelection::PageSelection(Form1& window, PictureBox* page) : QObject(&window), window_(window), page_(page) {
  Shape1 = new MaskShape(page_, colorFromBgr(0xCBCBE7), colorFromBgr(0xBEBEDC));
  initSelectionIcons();
  connectSelection();
}

void PageSelection::initSelectionIcons() {
  ImageCopy = makeIcon(page_, Artwork::Icon::Copy, QStringLiteral("Copy"));
  ImageChaptCopy = makeIcon(page_, Artwork::Icon::Chapter, QStringLiteral("Copy Chapter"));
  ImagePaste = makeIcon(page_, Artwork::Icon::Notes, QStringLiteral("Paste"));
}

void PageSelection::connectSelection() {
  // The page answers a double press itself: its second press is no new selection.
  page_->setSecondPress(PictureBox::SecondPress::DoubleClickOnly);
  connect(page_, &PictureBox::mouseDown, this, [this](Qt::MouseButton, QPointF at) { PictureMessages_MouseDown(at); });
  connect(page_, &PictureBox::mouseMove, this, &PageSelection::PictureMessages_MouseMove);
  connect(page_, &PictureBox::mouseUp, this, [this](Qt::MouseButton, QPointF at) { PictureMessages_MouseUp(at); });
  connect(page_, &PictureBox::doubleClicked, this, &PageSelection::PictureMessages_DblClick);
  for (const auto& iconAndHandler : {std::pair{ImageCopy, &PageSelection::ImageCopy_Click},
                                     std::pair{ImageChaptCopy, &PageSelection::ImageChaptCopy_Click},
                                     std::pair{ImagePaste, &PageSelection::ImagePaste_Click}}) {
    PaintedButton* icon = iconAndHandler.first;
    connect(icon, &PaintedButton::clicked, this, iconAndHandler.second);
    connect(icon, &PaintedButton::mouseDown, icon, [icon] { icon->showBorder(true); });
    connect(icon, &PaintedButton::mouseUp, icon, [icon] { icon->showBorder(false); });
  }
}
