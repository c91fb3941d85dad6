// The plain-file-name rule for search-log names and save titles, checked
// against the naming rules the systems document (written here from those
// documents, not from the rule) and against a real folder: a name it lets
// through is one file directly inside the folder, on every system.
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "app/Module1.h"
#include "export/SaveTarget.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/PlainFileName.h"
#include "platform/TextFiles.h"

namespace {

// Windows's naming rules: no < > : " / \ | ? * and no character below 32;
// not a device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, the
// last two also with the superscript digits 1 to 3), whatever extension
// follows it. POSIX: no "/", no NUL, not "." or "..". Either system's
// reading of the name as a path is unsafe for a name typed by the user.
bool systemsRefuse(const QString& name) {
  for (const QChar c : name)
    if (c.unicode() < 32 || QStringLiteral("<>:\"/\\|?*").contains(c)) return true;
  if (name == QLatin1String(".") || name == QLatin1String("..")) return true;
  const QString stem = name.section(u'.', 0, 0).toUpper();
  if (QStringList({"CON", "PRN", "AUX", "NUL"}).contains(stem)) return true;
  const QString digits = QStringLiteral("123456789\u00B9\u00B2\u00B3");
  return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
         digits.contains(stem[3]);
}

// A name taken is one new file directly inside the folder, found there
// under that name: written as a search log is, then renamed as a save is.
void checkWrittenInside(const QString& name) {
  static const QTemporaryDir folder;
  const QString path = folder.path() + u'/' + name + QStringLiteral(".html");
  FUZZ_CHECK(QFileInfo(QDir::cleanPath(path)).absolutePath() == folder.path());
  if (QFile::encodeName(name).size() > 200) return;  // longer than file systems allow
  if (!TextFiles::writeOwnBytes(path, "x", TextFiles::Durability::Synced).ok()) return;
  const QString renamed = folder.path() + u'/' + name + QStringLiteral(".txt");
  FUZZ_CHECK(SaveTarget::giveName(path, renamed).ok());
  const QStringList entries = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  FUZZ_CHECK(entries == QStringList{name + QStringLiteral(".txt")});
  FUZZ_CHECK(TextFiles::removeOwn(renamed).ok());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const QString name = input.anyText();
  const QString problem = plainFileNameProblem(name);
  if (!problem.isEmpty()) return 0;
  FUZZ_CHECK(!systemsRefuse(name));
  checkWrittenInside(name);
  // A title taken as a save's name (blanks trimmed) stays in the program folder too.
  Module1::AppFolder = QStringLiteral("/home/lecteur/Lumivar");
  if (const std::optional<QString> titled = SaveTarget::titledPath(name, QStringLiteral(".txt")))
    FUZZ_CHECK(QFileInfo(QDir::cleanPath(*titled)).absolutePath() == Module1::AppFolder);
  return 0;
}
