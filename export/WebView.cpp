#include "export/WebView.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QUrl>

#include "platform/TextFiles.h"
#include "platform/Windows1252.h"

WebView::WebView(QWidget* parent) : QWidget(parent), browser_(new QTextBrowser(this)) {
  // Links are handled here, so that none leaves the local disk.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  browser_->viewport()->installEventFilter(this);
  browser_->installEventFilter(this);
  setFocusProxy(browser_);
  connect(browser_, &QTextBrowser::anchorClicked, this, &WebView::linkClicked);
}

void WebView::Navigate(const QString& pathOrAboutBlank) {
  emit BeforeNavigate2();
  push({pathOrAboutBlank, {}});
  load(pathOrAboutBlank);
  scrollTo({});
  finish();
}

QString WebView::LocationURL() const {
  if (current_ < 0) return kAboutBlank;
  const Place& place = history_[current_];
  return place.anchor.isEmpty() ? place.path : place.path + u'#' + place.anchor;
}

QString WebView::LocationPath() const { return current_ < 0 ? kAboutBlank : history_[current_].path; }

void WebView::GoBack() { step(-1); }

void WebView::GoForward() { step(1); }

void WebView::push(const Place& place) {
  history_.resize(current_ + 1);
  history_.push_back(place);
  current_ = static_cast<int>(history_.size()) - 1;
}

void WebView::step(int delta) {
  const int target = current_ + delta;
  if (target < 0 || target >= static_cast<int>(history_.size())) return;
  emit BeforeNavigate2();
  current_ = target;
  const Place& place = history_[current_];
  if (place.path != shownPath_) load(place.path);
  scrollTo(place.anchor);
  finish();
}

void WebView::ShowCommandState(const std::array<QToolButton*, 2>& backForward, int command, bool enable) {
  QToolButton* button = command == kForward ? backForward[1] : command == kBack ? backForward[0] : nullptr;
  if (!button) return;
  button->setEnabled(enable);
  button->setVisible(enable);
}

void WebView::load(const QString& path) {
  setHovered({});
  shownPath_ = path;
  browser_->document()->clear();  // also drops images cached for the last page
  if (path == kAboutBlank) return;
  QByteArray bytes = TextFiles::readBytes(path).bytes;
  const qsizetype nul = bytes.indexOf('\0');
  if (nul >= 0) bytes.truncate(nul);
  browser_->setSearchPaths({QFileInfo(path).absolutePath()});
  browser_->setHtml(Windows1252::decode(bytes));
}

void WebView::scrollTo(const QString& anchor) {
  if (anchor.isEmpty())
    browser_->verticalScrollBar()->setValue(0);
  else
    browser_->scrollToAnchor(anchor);
}

void WebView::finish() {
  emit NavigateComplete2();
  emit CommandStateChange(kForward, current_ + 1 < static_cast<int>(history_.size()));
  emit CommandStateChange(kBack, current_ > 0);
}

bool WebView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == browser_->viewport()) {
    if (event->type() == QEvent::MouseMove) hoverAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (event->type() == QEvent::Leave) setHovered({});
  }
  if (watched == browser_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) hoverKeyboardLink();
  }
  return QWidget::eventFilter(watched, event);
}

// A link reached with Tab is followed by Enter: it reads as hovered first,
// as the link a click follows does.
void WebView::hoverKeyboardLink() {
  QTextCursor link = browser_->textCursor();
  if (!link.hasSelection()) return;
  link.setPosition(link.selectionEnd());
  const QString href = link.charFormat().anchorHref();
  if (!href.isEmpty()) setHovered(href);
}

void WebView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  browser_->setGeometry(rect());
}

// The raw attribute text, so an anchor comes back exactly as written.
void WebView::hoverAt(const QPoint& viewportPos) { setHovered(browser_->anchorAt(viewportPos)); }

void WebView::setHovered(const QString& href) {
  if (href == hoveredHref_) return;
  hoveredHref_ = href;
  emit StatusTextChange(href.isEmpty() ? QString() : targetOf(href));
}

QString WebView::targetOf(const QString& href) const {
  if (href.startsWith(u'#')) return shownPath_ + href;
  const QUrl url(href);
  if (!url.scheme().isEmpty() && !url.isLocalFile()) return href;
  const QString anchor = url.hasFragment() ? u'#' + url.fragment(QUrl::FullyDecoded) : QString();
  return localPathOf(url) + anchor;
}

QString WebView::localPathOf(const QUrl& url) const {
  if (url.isLocalFile()) return url.toLocalFile();
  const QString path = url.path(QUrl::FullyDecoded);
  if (QDir::isAbsolutePath(path)) return QDir::cleanPath(path);
  return QDir::cleanPath(QFileInfo(shownPath_).absolutePath() + u'/' + path);
}

void WebView::linkClicked(const QUrl& url) {
  if (!url.scheme().isEmpty() && !url.isLocalFile()) return;  // never leaves the local disk
  const QString path = url.path().isEmpty() ? shownPath_ : localPathOf(url);
  const QString anchor = url.fragment(QUrl::FullyDecoded);
  emit BeforeNavigate2();
  push({path, anchor});
  if (path != shownPath_) load(path);
  scrollTo(anchor);
  finish();
}
