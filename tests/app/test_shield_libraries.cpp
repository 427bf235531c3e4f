// The shield libraries managed from the file panel's tabs: adding, renaming,
// deleting and refreshing a library, and the combos that follow the list.
#include "AppFixture.h"

#include "app/LanguagePage.h"
#include "app/MainPages.h"
#include "catalogues/ArmorialCheck.h"
#include "catalogues/ArmorialPanel.h"
#include "catalogues/CatalogueArea.h"
#include "pictures/PictureWriters.h"
#include "support/TestSupport.h"
#include "text/TextFile.h"
#include "filepanel/FilePanel.h"
#include "filepanel/PanelWidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// A temporary tree holds a Lions folder with one picture and a Rampants sub-folder with another,
// plus a libraries file holding one line, all made before the window starts.
struct ShieldLibrariesTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<StartedWindow> started;
    QString lions;

    void SetUp() override
    {
        lions = dir.path() + "/images/Lions";
        ASSERT_TRUE(QDir().mkpath(lions + "/Rampants"));
        QImage picture(40, 50, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        ASSERT_TRUE(pictures::writeBmp(lions + "/lion.bmp", picture));
        ASSERT_TRUE(pictures::writeBmp(lions + "/Rampants/leopard.bmp", picture));
        // A library of an earlier run.
        ASSERT_TRUE(testsupport::writeFile(dir.path() + "/prog/sources/Bibliotheques.txt",
                                           QByteArray("0Anciens\xA4") + dir.path().toUtf8() + "/anciens\r\n"));
        // The line written just before is read back as flag 0, name Anciens, ¤, and a folder that
        // is never created. The start therefore has to load a library registered by an earlier
        // run.
        started = std::make_unique<StartedWindow>(dir.path() + "/prog");
        ASSERT_EQ(started->result, TFP::StartResult::Started);
        area().librariesManagement();
        // Cleared so each test counts only its own dialogs.
        dialogs().clear();
    }
    TFP& window() { return *started->window; }
    CatalogueArea& area() { return window().catalogues(); }
    ScriptedDialogService& dialogs() { return started->dialogs; }
    // The live library list: Anciens only until a test adds more.
    QStringList& list() { return window().context().lists.ListeBibliotheques; }
    // Re-read from disk on every call, so the checks see what was actually written.
    QStringList fileLines()
    {
        QStringList lines;
        textfile::readLines(window().context().paths.libraries, lines);
        return lines;
    }
    // The words of the chosen index for kExt. Picture names, without their extension, show up
    // here.
    QStringList extKeys() { return area().indexes.chosen(wordsearch::kExt).keys; }

    // Picks the Lions folder, sets the name and the sub-folder box, and queues Yes for the
    // confirmation before adding.
    void add(const QString& name, bool subFolders)
    {
        area().libraryFolderChosen(lions);
        area().edA01->setText(name);
        area().tsxc_cxAS->setChecked(subFolders);
        area().tsxc_cxAM->setChecked(true);
        dialogs().answerNext(DialogButton::Yes);
        area().BB00_Ajouter();
    }
};

TEST_F(ShieldLibrariesTest, ALibraryOfAnEarlierRunIsInTheCombosAfterStartAndLanguageChange)
{
    // Two entries: index 1 is Anciens, so one entry comes before the libraries.
    EXPECT_EQ(area().tsxh_cbBD->count(), 2);
    EXPECT_EQ(area().tsxh_cbBD->itemText(1), "Anciens");
    // The deletion combo shows each library as name, " : ", then folder.
    EXPECT_EQ(area().cbS01->itemText(0), "Anciens : " + dir.path() + "/anciens");
    // After a language change the combos must be refilled with the same libraries.
    window().languagePage()->cnLANGok->trigger();
    EXPECT_EQ(area().tsxh_cbBD->count(), 2);
    EXPECT_EQ(area().tsxh_cbBD->itemText(1), "Anciens");
}

