#pragma once
#include <QByteArray>

class QImage;

// A picture as the bytes of a Windows bitmap file, to be written like any
// other file of the program.
QByteArray bitmapBytes(const QImage& image);
