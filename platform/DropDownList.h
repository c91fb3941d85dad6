#pragma once
#include <QListWidget>
#include <QPointer>

// A list that opens over the page: it takes the keyboard while open, keeps
// the wheel to itself, chooses with Enter as with a click, closes with Escape
// and gives the keyboard back to the page when it closes.
class DropDownList : public QListWidget {
  Q_OBJECT

 public:
  DropDownList(QWidget* parent, QWidget* page);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QPointer<QWidget> page_;
};
