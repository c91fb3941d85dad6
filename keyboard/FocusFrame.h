#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

class FocusRing;
class QWidget;

// Shows which control has the keyboard while the keyboard is in use, from a
// key press to the next press of a mouse button, as a ring round the control
// (inside its parent's edge where the control fills its parent), laid just
// above the control, so that what lies over the control (a panel, a list)
// lies over its ring too. A mouse user sees the windows as they always were.
// One for the whole program; message boxes and input boxes show their focus
// in their own way.
class FocusFrame : public QObject {
  Q_OBJECT

 public:
  static void install();
  // The control's ring goes round this area (in the parent's coordinates)
  // instead of the whole control: for the page, the part of it in view.
  static void surroundArea(QWidget* control, std::function<QRect()> area);
  // The keys go to the owner while the control has the keyboard: its ring shows.
  static void showOn(QWidget* control, QWidget* owner);
  // The control shows that it is chosen itself (a menu row's highlight).
  static void showsItself(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FocusFrame();
  static FocusFrame& instance();
  void forgetWhenGone(QWidget* control);
  QWidget* target() const;
  void place();
  FocusRing& ringIn(QWidget* parent);

  QHash<const QWidget*, std::function<QRect()>> areas_;
  QHash<const QWidget*, QPointer<QWidget>> owners_;
  QSet<const QWidget*> showingItself_;
  QSet<const QWidget*> known_;  // those whose end is watched
  QPointer<FocusRing> ring_;
  QPointer<QWidget> ringed_;
  bool keyboardInUse_ = false;
};
