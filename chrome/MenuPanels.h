#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "chrome/Artwork.h"

// What a row of a menu panel does; its caption is only shown.
enum class MenuCommand {
  CopyText,
  SaveHtml,
  SaveText,
  Notes,
  JumpToQuillbox,
  About,
  TextSize,  // opens the sizes beside the panel
  SearchLogs,
  Scroll,
  OverviewDocument,
  MessagesDocument,
};

// What each menu title's drop-down panel holds.
struct MenuRow {
  MenuCommand command;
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
constexpr int kTitles = 3;
constexpr int kNoPanel = 999;  // the open title while no panel is open
constexpr double kRowTop = 30;
constexpr double kRowHeight = 330;
constexpr double kIconColumnWidth = 380;

const MenuPanel& panel(int title);
// The command of a row of the open panel; none past its rows or with no panel open.
std::optional<MenuCommand> commandAt(int title, int row);
// Top of row r; the panel's height is its last row's top + 330 + 50.
inline double rowTop(int row) { return kRowTop + row * kRowHeight; }
double panelHeight(int title);
}  // namespace MenuPanels
