#pragma once
#include <QColor>
#include <QString>
#include <Qt>
#include <vector>

// A page of plain markup as a browser lays it out is a column of blocks (a
// paragraph, the text between paragraphs, a rule), each a row of runs that
// share one look. Sizes are in pixels, as a browser's CSS pixels.
struct PageRun {
  QString text;
  QString image;  // an image's source, relative to the page's folder; no text then
  bool bold = false;
  QColor color;
  int pixelSize = 0;  // 0: the page's default size
  bool link = false;
  QString href;  // the link's target as written, entities read

  bool looksLike(const PageRun& other) const {
    return bold == other.bold && color == other.color && pixelSize == other.pixelSize && link == other.link &&
           href == other.href;
  }
};

struct PageBlock {
  enum class Kind { Text, Rule };
  Kind kind = Kind::Text;
  Qt::Alignment alignment = Qt::AlignLeft;
  qreal topMargin = 0;
  qreal bottomMargin = 0;
  QColor ruleColor;
  std::vector<PageRun> runs;
};
