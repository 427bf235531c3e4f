// The file menu of the main window: its items, the commands that lay the file
// panel out, and the recent files.
#include "DocumentWindowFixture.h"

#include "catalogues/CatalogueArea.h"
#include "filepanel/FileMenuCommands.h"
#include "filepanel/FilePanel.h"
#include "support/TestSupport.h"
#include "text/TextFile.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

namespace {

struct FileMenuTest : DocumentWindowFixture {
    void SetUp() override
    {
        DocumentWindowFixture::SetUp();
        context().preferences.DossiersPreferences[0].DossierEffectif = docs() + "/";
    }
    FilePanel& panel() { return window().filePanel(); }
    MainMenus& menus() { return window().menus(); }
    AppContext& context() { return window().context(); }
    QString docs() const { return dir.path() + "/docs"; }
    QString text(int n) { return context().text(n); }
    int page() { return window().pages().pgGESTION->currentIndex(); }
    // The panel's operation when it was reset: a command that lays no panel
    // out leaves it as it was.
    FileOperation before = FileOperation::None;
    void resetPanel()
    {
        window().BANN_Modules(); // the panel's Cancel
        window().pages().pgGESTION->setCurrentIndex(MainPages::kDocumentsPage);
        before = panel().currentOperation();
        dialogs().clear();
    }
    QStringList recentItems()
    {
        QStringList items;
        for (QAction* a : menus().tsxc_mn_FI16->actions())
            items.append(a->text());
        return items;
    }
};

TEST_F(FileMenuTest, ItemsInOrder)
{
    QStringList names;
    for (QAction* a : menus().group("d_FI")->actions())
        if (!a->isSeparator())
            names.append(a->menu() ? a->menu()->objectName() : a->objectName());
    EXPECT_EQ(names, QStringList({"mnFI03", "mnFI02", "mnFI04", "tsxc_mn_FI16", "mnFI05", "mnFI07", "mnFI08",
                                  "mnFI10", "mnFI09", "mnAP05", "cnAP03", "mnFI15", "mnFI20", "mnFI30"}));
}

TEST_F(FileMenuTest, NewDocumentsProposeFreeNames)
{
    QDir(docs()).removeRecursively();
    const struct {
        QAction* action;
        FileOperation operation;
        bool shield;
        QString expected;
    } cases[] = {
        {menus().mnFI02, FileOperation::NewArms, false, "DESSIN 1"},
        {menus().mnFI03, FileOperation::NewShield, true, "DESSIN 2"}, // "DESSIN 1.ptg" made meanwhile
    };
    for (const auto& c : cases) {
        resetPanel();
        c.action->trigger();
        EXPECT_TRUE(QFileInfo(docs()).isDir()) << "the documents folder is made";
        EXPECT_EQ(panel().currentOperation(), c.operation);
        EXPECT_EQ(panel().NouvelEcu, c.shield);
        EXPECT_EQ(panel().edNF->text(), c.expected);
        EXPECT_EQ(panel().edNF->selectedText(), c.expected);
        EXPECT_EQ(page(), MainPages::kFilePanelPage);
        ASSERT_TRUE(testsupport::writeFile(docs() + "/DESSIN 1.ptg", "x"));
    }
}

TEST_F(FileMenuTest, SaveCopyAnswers)
{
    TFD* lion = newDocument("Lion");
    ASSERT_TRUE(lion);
    ASSERT_TRUE(lion->document().EnregistrerDocument(true));
    ASSERT_TRUE(testsupport::writeFile(docs() + "/Lion copie 1.ptg", "x"));
    lion->document().Modifie = 1;

    // Cancel: no operation, no panel, nothing saved.
    resetPanel();
    dialogs().answerNext(DialogButton::Cancel);
    menus().mnFI10->trigger();
    EXPECT_EQ(panel().currentOperation(), before);
    EXPECT_EQ(page(), MainPages::kDocumentsPage);
    EXPECT_EQ(lion->document().Modifie, 1);
    EXPECT_TRUE(dialogs().lastText().startsWith(text(139))) << dialogs().lastText().toStdString();

    // Yes with a save that fails: the failure shown, no panel, still modified.
    resetPanel();
    QFile archive(docs() + "/Lion.ptg");
    ASSERT_TRUE(archive.setPermissions(QFile::ReadOwner));
    dialogs().answerNext(DialogButton::Yes);
    menus().mnFI10->trigger();
    archive.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(dialogs().shown().size(), 2);
    EXPECT_EQ(panel().currentOperation(), before);
    EXPECT_EQ(page(), MainPages::kDocumentsPage);
    EXPECT_EQ(lion->document().Modifie, 1);

    // Yes: saved, then the panel with the next free copy name.
    resetPanel();
    dialogs().answerNext(DialogButton::Yes);
    menus().mnFI10->trigger();
    EXPECT_EQ(lion->document().Modifie, 0);
    EXPECT_EQ(panel().currentOperation(), FileOperation::SaveDocumentCopy);
    EXPECT_EQ(panel().edNF->text(), "Lion copie 2");
    EXPECT_EQ(page(), MainPages::kFilePanelPage);

    // Save as proposes a version name.
    resetPanel();
    menus().mnFI08->trigger();
    EXPECT_EQ(panel().currentOperation(), FileOperation::SaveDocumentAs);
    EXPECT_EQ(panel().edNF->text(), "Lion version 1");
}

TEST_F(FileMenuTest, RecentFiles)
{
    // Two saved documents, closed; a corrupt one; a missing one.
    for (const char* name : {"Aigle", "Lion"}) {
        TFD* made = newDocument(name);
        ASSERT_TRUE(made && made->document().EnregistrerDocument(true));
        ASSERT_TRUE(commands().subWindowOf(made)->close());
        settle();
    }
    ASSERT_TRUE(testsupport::writeFile(docs() + "/Abime.ptg", "not an archive"));
    const QString aigle = docs() + "/Aigle.ptg", lion = docs() + "/Lion.ptg";
    const QString abime = docs() + "/Abime.ptg", absent = docs() + "/Absent.ptg";
    panel().ActualiserMenuAnciens(absent);
    panel().ActualiserMenuAnciens(aigle);
    panel().ActualiserMenuAnciens(lion);
    EXPECT_EQ(recentItems(), QStringList({"Lion.ptg", "Aigle.ptg", "Absent.ptg"}));
    // The file menu and its recent files, side by side, for a person to look at.
    QMenu* file = menus().group("d_FI");
    file->adjustSize();
    menus().tsxc_mn_FI16->adjustSize();
    const QImage menuShot = file->grab().toImage(), recentShot = menus().tsxc_mn_FI16->grab().toImage();
    QImage shot(menuShot.width() + recentShot.width(), std::max(menuShot.height(), recentShot.height()),
                QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        painter.drawImage(0, 0, menuShot);
        painter.drawImage(menuShot.width(), 0, recentShot);
    }
    EXPECT_TRUE(shot.save(testsupport::outputDir() + "/vorn-file-menu.png"));

    // A missing file: text 148, its entry kept.
    dialogs().clear();
    menus().tsxc_mn_FI16->actions().last()->trigger();
    EXPECT_EQ(dialogs().lastText(), text(148) + absent);
    EXPECT_EQ(context().lists.ListeAnciens, QStringList({absent, aigle, lion}));

    // The newest reopened: the list unchanged; an older one goes to the top.
    menus().tsxc_mn_FI16->actions().first()->trigger();
    ASSERT_EQ(commands().documentWindows().size(), 1);
    EXPECT_EQ(commands().DocumentActif()->document().CheminPtg, lion);
    EXPECT_EQ(context().lists.ListeAnciens, QStringList({absent, aigle, lion}));
    menus().tsxc_mn_FI16->actions().at(1)->trigger();
    ASSERT_EQ(commands().documentWindows().size(), 2);
    EXPECT_EQ(recentItems(), QStringList({"Aigle.ptg", "Lion.ptg", "Absent.ptg"}));
    QStringList onDisk;
    textfile::readLines(context().paths.recentFiles, onDisk);
    EXPECT_EQ(onDisk, QStringList({absent, lion, aigle}));

    // One open already: text 606, nothing opened.
    dialogs().clear();
    EXPECT_FALSE(panel().fileMenu().FI00_OuverturePTGdepuisAnciens(aigle));
    EXPECT_EQ(dialogs().lastText(), text(606) + " : \r\n" + aigle);

    // A corrupt archive while another document is modified: no window and no
    // working folder made, the other document open and modified.
    TFD* aigleWindow = commands().DocumentActif();
    aigleWindow->document().Modifie = 1;
    dialogs().clear();
    EXPECT_FALSE(panel().fileMenu().FI00_OuverturePTGdepuisAnciens(abime));
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(commands().documentWindows().size(), 2);
    EXPECT_EQ(commands().DocumentActif(), aigleWindow);
    EXPECT_EQ(aigleWindow->document().Modifie, 1);
    EXPECT_FALSE(QFileInfo::exists(commands().environment().DossierTemporaire + "Abime"));
    EXPECT_EQ(context().lists.ListeAnciens.last(), aigle);

    // A working folder left over: text 886 and nothing else.
    aigleWindow->document().Modifie = 0;
    ASSERT_TRUE(commands().subWindowOf(aigleWindow)->close());
    settle();
    QDir().mkpath(commands().environment().DossierTemporaire + "Aigle/sauv000");
    dialogs().clear();
    EXPECT_FALSE(panel().fileMenu().FI00_OuverturePTGdepuisAnciens(aigle));
    EXPECT_EQ(dialogs().lastText(), text(886) + "\r\n" + aigle);
    EXPECT_EQ(commands().documentWindows().size(), 1);
}

TEST_F(FileMenuTest, OpeningFromAPicture)
{
    TFD* aigle = newDocument("Aigle");
    ASSERT_TRUE(aigle && aigle->document().EnregistrerDocument(true));
    ASSERT_TRUE(commands().subWindowOf(aigle)->close());
    settle();
    TFD* other = newDocument("Autre");
    ASSERT_TRUE(other);
    other->document().Modifie = 1;
    ASSERT_TRUE(testsupport::writeFile(docs() + "/Abime.ptg", "not an archive"));
    QDir().mkpath(commands().environment().DossierTemporaire + "Reste/sauv000");
    ASSERT_TRUE(testsupport::writeFile(docs() + "/Reste.ptg", "x"));
    // The catalogue board shows the library until the ornaments' list is shown.
    constexpr int kLibraryBoard = 0;
    constexpr int kOrnamentsBoard = 7;
    CatalogueArea& catalogues = window().catalogues();
    catalogues.ModeVignettes = kLibraryBoard;

    const struct {
        const char* file;
        OpenResult result;
        QString message; // "" any
        int windows;
    } cases[] = {
        {"Reste", OpenResult::Refused, text(857) + "\r\n" + docs() + "/Reste.ptg", 1},
        {"Abime", OpenResult::Failed, "", 1},
        {"Aigle", OpenResult::Opened, "", 2},
    };
    QTabWidget* params = window().pages().pgParams;
    QTabWidget* modules = window().pages().pgModules;
    QWidget* drawingPanel = window().findChild<QWidget*>("p20_DessD");
    // The armorial's page up beside: an open puts it away, as its Hide does.
    QWidget* armorialPage = window().findChild<QWidget*>("scbArmo");
    for (const auto& c : cases) {
        dialogs().clear();
        panel().edNF->setEnabled(true);
        params->setCurrentIndex(3);
        modules->setCurrentIndex(MainPages::kArmorialModulePage);
        if (drawingPanel)
            drawingPanel->hide();
        if (armorialPage) {
            armorialPage->show();
            window().findChild<QWidget*>("p00_Armo")->show();
        }
        commands().environment().CheminDocumentAOuvrir = docs() + "/" + c.file + ".ptg";
        EXPECT_EQ(panel().fileMenu().OuvrirPtgDepuisImage(true), c.result) << c.file;
        // Only an open that read the document changes the pages and panels
        // (its page 1 has no tab: the description page shows).
        const bool opened = c.result == OpenResult::Opened;
        EXPECT_EQ(params->currentIndex(), opened ? 0 : 3) << c.file;
        EXPECT_EQ(modules->currentIndex(), opened ? 0 : MainPages::kArmorialModulePage) << c.file;
        EXPECT_EQ(catalogues.ModeVignettes, opened ? kOrnamentsBoard : kLibraryBoard) << c.file;
        if (drawingPanel) {
            EXPECT_EQ(drawingPanel->isHidden(), !opened) << c.file;
        }
        if (armorialPage) {
            EXPECT_EQ(armorialPage->isHidden(), opened) << c.file;
        }
        if (!c.message.isEmpty()) {
            EXPECT_EQ(dialogs().lastText(), c.message);
        }
        EXPECT_EQ(commands().documentWindows().size(), c.windows) << c.file;
        EXPECT_EQ(other->document().Modifie, 1) << c.file;
        EXPECT_EQ(panel().edNF->isEnabled(), c.result != OpenResult::Opened) << c.file;
    }
    EXPECT_FALSE(QFileInfo::exists(commands().environment().DossierTemporaire + "Abime"));
}

} // namespace
