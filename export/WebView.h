#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class PageBrowser;
class PageFiller;
class QBrush;
class QToolButton;
class QUrl;

// The embedded web view: shows local HTML pages (Windows-1252, no declared
// character set) or "about:blank", keeps a history, reports hovered links and
// raises the navigation events the windows rely on. Links never leave the
// local disk and never start another program.
class WebView : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kAboutBlank = QStringLiteral("about:blank");
  // A window's Back and Forward buttons follow the view's command states:
  // enabled and shown only while that move is possible.
  static void ShowCommandState(const std::array<QToolButton*, 2>& backForward, int command, bool enable);
  enum Command { kForward = 1, kBack = 2 };

  explicit WebView(QWidget* parent = nullptr);

  // A full file path or "about:blank"; the history grows by one.
  void Navigate(const QString& pathOrAboutBlank);
  // "about:blank" until something else was shown; otherwise the page's path,
  // with "#" and the anchor after a jump inside the page.
  QString LocationURL() const;
  // The page shown, without any anchor: a hovered in-page link reads as
  // this path, "#" and the anchor.
  QString LocationPath() const;
  void GoBack();
  void GoForward();

 signals:
  // The hovered link's full target (page path + "#" + anchor); empty when
  // the pointer leaves the link.
  void StatusTextChange(const QString& text);
  void CommandStateChange(int command, bool enable);
  void BeforeNavigate2();
  void NavigateComplete2();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Place {
    QString path;  // file path or "about:blank"
    QString anchor;
  };

  void push(const Place& place);
  void step(int delta);
  void load(const QString& path);
  void showInGeneralReader(const QString& html);
  void showBackground(const QBrush& page);
  void scrollTo(const QString& anchor);
  void finish();
  void hoverAt(const QPoint& viewportPos);
  void setHovered(const QString& href);
  QString targetOf(const QString& href) const;
  QString localPathOf(const QUrl& url) const;
  void linkClicked(const QUrl& url);

  PageBrowser* browser_;
  PageFiller* filler_;
  std::vector<Place> history_;
  int current_ = -1;
  QString shownPath_;
  QString hoveredHref_;
};
