/*
 * Turns a link's href into the target the status text shows. In-page anchors are prefixed with the
 * shown page's path, and local links are resolved to cleaned paths.
 */
#include "export/LinkTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace LinkTarget {

QString ofHref(const QString& href, const QString& shownPath) {
  if (href.startsWith(u'#')) return shownPath + href;
  const QUrl url(href);
  if (!url.scheme().isEmpty() && !url.isLocalFile()) return href;
  const QString anchor = url.hasFragment() ? u'#' + url.fragment(QUrl::FullyDecoded) : QString();
  return localPath(url, shownPath) + anchor;
}

QString localPath(const QUrl& url, const QString& shownPath) {
  if (url.isLocalFile()) return url.toLocalFile();
  const QString path = url.path(QUrl::FullyDecoded);
  // An absolute path is only cleaned: "/a/../b.html" becomes "/b.html".
  if (QDir::isAbsolutePath(path)) return QDir::cleanPath(path);
  return QDir::cleanPath(QFileInfo(shownPath).absolutePath() + u'/' + path);
}

}  // namespace LinkTarget
