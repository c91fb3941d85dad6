/*
 * Builds the main window's fonts, icons, picture buttons and picture boxes with shared defaults.
 * Sizes are taken in twips and converted to pixels, so callers keep the window's units. Each
 * helper hands back a new child owned by the given parent.
 */
#include "app/WindowControls.h"

#include "platform/PictureBox.h"
#include "platform/Twips.h"

namespace WindowControls {

QFont arial(double points) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  return font;
}

QPixmap iconPixmap(Artwork::Icon which, double widthTwips, double heightTwips) {
  return QPixmap::fromImage(Artwork::icon(which, Twips::toPixels(widthTwips), Twips::toPixels(heightTwips)));
}

PaintedButton* makePictureButton(QWidget* parent, PaintedButton::Border border) {
  auto* button = new PaintedButton(parent, border);
  button->setBackColor(kSurface);
  button->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return button;
}

PictureBox* makePicture(QWidget* parent, const QColor& back) {
  auto* box = new PictureBox(parent);
  box->setBackColor(back);
  return box;
}

}  // namespace WindowControls
