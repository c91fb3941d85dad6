// Kills the program (SIGKILL) at random moments while it saves each of its
// files, two hundred times in all (LUMIVAR_KILLS=N for more), through a
// driver that saves them with the program's own code. After every kill each
// file holds one whole version, never a part; a file a kill leaves beside
// its target holds a whole version too and is gone at the next start; the
// user's other files are never touched. Each kill is proved: the writer
// tells how many saves it completed and whether the kill fell inside one,
// and every kind of file must have been killed in the middle of a save.
// LUMIVAR_KILL_SEED=N runs the same kills again.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "app/WriterLeftovers.h"
#include "platform/EmbeddedResources.h"

namespace {

constexpr int kDefaultKills = 200;
const QStringList kKinds = {"settings", "bookmarks", "history", "notes", "log", "html", "text"};
// A kill falls within this many times the writer's first save after that
// save completed: within the next save or two, however slow the machine.
constexpr double kSavesWithinReach = 2.0;

int killCount() {
  const QByteArray text = qgetenv("LUMIVAR_KILLS");
  return text.isEmpty() ? kDefaultKills : text.toInt();
}

// How far the writers got, for one kind of file.
struct KillCounts {
  int kills = 0;
  long savesCompleted = 0;
  int insideASave = 0;
};

// Where the test's folders go: the memory file system when there is one, so
// that each start (whose lock the system writes through to the disk) takes
// no time. Where a file lies does not change what a kill leaves of it.
QString foldersRoot() {
  const QFileInfo memory(QStringLiteral("/dev/shm"));
  return (memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath()) +
         QStringLiteral("/lumivar-kills-XXXXXX");
}

using Contents = std::set<std::optional<QByteArray>>;  // nothing: the file may be absent
using Files = std::map<QString, QByteArray>;

Files filesUnder(const QString& folder) {
  Files files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString relative = QDir(folder).relativeFilePath(path);
    if (relative == QLatin1String("Lumivar.lock")) continue;
    QFile file(path);
    files[relative] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }
  return files;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
}

// The folder as the program finds it: the user's settings with a line of
// their own, and in the working folder copies the user made.
const Files kUsersCopies = {{"BookmarksLumivar.dat.backup", "copie"},
                            {"NotesLumivar.Dat.OLDONE", "ancienne"},
                            {"SearchLogs/mes notes.txt.AbCdEf", "pas un journal"}};

void prepare(const QString& folder) {
  ASSERT_TRUE(QDir(folder).mkpath("SearchLogs"));
  writeFile(folder + "/Lumivar.ini", "; mes r\xe9glages\r\n[Settings]\r\nForm1H=8364\r\n");
}

void saveEverything(const QString& folder, int version) {
  ASSERT_EQ(QProcess::execute(QStringLiteral(LUMIVAR_SAVE_DRIVER), {folder, "all", "once", QString::number(version)}),
            0);
}

// What each file may hold after a kill: either version of it, or nothing
// where a version has no such file. The working files of the saves hold the
// new save or nothing; the corpus copy the whole text or nothing.
std::map<QString, Contents> allowedContents(const Files& old, const Files& saved) {
  std::map<QString, Contents> allowed;
  for (const Files* version : {&old, &saved})
    for (const auto& [path, bytes] : *version) {
      allowed[path].insert(old.count(path) ? std::optional(old.at(path)) : std::nullopt);
      allowed[path].insert(saved.count(path) ? std::optional(saved.at(path)) : std::nullopt);
    }
  allowed["tmp.hb"] = {std::nullopt, EmbeddedResources::customData(EmbeddedResources::kCorpusText)};
  for (const char* extension : {".html", ".txt"}) {
    Contents& working = allowed[QStringLiteral("Lumivar") + extension];
    working.insert(std::nullopt);
    for (const auto& [path, bytes] : saved)
      if (!path.contains(u'/') && path.endsWith(QLatin1String(extension))) working.insert(bytes);
  }
  return allowed;
}

class KillDuringSaves : public ::testing::Test {
 protected:
  void SetUp() override {
    const QByteArray seedText = qgetenv("LUMIVAR_KILL_SEED");
    seed_ = seedText.isEmpty() ? std::random_device()() : seedText.toUInt();
    random_.seed(seed_);
    for (const QTemporaryDir* dir : {&old_, &saved_, &work_}) ASSERT_NO_FATAL_FAILURE(prepare(dir->path()));
    ASSERT_NO_FATAL_FAILURE(saveEverything(old_.path(), 0));
    ASSERT_NO_FATAL_FAILURE(saveEverything(saved_.path(), 1));
    ASSERT_NO_FATAL_FAILURE(saveEverything(work_.path(), 0));
    for (const auto& [path, bytes] : kUsersCopies) ASSERT_NO_FATAL_FAILURE(writeFile(work_.filePath(path), bytes));
    allowed_ = allowedContents(filesUnder(old_.path()), filesUnder(saved_.path()));
    driver_.start(QStringLiteral(LUMIVAR_SAVE_DRIVER), {work_.path(), "serve"});
    ASSERT_TRUE(driver_.waitForStarted(10000));
  }

  void TearDown() override {
    driver_.closeWriteChannel();
    driver_.waitForFinished(10000);
  }

  void killDuringSaves(const QString& kind, int kill);
  void checkLeftoversRemoved(const std::string& context) const;
  QByteArray readLine();
  void checkFiles(const QString& context);

