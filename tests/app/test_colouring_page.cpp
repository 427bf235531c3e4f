// The "Coloriser" page: light and contrast of the samples, the semé board.
#include "AppFixture.h"
#include "ColouringFixtures.h"

#include "colouring/ColouringArea.h"
#include "colouring/ColouringPage.h"
#include "colouring/ColouringTool.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "widgets/PictureBox.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QScrollArea>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>

namespace {

struct ColouringPageTest : StartedWindowTest {
    ColouringPage& page() { return *window().colouring().colouringPage(); }
    ColouringState& state() { return window().colouring().tool().state; }

    // Both semé folders are emptied and refilled with the same count of 4×4 blue BMPs, so the
    // board's tabs and pictures depend on count alone.
    void writeSemes(int count)
    {
        const ProgramPaths& paths = window().context().paths;
        for (const QString& folder : {paths.semesPers, paths.semesPersAff}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        const QImage small = pixels::newPicture(4, 4, FaireRGB(0, 0, 200));
        QByteArray bytes;
        ASSERT_TRUE(pictures::encodeBmp(small, bytes));
        for (int i = 0; i < count; ++i)
            for (const QString& folder : {paths.semesPers, paths.semesPersAff}) {
                // Zero-padded to four digits: i = 3 gives "s0003.bmp", which keeps names in
                // numeric order.
                QFile f(folder + QStringLiteral("/s%1.bmp").arg(i, 4, 10, QChar(u'0')));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(bytes);
            }
    }
};

} // namespace

TEST_F(ColouringPageTest, TinctureBoardOfThePaletteAndFurs)
{
    prepareColouringFolders(window().colouring(), window().context().paths);
    ASSERT_EQ(page().tsxh_cbPalet->count(), 1);
    // 13 tinctures are expected from the prepared folders. Rows are 66 apart and start 4 from the
    // top, so the thirteenth cell, zz12, starts the fifth row at y 4·66+4 = 268, x 6.
    EXPECT_EQ(page().tinctureFiles().size(), 13);
    QWidget* board = page().scbEmaux->widget();
    const auto* last = board->findChild<QWidget*>(QStringLiteral("zz12"));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->geometry(), QRect(6, 4 * 66 + 4, 80, 60));
    // A cell clicked: the tincture mode with its picture, light and contrast at 0.
    page().C_EmauxImClic(12);
    EXPECT_EQ(state().ModeCouleur, colourmodes::kTincture);
    EXPECT_EQ(state().IndexEmail, 12);
    EXPECT_TRUE(state().FichierEmail.endsWith(QStringLiteral("f03-vair.bmp")));
    EXPECT_FALSE(page().C_iE->picture().isNull());
}

TEST_F(ColouringPageTest, LightOfTheTinctureSample)
{
    const QString file = dir.path() + "/tincture.bmp";
    QImage picture = pixels::newPicture(80, 60, FaireRGB(90, 120, 200));
    ASSERT_TRUE(pictures::writeBmp(file, picture));
    page().AppliquerEmail(file, 2);
    const QImage untouched = page().C_iE->picture().copy();

    page().C_btLumi->setChecked(true);
    EXPECT_TRUE(page().tsxh_tckLC->isEnabled());
    // The slider at 25 sets LumiereEmail to 50 and the edit to "25", so the light is kept at twice
    // the slider value.
    page().tsxh_tckLC->setValue(25);
    EXPECT_EQ(state().LumiereEmail, 50);
    EXPECT_EQ(page().tsxh_EdLu->text(), QStringLiteral("25"));
    EXPECT_NE(page().C_iE->picture(), untouched);

    page().tsxh_EdLu->setText(QStringLiteral("70"));
    // The edit is read on the release of Return. 70 is brought down to the slider's 50, which
    // gives a light of 100.
    QTest::keyRelease(page().tsxh_EdLu, Qt::Key_Return);
    EXPECT_EQ(page().tsxh_EdLu->text(), QStringLiteral("50"));
    EXPECT_EQ(state().LumiereEmail, 100);
    EXPECT_EQ(page().tsxh_tckLC->value(), 50);

    page().tsxh_tckLC->setValue(0);
    EXPECT_EQ(state().LumiereEmail, 0);
    // Back at 0, the sample equals the copy taken before any change.
    EXPECT_EQ(page().C_iE->picture(), untouched);
}

TEST_F(ColouringPageTest, SemeBoardTabs)
{
    struct Case {
        int semes;
        QStringList firstCaptions;
        int tabs;
        QString lastCaption;
        int lastTabImages;
    };
    // 30 semés give tabs A, B and C holding 14, 14 and 2 pictures. 505 give 37 tabs, lettered at
    // first and numbered at the end: 36·14 = 504, plus 1 on the last.
    for (const Case& c : {Case{30, {"A", "B", "C"}, 3, "C", 2}, Case{505, {"A", "B"}, 37, "37", 1}}) {
        writeSemes(c.semes);
        page().AfficherSemes();
        QTabWidget* tabs = page().pgSemes;
        ASSERT_EQ(tabs->count(), c.tabs) << c.semes;
        for (int t = 0; t < c.firstCaptions.size(); ++t)
            EXPECT_EQ(tabs->tabText(t), c.firstCaptions[t]);
        EXPECT_EQ(tabs->tabText(c.tabs - 1), c.lastCaption);
        EXPECT_EQ(tabs->widget(c.tabs - 1)->findChildren<PictureBox*>().size(), c.lastTabImages);
        EXPECT_EQ(tabs->widget(0)->findChildren<PictureBox*>().size(), 14);
    }
    // A semé chosen: its frame red, the mode semé, the sample shown.
    page().C_SemesChoixClic(3);
    EXPECT_EQ(state().ModeCouleur, colourmodes::kSeme);
    EXPECT_TRUE(state().CheminSeme.endsWith(QStringLiteral("s0003.bmp")));
    EXPECT_FALSE(page().S_imExm->picture().isNull());
}
