#pragma once
#include <optional>
#include <vector>

#include "reader/RowFonts.h"
#include "selection/PrintedRow.h"

class PictureBox;

// One row of the page as the renderer printed it.
struct PageRow {
  int line = 0;             // its display line; 0 for the closing motto of the text's last page
  double top = 0;           // twips from the top of the page
  double height = 0;        // its text's height
  PrintedRow::Shown shown;  // its characters, and how many of them are its verse number
  RowFonts fonts;           // what they were printed in
};

// The page as it was last painted: where each row is, what it shows and in
// which fonts, and the bands the pointer selects rows by. The renderer fills
// it; selection, copy, accessibility, reading aloud and the keyboard read it
// and keep no margin or row height of their own.
class PageLayout {
 public:
  // Every row is printed from here (twips).
  static constexpr double kTextLeft = 100;
  // A highlighted band begins here, left of the text.
  static constexpr double kBandLeft = 50;

  // A new page, its rows lineHeight high, its text and rules ending at textRight.
  void startPage(int lineHeight, double textRight);
  void addRow(PageRow row) { rows_.push_back(std::move(row)); }

  const std::vector<PageRow>& rows() const { return rows_; }
  int lineHeight() const { return lineHeight_; }
  double textRight() const { return textRight_; }

  // The row that printed a display line; none when it is not on the page.
  const PageRow* rowOfLine(int line) const;
  // The row whose text begins at or above y, the lowest of them; -1 above the first.
  int rowAt(double y) const;
  // The row printed for a display line, measured in the fonts it was printed
  // in; empty when the line is not on the page. The page's font is put back.
  PrintedRow measured(int line, PictureBox& page) const;

  // The pointer selects by bands of the line height from the top of the
  // page: the band under y, while bands begin no lower than lastBandTop.
  std::optional<int> bandAt(double y, double lastBandTop) const;
  double bandTop(int band) const { return band * double(lineHeight_); }

 private:
  std::vector<PageRow> rows_;
  int lineHeight_ = 0;
  double textRight_ = 0;
};
