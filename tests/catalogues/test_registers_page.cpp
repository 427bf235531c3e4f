/*
 * Drives the registers page as a user would. A fixture folder is built and loaded into a
 * RegisterIndex, the page is given that index, and queries are typed and confirmed with Return.
 * The page size is taken from the cbNombDz combo through QELV_NbImages, and QELV_PageSuiv and
 * QELV_PagePrec move between pages. A click on a picture label fills the three entry labels, and
 * QELV_Fermer asks for closing and empties the page.
 */
#include "catalogues/RegistersPage.h"

#include "archive/SafeZip.h"
#include "pictures/PictureWriters.h"
#include "support/TestSupport.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A registers folder of ten entries holding LION (entries 0..9), the even ones
// also OR; entry 10 holds OR alone. Each page is a shield of its own colour.
class RegistersFolder {
public:
    // The folder is a member, so it is kept for the fixture's whole life; the archive of eleven
    // pictures and every list are written before the index loads them.
    RegistersFolder()
    {
        const QString base = dir.path() + u'/';
        QStringList volumes, pages, texts, titles, notes, entries;
        QDir().mkpath(base + "V1");
        SafeZip zip;
        zip.open(base + "V1/V1.img", SafeZip::OpenMode::Replace);
        for (int i = 0; i <= 10; ++i) {
            volumes.append("V1");
            pages.append(QStringLiteral("p%1.gif").arg(i));
            texts.append(QStringLiteral("Famille %1 : d'azur au lion d'or").arg(i));
            titles.append(QStringLiteral("Volume 1, folio %1").arg(i + 1));
            notes.append(QStringLiteral("Entrée d'exemple %1").arg(i));
            // Entry 10 holds only OR's code AB, even entries hold LION then OR (AAAB) and odd ones
            // LION alone.
            entries.append(i == 10 ? "AB" : i % 2 == 0 ? "AAAB" : "AA");
            QImage page(190, 220, QImage::Format_RGB32);
            page.fill(QColor(234, 224, 198));
            QPainter p(&page);
            // The hue steps by 33 degrees per entry, so neighbouring pages differ in colour, and
            // the number drawn under the shield is the entry's.
            p.setBrush(QColor::fromHsv(i * 33 % 360, 200, 200));
            p.setPen(QPen(Qt::black, 3));
            p.drawRect(45, 30, 100, 120);
            p.drawText(QRect(0, 170, 190, 30), Qt::AlignCenter, QString::number(i));
            p.end();
            QByteArray gif;
            pictures::encodeGif(page, gif);
            // Members are stored without the first six bytes of their encoding, the same way as in
            // the register index tests, which show such members still decode.
            zip.addData(pages.last(), gif.mid(6));
        }
        zip.commit();
        textfile::writeLines(base + "x098_a03", volumes);
        EcrireListeCodee(texts, base + "x098_a04");
        textfile::writeLines(base + "x098_a05", pages);
        EcrireListeCodee(notes, base + "x098_a06");
        EcrireListeCodee(titles, base + "x098_a17");
        EcrireListeCodee({}, base + "x098_a21");
        EcrireListeCodee({}, base + "x098_a22");
        textfile::writeLines(base + "x098_a24", {"AA", "AB"});
        textfile::writeLines(base + "x098_a25", {"LION", "OR"});
        textfile::writeLines(base + "x098_a26", entries);
        index.load(base);
    }
    QTemporaryDir dir;
    registers::RegisterIndex index;
};

// The test using this helper checks that the text is unchanged afterwards, so Return starts a
// search instead of adding a line.
void typeQuery(RegistersPage& page, const char* query)
{
    page.memDhz->setPlainText(QString::fromUtf8(query));
    QTest::keyClick(page.memDhz, Qt::Key_Return);
}

