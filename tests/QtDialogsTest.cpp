// The real message box shows its prompt as it is: a prompt may hold a name
// the user gave, which must never be read as markup.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "platform/QtDialogs.h"

namespace {

TEST(QtDialogs, AMessageBoxShowsItsPromptAsPlainText) {
  const QString prompt = QStringLiteral("Cannot save \"<b>Gras<b>.html\" & <img src=x>");
  Qt::TextFormat format = Qt::AutoText;
  bool shownAsItIs = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    format = box->textFormat();
    for (const QLabel* label : box->findChildren<QLabel*>())
      shownAsItIs |= label->text() == prompt && label->textFormat() == Qt::PlainText;
    box->button(QMessageBox::Ok)->click();
  });
  QtDialogs dialogs;
  EXPECT_EQ(dialogs.messageBox(prompt, MsgButtons::OK, QStringLiteral("Lumivar"), MsgIcon::Critical), MsgAnswer::OK);
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_TRUE(shownAsItIs);
}

}  // namespace
