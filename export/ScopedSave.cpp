#include "export/ScopedSave.h"

#include "app/Module1.h"
#include "export/ExportSession.h"
#include "export/SaveTarget.h"

std::optional<QString> saveScopedExport(ExportWriter writer, const QString& extension, ExportScope scope,
                                        const QString& heading) {
  const QString working = Module1::appFile(QStringLiteral("Lumivar") + extension);
  // A title that is no plain file name leaves the save under its working name.
  const std::optional<QString> titled =
      scope == ExportScope::WholeText ? std::nullopt : SaveTarget::titledPath(ExportTitle(scope, heading), extension);
  const QString target = titled.value_or(working);
  ExportSession session;
  const QByteArray bytes = session.build(writer, scope, heading);
  // A failure of the working file is the save's the user asked for.
  if (!session.write(working, bytes, TextFiles::Durability::Synced, target)) return std::nullopt;
  if (titled && !session.rename(working, *titled)) return std::nullopt;
  return target;
}
