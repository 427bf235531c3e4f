// The "Formats" tab in a started window: presets read at start-up, added from
// the current layer, applied, refused and deleted.
#include "DocumentWindowFixture.h"

#include "app/LanguagePage.h"

#include "document/output/FormatsPage.h"
#include "support/TestSupport.h"
#include "text/TextCodec.h"
#include "document/VectorFixtures.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

struct FormatsPageTest : DocumentWindowFixture {
    FormatsPage& page() { return *window().formatsPage(); }
    QString file() { return window().context().paths.formats; }
    QStringList names()
    {
        QStringList out;
        for (const FormatsPage::Row& r : page().rows())
            out << r.frame->objectName() + "=" + r.nFORM->text();
        return out;
    }
    static QImage plain(int w, int h) { return pixels::newPicture(w, h, FaireRGB(0, 120, 0)); }
};

TEST_F(FormatsPageTest, StartUpReadsThePresetsAndDropsOnlyNamelessLines)
{
    QTemporaryDir other;
    QDir().mkpath(other.path() + "/sources");
    ASSERT_TRUE(testsupport::writeFile(other.path() + "/sources/Formats.txt",
                                       textcodec::toWindows1252(QStringLiteral("¤1¤2¤3¤4\r\nA¤1¤2¤3¤4\r\nB¤5¤6¤7¤8\r\n"))));
    StartedWindow second(other.path());
    ASSERT_EQ(second.result, TFP::StartResult::Started);
    FormatsPage* formats = second.window->formatsPage();
    ASSERT_EQ(formats->rows().size(), 2u);
    EXPECT_EQ(formats->rows()[1].frame->objectName(), "uf1");
    EXPECT_EQ(formats->rows()[1].nFORM->text(), "B");
    // The tab and the buttons carry their captions.
    QTabWidget* params = second.window->pages().pgParams;
    EXPECT_EQ(params->tabText(MainPages::kFormatsPage), second.window->context().text(618));
    EXPECT_FALSE(formats->btAjo->text().isEmpty());
}

TEST_F(FormatsPageTest, AddApplyRefuseAndDelete)
{
    // Nothing happens without a document.
    page().FORM_Ajouter();
    page().FORM_Appliquer();
    EXPECT_TRUE(page().rows().empty());

    TFD* w = newDocument("Ecu", 600, 600);
    Document& doc = w->document();
    const int shield = doc.AjouterImageSource(plain(300, 400), QStringLiteral("Écu A"), nullptr, QStringLiteral("in"));
    doc.Images[std::size_t(shield)].X = 10;
    doc.Images[std::size_t(shield)].Y = 20;
    doc.setCurrentLayer(shield);
    page().FORM_Ajouter();
    EXPECT_EQ(testsupport::readFile(file()), textcodec::toWindows1252(QStringLiteral("Écu A¤10¤20¤300¤400\r\n")));
    const int lion = doc.AjouterImageSource(plain(20, 20), QStringLiteral("Lion"), nullptr, QStringLiteral("in"));
    doc.setCurrentLayer(lion);
    page().FORM_Ajouter();
    EXPECT_EQ(names(), (QStringList{"uf0=Écu A", "uf1=Lion"}));

    // The separator of the file cannot be typed into a name.
    QLineEdit* name = page().rows()[1].nFORM;
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Li¤on"));
    EXPECT_EQ(name->text(), "Lion");

    // With two rows checked, the last one applies.
    const FormatsPage::Row& last = page().rows()[1];
    last.xFORM->setText("5");
    last.yFORM->setText("6");
    last.lFORM->setText("30");
    last.hFORM->setText("40");
    for (const FormatsPage::Row& r : page().rows())
        r.tsxh_kFORM->setChecked(true);
    doc.setCurrentLayer(shield);
    page().btApp->click();
    const Insv& applied = doc.Images[std::size_t(shield)];
    EXPECT_EQ(QRect(applied.X, applied.Y, applied.width(), applied.height()), QRect(5, 6, 30, 40));

    // A vector layer only moves; a field that is not a whole number changes nothing.
    const EqVTG drawing = vectorfixtures::drawing(20, 20, {vectorfixtures::outline(16, 16)}, {});
    const int trace = doc.AjouterImage(plain(20, 20), plain(20, 20), &drawing, QStringLiteral("in"), QStringLiteral("Trait"));
    doc.setCurrentLayer(trace);
    page().FORM_Appliquer();
    const Insv& moved = doc.Images[std::size_t(trace)];
    EXPECT_EQ(QRect(moved.X, moved.Y, moved.width(), moved.height()), QRect(5, 6, 20, 20));
    last.lFORM->setText("3,5");
    dialogs().clear();
    doc.setCurrentLayer(shield);
    page().FORM_Appliquer();
    EXPECT_EQ(dialogs().lastText(), window().context().text(161));
    EXPECT_EQ(doc.Images[std::size_t(shield)].width(), 30);

    // Deleting the first row renumbers the rest from "uf0".
    page().rows()[1].tsxh_kFORM->setChecked(false);
    dialogs().answerNext(DialogButton::Yes);
    page().FORM_Supprimer();
    EXPECT_EQ(names(), (QStringList{"uf0=Lion"}));
    window().pages().pgParams->setCurrentIndex(MainPages::kFormatsPage);
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/formats_tab.png"));
}

// The parameter pages show their tab bar: each page with content has a tab
// captioned in the chosen language, so the "Formats" tab is reached by a click;
// the pages without content have no tab, and selecting one of them shows the
// description page's content instead of a blank page.
TEST_F(FormatsPageTest, ParameterTabsReachTheFormatsTabAndNoPageIsBlank)
{
    ASSERT_TRUE(newDocument("Ecu"));
    settle();
    QTabWidget* params = window().pages().pgParams;
    QTabBar* bar = params->tabBar();
    ASSERT_TRUE(bar->isVisible());
    const struct {
        int page;
        int text;
        const char* english;
    } tabs[] = {{0, 1235, "Description"}, {2, 1236, "Transformation"}, {3, 640, "Layout"},
                {5, 1237, "Sizes"},       {6, 618, "Formats"},         {7, 290, "Grid"}};
    for (const auto& tab : tabs) {
        EXPECT_TRUE(bar->isTabVisible(tab.page)) << tab.page;
        EXPECT_EQ(params->tabText(tab.page), window().context().text(tab.text)) << tab.page;
    }
    for (int page : {1, 4})
        EXPECT_FALSE(bar->isTabVisible(page)) << page;

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(MainPages::kFormatsPage).center());
    EXPECT_EQ(params->currentIndex(), MainPages::kFormatsPage);
    EXPECT_TRUE(page().isVisible());

    // A page without content is never current: selecting it shows the
    // description page, its tab selected, instead of a blank page.
    QWidget* memText = window().catalogues().blazonBox()->memText;
    for (int page : {1, 4, 0}) {
        params->setCurrentIndex(MainPages::kFormatsPage);
        params->setCurrentIndex(page);
        settle();
        EXPECT_EQ(params->currentIndex(), 0) << page;
        EXPECT_EQ(bar->currentIndex(), 0) << page;
        EXPECT_TRUE(params->widget(0)->isAncestorOf(memText)) << page;
        EXPECT_TRUE(memText->isVisible()) << page;
    }

    // The captions follow the language choice.
    chooseLanguage(window(), 2);
    for (const auto& tab : tabs)
        EXPECT_EQ(params->tabText(tab.page), QString::fromUtf8(tab.english)) << tab.page;
    params->setCurrentIndex(MainPages::kFormatsPage);
    settle();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/parameter_tabs_formats.png"));
}

} // namespace
