// The search panel's controls in the side panel, and their wiring.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include "app/Form1.h"
#include "chrome/Artwork.h"
#include "platform/DoubleClickWatcher.h"
#include "platform/EventLabel.h"
#include "platform/FlatCheckBox.h"
#include "platform/Palette.h"
#include "platform/Shade.h"
#include "platform/Twips.h"
#include "search/SearchArtwork.h"

namespace {

const QColor kLabelText = colorFromBgr(0x414164);

EventLabel* makeOptionLabel(QWidget* parent, const QString& text, double left, double top) {
  auto* label = new EventLabel(parent);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(9);
  label->setFont(font);
  label->setText(text);
  setTextColour(*label, kLabelText);
  label->adjustSize();
  label->setCursor(Qt::PointingHandCursor);
  Twips::setLeft(label, left);
  Twips::setTop(label, top);
  return label;
}

}  // namespace

void Form1::initSearchPanel() {
  Text1 = new QLineEdit(PictureFinfBookmark);
  QFont textFont(QStringLiteral("Arial"));
  textFont.setPointSizeF(10);
  Text1->setFont(textFont);
  Text1->setToolTip(QStringLiteral("Double Click -To Copy Selected Text to Search Box or -To Clear"));
  Twips::place(Text1, 60, 2790, 2770, 315);
  Text2->setToolTip(QStringLiteral("Double Click to Copy Selected Word to Search Box"));
  Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Lines break between words only: breaking a long unbroken run anywhere
  // costs the square of its length, so a history file of one long word
  // would freeze the start. Such a run scrolls sideways instead.
  Text2->setWordWrapMode(QTextOption::WordWrap);
  OptionSearch = new QRadioButton(PictureFinfBookmark);
  OptionLocate = new QRadioButton(PictureFinfBookmark);
  Twips::place(OptionSearch, 90, 3255, 240, 240);
  Twips::place(OptionLocate, 1000, 3255, 240, 240);
  OptionSearch->setChecked(true);
  Label1 = makeOptionLabel(PictureFinfBookmark, QStringLiteral("Search"), 340, 3270);
  LabelGoto = makeOptionLabel(PictureFinfBookmark, QStringLiteral("Locate"), 1250, 3270);
  // Its book picture is set at every activation, with the other book boxes.
  CheckBook = new FlatCheckBox(PictureFinfBookmark);
  CheckBook->setToolTip(QStringLiteral("Select to Search Current Book "));
  Twips::place(CheckBook, 1980, 3210, 330, 330);
  CommandSearch = new QToolButton(PictureFinfBookmark);
  CommandSearch->setAutoRaise(true);
  CommandSearch->setToolTip(QStringLiteral(" Search"));
  const QSize lens(Twips::toPixels(270), Twips::toPixels(270));
  CommandSearch->setIcon(QPixmap::fromImage(SearchArtwork::picture(SearchArtwork::Picture::Magnifier, lens.width(),
                                                                   lens.height())));
  CommandSearch->setIconSize(lens);
  Twips::place(CommandSearch, 2400, 3180, 390, 390);
}

void Form1::connectSearchPanel() {
  connect(CommandSearch, &QToolButton::clicked, this, &Form1::CommandSearch_Click);
  // Enter in the search box runs the search button, as readers expect.
  connect(Text1, &QLineEdit::returnPressed, this, &Form1::CommandSearch_Click);
  connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
  connect(new DoubleClickWatcher(Text1), &DoubleClickWatcher::doubleClicked, this, &Form1::Text1_DblClick);
  connect(new DoubleClickWatcher(Text2->viewport()), &DoubleClickWatcher::doubleClicked, this, &Form1::Text2_DblClick);
  connect(Text2, &QPlainTextEdit::textChanged, this, &Form1::Text2_Change);
  connect(OptionLocate, &QRadioButton::clicked, this, &Form1::OptionLocate_Click);
  connect(CheckBook, &QToolButton::clicked, this, &Form1::CheckBook_Click);
  connect(Label1, &EventLabel::clicked, OptionSearch, &QRadioButton::click);
  connect(LabelGoto, &EventLabel::clicked, this, &Form1::LabelGoto_Click);
}
