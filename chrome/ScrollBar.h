#pragma once
#include <QObject>
#include <QPointF>
#include <array>

class Form1;
class PaintedButton;
class PictureBox;
class QAction;
class QLineEdit;
class QMenu;
class QTimer;

// The scroll bar beside the page (its arrows, its thumb and its track) and
// automatic scrolling (the badge on the page, its delay box, its menu and
// the ticks that move the page a line at a time). The page itself, its top
// line and how it is drawn, stay the window's: the bar moves the page
// through the window's top line and its page moves.
class ScrollBar : public QObject {
 public:
  // The bar goes on the window, the badge and the delay box on the page.
  ScrollBar(Form1& window, PictureBox* page);

  // --- Scroll bar ---
  void PictureScroll_MouseDown(int index, Qt::MouseButton button, QPointF at);
  void PictureScroll_MouseMove(int index, Qt::MouseButtons buttons, QPointF at);
  void PictureScroll_MouseUp(int index);
  void CommandScroll_MouseDown(QPointF at);
  void CommandScroll_MouseUp();
  void PictureScrollContainer_Resize();
  // The track's gradient, painted again at the track's height.
  void PaintTrack();
  void RepaintScrollPictures();
  // The top line for a thumb top, and the thumb top for the current top line.
  int LineForThumbTop(double thumbTop) const;
  double ThumbTopForLine() const;
  bool ArrowHeld = false;
  bool ThumbAtTop = false;

  // --- Automatic scrolling ---
  void StartAutoScroll();
  // Automatic scrolling goes on where it was paused, if it runs at all.
  void ResumeAutoScroll();
  void Timer3_Timer();
  void mScrollUp_Click();
  void mScrollDown_Click();
  void mStopScroll_Click();
  void TextScrollTimer_Change();
  void ImageCrollTimer_MouseDown(Qt::MouseButton button);
  void ImageCrollTimer_MouseUp();
  void ImageCrollTimer_DblClick();
  // The delay box's value in milliseconds, kept within what the ticks take.
  int DelayBoxValue() const;
  int AutoScrollStep = 0;
  bool AutoScrollPrimed = false;

  // --- Controls ---
  PictureBox* PictureScrollContainer = nullptr;
  std::array<PictureBox*, 4> PictureScroll{};  // items 1 to 3
  PictureBox* CommandScroll = nullptr;
  PictureBox* Picture8 = nullptr;  // the track's gradient, painted off screen
  PaintedButton* ImageCrollTimer = nullptr;
  QLineEdit* TextScrollTimer = nullptr;
  QMenu* mScroll = nullptr;
  QAction* mScrollUp = nullptr;
  QAction* mScrollDown = nullptr;
  QAction* mStopScroll = nullptr;
  QTimer* Timer3 = nullptr;

 private:
  void initScrollBar();
  void initAutoScroll(PictureBox* page);
  void connectScrollBar();
  void RunFirstAutoScroll();
  void RestartTicks();

  Form1& window_;
  int ThumbDragY = 0;
};
