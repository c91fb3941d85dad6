#include "search/LogLink.h"

namespace LogLink {

QString href(const QString& heading, const QString& searchText) { return u'#' + heading + u'!' + searchText; }

std::optional<QString> anchorOf(const QString& statusText, const QString& pagePath) {
  // Matching the whole path, not the first "html#", keeps a folder or log
  // name holding "html#" from being read as part of the link.
  if (pagePath.isEmpty() || !statusText.startsWith(pagePath + u'#')) return std::nullopt;
  return statusText.mid(pagePath.size() + 1);
}

std::optional<Target> parse(const QString& anchor) {
  const qsizetype bang = anchor.indexOf(u'!');
  if (bang < 0) return std::nullopt;
  return Target{anchor.left(bang), anchor.mid(bang + 1)};
}

}  // namespace LogLink
