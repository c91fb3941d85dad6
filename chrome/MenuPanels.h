#pragma once
#include <QString>
#include <vector>

#include "chrome/Artwork.h"

// What each menu title's drop-down panel holds.
struct MenuRow {
  QString caption;
  Artwork::Icon icon;
  bool separatorAbove = false;
};

struct MenuPanel {
  double rowWidth;
  std::vector<MenuRow> rows;
};

namespace MenuPanels {
constexpr int kFile = 0;
constexpr int kView = 1;
constexpr int kDocuments = 2;
constexpr double kRowTop = 30;
constexpr double kRowHeight = 330;
constexpr double kIconColumnWidth = 380;

const MenuPanel& panel(int title);
// Top of row r; the panel's height is its last row's top + 330 + 50.
inline double rowTop(int row) { return kRowTop + row * kRowHeight; }
double panelHeight(int title);
}  // namespace MenuPanels
