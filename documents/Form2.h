#pragma once
#include <QWidget>

class PictureBox;
class WebView;

// The documents window: writes an embedded document (and the overview's
// pictures) into the program folder and shows it in its web view.
class Form2 : public QWidget {
  Q_OBJECT

 public:
  Form2();

  void mOverviewofOrvanne_Click();
  void ShowMessagesDocument();
  void Form_Resize();

  WebView* WebBrowser1 = nullptr;
  PictureBox* PictureStMary = nullptr;
  PictureBox* PictureBackg = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void initControls();
  bool writePictures();
  bool writeDocument(int item, const QString& path);
  void showDocument(const QString& path, const QString& caption);
};
