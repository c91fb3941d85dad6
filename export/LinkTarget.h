#pragma once
#include <QString>

class QUrl;

// Where a link of a shown page leads, as the status text names it: the
// page's own path and the anchor for an in-page link ("#..."), written out
// exactly as the page has it; a local file's path (with its decoded anchor)
// for a link to a file; any other link as it stands.
namespace LinkTarget {

QString ofHref(const QString& href, const QString& shownPath);
// The local path a link names, relative ones taken from the shown page's folder.
QString localPath(const QUrl& url, const QString& shownPath);

}  // namespace LinkTarget
