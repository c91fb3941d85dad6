#pragma once
#include <QWidget>

#include <optional>

#include "documents/NotesFile.h"
#include "platform/UserFile.h"

class PictureBox;
class QPlainTextEdit;
class QToolButton;

// The notes editor: one free text kept in the program folder, saved on
// request. The paste command shows the clipboard's text in it too.
class Form3 : public QWidget {
  Q_OBJECT

 public:
  Form3();

  void mNotes();
  // Text from the clipboard, to read or copy again: it is not the notes, so
  // the window has no Save button.
  void ShowClipboardText(const QString& text);
  void CommandSave_Click();
  void Form_Resize();

  PictureBox* PictureTop = nullptr;
  QToolButton* CommandSave = nullptr;
  QPlainTextEdit* Text1 = nullptr;
  UserFile Notes;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void initControls();
  void initText();
  void PictureTop_Paint();
  bool SaveOverOutsideChange();
  void showFile(const QByteArray& bytes);
  void ShowCentred();

  std::optional<OpenedFile> opened_;
};
