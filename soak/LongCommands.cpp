#include "soak/LongCommands.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include "app/Form1.h"
#include "app/Forms.h"
#include "export/Form7.h"
#include "export/HtmlView.h"
#include "search/SearchPanel.h"

namespace {

bool isOrInside(const QWidget* widget, const QWidget* ancestor) {
  return widget && ancestor && (widget == ancestor || ancestor->isAncestorOf(widget));
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

namespace LongCommands {

bool mayStart(const QWidget* receiver, int key) {
  if (!receiver || !Forms::form1Shown()) return false;
  const Form1& main = Forms::form1();
  const bool searching = main.Search->OptionSearch->isChecked();
  // The search button, or Enter in the search box, in Search mode.
  if (searching && ((key == 0 && isOrInside(receiver, main.Search->CommandSearch)) ||
                    (isEnter(key) && receiver == main.Search->Text1)))
    return true;
  // A view chosen in the HTML view's menu; Back and Forward over views.
  const HtmlView& view = *main.Html;
  if (qobject_cast<const QMenu*>(receiver) == view.mHTMLView && (key == 0 || isEnter(key))) return true;
  if (key == 0 && (isOrInside(receiver, view.CommandToolBar[0]) || isOrInside(receiver, view.CommandToolBar[1])))
    return true;
  // Anything in the viewer may show a log.
  return receiver->window() == main.Search->ViewerWindow.data();
}

}  // namespace LongCommands
