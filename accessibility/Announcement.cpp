#include "accessibility/Announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace {

// The notification as assistive technology sees it: a child of the window
// that the window does not list (it has no place on the screen).
class NotificationAccessible : public QAccessibleObject {
 public:
  NotificationAccessible(Announcement& announcement, QWidget& window)
      : QAccessibleObject(&announcement), announcement_(announcement), window_(window) {}

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&window_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? announcement_.text() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  Announcement& announcement_;
  QWidget& window_;
};

}  // namespace

Announcement::Announcement(QWidget& window) : QObject(&window), window_(window) {}

void Announcement::say(const QString& text) {
  if (!QAccessible::isActive() || text.isEmpty()) return;
  text_ = text;
  // Qt keeps the interface, and deletes it with this object.
  QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(this);
  if (notification == nullptr) {
    notification = new NotificationAccessible(*this, window_);
    QAccessible::registerAccessibleInterface(notification);
  }
  QAccessibleEvent shown(notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}
