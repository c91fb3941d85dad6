// Wires the main window's controls to their handlers.
#include <QCoreApplication>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

#include "app/Form1.h"
#include "chrome/MenuBar.h"
#include "chrome/PaintedButton.h"
#include "platform/EventLabel.h"

void Form1::connectEvents() {
  // Filtering the whole application, not one widget, lets eventFilter see key presses sent to any
  // control.
  QCoreApplication::instance()->installEventFilter(this);
  // TimerResize is single-shot, so each start runs TimerResize_Timer once.
  connect(TimerResize, &QTimer::timeout, this, &Form1::TimerResize_Timer);
  connect(PictureButtom, &PictureBox::resized, this, &Form1::PaintBottomBar);
  connect(PictureMenu, &PictureBox::resized, this, &Form1::PaintMenuBar);
  connect(PictureDropBooksList, &PaintedButton::clicked, this, &Form1::PictureDropBooksList_Click);
  connect(PictureDropChapList, &PaintedButton::clicked, this, &Form1::PictureDropChapList_Click);
  for (PaintedButton* button : {PictureDropBooksList, PictureDropChapList}) {
    // Each button's border shows while it is pressed and hides on release. The button is the
    // context object, so these connections end with it.
    connect(button, &PaintedButton::mouseDown, button, [button] { button->showBorder(true); });
    connect(button, &PaintedButton::mouseUp, button, [button] { button->showBorder(false); });
  }
  connect(ListBooks, &QListWidget::itemClicked, this, &Form1::ListBooks_Click);
  connect(ListChapters, &QListWidget::itemClicked, this, &Form1::ListChapters_Click);
  // Pointing at the page, the title or the window's own surface closes menus.
  for (PictureBox* surface : {static_cast<PictureBox*>(this), PictureMessages, PictureTitle})
    connect(surface, &PictureBox::mouseMove, Menus, &MenuBar::CloseMenus);
}
