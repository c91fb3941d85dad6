/*
 * Chains the main window's controls into one Tab order and takes focus away from the controls the
 * HTML view covers while it shows. The constructor links the list pairwise, records each control's
 * own focus policy (leaving out the picture menu's parts and the view itself) and starts watching
 * the view. The view's Show and Hide events then switch the recorded controls between no focus and
 * their own policy.
 */
#include "keyboard/TabOrder.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/Form1.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "export/HtmlView.h"
#include "export/WebView.h"
#include "search/SearchPanel.h"
#include "selection/PageSelection.h"

TabOrder::TabOrder(Form1& form) : QObject(&form), webView_(form.Html->WebBrowser1) {
  // Tab leaves the history box instead of typing into it.
  form.Search->Text2->setTabChangesFocus(true);
  const std::vector<QWidget*> all = order(form);
  // Each control is linked to the next, so the 27 listed controls make 26 links; an empty or
  // one-item list makes none.
  for (size_t i = 0; i + 1 < all.size(); ++i) QWidget::setTabOrder(all[i], all[i + 1]);
  // The policy is read here, before anything is switched off, so that it can be put back later;
  // the picture menu's controls and the view itself are never switched off.
  for (QWidget* control : all)
    if (!form.PictureMenu->isAncestorOf(control) && control != form.Html->WebBrowser1)
      covered_.emplace_back(control, control->focusPolicy());
  form.Html->WebBrowser1->installEventFilter(this);
}

// A control's place in this list is its Tab place, and adding one here also puts it among the
// controls switched off under the view.
std::vector<QWidget*> TabOrder::order(const Form1& f) {
  const PageSelection& selection = *f.Selection;
  const SearchPanel& search = *f.Search;
  const BookmarksPanel& bookmarks = *f.Bookmarks;
  const HtmlView& view = *f.Html;
  return {f.PictureMessages,
          selection.ImageCopy,
          selection.ImageChaptCopy,
          selection.ImagePaste,
          f.Scrolling->ImageCrollTimer,
          f.Scrolling->TextScrollTimer,
          search.Text1,
          search.OptionSearch,
          search.OptionLocate,
          search.CheckBook,
          search.CommandSearch,
          search.Text2,
          bookmarks.Text3,
          bookmarks.CommandBookmark,
          bookmarks.CommandRename,
          bookmarks.CommandDelete,
          bookmarks.PictureList2Move[1],
          bookmarks.PictureList2Move[2],
          bookmarks.List2,
          view.ImageSwitchViews,
          view.CommandToolBar[0],
          view.CommandToolBar[1],
          view.WebBrowser1,
          f.PictureDropBooksList,
          f.ListBooks,
          f.PictureDropChapList,
          f.ListChapters};
}

bool TabOrder::eventFilter(QObject* watched, QEvent* event) {
  // A Hide makes the covered controls reachable again and a Show strips their focus; the event
  // still goes on to the view, since the base filter does not stop it.
  if (watched == webView_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
    reachUnderWebView(webView_->isHidden());
  return QObject::eventFilter(watched, event);
}

// Controls under the HTML view are still shown to Qt: only their focus
// policy keeps Tab from landing where nothing can be seen.
void TabOrder::reachUnderWebView(bool reachable) {
  // Entries whose control has already been destroyed hold a null QPointer and are skipped.
  for (const auto& [control, policy] : covered_)
    if (control) control->setFocusPolicy(reachable ? policy : Qt::NoFocus);
}
