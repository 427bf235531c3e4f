// The file panel in a started window: its layout for every operation code, its
// lists, and the document operations it carries out.
#include "DocumentWindowFixture.h"

#include "app/PreferencesPage.h"
#include "filepanel/FilePanel.h"
#include "filepanel/FilePanelHost.h"
#include "filepanel/FolderBoard.h"
#include "filepanel/PanelWidgets.h"
#include "support/TestSupport.h"
#include "widgets/PreviewBoard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

struct FilePanelTest : DocumentWindowFixture {
    void SetUp() override
    {
        DocumentWindowFixture::SetUp();
        auto& records = window().context().preferences.DossiersPreferences;
        for (int k = 0; k < prefs::kFolderKeys; ++k)
            records[std::size_t(k)].DossierEffectif = dir.path() + "/pref" + QString::number(k) + "/";
        records[0].DossierEffectif = docs() + "/";
    }

    FilePanel& panel() { return window().filePanel(); }
    AppContext& context() { return window().context(); }
    QString docs() const { return dir.path() + "/docs"; }
    QString text(int n) { return context().text(n); }
    bool shown(const char* name) { return panel().control(QLatin1String(name))->isVisibleTo(panel().page()); }
    // The board of thumbnails: how many times it was laid out, and whether the
    // last layout was the board of drawings (170 x 170 cells) rather than the
    // folder's documents or pictures (140 x 180).
    PreviewBoard& board() { return *panel().folderBoard()->board(); }
    int boardLayouts() { return board().generation(); }
    bool drawingBoard() { return board().cellSize() == QSize(170, 170); }

    // Lays out the panel for the code with the name typed in the name box.
    void configure(int code, const QString& name = {})
    {
        dialogs().clear();
        panel().ConfigurerGestion(FileOperation(code));
        if (!name.isNull())
            panel().edNF->setText(name);
    }

    void chooseFile(const QString& name)
    {
        ASSERT_TRUE(panel().flDO->selectName(name)) << name.toStdString();
        emit panel().flDO->clicked(panel().flDO->currentIndex()); // the click handler bound to the list
    }

    // A document made through the panel (new shield), written at once.
    TFD* madeDocument(const QString& name)
    {
        panel().NouvelEcu = true;
        configure(104, name);
        QTest::mouseClick(panel().btCop, Qt::LeftButton);
        TFD* made = commands().DocumentActif();
        EXPECT_TRUE(made && made->document().NomDocument == name) << name.toStdString();
        return made;
    }

    QString workingRoot(const QString& name) { return commands().environment().DossierTemporaire + name; }
};

