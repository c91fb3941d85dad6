// The HTML view's controls: the web view over the page, the view switch on
// the menu bar, its pop-up menu and the web view's Back and Forward buttons.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QTransform>

#include "app/Form1.h"
#include "chrome/Artwork.h"
#include "chrome/MenuBar.h"
#include "chrome/PaintedButton.h"
#include "export/HtmlView.h"
#include "export/WebView.h"
#include "platform/EventLabel.h"
#include "platform/Shade.h"
#include "platform/Twips.h"

namespace {

constexpr double kButtonSize = 270;
constexpr double kButtonTop = 50;
constexpr double kSwitchLeft = 2900;
constexpr double kBackLeft = 3300;
constexpr double kForwardLeft = 3600;

// Back and Forward look like the scroll bar's arrows, turned on their side.
QToolButton* makeHistoryButton(QWidget* parent, Artwork::Icon arrow, const QString& tip) {
  auto* button = new QToolButton(parent);
  const int side = Twips::toPixels(kButtonSize - 60);
  button->setIcon(QPixmap::fromImage(Artwork::icon(arrow, side, side).transformed(QTransform().rotate(-90))));
  button->setIconSize(QSize(side, side));
  button->setToolTip(tip);
  button->setAutoRaise(true);
  button->setEnabled(false);
  button->hide();
  return button;
}

QLabel* makePictureHolder(QWidget* parent, Artwork::Icon icon, const QString& tip) {
  auto* holder = new QLabel(parent);
  holder->setPixmap(QPixmap::fromImage(
      Artwork::icon(icon, Twips::toPixels(kButtonSize - 30), Twips::toPixels(kButtonSize - 30))));
  holder->setToolTip(tip);
  holder->hide();
  return holder;
}

// The menu titles cannot open their panels while the web view shows: they
// look so at a glance, sunk into the bar in its own darker shade (with the
// style's light edge below the letters) instead of standing out pale from it.
void engraveWhenDisabled(QLabel* label) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Disabled, QPalette::WindowText, Shade(110, 0.65));
  palette.setColor(QPalette::Disabled, QPalette::Light, Shade(225, 0.75));
  label->setPalette(palette);
}

}  // namespace

HtmlView::HtmlView(Form1& window, QWidget* menuBar) : QObject(&window), window_(window) {
  initHtmlView(menuBar);
  connectHtmlView();
}

void HtmlView::initHtmlView(QWidget* menuBar) {
  WebBrowser1 = new WebView(&window_);
  WebBrowser1->hide();
  ImageHtmlView = makePictureHolder(menuBar, Artwork::Icon::Html, QStringLiteral("Html View"));
  ImageNormalView = makePictureHolder(menuBar, Artwork::Icon::Book, QStringLiteral("Normal View"));
  ImageSwitchViews = new PaintedButton(menuBar);
  ImageSwitchViews->setAlignment(Qt::AlignCenter);
  ImageSwitchViews->setCursor(Qt::PointingHandCursor);
  ImageSwitchViews->setPicture(ImageHtmlView->pixmap());
  ImageSwitchViews->setToolTip(ImageHtmlView->toolTip());
  Twips::place(ImageSwitchViews, kSwitchLeft, kButtonTop, kButtonSize, kButtonSize);
  CommandToolBar[0] = makeHistoryButton(menuBar, Artwork::Icon::ArrowUp, QStringLiteral("Back"));
  CommandToolBar[1] = makeHistoryButton(menuBar, Artwork::Icon::ArrowDown, QStringLiteral("Forward"));
  Twips::place(CommandToolBar[0], kBackLeft, kButtonTop, kButtonSize, kButtonSize);
  Twips::place(CommandToolBar[1], kForwardLeft, kButtonTop, kButtonSize, kButtonSize);
  for (EventLabel* title : window_.Menus->LabelMenu) engraveWhenDisabled(title);

  mHTMLView = new QMenu(QStringLiteral("HTMLView"), &window_);
  const std::array<const char*, 5> captions = {nullptr, "Current Chapter", "Current Book", "Lumivar", "Last View"};
  // The four views are commands: their check mark carries the choice into
  // the build once chosen (mVHtml_Click), and no empty box shows before them.
  for (int i = 1; i <= 4; ++i) mVHtml[i] = mHTMLView->addAction(QString::fromLatin1(captions[i]));
  StepHTMLView = mHTMLView->addSeparator();
  mOpeninBrowser = mHTMLView->addAction(QStringLiteral("Open in Browser Option"));
  mOpeninBrowser->setCheckable(true);  // each click toggles it; not saved
}

void HtmlView::connectHtmlView() {
  connect(CommandToolBar[0], &QToolButton::clicked, WebBrowser1, &WebView::GoBack);
  connect(CommandToolBar[1], &QToolButton::clicked, WebBrowser1, &WebView::GoForward);
  connect(WebBrowser1, &WebView::StatusTextChange, window_.Menus, &MenuBar::CloseMenus);
  connect(ImageSwitchViews, &PaintedButton::clicked, this, &HtmlView::ImageSwitchViews_Click);
  connect(ImageSwitchViews, &PaintedButton::mouseMoved, window_.Menus, &MenuBar::CloseMenus);
  for (int i = 1; i <= 4; ++i) connect(mVHtml[i], &QAction::triggered, this, [this, i] { mVHtml_Click(i); });
  connect(WebBrowser1, &WebView::CommandStateChange, this, &HtmlView::WebBrowser1_CommandStateChange);
}
