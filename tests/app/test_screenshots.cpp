/*
 * Takes screenshots of the started main window for people to inspect, saving them under
 * testsupport::outputDir(), and checks facts visible in them. These are the visible menu titles,
 * the memory line in status panel 2, the texts after each language change, and whether the
 * preferences buttons fit on a small screen. Each test starts its own window in a fresh temporary
 * folder; the first one sees the language choice a start shows.
 */
#include "AppFixture.h"

#include "app/GridMarksPage.h"
#include "app/PreferencesPage.h"
#include "app/LanguagePage.h"
#include "widgets/MarkFrame.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QComboBox>
#include <QPushButton>
#include <QCoreApplication>
#include <QDir>
#include <QTabWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

// Counts only visible menu-bar actions, in their order, so hidden menus stay out of the count of
// 14.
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

    // The first start shows the language choice; validating it returns to the documents.
    EXPECT_EQ(window.pages().pgGESTION->currentIndex(), MainPages::kAboutPage);
    // Choice 2 switches the menus and the status line to English, as the checks after it show.
    chooseLanguage(window, 2);
    EXPECT_EQ(window.pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);
    const QStringList english = visibleMenuTitles(window.menuBar());
    EXPECT_EQ(english.first(), "&File");
    EXPECT_EQ(english.last(), "&Help");
    EXPECT_TRUE(window.statusPanel(2)->text().startsWith("Memory used: ")) << window.statusPanel(2)->text().toStdString();
    EXPECT_TRUE(window.statusPanel(2)->text().endsWith(" %"));
    EXPECT_TRUE(window.grab().save(testsupport::outputDir() + "/vorn-main-window-en.png"));
}

// The preferences page as the menu opens it, and the marks page with a list of
// mark rows read from the preferences file.
TEST(Screenshots, PreferencesPageAndMarkRows)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/sources");
    // The P line holds four entries, giving the four mark rows checked below.
    ASSERT_TRUE(testsupport::writeFile(dir.path() + "/sources/preferences.txt",
                                       "PH000120V000045H000300V000800\r\nQ112$00FF000000200030004000050\r\n"));
    StartedWindow started(dir.path());
    TFP& window = *started.window;
    window.resize(1280, 800);
    window.show();
    window.preferencesPage()->FI15_Preferences();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(testsupport::outputDir() + "/vorn-preferences-fr.png"));

    // Cancelled first, so the marks page is shown with the file's values.
    window.preferencesPage()->PREF__Annuler();
    window.pages().pgParams->setCurrentIndex(MainPages::kGridMarksPage);
    ASSERT_EQ(window.gridMarksPage()->markRows().size(), 4);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(testsupport::outputDir() + "/vorn-marks-page-fr.png"));
    EXPECT_TRUE(window.gridMarksPage()->grab().save(testsupport::outputDir() + "/vorn-marks-rows-fr.png"));

    // Language 1 gives the English texts checked below.
    window.languagePage()->ANEX_LangChange(1);
    window.languagePage()->ANEX_ValidLang();
    window.preferencesPage()->FI15_Preferences();
    // The new texts' layouts are settled before the picture is taken.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.findChild<QLabel*>("tsxc_lbPREF")->text(), "PREFERENCES");
    EXPECT_TRUE(window.grab().save(testsupport::outputDir() + "/vorn-preferences-en.png"));
    EXPECT_EQ(window.gridMarksPage()->markRows().at(0)->tsxc_lbh->text(), "H. Mark");
}

// A small laptop screen: the preferences page in French and in German, and
// Qt's colour dialog speaking French; the window and the page's buttons stay
// on the screen.
TEST(Screenshots, SmallScreenPreferencesAndColourDialog)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    TFP& window = *started.window;
    // Sized to fit a 1366 x 768 screen with 10 and 35 pixels to spare.
    window.resize(1366 - 10, 768 - 35);
    window.show();
    const auto shot = [&](const char* language) {
        window.preferencesPage()->FI15_Preferences();
        QCoreApplication::processEvents();
        EXPECT_LE(window.height(), 768 - 35) << language;
        for (const char* name : {"tsxc_btPREFok", "tsxc_btPREFan"}) {
            const QWidget* button = window.findChild<QWidget*>(name);
            ASSERT_TRUE(button) << name;
            // The button's rectangle in window coordinates must lie inside the window. Its visible
            // region must be its whole rectangle, so no parent clips it.
            const QRect inWindow(button->mapTo(&window, QPoint()), button->size());
            EXPECT_TRUE(window.rect().contains(inWindow)) << name << " " << language;
            EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << name << " " << language;
        }
        EXPECT_TRUE(window.grab().save(testsupport::outputDir() + "/vorn-preferences-1366-" + language + ".png"));
        // Cancelled so the next language starts from a closed page.
        window.preferencesPage()->PREF__Annuler();
    };
    // Language 0 is French and 3 is German, as the screenshot names show.
    window.languagePage()->ANEX_LangChange(0);
    window.languagePage()->ANEX_ValidLang();
    shot("fr");

    QColorDialog colours(Qt::red, &window);
    // A non-native dialog has Qt widget buttons that findChildren can see and Qt's translation
    // covers.
    colours.setOption(QColorDialog::DontUseNativeDialog);
    colours.show();
    QCoreApplication::processEvents();
    QStringList captions;
    for (const QPushButton* button : colours.findChildren<QPushButton*>())
        captions.append(button->text().remove(u'&'));
    EXPECT_TRUE(captions.contains("Annuler")) << captions.join(", ").toStdString();
    EXPECT_TRUE(colours.grab().save(testsupport::outputDir() + "/vorn-colour-dialog-fr.png"));
    colours.close();

    window.languagePage()->ANEX_LangChange(3);
    window.languagePage()->ANEX_ValidLang();
    shot("de");
}

} // namespace
