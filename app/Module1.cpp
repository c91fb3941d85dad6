#include "app/Module1.h"

namespace Module1 {

QString AppFolder;
QString MarkupsFolder;
bool CorpusLoaded = false;
DisplayText Text;

QString programFolder(const QString& applicationDirPath) {
  QString folder = applicationDirPath;
  // Qt separates with "/" on every system; a backslash is a letter of a
  // Linux name ("Bible\" is a folder of its own).
  if (folder.endsWith(u'/')) folder.chop(1);
  return folder;
}

QString appFile(const QString& name) { return AppFolder + u'/' + name; }

}  // namespace Module1
