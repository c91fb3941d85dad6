#pragma once
#include <QObject>
#include <QString>

class QWidget;

// Says a short text to screen readers without taking the keyboard from where
// it is: an invisible notification of the window that shows with the text as
// its name. Screen readers speak a notification as it shows, whichever
// control has the keyboard.
class Announcement : public QObject {
  Q_OBJECT

 public:
  explicit Announcement(QWidget& window);

  void say(const QString& text);
  QString text() const { return text_; }

 private:
  QWidget& window_;
  QString text_;
};
