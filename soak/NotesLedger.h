#pragma once
#include <QObject>
#include <QString>
#include <optional>

class Form3;
class RandomDialogs;

// What the notes file should hold: the editor's text at its last save, as
// the file's code page keeps it, or no file after saving an empty editor.
// It follows every notes window's Save button, however it is pressed (the
// mouse, or the keys on a button that has the keyboard), and checks each
// save at once by reading the file back as the editor does; a save the
// user cancelled at the warning about lost characters leaves the file as
// it was.
class NotesLedger : public QObject {
  Q_OBJECT

 public:
  explicit NotesLedger(const RandomDialogs& dialogs);
  ~NotesLedger() override;

  // The file against the last save (at the end of a life).
  void check(const char* when) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(Form3* notes);
  void saved(Form3* notes);

  const RandomDialogs& dialogs_;
  std::optional<QString> expected_;  // nothing: no notes file
  int boxesBefore_ = 0;
};