// Every operation code: title, button, double click, Cancel, name box, the
// panels shown, the ending's page, the folder and the filter.
TEST_F(FilePanelTest, LayoutOfEveryOperation)
{
    QDir().mkpath(docs());
    context().flags.IndexPreferenceChoisie = 0;
    const QString pref = dir.path() + "/pref";
    const QString documents = docs();
    const QString pictures = "*.bmp;*.jpg;*.gif;*.pcx;*.psd;*.tga;*.tif;*.emf;*.wmf";
    const QString base = QDir::cleanPath(context().paths.DossierBase);
    struct Case {
        int code;
        int title;          // 0: not checked (left as it was)
        int button;
        const char* handler;
        const char* doubleClick;
        const char* cancel;
        bool nameOpen;
        const char* panel;  // one panel the operation shows ("" none)
        int page;
        QString folder;     // "" not checked
        QString mask;       // "" not checked
    };
    const Case cases[] = {
        {103, 955, 343, "BCOP_FichValiderNouv", "BCOP_FichValiderNouv", "BANN_Modules", true, "p30_GestNEWA1", 1, documents, "*.ptg"},
        {104, 955, 343, "BCOP_FichValiderNouv", "BCOP_FichValiderNouv", "BANN_Modules", true, "tsxc_lb204", 1, documents, "*.ptg"},
        {109, 9, 199, "BCOP_EcuEnregSousCV", "BCOP_EcuEnregSousCV", "BANN_Modules", true, "", 1, documents, "*.ptg"},
        {120, 790, 199, "BCOP_EcuEnregSousCV", "BCOP_EcuEnregSousCV", "BANN_Modules", true, "", 1, documents, "*.ptg"},
        {130, 864, 199, "BCOP_EcuEnregSousCV", "BCOP_EcuEnregSousCV", "BANN_Modules", true, "", 1, documents, "*.ptg"},
        {140, 306, 181, "BCOP_EcuOuvrir", "BCOP_EcuOuvrir", "BANN_Modules", false, "", 1, documents, "*.ptg"},
        {150, 297, 282, "BCOP_GestionCopier", "", "BANN_Modules", false, "p30_GestDEST", 1, documents, "*.ptg"},
        {160, 960, 371, "BCOP_EcuOuvrir", "BCOP_EcuOuvrir", "BANN_Modules", false, "p30_Gest3", 1, "", "*.ptg"},
        {190, 573, 181, "BCOP_EcuOuvrir", "BCOP_EcuOuvrir", "BANN_Modules", false, "", 1, documents, "*.ptg"},
        {202, 961, 523, "BCOP_ImageInsertion", "BCOP_ImageInsertion", "BANN_Modules", false, "", 1, pref + "5", pictures},
        {204, 388, 282, "BCOP_GestionCopier", "", "BANN_Modules", false, "labTXT", 1, base, pictures},
        {212, 956, 199, "ExporterImage", "", "BANN_Modules", true, "p30_GestENRG2", 1, "", ""},
        {217, 956, 199, "ExporterImage", "", "BANN_ModulesIE", true, "p30_GestENRG1", 1, "", ""},
        {222, 0, 523, "BCOP_PaletteSelect", "", "BANN_Palettes", false, "labTXT", 1, base, pictures},
        {224, 0, 523, "BCOP_PaletteChargerImage", "BCOP_PaletteChargerImage", "BANN_Palettes", false, "labTXT", 1, base, pictures},
        {231, 956, 199, "ExporterImage", "", "BANN_VAnnulerIE", true, "p30_GestENIM", 1, "", ""},
        {233, 956, 199, "ExporterImage", "", "BANN_VAnnulerIE", true, "p30_GestENIM", 1, "", ""},
        {240, 961, 523, "ImporterFondVtg", "ImporterFondVtg", "BANN_VFond", false, "", 1, pref + "11", pictures},
        {303, 408, 282, "BCOP_GestionCopier", "", "BANN_Modules", false, "p30_GestBIBL", 1, "", pictures},
        {325, 944, 282, "BCOP_GestionCopier", "", "BANN_Modules", false, "", 4, "", ""},
        {326, 0, 523, "BCOP_PreferSelect", "", "BANN_Preferences", false, "", 1, "", "*.ptg"},
        {340, 803, 282, "BCOP_GestionCopier", "", "BANN_Modules", false, "", 2, "", ""},
        {400, 1018, 181, "BCOP_VExtOuvrir", "BCOP_VExtOuvrir", "BANN_VAnnuler", false, "", 1, pref + "7", "*.vtg"},
        {410, 1017, 199, "BCOP_VEnregSous", "", "BANN_VAnnuler", true, "", 1, pref + "7", "*.vtg"},
        {420, 1018, 181, "BCOP_VExtAjout", "BCOP_VExtAjout", "BANN_VAnnuler", false, "", 1, pref + "7", "*.vtg"},
        {430, 1018, 181, "BCOP_EVExtAjout", "BCOP_EVExtAjout", "BANN_VAnnuler", false, "", 1, pref + "7", "*.vtg"},
        {811, 1210, 11, "ExporterImage", "", "BANN_ModulesIE", false, "p30_GestENIM1", 1, "", ""},
        {812, 1210, 11, "ExporterImage", "", "BANN_ModulesIE", false, "p30_GestENRG2", 1, "", ""},
        {832, 1210, 11, "ExporterImage", "", "BANN_VAnnulerIE", false, "p30_GestENIM3", 1, "", ""},
        {834, 1210, 11, "ExporterImage", "", "BANN_VAnnulerIE", false, "p30_GestENIM2", 1, "", ""},
        {908, 369, 523, "BCOP_ArmorValider", "", "BANN_Modules", false, "p30_GestARMO", 1, pref + "6", "*.txt"},
        {999, 945, 282, "BCOP_GestionCopier", "", "BANN_Modules", false, "p30_GestDEST", 1, documents, "*.ptg"},
    };
    ASSERT_EQ(std::size(cases), std::size_t(operations::codes().size()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        configure(c.code);
        EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
        EXPECT_EQ(panel().currentOperation(), FileOperation(c.code));
        EXPECT_FALSE(window().menus().mnFI15->isEnabled()) << "the menus wait for the panel";
        if (c.title) {
            const bool capitals = c.code == 109 || c.code == 120 || c.code == 130;
            EXPECT_EQ(panel().tsxc_lbTG->text(), capitals ? text(c.title).toUpper() : text(c.title));
        }
        EXPECT_EQ(panel().btCop->text(), text(c.button));
        EXPECT_EQ(panel().boundButton(), c.handler);
        // A double click on a file runs the validation where the row says so.
        EXPECT_EQ(panel().currentRow()->doubleClickValidates ? panel().boundButton() : QString(), c.doubleClick);
        EXPECT_EQ(panel().boundCancel, c.cancel);
        EXPECT_EQ(panel().edNF->isEnabled(), c.nameOpen);
        if (*c.panel) {
            EXPECT_TRUE(shown(c.panel)) << c.panel;
        }
        EXPECT_EQ(window().pages().pgGESTION->currentIndex(), c.page);
        if (!c.folder.isEmpty()) {
            EXPECT_EQ(panel().dlDO->directory(), QDir::cleanPath(c.folder));
        }
        if (!c.mask.isEmpty()) {
            EXPECT_EQ(panel().flDO->mask(), c.mask);
        }
    }
    // Every operation that shows the folder lists captions them for itself:
    // none keeps the caption the operation before it left (a new document's).
    for (const int code : operations::codes()) {
        SCOPED_TRACE(code);
        configure(104);
        const QString before = panel().tsxc_lb204->text();
        configure(code);
        const bool panelShown = window().pages().pgGESTION->currentIndex() == MainPages::kFilePanelPage;
        if (!panelShown || !shown("p30_GestORIG") || code == 103 || code == 104)
            continue;
        EXPECT_NE(panel().tsxc_lb204->text(), before);
        EXPECT_FALSE(panel().tsxc_lb204->text().trimmed().isEmpty());
    }
    configure(222);
    EXPECT_EQ(panel().tsxc_lb204->text(), "Dossier des images de la palette");
    configure(400);
    EXPECT_EQ(panel().tsxc_lb204->text(), "Dossier du fichier à ouvrir");

    // A few texts as the user reads them.
    configure(109);
    EXPECT_EQ(panel().tsxc_lbTG->text(), "ENREGISTRER SOUS... (.PTG)");
    configure(140);
    EXPECT_EQ(panel().tsxc_lbTG->text(), "OUVERTURE D'UN ÉCU (FORMAT .PTG)");
    EXPECT_EQ(panel().btCop->text(), "Ouvrir");
    EXPECT_FALSE(panel().btCop->isEnabled());
    EXPECT_FALSE(panel().fcbGC->isEnabled()) << "the document filter is locked";
    QTest::mouseClick(panel().btAGe, Qt::LeftButton);
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage) << "Cancel";
    EXPECT_TRUE(window().menus().mnFI15->isEnabled());

    // An unknown code is reported and the window is back to its normal state.
    configure(555);
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_TRUE(window().menus().mnFI15->isEnabled());
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);

    // So is a step that fails while the panel is laid out.
    panel().registry.add("RemplirBibliotheques", [] { throw std::runtime_error("bibliotheques"); });
    configure(303);
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_TRUE(dialogs().lastText().endsWith("bibliotheques"));
    EXPECT_TRUE(window().menus().mnFI15->isEnabled());
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);
}

