/*
 * Gives the controls of the three windows names and, for controls the program draws itself, a role
 * kept in a widget property. A factory installed once with Qt reads that property and the
 * control's class to build the interface a client gets. Each describe group hands describe a list
 * of control, name and optional role. describe names the control, stores any role and drops any
 * interface already made, so the next one is built by the factory. A web view's inner browser is
 * also named and given a BrowserReading. Each public entry installs the factory before any role is
 * set.
 */
#include "accessibility/AccessibleControls.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <initializer_list>

#include "accessibility/BookmarkNews.h"
#include "accessibility/BrowserReading.h"
#include "accessibility/LineEditAccessible.h"
#include "accessibility/MenuItemAccessible.h"
#include "accessibility/PageAccessible.h"
#include "app/Form1.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/MenuBar.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "documents/Form2.h"
#include "export/Form7.h"
#include "export/HtmlView.h"
#include "export/PageBrowser.h"
#include "export/WebView.h"
#include "platform/EventLabel.h"
#include "platform/FileListBox.h"
#include "search/SearchPanel.h"
#include "selection/PageSelection.h"

namespace {

// A control drawn by the program itself says what it is through this property.
constexpr char kRoleProperty[] = "lumivarAccessibleRole";

// One row of a describe list, written in braces with two or three values so that the role can be
// left out.
struct Described {
  QWidget* control;
  const char* name;
  QAccessible::Role role = QAccessible::NoRole;  // none: the control's own
};

// Qt makes a control's interface for its first accessibility event (a
// tooltip set, say), client or not: one made before the control's role was
// known is dropped, to be made anew when asked for.
void forgetInterface(QWidget* control) {
  // The interface is deleted by its id; the next request for the control goes through the factory
  // again.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// The property is set before the interface is dropped, so that the one made next reads the new
// role.
void setRole(QWidget* control, QAccessible::Role role) {
  control->setProperty(kRoleProperty, int(role));
  forgetInterface(control);
}

// Each entry is handled on its own, in the order listed.
void describe(std::initializer_list<Described> controls) {
  for (const Described& described : controls) {
    // Converted once, so the control and a web view's browser share the same name.
    const QString name = QString::fromUtf8(described.name);
    described.control->setAccessibleName(name);
    // With no role given, no property is stored, so makeInterface leaves the control to Qt's own
    // factories unless it is a line edit or the page.
    if (described.role != QAccessible::NoRole) setRole(described.control, described.role);
    // The page a web view shows is read in its browser.
    if (qobject_cast<WebView*>(described.control))
      if (auto* browser = described.control->findChild<PageBrowser*>()) {
        // Only the first browser findChild returns is named and read.
        browser->setAccessibleName(name);
        // The reader is a child of the browser, so the browser owns it and deletes it.
        new BrowserReading(*browser);
      }
  }
}

// Returns null for anything that is not a widget, and for any class name but the object's own.
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // Asked once for each class up the hierarchy: answer at the first.
  if (!widget || className != QLatin1String(object->metaObject()->className())) return nullptr;
  // The page is recognised by being its window's PictureMessages, and it gets PageAccessible
  // whether or not a role is stored.
  if (auto* form = qobject_cast<Form1*>(widget->window()); form && widget == form->PictureMessages)
    return new PageAccessible(*form);
  // An invalid QVariant means no role was ever stored for the widget.
  const QVariant role = widget->property(kRoleProperty);
  // Only a line edit with no stored role gets LineEditAccessible; one with a role falls through to
  // that role.
  if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !role.isValid()) return new LineEditAccessible(edit);
  // Null leaves the widget to Qt's own interface.
  if (!role.isValid()) return nullptr;
  if (role.toInt() == QAccessible::MenuItem) return new MenuItemAccessible(widget);
  // For example, the scroll position picture, stored as Slider, gets a plain widget interface with
  // the Slider role.
  return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void installFactory() {
  // The static is set once, however many windows call this, so the factory is never installed
  // twice.
  static const bool installed = (QAccessible::installFactory(makeInterface), true);
  Q_UNUSED(installed);
}

// Names only: these are standard widgets and keep the roles Qt gives them.
void describeSidePanel(Form1& form) {
  describe({{form.Search->Text1, "Search text"},
            {form.Search->Text2, "Search history"},
            {form.Search->OptionSearch, "Search mode"},
            {form.Search->OptionLocate, "Locate mode"},
            {form.Search->CheckBook, "Search the current book only"},
            {form.Search->CommandSearch, "Search"},
            {form.Bookmarks->List2, "Bookmarks"},
            {form.Bookmarks->List2->verticalScrollBar(), "Bookmarks scroll bar"},
            {form.Bookmarks->Text3, "Bookmark name"},
            {form.Bookmarks->CommandBookmark, "Add bookmark"},
            {form.Bookmarks->CommandRename, "Rename bookmark"},
            {form.Bookmarks->CommandDelete, "Delete bookmark"}});
}

// The pictures of the scroll strip have no role of their own, so each one is given the role of
// what it does.
void describePageControls(Form1& form) {
  describe({{form.Scrolling->TextScrollTimer, "Scrolling delay in milliseconds"},
            {form.Scrolling->PictureScrollContainer, "Scroll bar", QAccessible::ScrollBar},
            {form.Scrolling->PictureScroll[1], "Scroll up", QAccessible::Button},
            {form.Scrolling->PictureScroll[2], "Scroll position", QAccessible::Slider},
            {form.Scrolling->PictureScroll[3], "Scroll down", QAccessible::Button},
            {form.Scrolling->CommandScroll, "Scroll by page", QAccessible::Button},
            {form.ListBooks, "Books"},
            {form.ListChapters, "Chapters"}});
}

// The pictures that serve as buttons: Qt knows them as push buttons.
void describePaintedButtons(Form1& form) {
  describe({{form.PictureDropBooksList, "Show books"},
            {form.PictureDropChapList, "Show chapters"},
            {form.Html->ImageSwitchViews, "Switch view"},
            {form.Selection->ImageCopy, "Copy selection"},
            {form.Selection->ImageChaptCopy, "Copy chapter"},
            {form.Selection->ImagePaste, "Paste into notes"},
            {form.Scrolling->ImageCrollTimer, "Automatic scrolling"},
            {form.Bookmarks->PictureList2Move[1], "Move bookmark up"},
            {form.Bookmarks->PictureList2Move[2], "Move bookmark down"}});
}

// Names only; both web views among them also get a named browser and a reader.
void describeMenuBar(Form1& form) {
  describe({{form.Html->CommandToolBar[0], "Back"},
            {form.Html->CommandToolBar[1], "Forward"},
            {form.Html->WebBrowser1, "HTML view"},
            {form.Menus->CheckCopyChapter, "Copy the whole chapter"},
            {form.Menus->CheckSaveBook, "Save the current book as HTML"},
            {form.Menus->CheckSaveChapter, "Save the current chapter as HTML"},
            {form.Menus->CheckSaveBookText, "Save the current book as text"},
            {form.Menus->CheckSaveChapterText, "Save the current chapter as text"}});
}

// The painted menu bar: its titles, the panel (its rows are named as it is
// filled) and the Text Size sizes.
void describeMenus(Form1& form) {
  // The titles and sizes get the MenuItem role, so makeInterface builds a MenuItemAccessible for
  // each.
  describe({{form.PictureMenu, "Menu bar", QAccessible::MenuBar},
            {form.Menus->LabelMenu[0], "File", QAccessible::MenuItem},
            {form.Menus->LabelMenu[1], "View", QAccessible::MenuItem},
            {form.Menus->LabelMenu[2], "Documents", QAccessible::MenuItem},
            {form.Menus->Picture4, "Menu", QAccessible::PopupMenu},
            {form.Menus->Picture5, "Text Size", QAccessible::PopupMenu},
            {form.Menus->Label8[0], "Small", QAccessible::MenuItem},
            {form.Menus->Label8[1], "Medium", QAccessible::MenuItem},
            {form.Menus->Label8[2], "Large", QAccessible::MenuItem}});
}

}  // namespace

