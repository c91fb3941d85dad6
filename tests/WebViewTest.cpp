#include <gtest/gtest.h>

#include <QClipboard>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>
#include <functional>

#include "export/WebView.h"
#include "platform/Windows1252.h"

namespace {

// A web view with a few pages in a folder of its own; records every event.
class WebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.resize(500, 300);
    view.show();
    QObject::connect(&view, &WebView::StatusTextChange, &view, [this](const QString& text) { events << "status " + text; });
    QObject::connect(&view, &WebView::BeforeNavigate2, &view, [this] { events << "before"; });
    QObject::connect(&view, &WebView::NavigateComplete2, &view, [this] { events << "complete"; });
    QObject::connect(&view, &WebView::CommandStateChange, &view, [this](int command, bool enable) {
      (command == WebView::kBack ? canBack : canForward) = enable;
    });
  }

  QString page(const QString& name, const QString& html) const {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Windows1252::encode(html));
    return path;
  }

  QTextBrowser* browser() { return view.findChild<QTextBrowser*>(); }

  // A point on the visible text, in the browser's viewport.
  QPoint pointOn(const QString& text) {
    const QTextCursor found = browser()->document()->find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor inside(browser()->document());
    inside.setPosition(found.selectionStart() + 1);
    return browser()->cursorRect(inside).center();
  }

  void hover(const QString& text) { QTest::mouseMove(browser()->viewport(), pointOn(text)); }
  void click(const QString& text) { QTest::mouseClick(browser()->viewport(), Qt::LeftButton, {}, pointOn(text)); }

  QTemporaryDir dir;
  WebView view;
  QStringList events;
  bool canBack = false;
  bool canForward = false;
};

TEST_F(WebViewTest, HistoryMovesAndReportsBackAndForward) {
  const QString a = page("a.html", "<p>A</p>");
  const QString b = page("b.html", "<p>B</p>");
  const QString c = page("c.html", "<p>C</p>");
  EXPECT_EQ(view.LocationURL(), "about:blank");

  struct Step {
    std::function<void()> action;
    QString location;
    bool back;
    bool forward;
  };
  const std::vector<Step> steps = {
      {[&] { view.Navigate(a); }, a, false, false},
      {[&] { view.Navigate(b); }, b, true, false},
      {[&] { view.GoBack(); }, a, false, true},
      {[&] { view.GoForward(); }, b, true, false},
      {[&] { view.GoBack(); }, a, false, true},
      {[&] { view.Navigate(c); }, c, true, false},  // drops b from the history
      {[&] { view.GoForward(); }, c, true, false},
      {[&] { view.Navigate("about:blank"); }, "about:blank", true, false},
      {[&] { view.GoBack(); }, c, true, true},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].action();
    EXPECT_EQ(view.LocationURL(), steps[i].location) << "step " << i;
    EXPECT_EQ(canBack, steps[i].back) << "step " << i;
    EXPECT_EQ(canForward, steps[i].forward) << "step " << i;
  }
  EXPECT_EQ(browser()->toPlainText(), "C");
}

// A view starts on a blank page: it is no place to go back to.
TEST_F(WebViewTest, TheBlankPageItStartsOnIsNotInTheHistory) {
  view.Navigate("about:blank");
  EXPECT_FALSE(canBack);
  view.Navigate(page("a.html", "<p>A</p>"));
  EXPECT_FALSE(canBack) << "no way back to the blank page";
  view.Navigate(page("b.html", "<p>B</p>"));
  EXPECT_TRUE(canBack);
}

// Ctrl+A and Ctrl+C copy the page's text without the rules' object
// characters, and its markup for a paste that keeps the look.
TEST_F(WebViewTest, CopiedTextHoldsNoRule) {
  view.Navigate(page("r.html", "<p>Avant</p><hr><p><b>Après</b></p>"));
  browser()->selectAll();
  browser()->copy();
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.contains("Avant") && copied.contains("Après")) << copied.toStdString();
  EXPECT_FALSE(copied.contains(QChar::ObjectReplacementCharacter));
  const QString markup = QGuiApplication::clipboard()->mimeData()->html();
  EXPECT_TRUE(markup.contains("Après") && markup.contains("font-weight:700")) << markup.toStdString();
}

TEST_F(WebViewTest, EachNavigationIsAnnouncedAndCompleted) {
  view.Navigate(page("a.html", "<p>A</p>"));
  view.Navigate(page("b.html", "<p>B</p>"));
  view.GoBack();
  EXPECT_EQ(events, QStringList({"before", "complete", "before", "complete", "before", "complete"}));
}

TEST_F(WebViewTest, HoveredLinkReportsPagePathAndExactAnchor) {
  const QString anchors[] = {"Top", "Evangile de St Jean - Chapitre 3!lumière", "50% & co!\"x\""};
  for (const QString& anchor : anchors) {
    const QString escaped = anchor.toHtmlEscaped();
    const QString path = page("links.html", "<p>Avant</p><p><a href=\"#" + escaped + "\">le lien</a></p><p>Après</p>");
    view.Navigate(path);
    events.clear();
    hover("le lien");
    hover("Avant");
    EXPECT_EQ(events, QStringList({"status " + path + "#" + anchor, "status "})) << anchor.toStdString();
  }
}