TEST_F(ShieldLibrariesTest, AddingMakesThumbnailArchivesAndTheIndexFindsItsPictures)
{
    // A trailing slash still proposes the folder's own name.
    area().libraryFolderChosen(lions + "/");
    EXPECT_EQ(area().edA01->text(), "Lions"); // the folder's own name proposed

    // An empty name: asked, nothing registered, the personal library shown.
    area().DossierBibliotheque = lions;
    area().edA01->clear();
    dialogs().answerNext(DialogButton::Yes);
    area().BB00_Ajouter();
    EXPECT_EQ(list().size(), 1);
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().shown().first().text, "Effectuer l'opération ?");
    EXPECT_EQ(area().DossierBibliotheque, window().context().paths.bibliopers);

    add("Lions", true);
    // Added with sub-folders, the line starts with flag 1.
    EXPECT_EQ(fileLines().last(), "1Lions¤" + lions);
    EXPECT_EQ(area().tsxh_cbBD->itemText(2), "Lions");
    EXPECT_EQ(dialogs().lastText(), "Opération effectuée.");
    // Each folder gets an archive named after itself: Lions.ptb in Lions, Rampants.ptb in
    // Rampants.
    EXPECT_TRUE(QFileInfo::exists(lions + "/Lions.ptb"));
    EXPECT_TRUE(QFileInfo::exists(lions + "/Rampants/Rampants.ptb"));
    EXPECT_TRUE(extKeys().contains("lion"));
    EXPECT_TRUE(extKeys().contains("leopard"));

    // The tabs in the file panel, as the command opens them.
    window().resize(1280, 860);
    window().show();
    // The command is found by its object name. It must switch to tab 1, set the ManageLibraries
    // operation and show the p30_GestBIBL panel.
    auto* command = window().findChild<QAction*>("mnBB04"); // "Supprimer une bibliothèque"
    ASSERT_NE(command, nullptr);
    command->trigger();
    EXPECT_EQ(area().Onglets->currentIndex(), 1);
    EXPECT_EQ(window().filePanel().currentOperation(), FileOperation::ManageLibraries);
    QWidget* panel = window().filePanel().control("p30_GestBIBL");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(area().cbS01->currentIndex(), 0);
    // Saved for inspection only; the result is not checked.
    window().filePanel().page()->grab().save(testsupport::outputDir() + "/library_tabs.png");

    // Renaming keeps the flag and the folder; " : " is allowed, "¤" refused.
    area().cbR01->setCurrentIndex(1);
    area().edR01->setText("Fauves : lions");
    dialogs().answerNext(DialogButton::Yes);
    area().BB00_Renommer();
    EXPECT_EQ(fileLines().last(), "1Fauves : lions¤" + lions);
    // "¤" is the separator between name and folder in the file line, so a name holding it is
    // refused and the line stays as it was.
    area().edR01->setText("a¤b");
    dialogs().answerNext(DialogButton::Yes);
    area().BB00_Renommer();
    EXPECT_EQ(fileLines().last(), "1Fauves : lions¤" + lions);
    EXPECT_EQ(dialogs().lastText(), "Ce nom contient un caractère interdit.");

    // Deleting removes the archives of the line's folders and the index words.
    area().cbS01->setCurrentIndex(1);
    dialogs().answerNext(DialogButton::Yes);
    area().BB00_Supprimer();
    EXPECT_EQ(fileLines(), QStringList{"0Anciens¤" + dir.path() + "/anciens"});
    EXPECT_FALSE(QFileInfo::exists(lions + "/Lions.ptb"));
    EXPECT_FALSE(QFileInfo::exists(lions + "/Rampants/Rampants.ptb"));
    EXPECT_TRUE(QFileInfo::exists(lions + "/lion.bmp"));
    EXPECT_FALSE(extKeys().contains("lion"));
}