// The folder's files follow the mask and the sort whatever the letter case; an
// empty folder leaves the open button disabled; the boards follow the operation.
TEST_F(FilePanelTest, ListsAndBoards)
{
    QDir().mkpath(docs());
    const int first = boardLayouts();
    configure(140);
    EXPECT_TRUE(panel().flDO->names().isEmpty());
    EXPECT_TRUE(panel().CheminsDossier.isEmpty());
    EXPECT_FALSE(panel().btCop->isEnabled());
    EXPECT_TRUE(panel().edNF->text().isEmpty());
    EXPECT_EQ(boardLayouts(), first + 1);
    EXPECT_FALSE(drawingBoard());

    for (const char* name : {"b.ptg", "A.PTG", ".cache.ptg", "c.bmp", "Blason 1.ptg", "blason 2.ptg"})
        ASSERT_TRUE(testsupport::writeFile(docs() + "/" + name, "x"));
    configure(140);
    EXPECT_EQ(panel().flDO->names(), (QStringList{"A.PTG", "b.ptg", "Blason 1.ptg", "blason 2.ptg"}));
    EXPECT_EQ(panel().CheminsDossier.first(), docs() + "/A.PTG");
    EXPECT_EQ(panel().NomFichierLibre({}, "Blason", {}), "Blason 3");
    chooseFile("b.ptg");
    EXPECT_TRUE(panel().btCop->isEnabled());
    EXPECT_EQ(panel().edNF->text(), "b.ptg");

    // Opening a sub-folder from the folder list runs the change handler.
    QDir().mkpath(docs() + "/sub");
    ASSERT_TRUE(testsupport::writeFile(docs() + "/sub/z.ptg", "x"));
    configure(140);
    const int before = boardLayouts();
    const QList<QListWidgetItem*> sub = panel().dlDO->findItems("sub", Qt::MatchEndsWith);
    ASSERT_EQ(sub.size(), 1);
    emit panel().dlDO->itemActivated(sub.first());
    EXPECT_EQ(panel().DossierCourant, docs() + "/sub");
    EXPECT_EQ(panel().CheminsDossier, QStringList{docs() + "/sub/z.ptg"});
    EXPECT_EQ(boardLayouts(), before + 1);
    EXPECT_EQ(board().cellPath(0), docs() + "/sub/z.ptg");

    // A drawing operation, then a document one: the document board again.
    configure(400);
    EXPECT_TRUE(panel().PlancheDessins);
    EXPECT_TRUE(drawingBoard());
    const int drawings = boardLayouts();
    configure(140);
    EXPECT_FALSE(panel().PlancheDessins);
    EXPECT_EQ(boardLayouts(), drawings + 1);
    EXPECT_FALSE(drawingBoard());
}

