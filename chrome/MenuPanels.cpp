/*
 * Holds the fixed table of what the three menu titles open and answers lookups on it: the panel
 * for a title, the command at a row, and a panel's height. The table is built once, on the first
 * call to panel. panel uses at(), so a title outside 0 to 2 throws. commandAt checks the title and
 * row first and returns nothing for bad ones, so kNoPanel is handled there.
 */
#include "chrome/MenuPanels.h"

#include <array>

namespace MenuPanels {

const MenuPanel& panel(int title) {
  using Artwork::Icon;
  using Command = MenuCommand;
  // Each entry gives the row width, then the rows; a trailing true puts a separator above that
  // row.
  static const std::array<MenuPanel, 3> panels = {{
      {3200,
       {{Command::CopyText, QStringLiteral("Copy Text to Clipboard"), Icon::Copy},
        {Command::SaveHtml, QStringLiteral("Save to HTML File"), Icon::SaveHtml},
        {Command::SaveText, QStringLiteral("Save to Text File"), Icon::SaveText},
        {Command::Notes, QStringLiteral("Notes"), Icon::Notes, true},
        {Command::JumpToQuillbox, QStringLiteral("Jump to Quillbox"), Icon::Quillbox},
        {Command::About, QStringLiteral("About"), Icon::Help, true}}},
      {2000,
       {{Command::TextSize, QStringLiteral("Text Size"), Icon::TextSize},
        {Command::SearchLogs, QStringLiteral("Search Logs"), Icon::Show},
        {Command::Scroll, QStringLiteral("Scroll"), Icon::Badge, true}}},
      {2700,
       {{Command::OverviewDocument, QStringLiteral("Our Lady of Orvanne"), Icon::Html},
        {Command::MessagesDocument, QStringLiteral("Our Lady Messages"), Icon::Html}}},
  }};
  return panels.at(title);
}

std::optional<MenuCommand> commandAt(int title, int row) {
  // With no panel open, OpenMenuIndex is kNoPanel (999), so any row lookup returns nothing.
  if (title < 0 || title >= static_cast<int>(kTitles)) return std::nullopt;
  const std::vector<MenuRow>& rows = panel(title).rows;
  if (row < 0 || row >= static_cast<int>(rows.size())) return std::nullopt;
  return rows[row].command;
}

// For File with 6 rows: rowTop(5) = 30 + 5 * 330 = 1680, plus 330 and 50, gives 2060.
double panelHeight(int title) { return rowTop(static_cast<int>(panel(title).rows.size()) - 1) + kRowHeight + 50; }

}  // namespace MenuPanels
