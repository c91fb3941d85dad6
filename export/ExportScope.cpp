/*
 * Picks an export's title from its scope: the heading, the heading's book name, or the embedded
 * collection title.
 */
#include "export/ExportScope.h"

#include "corpus/CorpusLines.h"
#include "platform/EmbeddedResources.h"

QString ExportTitle(ExportScope scope, const QString& heading) {
  switch (scope) {
    case ExportScope::Chapter: return heading;
    case ExportScope::Book: return CorpusLines::bookName(heading);
    case ExportScope::WholeText: break;
  }
  return EmbeddedResources::string101();
}