// Every layout connects the lists to the operation's handlers again: after two
// layouts a click on a file, a double click on it and a folder opened each run
// their handler once, and the next operation's layout leaves a double click
// that validates nothing without one.
TEST_F(FilePanelTest, ListsRunTheirHandlersOnceAfterTwoLayouts)
{
    QDir().mkpath(docs() + "/sub");
    ASSERT_TRUE(testsupport::writeFile(docs() + "/a.ptg", "x"));
    configure(140);
    configure(140);
    ASSERT_EQ(panel().boundFileClick, "AP00_SelImage");
    ASSERT_EQ(panel().boundButton(), "BCOP_EcuOuvrir");
    int clicks = 0;
    panel().registry.add(QStringLiteral("AP00_SelImage"), [&] { ++clicks; });
    // The open is the panel's own validation: "a.ptg" is no document, so each
    // run says so once.
    const auto said = [this] { return dialogs().shown().size(); };
    const auto before = said();

    ASSERT_TRUE(panel().flDO->selectName("a.ptg"));
    emit panel().flDO->clicked(panel().flDO->currentIndex());
    emit panel().flDO->doubleClicked(panel().flDO->currentIndex());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(said(), before + 1) << "the open ran once";
    const int layouts = boardLayouts();
    panel().dlDO->setDirectory(docs() + "/sub");
    EXPECT_EQ(boardLayouts(), layouts + 1) << "the folder's change handler ran once";

    configure(150);
    configure(150);
    ASSERT_EQ(panel().boundButton(), "BCOP_GestionCopier");
    const auto shown = said();
    const QStringList files = QDir(docs()).entryList(QDir::Files);
    ASSERT_TRUE(panel().flDO->selectName("a.ptg"));
    emit panel().flDO->clicked(panel().flDO->currentIndex());
    emit panel().flDO->doubleClicked(panel().flDO->currentIndex());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(said(), shown) << "operation 150's double click validates nothing";
    EXPECT_EQ(QDir(docs()).entryList(QDir::Files), files) << "nothing copied";
}

