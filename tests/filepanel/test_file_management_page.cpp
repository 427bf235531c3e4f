/*
 * Exercises FileManagementPage as a widget: its hooks answer every question Yes, record messages
 * and count library refreshes, and texts supplies the French wording the page composes. The first
 * test sets the source and destination folders, then checks the file counts, the select-all check
 * box, a move and a same-folder copy, and that GestionVisible follows show and hide. The second
 * test types into the destination box.
 */
#include "support/TestSupport.h"
#include "filepanel/FileManagementPage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives the few entries whose wording the assertions read; every other entry comes back as T<n>.
QString texts(int n)
{
    switch (n) {
    case 5: return "Fermer";
    case 429: return "Effectuer l'opération ?";
    case 431: return "Opération effectuée.";
    case 891: return "fichiers";
    case 1057: return "Ces fichiers n'ont pas été traités :";
    default: return "T" + QString::number(n);
    }
}

TEST(FileManagementPage, MoveSameFolderAndVisibility)
{
    QTemporaryDir root;
    const QString source = root.path() + "/src";
    const QString target = root.path() + "/dst";
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        testsupport::writeFile(source + "/" + name, name);
    QDir().mkpath(target);

    FileManagementPage page;
    QStringList told;
    int libraryRefreshes = 0;
    // confirm always returns true, so every operation goes ahead without a No.
    page.setHooks({.confirm = [](const QString&) { return true; },
                   .inform = [&](const QString& m) { told.append(m); },
                   .text = texts,
                   .refreshLibraryFolders = [&] { ++libraryRefreshes; }});
    page.setSourceFolder(source);
    page.setDestinationFolder(target);
    // The destination box shows the folder's absolute path.
    EXPECT_EQ(page.tsxh_edGC->text(), QDir(target).absolutePath());
    // The label is the file count followed by entry 891.
    EXPECT_EQ(page.lbnbDO->text(), "3 fichiers");
    // GestionVisible reads 0 before the page is shown and 1 after it is shown.
    EXPECT_EQ(page.GestionVisible(), 0);
    page.resize(640, 480);
    page.show();
    EXPECT_EQ(page.GestionVisible(), 1);

    // The first click selects every listed file; the second clears the selection.
    page.tsxc_ckTs->click();
    EXPECT_EQ(page.flDO->selectedItems().size(), 3);
    page.tsxc_ckTs->click();
    EXPECT_TRUE(page.flDO->selectedItems().isEmpty());

    // Moving the one selected file changes the counts to 2 in the source and 1 in the destination,
    // and btAGe then reads entry 5.
    page.flDO->item(0)->setSelected(true);
    page.btDep->click();
    EXPECT_EQ(told.last(), "Opération effectuée.");
    EXPECT_EQ(page.lbnbDO->text(), "2 fichiers");
    EXPECT_EQ(page.lbnbDD->text(), "1 fichiers");
    EXPECT_EQ(page.btAGe->text(), "Fermer");

    // "Même dossier", then Copier: nothing changes and both files are named.
    page.btMm->click();
    // btMm sets the destination to the source folder itself.
    EXPECT_EQ(page.tsxh_edGC->text(), QDir(source).absolutePath());
    // The check box was left clear, so this click selects the two remaining files.
    page.tsxc_ckTs->click();
    page.btCop->click();
    // Copying into the same folder leaves both files unchanged and names them after entry 1057.
    EXPECT_EQ(told.last(), "Ces fichiers n'ont pas été traités :\r\nb.jpg\r\nc.jpg");
    EXPECT_EQ(testsupport::readFile(source + "/b.jpg"), "b.jpg");
    EXPECT_EQ(libraryRefreshes, 0) << "only for operation 204";
    // Saves a picture of the page to the test output folder for inspection.
    page.grab().save(testsupport::outputDir() + "/vorn-file-management.png");

    page.hide();
    EXPECT_EQ(page.GestionVisible(), 0);
}

// The destination box takes letters, digits, blanks, "-" and ".", and no "0"
// appears before what is typed.
TEST(FileManagementPage, DestinationBoxFilter)
{
    FileManagementPage page;
    page.tsxh_edGC->clear();
    // "/" and ":" are dropped as they are typed, while letters, digits and "-" are kept.
    QTest::keyClicks(page.tsxh_edGC, "ab-1/:");
    EXPECT_EQ(page.tsxh_edGC->text(), "ab-1");
}

} // namespace
