#pragma once
#include <QByteArray>
#include <QList>

class QImage;

// A Windows icon file holding the pictures given, each stored as PNG (as
// Windows reads icons since Vista), largest last. Pictures are square, 256
// pixels at most.
namespace IcoFile {
QByteArray encode(const QList<QImage>& pictures);
}