TEST(RegistersPage, ResultsArePagedAndAClickShowsTheEntry)
{
    RegistersFolder folder;
    RegistersPage page(folder.index);
    page.resize(720, 560);
    page.show();
    // setWords fills the word list that QELV_ChoixListe picks from later: index 1 is OR.
    page.setWords(folder.index.lists().words);
    page.cbNombDz->setCurrentIndex(0);
    page.QELV_NbImages(0); // 4 a page

    typeQuery(page, "lion");
    EXPECT_EQ(page.memDhz->toPlainText(), QStringLiteral("lion")); // Enter swallowed
    // Each step runs an optional page action, with nullptr for the state right after the search,
    // then checks the entries shown and whether previous and next are enabled.
    const struct {
        void (RegistersPage::*action)();
        std::vector<int> shown;
        bool previous, next;
    } steps[] = {
        {nullptr, {0, 1, 2, 3}, false, true},
        {&RegistersPage::QELV_PageSuiv, {4, 5, 6, 7}, true, true},
        {&RegistersPage::QELV_PageSuiv, {8, 9}, true, false},
        {&RegistersPage::QELV_PagePrec, {4, 5, 6, 7}, true, true},
    };
    for (const auto& s : steps) {
        if (s.action)
            (page.*s.action)();
        EXPECT_EQ(page.shownEntries(), s.shown);
        EXPECT_EQ(page.h_DEXP->isEnabled(), s.previous);
        EXPECT_EQ(page.h_DEXS->isEnabled(), s.next);
    }
    // The label is found by object name inside zoneD, and it must hold a pixmap, which proves the
    // page picture decoded.
    auto* image = page.zoneD->findChild<QLabel*>(QStringLiteral("imQELV6"));
    ASSERT_NE(image, nullptr);
    ASSERT_FALSE(image->pixmap().isNull());
    // Clicking it puts entry 6's text in lbQELV1, its title in lbQELV2 and its note in lbQELV3.
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_EQ(page.lbQELV1->text(), QStringLiteral("Famille 6 : d'azur au lion d'or"));
    EXPECT_EQ(page.lbQELV2->text(), QStringLiteral("Volume 1, folio 7"));
    EXPECT_EQ(page.lbQELV3->text(), QStringLiteral("Entrée d'exemple 6"));
    // The screenshot is only saved to the test output folder; nothing is compared against it.
    page.grab().save(testsupport::outputDir() + "/registers_page.png");

    // A word chosen in the list joins the query.
    page.memDhz->clear();
    // Choosing word 1 appends OR and a space to the query. The search then restarts on the first
    // page, still at 4 a page, and shows the first result's text.
    page.QELV_ChoixListe(1);
    EXPECT_EQ(page.memDhz->toPlainText(), QStringLiteral("OR "));
    page.QELV_Recherche();
    EXPECT_EQ(page.shownEntries(), (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(page.lbQELV1->text(), QStringLiteral("Famille 0 : d'azur au lion d'or"));

    // Nothing known: an empty page, the entry's texts emptied and the search
    // saying it found nothing.
    typeQuery(page, "licorne");
    EXPECT_TRUE(page.shownEntries().empty());
    EXPECT_EQ(page.lbQELV1->text(), QStringLiteral("Aucune entrée des registres ne répond à « licorne »."));
    EXPECT_TRUE(page.lbQELV2->text().isEmpty());
    EXPECT_TRUE(page.lbQELV3->text().isEmpty());
    EXPECT_FALSE(page.h_DEXP->isEnabled());
    EXPECT_FALSE(page.h_DEXS->isEnabled());
}

TEST(RegistersPage, TousChosenBeforeAnySearchShowsEveryResultOfEachSearch)
{
    RegistersFolder folder;
    RegistersPage page(folder.index);
    // findText locates the Tous item, so its position in the combo does not matter; chosen before
    // any search, it shows every result of each later search with both page buttons disabled.
    const int all = page.cbNombDz->findText(QStringLiteral("Tous"));
    page.cbNombDz->setCurrentIndex(all);
    page.QELV_NbImages(all);
    typeQuery(page, "or");
    EXPECT_EQ(page.shownEntries(), (std::vector<int>{0, 2, 4, 6, 8, 10}));
    typeQuery(page, "lion");
    EXPECT_EQ(page.shownEntries().size(), 10u);
    EXPECT_FALSE(page.h_DEXP->isEnabled());
    EXPECT_FALSE(page.h_DEXS->isEnabled());

    bool closed = false;
    // The lambda records that QELV_Fermer emits closeAsked, and closing also empties the query and
    // the results.
    QObject::connect(&page, &RegistersPage::closeAsked, &page, [&] { closed = true; });
    page.QELV_Fermer();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(page.memDhz->toPlainText().isEmpty());
    EXPECT_TRUE(page.shownEntries().empty());
}

} // namespace
