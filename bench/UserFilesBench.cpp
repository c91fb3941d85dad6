// The user's files at their size limits, in the shapes that cost their
// windows most: what opening the notes, starting with the history or the
// bookmarks, and saving each of them take. Each must stay within a second;
// the limits in platform/TextFiles.h are set from these figures.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/Form1.h"
#include "app/Module1.h"
#include "app/Moduleini.h"
#include "bookmarks/BookmarksPanel.h"
#include "documents/Form3.h"
#include "platform/Dialogs.h"
#include "platform/EndProgram.h"
#include "platform/TextFiles.h"

namespace {

// Boxes answer OK at once (a save of foreign text asks first), so that only
// the work is timed.
class AnswerOk : public Dialogs {
 public:
  MsgAnswer messageBox(const QString&, MsgButtons, const QString&, MsgIcon) override { return MsgAnswer::OK; }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// A program folder of its own, quiet boxes and an exit that only returns.
class Folder {
 public:
  Folder() : previous_(Module1::AppFolder), dialogs_(Dialogs::install(&answerOk_)) {
    Module1::AppFolder = dir_.path();
    endHandler_ = setEndProgramHandler([] {});
  }
  ~Folder() {
    Module1::AppFolder = previous_;
    Dialogs::install(dialogs_);
    setEndProgramHandler(endHandler_);
  }
  void write(const QString& name, const QByteArray& bytes) const {
    if (!TextFiles::writeBytes(Module1::appFile(name), bytes).ok()) std::abort();
  }

 private:
  QTemporaryDir dir_;
  QString previous_;
  AnswerOk answerOk_;
  Dialogs* dialogs_;
  std::function<void()> endHandler_;
};

enum Shape { OneWord, OneLine, ShortLines };

// Text of exactly `size` bytes: one unbroken word, words on one line, or
// lines of about 70 characters.
QByteArray text(qint64 size, Shape shape) {
  const QByteArray word = shape == OneWord ? QByteArray("lumieres") : QByteArray("lumiere ");
  QByteArray bytes;
  bytes.reserve(size);
  while (bytes.size() < size) {
    bytes += word;
    if (shape == ShortLines && bytes.size() % 72 < word.size()) bytes += "\r\n";
  }
  bytes.truncate(size);
  return bytes;
}

void showAndPaint(QWidget& window) {
  window.show();
  window.repaint();
  QCoreApplication::processEvents();
}

std::unique_ptr<Form1> startedWindow() {
  auto form = std::make_unique<Form1>();
  form->Form_Load();
  form->WindowState = Form1::WindowStates::Normal;
  showAndPaint(*form);
  form->Form_Activate();
  return form;
}

void OpenNotesAtLimit(benchmark::State& state) {
  Folder folder;
  folder.write(QStringLiteral("NotesLumivar.Dat"),
               text(TextFiles::kNotesFileLimit, static_cast<Shape>(state.range(0))));
  for (auto _ : state) {
    Form3 editor;
    editor.mNotes();
    showAndPaint(editor);
  }
}
BENCHMARK(OpenNotesAtLimit)->DenseRange(OneWord, ShortLines)->Unit(benchmark::kMillisecond);

// Foreign text is the worst: each character is looked for in those named.
void SaveNotesAtLimit(benchmark::State& state) {
  Folder folder;
  Form3 editor;
  QString notes;
  for (int i = 0; notes.size() < TextFiles::kNotesFileLimit - 2; ++i) notes += QChar(0x4E00 + i % 20000);
  editor.Text1->setPlainText(notes);
  for (auto _ : state) editor.CommandSave_Click();
}
BENCHMARK(SaveNotesAtLimit)->Unit(benchmark::kMillisecond);

// The whole start of the main window, with no history (0) or one at its limit.
void StartWithHistory(benchmark::State& state) {
  Folder folder;
  const qint64 size = state.range(1) ? TextFiles::kHistoryFileLimit : 0;
  if (size > 0)
    folder.write(QStringLiteral("SearchLumivar.dat"),
                 '"' + text(size - 4, static_cast<Shape>(state.range(0))) + "\"\r\n");
  for (auto _ : state) startedWindow();
}
BENCHMARK(StartWithHistory)
    ->Args({OneWord, 0})
    ->Args({OneWord, 1})
    ->Args({OneLine, 1})
    ->Args({ShortLines, 1})
    ->Unit(benchmark::kMillisecond);

void ExitWithHistoryAtLimit(benchmark::State& state) {
  Folder folder;
  folder.write(QStringLiteral("SearchLumivar.dat"), '"' + text(TextFiles::kHistoryFileLimit - 4, OneWord) + "\"\r\n");
  const std::unique_ptr<Form1> form = startedWindow();
  for (auto _ : state) form->Form_Unload();
}
BENCHMARK(ExitWithHistoryAtLimit)->Unit(benchmark::kMillisecond);

QByteArray bookmarksAtLimit() {
  const QByteArray entry = text(100, OneLine) + '~' + text(100, OneLine) + "\r\n";
  return entry.repeated(TextFiles::kBookmarksFileLimit / entry.size());
}

void StartWithBookmarksAtLimit(benchmark::State& state) {
  Folder folder;
  folder.write(QStringLiteral("BookmarksLumivar.dat"), bookmarksAtLimit());
  for (auto _ : state) startedWindow();
}
BENCHMARK(StartWithBookmarksAtLimit)->Unit(benchmark::kMillisecond);

// Every change of the list writes the whole file; a move is such a change.
void ChangeBookmarksAtLimit(benchmark::State& state) {
  Folder folder;
  folder.write(QStringLiteral("BookmarksLumivar.dat"), bookmarksAtLimit());
  const std::unique_ptr<Form1> form = startedWindow();
  form->Bookmarks->List2->setCurrentRow(0);
  int step = 2;
  for (auto _ : state) {
    form->Bookmarks->PictureList2Move_Click(step);
    step = 3 - step;
  }
  state.counters["entries"] = form->Bookmarks->List2->count();
}
BENCHMARK(ChangeBookmarksAtLimit)->Unit(benchmark::kMillisecond);

// Read at start and read and written again at exit; the file is left room
// for the keys the exit adds.
void SettingsAtLimit(benchmark::State& state) {
  Folder folder;
  const QByteArray filler = "; " + text(70, OneLine) + "\r\n";
  folder.write(Moduleini::kSettingsFileName,
               "[Settings]\r\nForm1WS=0\r\n" + filler.repeated((TextFiles::kSettingsFileLimit - 1024) / filler.size()));
  Form1 form;
  for (auto _ : state) {
    Moduleini::ReadSettings(form);
    Moduleini::SaveSettings(form);
  }
  const TextFiles::ReadResult kept = TextFiles::readBytes(Moduleini::SettingsFile(), TextFiles::kSettingsFileLimit);
  if (!kept.read()) state.SkipWithError("the settings were not kept");
  state.counters["bytes"] = static_cast<double>(kept.bytes.size());
}
BENCHMARK(SettingsAtLimit)->Unit(benchmark::kMillisecond);

}  // namespace
