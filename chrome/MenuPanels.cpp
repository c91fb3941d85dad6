#include "chrome/MenuPanels.h"

#include <array>

namespace MenuPanels {

const MenuPanel& panel(int title) {
  using Artwork::Icon;
  static const std::array<MenuPanel, 3> panels = {{
      {3200,
       {{QStringLiteral("Copy Text to Clipboard"), Icon::Copy},
        {QStringLiteral("Save to HTML File"), Icon::SaveHtml},
        {QStringLiteral("Save to Text File"), Icon::SaveText},
        {QStringLiteral("Notes"), Icon::Notes, true},
        {QStringLiteral("Jump to Quillbox"), Icon::Quillbox},
        {QStringLiteral("About"), Icon::Help, true}}},
      {2000,
       {{QStringLiteral("Text Size"), Icon::TextSize},
        {QStringLiteral("Search Logs"), Icon::Show},
        {QStringLiteral("Scroll"), Icon::Badge, true}}},
      {2700, {{QStringLiteral("Our Lady of Orvanne"), Icon::Html}, {QStringLiteral("Our Lady Messages"), Icon::Html}}},
  }};
  return panels.at(title);
}

double panelHeight(int title) { return rowTop(static_cast<int>(panel(title).rows.size()) - 1) + kRowHeight + 50; }

}  // namespace MenuPanels
