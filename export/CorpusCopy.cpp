#include "export/CorpusCopy.h"

#include "app/Module1.h"
#include "platform/EmbeddedResources.h"
#include "platform/TextFiles.h"

QString CorpusCopyPath() { return Module1::appFile(QStringLiteral("tmp.hb")); }

FileResult WriteCorpusCopy() {
  return TextFiles::writeOwnBytes(CorpusCopyPath(), EmbeddedResources::customData(EmbeddedResources::kCorpusText),
                                  TextFiles::Durability::Scratch);
}

void DeleteCorpusCopy() {
  // A copy that cannot be deleted now goes with the other scratch files at exit.
  [[maybe_unused]] const FileResult removed = TextFiles::removeOwn(CorpusCopyPath());
}
