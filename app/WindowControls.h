#pragma once
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include "chrome/Artwork.h"
#include "chrome/PaintedButton.h"
#include "platform/Palette.h"
#include "platform/Shade.h"

class PictureBox;
class QWidget;

// How the main window's controls are made, shared by the window and by the
// parts that make their own controls on it, so that they all look alike.
namespace WindowControls {

// The window's surface, under its panels and its picture buttons.
inline const QColor kSurface = colorFromBgr(0xEAEAF4);
// Under the lists and the boxes the user types in.
inline const QColor kListBack = colorFromBgr(0xF2F2F9);

QFont arial(double points);

QPixmap iconPixmap(Artwork::Icon which, double widthTwips, double heightTwips);

// A button drawn as a picture box shows its picture: on the window's surface, from the top left.
PaintedButton* makePictureButton(QWidget* parent, PaintedButton::Border border = PaintedButton::Border::Frame);

// A picture box of the given back colour.
PictureBox* makePicture(QWidget* parent, const QColor& back);

// A caption in Arial, sized to its text.
template <typename Label>
Label* makeLabel(QWidget* parent, const QString& text, double points, const QColor& color) {
  auto* label = new Label(parent);
  label->setFont(arial(points));
  label->setText(text);
  setTextColour(*label, color);
  label->adjustSize();
  return label;
}

}  // namespace WindowControls
