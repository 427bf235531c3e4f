#include "AppFixture.h"

#include "common/LanguagePage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

QStringList visibleMenuTitles(QMenuBar* bar)
{
    QStringList titles;
    for (QAction* item : bar->actions())
        if (item->isVisible())
            titles.append(item->text());
    return titles;
}

// The started window, in French then in English, saved for a person to look at.
TEST(Screenshots, MainWindowInFrenchAndEnglish)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    TFP& window = *started.window;
    window.resize(1280, 800);
    window.show();
    const QStringList french = visibleMenuTitles(window.menuBar());
    ASSERT_EQ(french.size(), 14);
    EXPECT_EQ(french.first(), "&Fichier");
    EXPECT_EQ(french.last(), "Aid&e");
    EXPECT_TRUE(window.statusPanel(2)->text().startsWith("Mémoire utilisée :"));
    EXPECT_TRUE(window.grab().save(testsupport::outputDir() + "/vorn-main-window-fr.png"));

    LanguagePage* page = window.languagePage();
    page->ANEX_LangChange(1);
    page->ANEX_ValidLang();
    const QStringList english = visibleMenuTitles(window.menuBar());
    EXPECT_EQ(english.first(), "&File");
    EXPECT_EQ(english.last(), "&Help");
    EXPECT_TRUE(window.statusPanel(2)->text().startsWith("Memory used: ")) << window.statusPanel(2)->text().toStdString();
    EXPECT_TRUE(window.statusPanel(2)->text().endsWith(" %"));
    EXPECT_TRUE(window.grab().save(testsupport::outputDir() + "/vorn-main-window-en.png"));
}

} // namespace
