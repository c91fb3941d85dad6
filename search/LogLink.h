#pragma once
#include <QString>
#include <optional>

// The target of a chapter link in a results page: "#" + heading + "!" +
// search text. Headings never hold "!", so the first "!" ends the heading;
// the search text may hold any character, further "!" included.
namespace LogLink {

struct Target {
  QString heading;
  QString searchText;
};

// The href of a chapter link, before HTML escaping.
QString href(const QString& heading, const QString& searchText);

// A hovered link of a page reads as that page's path, "#" and the anchor.
// The anchor, or nothing when the status text is no in-page link of pagePath.
std::optional<QString> anchorOf(const QString& statusText, const QString& pagePath);
// Heading and search text of an anchor; nothing when it holds no "!".
std::optional<Target> parse(const QString& anchor);

}  // namespace LogLink
