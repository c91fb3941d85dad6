#include "export/WebView.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextFrame>
#include <QToolButton>
#include <QUrl>

#include "export/PageBrowser.h"
#include "export/PageFiller.h"
#include "export/PageMarkup.h"
#include "export/LinkTarget.h"
#include "platform/TextFiles.h"
#include "platform/Windows1252.h"

namespace {

// A browser's defaults: a serif face at 16 pixels, black text, blue links.
void setBrowserDefaults(QTextBrowser& browser) {
  QFont serif(QStringLiteral("Times New Roman"));
  serif.setStyleHint(QFont::Serif);
  serif.setPixelSize(PageMarkup::kDefaultPixelSize);
  browser.setFont(serif);
  QPalette palette = browser.palette();
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Link, PageMarkup::linkColor());
  browser.setPalette(palette);
  browser.document()->setUndoRedoEnabled(false);
}

}  // namespace

WebView::WebView(QWidget* parent)
    : QWidget(parent), browser_(new PageBrowser(this)), filler_(new PageFiller(this)) {
  // Links are handled here, so that none leaves the local disk.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  setBrowserDefaults(*browser_);
  browser_->installEventFilter(this);
  browser_->viewport()->installEventFilter(this);
  setFocusProxy(browser_);
  connect(browser_, &QTextBrowser::anchorClicked, this, &WebView::linkClicked);
  connect(filler_, &PageFiller::unreadable, this, &WebView::showInGeneralReader);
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
  // The blank page a view starts on is no place to go back to.
  if (history_.size() == 1 && history_.front().path == kAboutBlank) history_.clear();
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

// The program's own pages are read by the quick reader and shown as they
// fill; any other page goes to the text browser's own reader.
void WebView::load(const QString& path) {
  setHovered({});
  shownPath_ = path;
  filler_->stop();
  QTextDocument& document = *browser_->document();
  document.clear();  // also drops images cached for the last page
  document.setDocumentMargin(PageMarkup::kBodyMargin);
  showBackground(Qt::NoBrush);
  if (path == kAboutBlank) return;
  QByteArray bytes = TextFiles::readBytes(path).bytes;
  const qsizetype nul = bytes.indexOf('\0');
  if (nul >= 0) bytes.truncate(nul);
  const QString folder = QFileInfo(path).absolutePath();
  browser_->setSearchPaths({folder});
  const QString html = Windows1252::decode(bytes);
  if (!filler_->start(document, html, folder)) showInGeneralReader(html);
  // The view's own cursor goes back to the top: one left at the end would
  // move on with the blocks added there, and the view would follow it down.
  browser_->setTextCursor(QTextCursor(&document));
  showBackground(document.rootFrame()->frameFormat().background());
}

void WebView::showInGeneralReader(const QString& html) {
  browser_->setHtml(html);
  showBackground(browser_->document()->rootFrame()->frameFormat().background());
}

// The page's colour or picture reaches below its end, as in a browser;
// white when it has none.
void WebView::showBackground(const QBrush& page) {
  QPalette palette = browser_->palette();
  palette.setBrush(QPalette::Base, page.style() == Qt::NoBrush ? QBrush(Qt::white) : page);
  browser_->setPalette(palette);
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
  // A link reached with the keyboard and opened with Enter is reported as
  // a pointed one is, before it is followed.
  if (watched == browser_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (const QString link = browser_->focusedLink(); !link.isEmpty()) setHovered(link);
    }
  }
  if (watched == browser_->viewport()) {
    if (event->type() == QEvent::MouseMove) hoverAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (event->type() == QEvent::Leave) setHovered({});
  }
  return QWidget::eventFilter(watched, event);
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

QString WebView::targetOf(const QString& href) const { return LinkTarget::ofHref(href, shownPath_); }

QString WebView::localPathOf(const QUrl& url) const { return LinkTarget::localPath(url, shownPath_); }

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
