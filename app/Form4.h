#pragma once
#include <QElapsedTimer>

#include "platform/PictureBox.h"

class QLabel;
class QTimer;
class ShapeBox;

// The splash window while the text loads (its first timer tick runs the
// loader) and, shown modally, the about box with a pulsing gradient.
class Form4 : public PictureBox {
  Q_OBJECT

 public:
  Form4();

  void Form_Load();
  void PaintSplash();
  void Timer1_Timer();  // the corpus loader
  // The unpacked text, which exists only while the loader runs.
  static QString CorpusTempFile();
  // Deletes the unpacked text if this program wrote it.
  static void RemoveCorpusTempFile();
  void Timer2_Timer();
  // Shows the window modally and returns when it has been closed.
  void ShowModal();
  // Seconds since the window loaded, on a clock that never jumps back.
  double SecondsSinceSplashStart() const;

  QElapsedTimer SplashStart;
  double GlowLevel = 75;
  double GlowStep = 10;
  int TitleDashPos = 0;

  PictureBox* Picture1 = nullptr;
  PictureBox* Picture2 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label7 = nullptr;
  PictureBox* PictureBottom = nullptr;
  PictureBox* PictureBottom1 = nullptr;
  ShapeBox* Line1 = nullptr;  // along the top edge of PictureBottom1
  QLabel* Label1 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void initControls();
  // The splash of a start-up that has not shown the main window yet.
  bool StartingUp() const;
  void PrintEmbossed(const QString& text, double x, double y, double dx, double dy);
  bool LoaderRunning = false;
  bool LoadFailed = false;
};