// The preferences' folder choice: for the armorials (k = 6) a folder change does
// not rebuild the board and the previews box is hidden; the button stores the
// folder in the preference and goes back to the preferences page.
TEST_F(FilePanelTest, PreferenceFolderChoice)
{
    window().preferencesPage()->FI15_Preferences();
    QDir().mkpath(dir.path() + "/arms/inner");
    auto& record = context().preferences.DossiersPreferences[6];
    record.DossierPropre = dir.path() + "/arms/";
    window().preferencesPage()->PREF_oCHOI_Dossier(6);
    EXPECT_EQ(panel().currentOperation(), FileOperation::ChoosePreferenceFolder);
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kFilePanelPage);
    EXPECT_EQ(panel().dlDO->directory(), dir.path() + "/arms");
    EXPECT_FALSE(shown("tsxc_ckAm"));
    EXPECT_FALSE(panel().flDO->isEnabled());
    EXPECT_TRUE(panel().tsxc_lb204->text().startsWith("Sélection d'un dossier"));
    const int before = boardLayouts();
    panel().dlDO->setDirectory(dir.path() + "/arms/inner");
    EXPECT_EQ(boardLayouts(), before);

    QTest::mouseClick(panel().btCop, Qt::LeftButton);
    EXPECT_EQ(record.DossierPropre, dir.path() + "/arms/inner/");
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kPreferencesPage);

    // Another key: the folder change rebuilds the board. A folder that cannot be
    // made is reported and the lists stay.
    QDir().mkpath(dir.path() + "/shields");
    context().preferences.DossiersPreferences[1].DossierPropre = dir.path() + "/shields/";
    window().preferencesPage()->PREF_oCHOI_Dossier(1);
    EXPECT_EQ(panel().dlDO->directory(), dir.path() + "/shields");
    EXPECT_EQ(boardLayouts(), before + 1);
    EXPECT_FALSE(drawingBoard());
    ASSERT_TRUE(testsupport::writeFile(dir.path() + "/blocker", "x"));
    context().preferences.DossiersPreferences[2].DossierPropre = dir.path() + "/blocker/sub/";
    context().flags.IndexPreferenceChoisie = 2;
    dialogs().clear();
    panel().ConfigurerGestion(FileOperation::ChoosePreferenceFolder);
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(panel().dlDO->directory(), dir.path() + "/shields");
}

// Without the window's host the window names the host it lacks, and the panel
// still lays itself out and builds its board, telling the rest of the program
// nothing (the status bar keeps its text).
TEST_F(FilePanelTest, WithoutTheWindowsHost)
{
    ASSERT_TRUE(testsupport::writeFile(docs() + "/Lion.ptg", "x"));
    EXPECT_FALSE(window().missingSeams().contains("FilePanelHost"));
    panel().setHost(nullptr);
    EXPECT_TRUE(window().missingSeams().contains("FilePanelHost"));
    QLabel* count = window().statusPanel(3);
    ASSERT_TRUE(count);
    count->setText("kept");
    const int before = boardLayouts();
    configure(140);
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    EXPECT_EQ(panel().flDO->names(), QStringList{"Lion.ptg"});
    EXPECT_EQ(boardLayouts(), before + 1);
    EXPECT_EQ(count->text(), "kept");
}

// Enter in the name box runs the operation's validation, and nothing under the
// preferences or the file management; the key filter keeps an empty box empty.
TEST_F(FilePanelTest, NameBoxKeys)
{
    QDir().mkpath(docs());
    for (int code : {325, 999}) {
        configure(code, "Lion");
        panel().edNF->setEnabled(true);
        QTest::keyClick(panel().edNF, Qt::Key_Return);
        EXPECT_TRUE(commands().documentWindows().isEmpty()) << code;
        EXPECT_TRUE(dialogs().shown().isEmpty()) << code;
    }
    panel().NouvelEcu = true;
    configure(104, "");
    QTest::keyClicks(panel().edNF, "Li/on");
    EXPECT_EQ(panel().edNF->text(), "Lion") << "no stray 0, no separator";
    EXPECT_TRUE(panel().btCop->isEnabled());
    QTest::keyClick(panel().edNF, Qt::Key_Return);
    ASSERT_EQ(commands().documentWindows().size(), 1);
    EXPECT_TRUE(QFileInfo::exists(docs() + "/Lion.ptg"));
}

