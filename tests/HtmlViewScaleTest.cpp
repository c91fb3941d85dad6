// The HTML view on a screen at a scale of 2 (the test runs with
// QT_SCALE_FACTOR=2).
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTextBrowser>

#include "export/HtmlView.h"
#include "export/WebView.h"
#include "tests/support/MainWindowFixture.h"

namespace {

// Whether the picture appears in the shown image pixel for pixel.
bool holdsExactly(const QImage& shown, const QImage& picture) {
  for (int top = 0; top + picture.height() <= shown.height(); ++top)
    for (int left = 0; left + picture.width() <= shown.width(); ++left) {
      bool same = true;
      for (int y = 0; same && y < picture.height(); ++y)
        for (int x = 0; same && x < picture.width(); ++x) same = shown.pixel(left + x, top + y) == picture.pixel(x, y);
      if (same) return true;
    }
  return false;
}

}  // namespace

class HtmlViewScaleTest : public MainWindowFixture {};

// "Last View" right after start shows the side picture as the panel does:
// as big, and with every pixel of the screen.
TEST_F(HtmlViewScaleTest, StartPictureIsAsSharpAsOnThePanel) {
  openWindow();
  ASSERT_EQ(form->devicePixelRatio(), 2);
  const QImage onPanel = form->Picture3->grab(form->Image4->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
  form->Html->ImageSwitchViews_Click();
  form->Html->mHTMLView->close();
  form->Html->mVHtml[4]->trigger();
  auto* browser = form->Html->WebBrowser1->findChild<QTextBrowser*>();
  const QImage shown = browser->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(holdsExactly(shown, onPanel));
}
