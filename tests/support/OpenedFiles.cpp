/*
 * While alive, registers itself as Qt's handler for file URLs, so each file handed to the desktop
 * adds its local path to paths instead of opening.
 */
#include "tests/support/OpenedFiles.h"

#include <QDesktopServices>

OpenedFiles::OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }

OpenedFiles::~OpenedFiles() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

void OpenedFiles::open(const QUrl& url) { paths << url.toLocalFile(); }
