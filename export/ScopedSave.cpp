#include "export/ScopedSave.h"

#include "app/Module1.h"
#include "export/ExportSession.h"
#include "export/SaveTarget.h"

std::optional<QString> saveScopedExport(ExportWriter writer, const QString& extension, ExportScope scope,
                                        const QString& heading) {
  const QString working = Module1::appFile(QStringLiteral("Lumivar") + extension);
  ExportSession session;
  const std::optional<QByteArray> bytes = session.build(writer, scope, heading);
  if (!bytes || !session.write(working, *bytes, TextFiles::Durability::Synced)) return std::nullopt;
  // A title that is no plain file name leaves the save under its working name.
  const std::optional<QString> titled =
      scope == ExportScope::WholeText ? std::nullopt : SaveTarget::titledPath(ExportTitle(scope, heading), extension);
  if (!titled) return working;
  if (!session.rename(working, *titled)) return std::nullopt;
  return titled;
}
