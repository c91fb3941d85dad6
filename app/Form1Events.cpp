// Wires the main window's controls to their handlers.
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

#include "app/Form1.h"
#include "chrome/MenuBar.h"
#include "chrome/PaintedButton.h"
#include "platform/EventLabel.h"

void Form1::connectEvents() {
  QCoreApplication::instance()->installEventFilter(this);
  connect(TimerResize, &QTimer::timeout, this, &Form1::TimerResize_Timer);
  connect(PictureButtom, &PictureBox::resized, this, &Form1::PaintBottomBar);
  connect(PictureMenu, &PictureBox::resized, this, &Form1::PaintMenuBar);
  connect(PictureDropBooksList, &PaintedButton::clicked, this, &Form1::PictureDropBooksList_Click);
  connect(PictureDropChapList, &PaintedButton::clicked, this, &Form1::PictureDropChapList_Click);
  for (PaintedButton* button : {PictureDropBooksList, PictureDropChapList}) {
    connect(button, &PaintedButton::mouseDown, button, [button] { button->showBorder(true); });
    connect(button, &PaintedButton::mouseUp, button, [button] { button->showBorder(false); });
  }
  connect(ListBooks, &QListWidget::itemClicked, this, &Form1::ListBooks_Click);
  connect(ListChapters, &QListWidget::itemClicked, this, &Form1::ListChapters_Click);
  // Pointing at the page, the title or the window's own surface closes menus.
  for (PictureBox* surface : {static_cast<PictureBox*>(this), PictureMessages, PictureTitle})
    connect(surface, &PictureBox::mouseMove, Menus, &MenuBar::CloseMenus);
  connectScrollBar();
}

void Form1::connectScrollBar() {
  for (int i = 1; i <= 3; ++i) {
    connect(PictureScroll[i], &PictureBox::mouseDown, this,
            [this, i](Qt::MouseButton button, QPointF at) { PictureScroll_MouseDown(i, button, at); });
    connect(PictureScroll[i], &PictureBox::mouseMove, this,
            [this, i](Qt::MouseButtons buttons, QPointF at) { PictureScroll_MouseMove(i, buttons, at); });
    connect(PictureScroll[i], &PictureBox::mouseUp, this, [this, i] { PictureScroll_MouseUp(i); });
  }
  connect(CommandScroll, &PictureBox::mouseDown, this,
          [this](Qt::MouseButton, QPointF at) { CommandScroll_MouseDown(at); });
  connect(CommandScroll, &PictureBox::mouseUp, this, &Form1::CommandScroll_MouseUp);
  connect(Timer3, &QTimer::timeout, this, &Form1::Timer3_Timer);
  connect(TextScrollTimer, &QLineEdit::textChanged, this, &Form1::TextScrollTimer_Change);
  connect(mScrollUp, &QAction::triggered, this, &Form1::mScrollUp_Click);
  connect(mScrollDown, &QAction::triggered, this, &Form1::mScrollDown_Click);
  connect(mStopScroll, &QAction::triggered, this, &Form1::mStopScroll_Click);
  connect(ImageCrollTimer, &PaintedButton::mouseDown, this, &Form1::ImageCrollTimer_MouseDown);
  connect(ImageCrollTimer, &PaintedButton::mouseUp, this, &Form1::ImageCrollTimer_MouseUp);
  connect(ImageCrollTimer, &PaintedButton::doubleClicked, this, &Form1::ImageCrollTimer_DblClick);
  // Pressed from the keys, the badge opens its menu, as its right button does.
  connect(ImageCrollTimer, &PaintedButton::clicked, this, [this] { ImageCrollTimer_MouseDown(Qt::RightButton); });
}
