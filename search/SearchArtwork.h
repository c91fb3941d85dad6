#pragma once
#include <QImage>

// The pictures of the search panel and of the search-log viewer, drawn in
// code like the program's other icons.
namespace SearchArtwork {
enum class Picture { Magnifier, Delete, Locate, ArrowLeft, ArrowRight };

QImage picture(Picture which, int widthPixels, int heightPixels);
}  // namespace SearchArtwork