// The same folder is registered twice. Deleting the copy without sub-folders (index 2) removes
// only the top folder's archive.
TEST_F(ShieldLibrariesTest, DeletingALibraryWithoutSubFoldersKeepsTheirArchives)
{
    add("Lions", true);
    // The same folder registered again without its sub-folders, then deleted.
    add("Seul", false);
    ASSERT_EQ(list().size(), 3);
    area().cbS01->setCurrentIndex(2);
    dialogs().answerNext(DialogButton::Yes);
    area().BB00_Supprimer();
    EXPECT_FALSE(QFileInfo::exists(lions + "/Lions.ptb"));
    EXPECT_TRUE(QFileInfo::exists(lions + "/Rampants/Rampants.ptb"));
}

TEST_F(ShieldLibrariesTest, RefreshingAMissingFolderIsTold)
{
    // Index 0 is Anciens, whose folder was never created. The message gives the path with native
    // separators.
    area().cbU01->setCurrentIndex(0);
    dialogs().answerNext(DialogButton::Yes);
    area().BB00_Actualiser();
    EXPECT_EQ(dialogs().lastText(),
              QDir::toNativeSeparators(dir.path() + "/anciens") + " : dossier inexistant. Accès impossible.");
    // No: nothing happens.
    dialogs().clear();
    // Answering No leaves the question as the only dialog.
    dialogs().answerNext(DialogButton::No);
    area().BB00_Actualiser();
    EXPECT_EQ(dialogs().shown().size(), 1);
}

} // namespace

namespace {

// The text chosen in the file panel's lists: its folder opened, its name selected.
bool choose(FilePanel& panel, const QString& path)
{
    // Opens the file's parent folder in the list, then selects the file by name. The result tells
    // whether the name was found.
    const QFileInfo file(path);
    panel.flDO->setDirectory(file.path());
    return panel.flDO->selectName(file.fileName());
}

TEST(ArmorialCheck, TheChosenTextIsShownAndItsFormatToldWithTheChosenSeparator)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/prog"));
    StartedWindow started(dir.path() + "/prog");
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    CatalogueArea& area = started.window->catalogues();
    FilePanel& panel = started.window->filePanel();
    // The armorial text box must sit two levels inside the file panel's p30_GestARMO control.
    ASSERT_EQ(area.armorials().memTxarm->parentWidget()->parentWidget(), panel.control("p30_GestARMO"));