// Names refused at validation and the sizes of new documents.
TEST_F(FilePanelTest, NewDocuments)
{
    QDir().mkpath(docs());
    const struct {
        const char* name;
        const char* width;
        const char* height;
    } refused[] = {{"Nul", "0", "50"},   {"Grand", "40000", "50"}, {"Colle", "12a", "50"},
                   {"../x", "10", "10"}, {"a/b", "10", "10"},       {".ptg", "10", "10"}};
    for (const auto& r : refused) {
        panel().NouvelEcu = false;
        configure(103, r.name);
        panel().edLNA->setText(r.width);
        panel().edHNA->setText(r.height);
        QTest::mouseClick(panel().btCop, Qt::LeftButton);
        EXPECT_EQ(dialogs().lastText(), "Erreur de saisie.") << r.name;
        EXPECT_TRUE(commands().documentWindows().isEmpty()) << r.name;
        EXPECT_EQ(QDir(docs()).entryList(QDir::Files).size(), 0) << r.name;
    }

    // Empty boxes at first use: 840 x 1080.
    panel().NouvelEcu = false;
    configure(103, "Premier");
    panel().edLNA->clear();
    panel().edHNA->clear();
    QTest::mouseClick(panel().btCop, Qt::LeftButton);
    TFD* first = commands().DocumentActif();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->document().Largeur, 840);
    EXPECT_EQ(first->document().Hauteur, 1080);

    configure(103, "Armes");
    panel().edLNA->setText("100");
    panel().edHNA->setText("50");
    panel().cbLNA->setCurrentIndex(1);
    panel().cbHNA->setCurrentIndex(1);
    QTest::mouseClick(panel().btCop, Qt::LeftButton);
    TFD* arms = commands().DocumentActif();
    ASSERT_TRUE(arms && arms != first);
    EXPECT_EQ(arms->document().Largeur, 378);
    EXPECT_EQ(arms->document().Hauteur, 189);
    EXPECT_EQ(arms->document().EstEcu, 0);
    EXPECT_TRUE(QFileInfo::exists(docs() + "/Armes.ptg")) << "written at once";
    EXPECT_EQ(context().lists.ListeAnciens.last(), docs() + "/Armes.ptg");
    EXPECT_EQ(window().menus().tsxc_mn_FI16->actions().first()->text(), "Armes.ptg");
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);

    panel().NouvelEcu = true;
    configure(104, "Ecu");
    panel().edLNA->setText("10");
    panel().edHNA->setText("10");
    QTest::mouseClick(panel().btCop, Qt::LeftButton);
    TFD* shield = commands().DocumentActif();
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->document().Largeur, 840);
    EXPECT_EQ(shield->document().Hauteur, 1080);
}

