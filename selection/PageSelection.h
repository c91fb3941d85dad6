#pragma once
#include <QObject>
#include <QPointF>
#include <QString>

class Form1;
class MaskShape;
class PaintedButton;
class PictureBox;

// The selection on the printed page and copying it: the band that highlights
// rows, part of a row or a picked word (Shape1), the Copy, Copy Chapter and
// Paste icons beside it, the page's pointer handlers that move them, and
// what the clipboard is given. Search, bookmarks, the keys, accessibility
// and reading aloud read which lines are selected.
class PageSelection : public QObject {
 public:
  // Its controls go on the page, the window's PictureMessages.
  PageSelection(Form1& window, PictureBox* page);

  // --- Selection on the page: read by copy, search, bookmarks and exports ---
  int SelStartLine = 0;
  int SelEndLine = 0;
  QString PickedWord;
  bool Selecting = false;
  double SelAnchorX = 100;
  void PictureMessages_MouseDown(QPointF at);
  void PictureMessages_MouseMove(Qt::MouseButtons buttons, QPointF at);
  void PictureMessages_MouseUp(QPointF at);
  void PictureMessages_DblClick();
  void PlaceSelectionIcons();
  // The highlight across rows of the page from row (0 is the top row).
  void ShowRowHighlight(int row, int rows = 1);
  void ShowVerseNumberHighlight();
  // The top row of the page after a jump to a book or chapter.
  void ShowJumpHighlight();
  // The band and its icons go when the page moves or another view covers it.
  void HideSelection();

  // --- Copy and paste ---
  void ImageCopy_Click();
  void ImageChaptCopy_Click();
  void ImagePaste_Click();
  void mCopySelectedTexttoClipboard_Click();
  void CopyHighlight();  // Ctrl+C

  // --- Controls ---
  MaskShape* Shape1 = nullptr;
  PaintedButton* ImageCopy = nullptr;
  PaintedButton* ImageChaptCopy = nullptr;
  PaintedButton* ImagePaste = nullptr;

 private:
  void initSelectionIcons();
  void connectSelection();
  void HideSelectionIcons();
  double RowBandWidth() const;
  void ShowRowBand(double top, double height);
  void CopySelectedText();
  void PutOnClipboard(const QString& text);
  QString HighlightedText() const;
  void PutCopiedText(const QString& text);

  Form1& window_;
  PictureBox* const page_;
  bool KeepVerseNumbers = false;
};