  unsigned seed_ = 0;
  std::mt19937 random_;
  QTemporaryDir old_{foldersRoot()}, saved_{foldersRoot()}, work_{foldersRoot()};
  QProcess driver_;
  std::map<QString, Contents> allowed_;
  std::vector<QString> leftovers_;  // seen after the last kill
  std::set<QString> leftoversSeen_;
  std::map<QString, KillCounts> counts_;
};

// The target a writer's leftover ("name.XXXXXX") stands beside, if it is one.
std::optional<QString> leftoverTarget(const QString& path) {
  static const QRegularExpression leftover(QStringLiteral("^(.+)\\.[A-Za-z]{6}$"));
  const QRegularExpressionMatch match = leftover.match(path);
  return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

void KillDuringSaves::checkFiles(const QString& context) {
  const Files files = filesUnder(work_.path());
  leftovers_.clear();
  for (const auto& [path, bytes] : files) {
    const std::string where = (context + ": " + path).toStdString();
    if (kUsersCopies.count(path)) {
      EXPECT_EQ(bytes, kUsersCopies.at(path)) << where;
    } else if (allowed_.count(path)) {
      EXPECT_TRUE(allowed_.at(path).count(bytes)) << where << " holds " << bytes.size() << " bytes, neither version";
    } else if (const auto target = leftoverTarget(path); target && allowed_.count(*target)) {
      EXPECT_TRUE(allowed_.at(*target).count(bytes)) << where << " is a part of " << target->toStdString();
      leftovers_.push_back(path);
    } else {
      ADD_FAILURE() << where << " was never written by the program";
    }
  }
  for (const auto& [path, contents] : allowed_) {
    EXPECT_TRUE(files.count(path) || contents.count(std::nullopt))
        << context.toStdString() << ": " << path.toStdString() << " is gone";
  }
}

void KillDuringSaves::killDuringSaves(const QString& kind, int kill) {
  const std::string context =
      QStringLiteral("kill %1 during %2 saves (LUMIVAR_KILL_SEED=%3)").arg(kill).arg(kind).arg(seed_).toStdString();
  driver_.write(kind.toUtf8() + '\n');
  const QByteArray ready = readLine();
  static const QRegularExpression readyLine(QStringLiteral("^ready (\\d+) (\\d+)\n$"));
  const QRegularExpressionMatch readyMatch = readyLine.match(QString::fromUtf8(ready));
  ASSERT_TRUE(readyMatch.hasMatch()) << context << ": " << ready.toStdString()
                                     << driver_.readAllStandardError().toStdString();
  const pid_t writer = readyMatch.captured(1).toInt();
  const double firstSaveUs = readyMatch.captured(2).toDouble() / 1000.0;
  ASSERT_GT(writer, 0) << context << ": " << ready.toStdString();
  std::uniform_real_distribution<double> delay(0, kSavesWithinReach * firstSaveUs);
  QThread::usleep(static_cast<unsigned long>(delay(random_)));
  ASSERT_EQ(::kill(writer, SIGKILL), 0) << context;
  // Killed while saving: a save that failed would have ended it before.
  const QByteArray ended = readLine();
  static const QRegularExpression endedLine(QStringLiteral("^ended by signal 9, saves (\\d+), inside ([01])\n$"));
  const QRegularExpressionMatch endedMatch = endedLine.match(QString::fromUtf8(ended));
  ASSERT_TRUE(endedMatch.hasMatch()) << context << ": " << ended.toStdString()
                                     << driver_.readAllStandardError().toStdString();
  KillCounts& counts = counts_[kind];
  ++counts.kills;
  counts.savesCompleted += endedMatch.captured(1).toLong();
  counts.insideASave += endedMatch.captured(2).toInt();
  checkLeftoversRemoved(context);
  checkFiles(QString::fromStdString(context));
  leftoversSeen_.insert(leftovers_.begin(), leftovers_.end());
}

// The writer's start removed what the last kill left beside its files (a
// new kill leaves other random names).
void KillDuringSaves::checkLeftoversRemoved(const std::string& context) const {
  for (const QString& path : leftovers_) {
    const auto folder = path.startsWith("SearchLogs/") ? WriterLeftovers::Folder::SearchLogs
                                                       : WriterLeftovers::Folder::Program;
    if (WriterLeftovers::isLeftoverName(folder, path.section(u'/', -1))) {
      EXPECT_FALSE(QFileInfo::exists(work_.filePath(path))) << context << ": " << path.toStdString();
    }
  }
}

QByteArray KillDuringSaves::readLine() {
  while (!driver_.canReadLine())
    if (!driver_.waitForReadyRead(20000)) return "(no answer) ";
  return driver_.readLine();
}

TEST_F(KillDuringSaves, EveryFileHoldsOneWholeVersionAfterEachKill) {
  const int kills = killCount();
  ASSERT_GE(kills, kKinds.size()) << "LUMIVAR_KILLS must allow a kill of every kind of file";
  for (int kill = 0; kill < kills && !HasFatalFailure(); ++kill) killDuringSaves(kKinds[kill % kKinds.size()], kill);
  std::printf("%d kills (seed %u); files left beside their targets, each whole and removed at the next start: %d\n",
              kills, seed_, static_cast<int>(leftoversSeen_.size()));
  std::printf("%-10s %6s %16s %14s\n", "file", "kills", "saves completed", "inside a save");
  for (const QString& kind : kKinds) {
    const KillCounts& counts = counts_[kind];
    std::printf("%-10s %6d %16ld %14d\n", qPrintable(kind), counts.kills, counts.savesCompleted, counts.insideASave);
    // A kind never killed in the middle of a save proves nothing of its saves.
    EXPECT_GT(counts.insideASave, 0) << kind.toStdString() << " was never killed inside a save";
  }
}

}  // namespace