TEST_F(WebViewTest, InPageLinkIsAnnouncedAfterItsStatusAndJoinsTheHistory) {
  const QString path = page("jump.html",
                            "<p><a href=\"#Jean 3!lumière\">aller</a></p>"
                            "<p style=\"margin-top:2000px\"><a name=\"Jean 3!lumière\">ici</a></p>");
  view.Navigate(path);
  events.clear();
  hover("aller");
  click("aller");
  EXPECT_EQ(events, QStringList({"status " + path + "#Jean 3!lumière", "before", "complete"}));
  EXPECT_EQ(view.LocationURL(), path + "#Jean 3!lumière");
  EXPECT_GT(browser()->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(canBack);
  view.GoBack();
  EXPECT_EQ(view.LocationURL(), path);
}

TEST_F(WebViewTest, LinksNeverLeaveTheLocalDisk) {
  const QString path = page("out.html", "<p><a href=\"https://example.invalid/page\">dehors</a></p>");
  view.Navigate(path);
  events.clear();
  click("dehors");
  EXPECT_FALSE(events.contains("before"));
  EXPECT_EQ(view.LocationURL(), path);
}

TEST_F(WebViewTest, PagesAreReadAsWindows1252) {
  const QString path = dir.filePath("accents.html");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray("<p>caf\xE9 \x80</p>") + QByteArray(2, '\0'));
  file.close();
  view.Navigate(path);
  EXPECT_EQ(browser()->toPlainText(), QString::fromUtf8("café €"));
}

TEST_F(WebViewTest, RelativeImageResolvesAgainstThePageFolder) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("pages"));
  QImage red(60, 60, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(dir.filePath("pages/pic.bmp"), "BMP"));
  view.Navigate(page("pages/pictured.html", "<p><img src=\"pic.bmp\"></p>"));
  const QImage shown = browser()->viewport()->grab().toImage();
  int redPixels = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) redPixels += shown.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_GE(redPixels, 60 * 60);
}

// A page as a browser shows it: the serif face, text after a paragraph on
// a line of its own, and rules two pixels of their colour across the page.
TEST_F(WebViewTest, PagesShowAsABrowserShowsThem) {
  view.Navigate(page("rows.html",
                     "<p><b><a href=\"#H!S\">\r\nHeading\r\n</a></b></p>\r\n<b>1.</b> First\r\n<p></p>\r\n"
                     "<b>2 </b>Second\r\n<hr color=\"#000000\">"));
  QStringList blocks;
  for (QTextBlock block = browser()->document()->begin(); block.isValid(); block = block.next())
    blocks << block.text();
  EXPECT_EQ(blocks, QStringList({"Heading", "1. First", "2 Second", QString(QChar::ObjectReplacementCharacter)}));
  EXPECT_TRUE(QFontInfo(browser()->document()->defaultFont()).family().contains("Serif"))
      << QFontInfo(browser()->document()->defaultFont()).family().toStdString();

  const QImage shown = browser()->viewport()->grab().toImage();
  int blackRows = 0;
  for (int y = 0; y < shown.height(); ++y) {
    int black = 0;
    for (int x = 0; x < shown.width(); ++x) black += shown.pixelColor(x, y) == QColor(Qt::black);
    blackRows += black > shown.width() * 9 / 10;
  }
  EXPECT_EQ(blackRows, 2);
}

// Rows a fraction of a pixel apart, as a results page's verses are, share
// blocks a line each: the text, its copy, its lines and its link are the
// same, in far fewer blocks; a row with a margin that shows starts a block of its own.
TEST_F(WebViewTest, RowsAFractionOfAPixelApartShareBlocksLineByLine) {
  const QString thin = QStringLiteral("<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\">");
  QString html = thin + "<b><a href=\"#H!S\">\r\nTitre\r\n</a></b></p>\r\n";
  QStringList expected{"Titre"};
  for (int i = 1; i <= 600; ++i) {
    html += QStringLiteral("<b>%1 </b>Verset %1\r\n").arg(i) + thin + "</p>\r\n";
    expected << QStringLiteral("%1 Verset %1").arg(i);
  }
  html += "<p>Fin</p>";
  view.Navigate(page("rows.html", html));
  QTextDocument& document = *browser()->document();
  ASSERT_TRUE(QTest::qWaitFor([&] { return document.lastBlock().text() == "Fin"; }, 10000));

  EXPECT_EQ(document.toPlainText(), expected.join(u'\n') + "\nFin");
  browser()->selectAll();
  browser()->copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected.join(u'\n') + "\nFin");
  EXPECT_LT(document.blockCount(), 10);
  int lines = 0;
  for (QTextBlock block = document.begin(); block != document.lastBlock(); block = block.next()) {
    for (int i = 0; i < block.layout()->lineCount(); ++i)
      EXPECT_EQ(block.layout()->lineAt(i).x(), 0) << block.layout()->lineAt(i).textStart();
    lines += block.layout()->lineCount();
  }
  EXPECT_EQ(lines, expected.size());
  QString linked;
  for (auto piece = document.begin().begin(); !piece.atEnd(); ++piece)
    if (piece.fragment().charFormat().isAnchor()) linked += piece.fragment().text();
  EXPECT_EQ(linked, "Titre");
}