namespace AccessibleControls {

// Order matters: the factory goes in first, and interfaces made earlier are dropped so the factory
// makes the next ones.
void describeMainWindow(Form1& form) {
  installFactory();
  // The page stores no role, so setRole never drops its interface; it is dropped here.
  forgetInterface(form.PictureMessages);
  // The boxes may have had Qt's interface made before the factory was in.
  for (QLineEdit* edit : form.findChildren<QLineEdit*>()) forgetInterface(edit);
  // The form's own role is set through the property too, so its interface is rebuilt by the
  // factory.
  setRole(&form, QAccessible::Window);
  describeSidePanel(form);
  describePageControls(form);
  describeMenuBar(form);
  describeMenus(form);
  describePaintedButtons(form);
  // The news object is a child of the form and lives as long as it.
  new BookmarkNews(form);
}

// The rows exist once the window has loaded, before a panel is first filled.
void nameMenuRows(MenuBar& menus) {
  // Called again whenever the panel shows other captions.
  for (int row = 0; row < MenuBar::kMenuRows; ++row) {
    QWidget* item = menus.ImageMenu[row];
    // The role is stored only on the first call, so later calls do not drop the row's interface
    // each time.
    if (!item->property(kRoleProperty).isValid()) setRole(item, QAccessible::MenuItem);
    // A row's name is set only when its caption differs from it, so an unchanged row is left as it
    // is.
    if (item->accessibleName() != menus.Label7[row]->text()) item->setAccessibleName(menus.Label7[row]->text());
  }
}

// The same steps as for the main window: factory first, then the window's role, then names and
// roles.
void describeViewer(Form7& viewer) {
  installFactory();
  setRole(&viewer, QAccessible::Window);
  describe({{viewer.File1, "Search logs"},
            {viewer.Command1, "Delete search log"},
            {viewer.CommandToolBar[0], "Back"},
            {viewer.CommandToolBar[1], "Forward"},
            {viewer.Check1, "Locate links in the Bible"},
            {viewer.PictureFilScrollH[0], "Scroll the list left", QAccessible::Button},
            {viewer.PictureFilScrollH[1], "Scroll the list right", QAccessible::Button},
            {viewer.WebBrowser1, "Search log"},
            {viewer.WebBrowser2, "Chapter with the matches"}});
}

// The single web view is named, and its browser gets a reader through describe.
void describeDocuments(Form2& documents) {
  installFactory();
  setRole(&documents, QAccessible::Window);
  describe({{documents.WebBrowser1, "Document"}});
}

}  // namespace AccessibleControls
