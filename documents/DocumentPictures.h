#pragma once
#include <QImage>
#include <QSize>

// The pictures of the documents and notes windows, drawn in code so that the
// program carries no image files.
namespace DocumentPictures {
// A stylised figure under an arch, in soft colours: the overview's portrait.
QImage portrait(const QSize& size);
// A pale parchment tile that repeats without seams: the overview's background.
QImage parchment(const QSize& size);
// A small diskette: the notes window's Save button.
QImage saveButton(const QSize& size);
}  // namespace DocumentPictures
