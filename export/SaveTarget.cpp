#include "export/SaveTarget.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "app/Module1.h"
#include "corpus/CorpusLines.h"
#include "platform/PlainFileName.h"
#include "platform/TextFiles.h"

namespace SaveTarget {

std::optional<QString> titledPath(const QString& title, const QString& extension) {
  const QString name = CorpusLines::trimBlanks(title);
  if (!plainFileNameProblem(name).isEmpty()) return std::nullopt;
  return Module1::appFile(name + extension);
}

FileResult giveName(const QString& workingPath, const QString& targetPath) {
  const QFileInfo target(targetPath);
  if (target.absoluteFilePath() == QFileInfo(workingPath).absoluteFilePath()) return {};
  // A link of that name is the program's own to replace; what it points to is
  // never touched.
  if (!target.isSymLink()) {
    if (FileResult blocked = TextFiles::targetProblem(targetPath); !blocked.ok()) return blocked;
  }
  // One rename replaces the old file, so no moment leaves neither.
  std::error_code error;
  std::filesystem::rename(QFileInfo(workingPath).filesystemAbsoluteFilePath(), target.filesystemAbsoluteFilePath(),
                          error);
  if (error) return TextFiles::writeFailure(targetPath, QString::fromStdString(error.message()));
  return {};
}

}  // namespace SaveTarget
