// The search panel's controls in the side panel, and their wiring.
#include "search/SearchPanel.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include "app/Form1.h"
#include "app/Module1.h"
#include "app/WindowControls.h"
#include "chrome/Artwork.h"
#include "platform/DoubleClickWatcher.h"
#include "platform/EventLabel.h"
#include "platform/FlatCheckBox.h"
#include "platform/Shade.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "search/SearchArtwork.h"

namespace {

const QColor kLabelText = colorFromBgr(0x414164);

EventLabel* makeOptionLabel(QWidget* parent, const QString& text, double left, double top) {
  auto* label = WindowControls::makeLabel<EventLabel>(parent, text, 9, kLabelText);
  label->setCursor(Qt::PointingHandCursor);
  Twips::setLeft(label, left);
  Twips::setTop(label, top);
  return label;
}

}  // namespace

SearchPanel::SearchPanel(Form1& window, QWidget* sidePanel)
    : QObject(&window),
      window_(window),
      SearchHistoryFile(Module1::appFile(QStringLiteral("SearchLumivar.dat")), TextFiles::kHistoryFileLimit) {
  initSearchPanel(sidePanel);
  connectSearchPanel();
}

void SearchPanel::initSearchPanel(QWidget* sidePanel) {
  Text1 = new QLineEdit(sidePanel);
  Text1->setFont(WindowControls::arial(10));
  Text1->setToolTip(QStringLiteral("Double Click -To Copy Selected Text to Search Box or -To Clear"));
  Twips::place(Text1, 60, 2790, 2770, 315);
  Text2 = new QPlainTextEdit(sidePanel);
  Twips::place(Text2, 60, 3870, 2770, 900);
  // The history box keeps the place it was designed in, right after the
  // side picture in the side panel's order: that order is also the order a
  // screen reader lists the panel's controls in.
  Text2->lower();
  window_.Picture2->lower();
  Text2->setToolTip(QStringLiteral("Double Click to Copy Selected Word to Search Box"));
  Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Lines break between words only: breaking a long unbroken run anywhere
  // costs the square of its length, so a history file of one long word
  // would freeze the start. Such a run scrolls sideways instead.
  Text2->setWordWrapMode(QTextOption::WordWrap);
  OptionSearch = new QRadioButton(sidePanel);
  OptionLocate = new QRadioButton(sidePanel);
  Twips::place(OptionSearch, 90, 3255, 240, 240);
  Twips::place(OptionLocate, 1000, 3255, 240, 240);
  OptionSearch->setChecked(true);
  Label1 = makeOptionLabel(sidePanel, QStringLiteral("Search"), 340, 3270);
  LabelGoto = makeOptionLabel(sidePanel, QStringLiteral("Locate"), 1250, 3270);
  // Its book picture is set at every activation, with the other book boxes.
  CheckBook = new FlatCheckBox(sidePanel);
  CheckBook->setToolTip(QStringLiteral("Select to Search Current Book "));
  Twips::place(CheckBook, 1980, 3210, 330, 330);
  CommandSearch = new QToolButton(sidePanel);
  CommandSearch->setAutoRaise(true);
  CommandSearch->setToolTip(QStringLiteral(" Search"));
  const QSize lens(Twips::toPixels(270), Twips::toPixels(270));
  CommandSearch->setIcon(QPixmap::fromImage(SearchArtwork::picture(SearchArtwork::Picture::Magnifier, lens.width(),
                                                                   lens.height())));
  CommandSearch->setIconSize(lens);
  Twips::place(CommandSearch, 2400, 3180, 390, 390);
}

void SearchPanel::connectSearchPanel() {
  connect(CommandSearch, &QToolButton::clicked, this, &SearchPanel::CommandSearch_Click);
  // Enter in the search box runs the search button, as readers expect.
  connect(Text1, &QLineEdit::returnPressed, this, &SearchPanel::CommandSearch_Click);
  connect(Text1, &QLineEdit::textChanged, this, &SearchPanel::Text1_Change);
  connect(new DoubleClickWatcher(Text1), &DoubleClickWatcher::doubleClicked, this, &SearchPanel::Text1_DblClick);
  connect(new DoubleClickWatcher(Text2->viewport()), &DoubleClickWatcher::doubleClicked, this,
          &SearchPanel::Text2_DblClick);
  connect(Text2, &QPlainTextEdit::textChanged, this, &SearchPanel::Text2_Change);
  connect(OptionLocate, &QRadioButton::clicked, this, &SearchPanel::OptionLocate_Click);
  connect(CheckBook, &QToolButton::clicked, this, &SearchPanel::CheckBook_Click);
  connect(Label1, &EventLabel::clicked, OptionSearch, &QRadioButton::click);
  connect(LabelGoto, &EventLabel::clicked, this, &SearchPanel::LabelGoto_Click);
}