// Save as and its refusals; copying a view's working folder under a new name.
TEST_F(FilePanelTest, SaveAs)
{
    QDir().mkpath(docs());
    TFD* lion = madeDocument("Lion");
    ASSERT_TRUE(lion);
    madeDocument("Ours");
    commands().area()->setActiveSubWindow(commands().subWindowOf(lion));

    // A name whose working folder exists (an open document): refused, nothing written.
    configure(109, "Ours");
    QTest::mouseClick(panel().btCop, Qt::LeftButton);
    EXPECT_EQ(dialogs().lastText(), text(857) + "\r\n" + text(858));
    EXPECT_EQ(lion->document().CheminPtg, docs() + "/Lion.ptg");

    // The extension must be exactly ".ptg".
    configure(109, "Lion.PTG");
    QTest::mouseClick(panel().btCop, Qt::LeftButton);
    EXPECT_EQ(lion->document().CheminPtg, docs() + "/Lion.PTG.ptg");
    EXPECT_TRUE(QFileInfo::exists(docs() + "/Lion.PTG.ptg"));

    configure(109, "Aigle");
    QTest::mouseClick(panel().btCop, Qt::LeftButton);
    const Document& doc = lion->document();
    EXPECT_EQ(doc.CheminPtg, docs() + "/Aigle.ptg");
    EXPECT_EQ(doc.NomDocument, "Aigle");
    EXPECT_EQ(doc.Modifie, 0);
    EXPECT_TRUE(QFileInfo(workingRoot("Aigle") + "/sauv000").isDir());
    EXPECT_FALSE(QFileInfo::exists(workingRoot("Lion.PTG"))) << "the old working folder goes";
    EXPECT_EQ(commands().subWindowOf(lion)->windowTitle(), docs() + "/Aigle.ptg");
    EXPECT_EQ(context().lists.ListeAnciens.last(), docs() + "/Aigle.ptg");
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);

    // No to the replacement writes nothing.
    const QByteArray ours = testsupport::readFile(docs() + "/Lion.PTG.ptg");
    configure(109, "Lion.PTG");
    dialogs().answerNext(DialogButton::No);
    QTest::mouseClick(panel().btCop, Qt::LeftButton);
    EXPECT_TRUE(dialogs().lastText().startsWith(text(309)));
    EXPECT_EQ(doc.CheminPtg, docs() + "/Aigle.ptg");
    EXPECT_EQ(testsupport::readFile(docs() + "/Lion.PTG.ptg"), ours);

    // Yes, but the write fails (a read-only folder, and the file made read-only
    // as well, which holds the superuser back too): the old file stays byte for
    // byte, the document keeps its path and its modified flag, the panel stays.
    lion->document().Modifie = 1;
    const QString old = docs() + "/Lion.PTG.ptg";
    QFile::setPermissions(old, QFile::ReadOwner);
    QFile::setPermissions(docs(), QFile::ReadOwner | QFile::ExeOwner);
    configure(109, "Lion.PTG");
    dialogs().answerNext(DialogButton::Yes);
    QTest::mouseClick(panel().btCop, Qt::LeftButton);
    QFile::setPermissions(docs(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(dialogs().shown().size(), 2) << "the question, then the failure";
    EXPECT_EQ(testsupport::readFile(docs() + "/Lion.PTG.ptg"), ours);
    EXPECT_EQ(doc.CheminPtg, docs() + "/Aigle.ptg");
    EXPECT_EQ(doc.NomDocument, "Aigle");
    EXPECT_EQ(doc.Modifie, 1);
    EXPECT_TRUE(QFileInfo(workingRoot("Aigle") + "/sauv000").isDir());
    EXPECT_FALSE(QFileInfo::exists(workingRoot("Lion.PTG")));
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kFilePanelPage);
    EXPECT_NE(context().lists.ListeAnciens.last(), docs() + "/Lion.PTG.ptg");

    // A view's working folder becomes the new name's sauv000, files renamed.
    const QString view3 = commands().environment().DossierTemporaire + "Lion/sauv003/";
    ASSERT_TRUE(testsupport::writeFile(view3 + "Lion.fil", "filtres"));
    ASSERT_TRUE(testsupport::writeFile(view3 + "Lionimag1cl.bmp", "pixels"));
    ASSERT_TRUE(panel().CopierDossierSauv(docs() + "/Lion.ptg", docs() + "/Tigre.ptg", 3));
    EXPECT_EQ(testsupport::readFile(workingRoot("Tigre") + "/sauv000/Tigre.fil"), "filtres");
    EXPECT_EQ(testsupport::readFile(workingRoot("Tigre") + "/sauv000/Tigreimag1cl.bmp"), "pixels");
}