// The keyboard reaches a link with Tab; Enter reports it as a pointed link
// is reported, then follows it.
TEST_F(WebViewTest, LinkOpenedWithEnterIsAnnouncedWithItsTarget) {
  const QString path = page("keys.html", "<p>Avant</p><p><a href=\"#Jean 3!l&amp;a\">le lien</a></p>");
  view.Navigate(path);
  events.clear();
  browser()->setFocus();
  QTest::keyClick(browser(), Qt::Key_Tab);
  QTest::keyClick(browser(), Qt::Key_Return);
  EXPECT_EQ(events, QStringList({"status " + path + "#Jean 3!l&a", "before", "complete"}));
  EXPECT_EQ(view.LocationURL(), path + "#Jean 3!l&a");
}

// A long page shows its first screens at once and the rest as the window
// waits for events; another page shown meanwhile stays alone.
TEST_F(WebViewTest, LongPageFillsInBetweenEvents) {
  QString rows;
  for (int i = 1; i <= 2000; ++i) rows += QStringLiteral("<p>Ligne %1</p>\r\n").arg(i);
  const QString longPage = page("long.html", rows);
  view.Navigate(longPage);
  QTextDocument& document = *browser()->document();
  EXPECT_LT(document.blockCount(), 2000);
  EXPECT_EQ(document.begin().text(), "Ligne 1");
  view.Navigate(page("short.html", "<p>Court</p>"));
  QTest::qWait(100);
  EXPECT_EQ(document.toPlainText(), "Court");

  view.GoBack();
  EXPECT_TRUE(QTest::qWaitFor([&] { return document.blockCount() == 2000; }, 10000));
  EXPECT_EQ(document.lastBlock().text(), "Ligne 2000");
  EXPECT_EQ(browser()->verticalScrollBar()->value(), 0);  // the reader is left at the top
}

// Ctrl and the wheel leave the page as it is: Qt's zoom would make the
// page's font, sized in pixels, a point size of a few points.
TEST_F(WebViewTest, CtrlAndTheWheelDoNotZoom) {
  view.Navigate(page("z.html", "<p>Texte</p>"));
  const QFont before = browser()->font();
  for (const int angle : {720, -720, 240}) {
    const QPointF at(10, 10);
    QWheelEvent wheel(at, browser()->viewport()->mapToGlobal(at), {}, {0, angle}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(browser()->viewport(), &wheel);
    EXPECT_EQ(browser()->font(), before) << angle;
  }
}

// With a new font as it fills (the whole page is laid out again, a step at a
// time, and the filler waits for that layout to reach the end), a page still
// fills to its end, shown or hidden.
TEST_F(WebViewTest, APageLaidOutAgainWhileItFillsStillFillsToTheEnd) {
  QString rows;
  for (int i = 1; i <= 3000; ++i) rows += QStringLiteral("<p>Ligne %1 de la page</p>\r\n").arg(i);
  const QString longPage = page("long.html", rows);
  QTextDocument& document = *browser()->document();
  for (const bool shown : {true, false}) {
    view.setVisible(shown);
    view.Navigate(WebView::kAboutBlank);
    view.Navigate(longPage);
    ASSERT_LT(document.blockCount(), 3000) << shown;
    browser()->zoomIn(6);
    EXPECT_TRUE(QTest::qWaitFor([&] { return document.blockCount() == 3000; }, 10000)) << shown;
    EXPECT_EQ(document.lastBlock().text(), "Ligne 3000 de la page") << shown;
    browser()->zoomOut(6);
  }
}

// Markup the quick reader does not know, found part-way down a long page,
// has the whole page read again by the general reader.
TEST_F(WebViewTest, OtherMarkupPartWayDownIsStillShown) {
  QString rows;
  for (int i = 1; i <= 500; ++i) rows += QStringLiteral("<p>Ligne %1</p>\r\n").arg(i);
  view.Navigate(page("mixed.html", rows + "<table><tr><td>Cellule</td></tr></table><p>Fin</p>"));
  QTextDocument& document = *browser()->document();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !document.find("Fin").isNull(); }, 10000));
  EXPECT_FALSE(document.find("Cellule").isNull());
  EXPECT_TRUE(document.begin().text().startsWith("Ligne 1"));
}

}  // namespace
