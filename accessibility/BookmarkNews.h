#pragma once
#include <QObject>
#include <QStringList>

class Announcement;
class Form1;
class QListWidget;

// Tells screen readers the entry that Add Bookmark made: the keyboard stays
// on the button, so nothing else would say what was added. The entries are
// taken as the button is pressed and compared once its work is done. And as
// the list takes the keyboard, which entry is current (a screen reader says
// only the list otherwise, unless an entry is selected).
class BookmarkNews : public QObject {
  Q_OBJECT

 public:
  explicit BookmarkNews(Form1& form);

  // What is said when the list went from before to after: the entry that is
  // new, if exactly one is (a message box, or a failed save, adds none).
  static QString spoken(const QStringList& before, const QStringList& after);

 private:
  QStringList shown() const;
  void tellCurrentEntry();

  QListWidget& list_;
  Announcement& announcement_;
  QStringList before_;
};
