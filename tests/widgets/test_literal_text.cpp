// Names read from files, shown where Qt guesses rich text from a text's first
// tag: a name holding picture markup shows as its characters, and no picture
// file is read for it.
#include "widgets/LayerRowFrame.h"
#include "widgets/LiteralText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>

TEST(LiteralText, NamesHoldingMarkupShowAsTheyAre)
{
    QTemporaryDir dir;
    const QString gif = dir.filePath("big.gif");
    ASSERT_TRUE(testsupport::writeFile(gif, testsupport::tinyGif(4096, 4096)));
    const QString markup = QStringLiteral("<img src=\"%1\"> lion").arg(gif);

    // A tool tip shows as rich text what looks like it, else as plain text.
    for (const QString& name : {QStringLiteral("Lion"), QStringLiteral("a < b & c"), markup}) {
        const QString tip = literalToolTip(name);
        QTextDocument shown;
        if (Qt::mightBeRichText(tip))
            shown.setHtml(tip);
        else
            shown.setPlainText(tip);
        EXPECT_EQ(shown.toPlainText(), name);
    }

    LayerRowFrame row;
    row.Remplir(1, markup, 0, 3, false, true, false);
    EXPECT_EQ(row.lbCALQ->text(), markup);
    EXPECT_LT(row.lbCALQ->sizeHint().height(), 100) << "a line of text, not the picture";
}
