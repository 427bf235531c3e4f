// The editor's help pages as a user opens them, after an add-on pack replaced
// one: the page's pictures are read by the program's picture loader, so a GIF
// whose logical screen is far larger than its stream shows a small box, not a
// canvas of the size it declares.
#include "JourneyFixture.h"

#include "pictures/DecodeBudget.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "widgets/PictureBrowser.h"

#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

struct HelpPagesJourney : Journey {
    // The size of the picture the help page shows at that address.
    QSize shownSize(const QString& address)
    {
        auto* page = window().findChild<QTextBrowser*>(QStringLiteral("websit2"));
        if (!page || !page->isVisible())
            return {};
        const QVariant shown = page->document()->resource(QTextDocument::ImageResource, QUrl(address));
        return shown.userType() == QMetaType::QPixmap ? shown.value<QPixmap>().size() : shown.value<QImage>().size();
    }
};

TEST_F(HelpPagesJourney, AHelpPictureBeyondItsStreamShowsABoxNotItsCanvas)
{
    // A pack of a few hundred bytes, laid before the first start, replacing the
    // editor's English help page with one showing four 35-byte GIFs of 4096 x 4096
    // screens beside a picture of its own.
    QByteArray sheet;
    ASSERT_TRUE(pictures::encodeGif(pixels::newPicture(30, 20), sheet));
    QList<QPair<QString, QByteArray>> members = {
        {"aides/aidev/en/index.html", "<html><body><h1>Aide</h1><p><img src=\"sheet.gif\"></p>"
                                   "<p><img src=\"s1.gif\"><img src=\"s2.gif\"><img src=\"s3.gif\"><img src=\"s4.gif\"></p>"
                                   "</body></html>"},
        {"aides/aidev/en/sheet.gif", sheet}};
    for (int n = 1; n <= 4; ++n)
        members.append({QStringLiteral("aides/aidev/en/s%1.gif").arg(n), testsupport::tinyGif(4096, 4096)});
    ASSERT_TRUE(QDir().mkpath(programFolder()));
    ASSERT_TRUE(testsupport::writeZip(programFolder() + "/rozzaide.zip", members));
    start(2);

    ASSERT_TRUE(choose({"File", "New Shield"}));
    type("Help");
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    pictures::resetDecodeBudgetHighWater();
    ASSERT_TRUE(choose({"u_ADv", "mnVAD01"}));

    EXPECT_EQ(shownSize("sheet.gif"), QSize(30, 20)) << "a sound picture shows as it is";
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(shownSize(QStringLiteral("s%1.gif").arg(n)), refusedPicturePlaceholder().size()) << n;
    EXPECT_LT(pictures::decodeBudgetHighWater(), qint64(1024) * 1024) << "nothing large was decoded";

    // The same menu item closes the page again.
    ASSERT_TRUE(choose({"u_ADv", "mnVAD01"}));
    EXPECT_FALSE(window().findChild<QTextBrowser*>(QStringLiteral("websit2"))->isVisible());
}

} // namespace
