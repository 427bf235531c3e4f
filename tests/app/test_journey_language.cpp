// Journey: the language changed after the first start, from the menu, in the
// running program.
#include "JourneyFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

struct LanguageJourney : Journey {
    // The caption of the file menu, as the menu bar shows it.
    QString fileMenu() { return caption(window().menus().group(QStringLiteral("d_FI"))->menuAction()); }

    // The language page's list of languages, as shown.
    QComboBox* languages()
    {
        for (QComboBox* box : window().findChildren<QComboBox*>(QStringLiteral("cbLG")))
            if (box->isVisible())
                return box;
        ADD_FAILURE() << "the list of languages is not shown";
        return nullptr;
    }

    // The first tincture of the side panel's colouring list, as shown.
    QString firstTincture()
    {
        for (QComboBox* box : window().findChildren<QComboBox*>(QStringLiteral("tsxh_cbMotif")))
            if (box->isVisible() && box->count() > 0)
                return box->itemText(0);
        ADD_FAILURE() << "the tincture list is not shown";
        return {};
    }

    // True when a label of the window shows the text.
    bool shownText(const QString& text)
    {
        for (const QLabel* label : window().findChildren<QLabel*>())
            if (label->isVisible() && label->text() == text)
                return true;
        return false;
    }

    // Opens the list of languages with the mouse and picks the item `steps`
    // lines below the one chosen, with the keys.
    void pickLanguage(int steps)
    {
        QComboBox* list = languages();
        ASSERT_TRUE(list);
        QTest::mouseClick(list, Qt::LeftButton);
        settle();
        for (int i = 0; i < steps; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
    }
};

TEST_F(LanguageJourney, TheMenusReadInTheLanguageChosenFromTheMenu)
{
    start(1);
    EXPECT_EQ(fileMenu(), "Fichier");
    EXPECT_EQ(firstTincture(), "Acier");

    // French to English: Affichage, Langage; English one line below French.
    ASSERT_TRUE(choose({"Affichage", "Langage"}));
    pickLanguage(1);
    ASSERT_TRUE(click(button("Valider")));
    EXPECT_EQ(fileMenu(), "File");
    EXPECT_EQ(firstTincture(), "Steel") << "the tinctures are named in English";
    EXPECT_TRUE(menuItem({"View", "Language"})) << "the menus are given back";
    EXPECT_EQ(testsupport::readFile(programFolder() + "/sources/QORLangues.txt"), QByteArray("2\r\n"));

    // English to German, two lines further.
    ASSERT_TRUE(choose({"View", "Language"}));
    EXPECT_TRUE(shownText("Choice of the language"));
    pickLanguage(2);
    ASSERT_TRUE(click(button("Confirm")));
    EXPECT_EQ(fileMenu(), "Datei");
    EXPECT_EQ(firstTincture(), "Stahl");
    EXPECT_TRUE(menuItem({"Ansicht", "Sprache"}));
    EXPECT_TRUE(menuItem({"Wappenbücher", "Wappenbuch laden"}));
    // The about page's figures carry German words too.
    ASSERT_TRUE(choose({"Hilfe", "Über"}));
    const auto label = [this](const char* name) {
        auto* l = window().findChild<QLabel*>(QLatin1String(name));
        return l && l->isVisible() ? l->text() : QString();
    };
    EXPECT_TRUE(label("lb36").startsWith("Version: ")) << label("lb36").toStdString();
    EXPECT_TRUE(label("iPhysMem").endsWith(" MB")) << label("iPhysMem").toStdString();
    EXPECT_TRUE(label("iFreeRes").endsWith(" MB")) << label("iFreeRes").toStdString();
    ASSERT_TRUE(click(button("Schließen")));
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
}

TEST_F(LanguageJourney, TheSemeEditorsMotifFamiliesFollowAChangeOfLanguage)
{
    start(1);
    ASSERT_TRUE(choose({"Fichier", "Nouvel Ecu"}));
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    ASSERT_TRUE(choose({"Opérations", "Création semés et autres"}));
    const auto firstFamily = [this] {
        auto* box = window().findChild<QComboBox*>(QStringLiteral("tsxh_S_cbM"));
        return box && box->isVisible() && box->count() > 0 ? box->itemText(0) : QString();
    };
    EXPECT_EQ(firstFamily(), "Autres motifs");
    ASSERT_TRUE(click(button("Fermer")));
    ASSERT_TRUE(choose({"Affichage", "Langage"}));
    pickLanguage(1);
    ASSERT_TRUE(click(button("Valider")));
    ASSERT_TRUE(choose({"Operations", "Create semés and other patterns"}));
    EXPECT_EQ(firstFamily(), "Other patterns");
}

TEST_F(LanguageJourney, TheCategoryListsShownFollowAChangeOfLanguage)
{
    // The ornaments listed in English, then the language switched to German
    // from the menu: the list reads in German. The same for the charges'
    // groups and categories, German to Spanish.
    start(2);
    const auto firstItem = [this](const char* name) {
        auto* box = window().findChild<QComboBox*>(QLatin1String(name));
        return box && box->isVisible() && box->count() > 0 ? box->itemText(0) : QString();
    };
    ASSERT_TRUE(choose({"d_LI", "mnLI07"}));
    ASSERT_EQ(firstItem("tsxh_cbAut"), "Crowns");
    ASSERT_TRUE(choose({"View", "Language"}));
    pickLanguage(2);
    ASSERT_TRUE(click(button("Confirm")));
    EXPECT_EQ(firstItem("tsxh_cbAut"), "Kronen");

    // German sorts the figures first, Spanish the stars: the figures stay chosen.
    ASSERT_TRUE(choose({"d_LI", "mnLI06"}));
    const auto chosen = [this](const char* name) {
        auto* box = window().findChild<QComboBox*>(QLatin1String(name));
        return box && box->isVisible() ? box->currentText() : QString();
    };
    ASSERT_EQ(chosen("tsxh_cbMeu"), "Figuren");
    ASSERT_EQ(chosen("tsxh_cbMes"), "Geometrische");
    ASSERT_TRUE(choose({"Ansicht", "Sprache"}));
    pickLanguage(1);
    ASSERT_TRUE(click(button("Bestätigen")));
    EXPECT_EQ(firstItem("tsxh_cbMeu"), "Astros");
    EXPECT_EQ(chosen("tsxh_cbMeu"), "Figuras");
    EXPECT_EQ(chosen("tsxh_cbMes"), "Geométricas");
}

} // namespace