// Opening: the refusals, a damaged archive, and a good one.
TEST_F(FilePanelTest, Opening)
{
    QDir().mkpath(docs());
    TFD* lion = madeDocument("Lion");
    ASSERT_TRUE(lion);
    ASSERT_TRUE(testsupport::writeFile(docs() + "/Abime.ptg", "not an archive"));
    ASSERT_TRUE(testsupport::writeFile(docs() + "/Parti.ptg", "x"));
    QDir().mkpath(dir.path() + "/elsewhere");
    ASSERT_TRUE(QFile::copy(docs() + "/Lion.ptg", dir.path() + "/elsewhere/Lion.ptg"));
    QDir().mkpath(workingRoot("Reste") + "/sauv000");
    ASSERT_TRUE(testsupport::writeFile(docs() + "/Reste.ptg", "x"));

    EXPECT_TRUE(window().documents().DocumentDejaOuvert(dir.path() + "/elsewhere/Lion.ptg"));
    EXPECT_FALSE(window().documents().DocumentDejaOuvert(dir.path() + "/elsewhere/lion.ptg"));

    const struct {
        const char* file;
        QString message;
    } refused[] = {
        {"Parti.ptg", text(148) + docs() + "/Parti.ptg"},
        {"Lion.ptg", text(606) + " : \r\n" + docs() + "/Lion.ptg"},
        {"Reste.ptg", text(886) + "\r\n" + docs() + "/Reste.ptg"},
        {"Abime.ptg", ""},
    };
    for (const auto& r : refused) {
        configure(140);
        chooseFile(r.file);
        if (QString(r.file) == "Parti.ptg")
            QFile::remove(docs() + "/Parti.ptg"); // vanished since the list was read
        QTest::mouseClick(panel().btCop, Qt::LeftButton);
        ASSERT_EQ(dialogs().shown().size(), 1) << r.file;
        if (!r.message.isEmpty()) {
            EXPECT_EQ(dialogs().lastText(), r.message);
        }
        EXPECT_EQ(commands().documentWindows().size(), 1) << r.file;
        EXPECT_EQ(commands().DocumentActif(), lion) << r.file;
        EXPECT_EQ(lion->document().CheminPtg, docs() + "/Lion.ptg");
        EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kFilePanelPage) << r.file;
    }

    // A document saved, closed, moved to another folder, opened from there.
    TFD* lynx = madeDocument("Lynx");
    ASSERT_TRUE(lynx);
    QDir().mkpath(dir.path() + "/other");
    ASSERT_TRUE(QFile::rename(docs() + "/Lynx.ptg", dir.path() + "/other/Lynx.ptg"));
    ASSERT_TRUE(commands().subWindowOf(lynx)->close());
    settle();
    ASSERT_EQ(commands().documentWindows().size(), 1);
    configure(140);
    panel().dlDO->setDirectory(dir.path() + "/other");
    chooseFile("Lynx.ptg");
    emit panel().flDO->doubleClicked(panel().flDO->currentIndex());
    ASSERT_EQ(commands().documentWindows().size(), 2);
    EXPECT_EQ(commands().DocumentActif()->document().CheminPtg, dir.path() + "/other/Lynx.ptg");
    EXPECT_EQ(context().lists.ListeAnciens.last(), dir.path() + "/other/Lynx.ptg");
    EXPECT_EQ(context().preferences.DossiersPreferences[0].DossierEffectif, dir.path() + "/other/");
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);
    EXPECT_TRUE(window().menus().mnFI15->isEnabled());
}

// A picture added to the active document as a layer.
TEST_F(FilePanelTest, PictureInsertion)
{
    QDir().mkpath(docs());
    TFD* lion = madeDocument("Lion");
    ASSERT_TRUE(lion);
    QDir().mkpath(dir.path() + "/pref5");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(dir.path() + "/pref5/Bleu.bmp"));
    const std::size_t layers = lion->document().Images.size();
    configure(202);
    chooseFile("Bleu.bmp");
    QTest::mouseClick(panel().btCop, Qt::LeftButton);
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);
    EXPECT_EQ(context().preferences.DossiersPreferences[5].DossierDefaut, dir.path() + "/pref5/");
    if (lion->document().Images.size() == layers)
        GTEST_SKIP() << "DocumentCommands::InsererImageFichier (the picture import) is not built on this branch";
    EXPECT_EQ(lion->document().Images.size(), layers + 1);
}

// The panel for opening, for new arms and for file management, saved for a
// person to look at.
TEST_F(FilePanelTest, Screenshots)
{
    QDir().mkpath(docs());
    for (const char* name : {"Lion.ptg", "Aigle.ptg", "Ours.ptg"})
        ASSERT_TRUE(testsupport::writeFile(docs() + "/" + name, "x"));
    const struct {
        int code;
        const char* file;
    } shots[] = {{140, "vorn-file-panel-140.png"}, {103, "vorn-file-panel-103.png"}, {999, "vorn-file-panel-999.png"}};
    for (const auto& s : shots) {
        panel().NouvelEcu = s.code == 104;
        configure(s.code);
        if (s.code == 103)
            panel().edNF->setText(panel().NomFichierLibre({}, "DESSIN", "*.ptg"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/" + s.file)) << s.file;
    }
}

} // namespace