    const QString good = dir.path() + "/Bretagne.txt";
    const QString bad = dir.path() + "/Anjou.txt";
    // Every good line has four "$", so five columns. The bad file's first line has only two.
    ASSERT_TRUE(textfile::writeLines(good, {"1$Arvelle$$$Coupé", "2$Brénadec$$$Parti", "3$Cormerais$$$D'or"}));
    ASSERT_TRUE(textfile::writeLines(bad, {"1$Arvelle$D'or", "2$Brénadec$$$Parti"}));
    // Each case gives the file, the separator chosen, the expected verdict and whether copying is
    // allowed afterwards.
    const struct {
        const QString* file;
        const char* separator;
        const char* verdict;
        bool copyEnabled;
    } cases[] = {
        {&good, "$", "Le texte comporte 3 lignes. Correspond au format VORN.", true},
        {&bad, "$",
         "Le texte comporte 2 lignes. Ne correspond pas au format VORN. 2 erreurs comptabilisées.\n"
         "Ligne 1 : quatre séparateurs « $ » attendus (cinq colonnes), 2 trouvé(s). "
         "Aucun des séparateurs $ ¤ § & # @ ne découpe toutes les lignes en cinq colonnes.",
         false},
        {&good, "#",
         "Le texte comporte 3 lignes. Ne correspond pas au format VORN. 12 erreurs comptabilisées.\n"
         "Ligne 1 : quatre séparateurs « # » attendus (cinq colonnes), 0 trouvé(s). "
         "Les lignes se découpent en cinq colonnes avec « $ ».",
         false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(choose(panel, *c.file));
        ASSERT_TRUE(panel.registry.run("AR00_ChoixListe"));
        EXPECT_TRUE(area.armorials().lbmess->text().isEmpty());
        EXPECT_TRUE(area.armorials().memTxarm->toPlainText().startsWith("1$Arvelle$"));
        ASSERT_TRUE(area.armorials().btTest->isEnabled());
        area.armorials().tsxh_cbCSC->setCurrentText(QString::fromUtf8(c.separator));
        area.armorials().btTest->click();
        EXPECT_EQ(area.armorials().lbmess->text(), QString::fromUtf8(c.verdict));
        EXPECT_EQ(panel.btCop->isEnabled(), c.copyEnabled);
    }
    // Emptied (another folder opened), the page has no verdict left to choose by.
    area.armorials().tsxh_cbCSC->setCurrentText("$");
    area.armorials().btTest->click();
    ASSERT_TRUE(panel.btCop->isEnabled());
    ASSERT_TRUE(panel.registry.run("AR00_razTEST"));
    EXPECT_TRUE(area.armorials().memTxarm->toPlainText().isEmpty());
    EXPECT_FALSE(area.armorials().btTest->isEnabled());
    EXPECT_FALSE(panel.btCop->isEnabled());
}

TEST(ArmorialCheck, AValidTextLoadsIntoThePanelAndADrawnShieldReplacesTheOldOnceSaved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/prog"));
    StartedWindow started(dir.path() + "/prog");
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    CatalogueArea& area = window.catalogues();
    FilePanel& panel = window.filePanel();
    const QString good = dir.path() + "/Bretagne/Bretagne.txt";
    const QString bad = dir.path() + "/Anjou.txt";
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/Bretagne/Ecus"));
    ASSERT_TRUE(textfile::writeLines(good, {"1$Arvelle$$$Coupé d'azur et d'or", "2$Brénadec$$$Parti"}));
    ASSERT_TRUE(textfile::writeLines(bad, {"1$Arvelle$D'or", "2$Brénadec$$$Parti"}));
    // The separator is set before choosing, since the validation runs with the chosen one.
    area.armorials().tsxh_cbCSC->setCurrentText("$");
    ASSERT_TRUE(choose(panel, bad));
    ASSERT_TRUE(panel.registry.run("AR00_ChoixListe"));
    panel.edNF->setText("Anjou.txt");
    // Validating the bad text reports its path and verdict, and the armorial stays closed.
    ASSERT_TRUE(panel.registry.run("BCOP_ArmorValider"));
    EXPECT_EQ(started.dialogs.lastText(),
              QDir::toNativeSeparators(bad) + "\nNe correspond pas au format VORN. 2 erreurs comptabilisées.\n"
                  "Ligne 1 : quatre séparateurs « $ » attendus (cinq colonnes), 2 trouvé(s). "
                  "Aucun des séparateurs $ ¤ § & # @ ne découpe toutes les lignes en cinq colonnes.");
    ArmorialPanel& armorial = *area.armorials().armorialPanel();
    EXPECT_FALSE(armorial.ArmorialOuvert);

    // The good text lies in its own folder with an Ecus sub-folder, where the shields are written.
    ASSERT_TRUE(choose(panel, good));
    ASSERT_TRUE(panel.registry.run("AR00_ChoixListe"));
    panel.edNF->setText("Bretagne.txt");
    ASSERT_TRUE(panel.registry.run("BCOP_ArmorValider"));
    ASSERT_TRUE(armorial.ArmorialOuvert);
    EXPECT_EQ(window.pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);
    EXPECT_EQ(window.pages().pgModules->currentIndex(), MainPages::kArmorialModulePage);
    EXPECT_EQ(armorial.lst_AR->count(), 2);
    EXPECT_EQ(armorial.tsxh_ARno->text(), "Arvelle");

    // Replacing a shield there: the new document takes its place once saved.
    const QString shield = dir.path() + "/Bretagne/Ecus/Arvelle.ptg";
    ASSERT_TRUE(textfile::writeBytes(shield, "old"));
    started.dialogs.answerNext(DialogButton::Yes);
    armorial.AR17_DessinEcu();
    const QByteArray drawn = testsupport::readFile(shield);
    EXPECT_NE(drawn, QByteArray("old"));
    EXPECT_TRUE(drawn.startsWith("PK"));
    EXPECT_FALSE(armorial.isVisibleTo(&window)) << "the panel steps aside";
}

} // namespace
