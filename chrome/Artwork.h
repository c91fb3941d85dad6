#pragma once
#include <QImage>

class QColor;
class QPainter;
class QRectF;

// The program's pictures, drawn in code: icons, scroll-bar pieces, the title
// band, the splash picture and the page watermark.
namespace Artwork {
enum class Icon {
  Copy, SaveHtml, SaveText, Notes, Quillbox, Help, TextSize, Show, Html,
  Book, Chapter, Badge, SubPanelArrow, CheckMark, DropBooks, DropChapters,
  ArrowUp, ArrowDown, Thumb, MoveUp, MoveDown
};

// An icon of the given size in pixels.
QImage icon(Icon which, int widthPixels, int heightPixels);
QImage splashPicture(int widthPixels, int heightPixels);
QImage titleBand(int widthPixels, int heightPixels);
QImage watermark(int widthPixels, int heightPixels);
QImage sidePicture(int widthPixels, int heightPixels);
// The open book the pictures above are made of, for pictures drawn elsewhere
// (the program's icon).
void paintOpenBook(QPainter& p, const QRectF& r, const QColor& cover, const QColor& page);
}  // namespace Artwork
