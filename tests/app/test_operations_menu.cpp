/*
 * Exercises the Operations menu of a document window: the filter models page, which adds, tries,
 * applies and deletes models listed in a text file of the models folder; the option check boxes
 * whose captions the menu items follow; remembered filters; outside programs; and the macro window
 * that runs a procedure over a folder of documents. OperationsTest builds on DocumentWindowFixture
 * with shortcuts into the window's context and operations, helpers that write and read the model
 * list and thumbnails, and closeAll. Macro tests click the start, then wait in runMacro for the
 * runner to stop.
 */
#include "DocumentWindowFixture.h"

#include "app/TransformOptions.h"
#include "colouring/ColouringArea.h"
#include "colouring/FilterModels.h"
#include "colouring/FilterModelsPage.h"
#include "colouring/FiltersPanel.h"
#include "colouring/MacroCommands.h"
#include "colouring/MacroRunner.h"
#include "colouring/MacroWindow.h"
#include "document/filters/FilterList.h"
#include "document/model/WorkingFolders.h"
#include "filepanel/FilePanel.h"
#include "filepanel/PanelWidgets.h"
#include "pictures/PictureLoader.h"
#include "support/TestSupport.h"
#include "text/TextFile.h"
#include "widgets/PreviewItemFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {

// Separates a filter's name from its value inside a model list entry, as in FL1 S 1 below.
const QChar S(0xA4); // ¤

struct OperationsTest : DocumentWindowFixture {
    AppContext& ctx() { return window().context(); }
    FilterModelsPage& models() { return window().operations().models(); }
    MacroCommands& macros() { return window().operations().macros(); }
    QString modelsFolder() { return ctx().paths.modfiltxt; }
    QString listPath() { return models().listPath(); }
    // Looks an action up by object name anywhere under the window; a wrong name gives null and the
    // test crashes on it.
    QAction* action(const char* name) { return window().findChild<QAction*>(QLatin1String(name)); }
    // Language text by entry number, so expectations hold whatever language is chosen.
    QString text(int entry) { return ctx().text(entry); }

    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as an empty array, so byte comparisons still run and
        // fail rather than stop.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // ASSERT here ends only this helper when the write fails; the calling test goes on.
    void writeList(const QStringList& lines) { ASSERT_TRUE(textfile::writeLines(listPath(), lines)); }
    QStringList listLines()
    {
        QStringList lines;
        textfile::readLines(listPath(), lines);
        return lines;
    }
    void writeThumbnail(const QString& name)
    {
        // The thumbnail is written at 122 by 156, the size adding a model is expected to produce.
        QImage p(122, 156, QImage::Format_RGB32);
        p.fill(Qt::darkBlue);
        ASSERT_TRUE(p.save(modelsFolder() + name, "JPG"));
    }
    PreviewItemFrame* frame(int i)
    {
        // Frames are named mo followed by their index in the list; the result is null when the
        // page lists fewer models.
        return models().scbMO->widget()->findChild<PreviewItemFrame*>(QStringLiteral("mo%1").arg(i));
    }
    void closeAll()
    {
        for (TFD* open : commands().documentWindows()) {
            // Both modified flags are cleared so closing all documents never stops on a save
            // question.
            open->document().Modifie = 0;
            open->document().ModifieVue = 0;
        }
        EXPECT_TRUE(commands().closeAllDocuments());
        settle();
    }
    void runMacro()
    {
        QElapsedTimer guard;
        guard.start();
        // Waits at most 60000 ms; processing events lets a run that moves forward on the event
        // loop make progress while the test waits.
        while (macros().runner() && macros().runner()->running() && guard.elapsed() < 60000)
            QCoreApplication::processEvents();
    }
};

TEST_F(OperationsTest, AddingAModelAsksBeforeReplacingAndStoresTheFilterList)
{
    TFD* doc = newDocument("Lion");
    ASSERT_TRUE(doc);
    writeThumbnail("Lion.jpg");
    writeList({"ELion.jpg%FL1" + QString(S) + "1"});
    const QByteArray thumbnail = bytesOf(modelsFolder() + "Lion.jpg");
    models().OP06_Modeles();
    // No is queued for the question about replacing the existing Lion model, which must leave both
    // the thumbnail bytes and the list unchanged.
    dialogs().answerNext(DialogButton::No);
    models().OP40_ModelAjouter();
    EXPECT_TRUE(dialogs().lastText().startsWith(text(309)));
    EXPECT_EQ(bytesOf(modelsFolder() + "Lion.jpg"), thumbnail);
    EXPECT_EQ(listLines(), QStringList{"ELion.jpg%FL1" + QString(S) + "1"});

    // An arms document without filters: its line has no "%", its thumbnail is 122 x 156.
    TFD* arms = newDocument("Armes", 840, 1080, false);
    ASSERT_TRUE(arms);
    // The new line is appended after the existing one, and its thumbnail is 122 by 156 although
    // the document is 840 by 1080.
    models().OP40_ModelAjouter();
    EXPECT_EQ(listLines(), (QStringList{"ELion.jpg%FL1" + QString(S) + "1", "AArmes.jpg"}));
    EXPECT_EQ(pictures::loadPicture(modelsFolder() + "Armes.jpg").image.size(), QSize(122, 156));
    ASSERT_TRUE(frame(1));

    // A name holding "%", the separator of the line, is refused.
    TFD* percent = newDocument("Cent%");
    ASSERT_TRUE(percent);
    // A "%" in the name is refused with a message before anything is written: the list keeps two
    // lines and no thumbnail appears.
    models().OP40_ModelAjouter();
    EXPECT_TRUE(dialogs().lastText().startsWith(text(1145)));
    EXPECT_EQ(listLines().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(modelsFolder() + "Cent%.jpg"));

    // The page is saved as a picture in the output folder for inspection.
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-models-page.png"));
}

TEST_F(OperationsTest, DeletingCheckedModelsFromTheEnd)
{
    for (const char* name : {"A0.jpg", "A1.jpg", "A2.jpg", "A3.jpg"})
        writeThumbnail(name);
    writeList({"EA0.jpg", "EA1.jpg", "EA2.jpg", "EA3.jpg"});
    models().OP06_Modeles();
    ASSERT_TRUE(frame(1) && frame(3));
    frame(1)->ckAPER->setChecked(true);
    frame(3)->ckAPER->setChecked(true);
    // Yes answers are queued in advance for the confirmations the deletion asks.
    dialogs().answerNext(DialogButton::Yes);
    dialogs().answerNext(DialogButton::Yes);
    models().OP41_ModelSupprimer();
    // Frames 1 and 3 were checked, so A1 and A3 go from the list and the folder while A0 and A2
    // stay.
    EXPECT_EQ(listLines(), (QStringList{"EA0.jpg", "EA2.jpg"}));
    EXPECT_TRUE(QFileInfo::exists(modelsFolder() + "A0.jpg"));
    EXPECT_FALSE(QFileInfo::exists(modelsFolder() + "A1.jpg"));
    EXPECT_FALSE(QFileInfo::exists(modelsFolder() + "A3.jpg"));
}

TEST_F(OperationsTest, TryingAModelThenClosingGivesTheDocumentItsOwnFilters)
{
    TFD* doc = newDocument("Lion");
    ASSERT_TRUE(doc);
    const QString blur = "FL3" + QString(S) + "2";
    writeList({"ELion.jpg%" + blur, "AArmes.jpg%" + blur});
    models().OP06_Modeles();

    // A model of arms on a shield document: refused, and a message says why.
    const EnsFIL own = doc->document().Filtres;
    dialogs().clear();
    // Model 1 is an arms model and the document is a shield, so the model is refused with text 22
    // filled with both names, and neither the filters nor ModeleTeste change.
    models().MODL_Tester(1);
    EXPECT_EQ(doc->document().Filtres, own);
    EXPECT_TRUE(models().ModeleTeste.isEmpty());
    EXPECT_EQ(dialogs().lastText().toStdString(), text(22).arg("Armes", "Lion").toStdString());

    // Trying model 0 puts its filter list on the document, sets the blur filter, checks the 3D
    // filter box and switches mnOP12 to its checked caption.
    models().MODL_Tester(0);
    EXPECT_EQ(doc->document().ListeFil, QStringList{blur});
    EXPECT_EQ(doc->document().Filtres.Flou, 1);
    EXPECT_TRUE(window().transform().options().ckFilt3D->isChecked());
    EXPECT_EQ(action("mnOP12")->text(), text(682));

    // "Fermer": the stored list (none here) comes back, the page closes.
    models().MODL_Annuler();
    EXPECT_TRUE(doc->document().ListeFil.isEmpty());
    EXPECT_EQ(doc->document().Filtres.Flou, 0);
    EXPECT_EQ(ctx().flags.ModuleCourant, -1);

    // Applied for good: the document keeps it and its list is written.
    models().OP06_Modeles();
    models().MODL_Tester(0);
    // Applying after a try writes the list to the document's .fil file in its working folder and
    // marks the document modified.
    models().OP42_ModelAppliquer();
    QStringList stored;
    ASSERT_TRUE(textfile::readLines(doc->document().DossierTravail + "Lion.fil", stored));
    EXPECT_EQ(stored, QStringList{blur});
    EXPECT_TRUE(doc->document().Modifie);
}

TEST_F(OperationsTest, HostileModelFilesAreLeftAlone)
{
    // A thumbnail that does not read keeps its line; a line naming a path is never
    // loaded nor deleted.
    QDir().mkpath(modelsFolder());
    QFile outside(ctx().paths.DossierBase + "/x.jpg");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("not mine");
    outside.close();
    writeThumbnail("Bon.jpg");
    QFile broken(modelsFolder() + "Abime.jpg");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no picture");
    broken.close();
    // The third line names a file above the models folder, in the base folder.
    const QStringList lines{"EBon.jpg", "EAbime.jpg", "E..\\x.jpg%FL1" + QString(S) + "1"};
    writeList(lines);
    models().OP06_Modeles();
    // Loading the page must not rewrite the list, even with an unreadable thumbnail and a path
    // line in it.
    EXPECT_EQ(listLines(), lines);
    EXPECT_TRUE(QFileInfo::exists(modelsFolder() + "Abime.jpg"));
    ASSERT_TRUE(frame(2));
    frame(2)->ckAPER->setChecked(true);
    dialogs().answerNext(DialogButton::Yes);
    // Deleting the path line removes it from the list but leaves the file it names in the base
    // folder.
    models().OP41_ModelSupprimer();
    EXPECT_TRUE(QFileInfo::exists(ctx().paths.DossierBase + "/x.jpg"));
    EXPECT_EQ(listLines(), (QStringList{"EBon.jpg", "EAbime.jpg"}));

    // A list that cannot be read (a folder of that name) is reported and left as it is.
    ASSERT_TRUE(QFile::remove(listPath()));
    // A folder in place of the list file makes the list unreadable; loading reports it, leaves the
    // folder in place and lists no models.
    ASSERT_TRUE(QDir().mkpath(listPath() + "/keep"));
    dialogs().clear();
    models().OP06_Modeles();
    EXPECT_FALSE(dialogs().shown().isEmpty());
    EXPECT_TRUE(QFileInfo(listPath() + "/keep").isDir());
    EXPECT_TRUE(models().ListeModeles.isEmpty());
}

TEST_F(OperationsTest, OptionCaptionsFollowTheirBoxesWhoeverChangesThem)
{
    TransformOptions& options = window().transform().options();
    // Each row holds a box, the menu item mirroring it, and the caption entries for checked and
    // unchecked.
    const QList<std::tuple<QCheckBox*, const char*, int, int>> table{
        {options.ckAgran, "mnTR07", 697, 753},
        {options.ckRotat, "mnTR08", 698, 754},
        {options.ckFilt3D, "mnOP12", 682, 751},
        {options.ckFiltG, "mnOP13", 683, 752},
    };
    for (const auto& [box, name, on, off] : table) {
        box->setChecked(true);
        EXPECT_EQ(action(name)->text(), text(on)) << name;
        box->setChecked(false);
        EXPECT_EQ(action(name)->text(), text(off)) << name;
    }

    // Triggering the item twice toggles the box back off, and the caption follows.
    action("mnOP12")->trigger();
    action("mnOP12")->trigger();
    EXPECT_EQ(action("mnOP12")->text(), text(751));
    EXPECT_FALSE(options.ckFilt3D->isChecked());

    // "Valider" of the filters panel checks the box without its handler.
    ASSERT_TRUE(newDocument("Lion", 84, 108));
    window().colouring().OP05_FiltresTextures();
    // FILT_Appliquer checks the box without going through its handler, yet the caption still
    // changes, so the caption follows the box's state rather than the handler.
    window().colouring().filtersPanel()->FILT_Appliquer();
    EXPECT_EQ(action("mnOP12")->text(), text(682));
}

TEST_F(OperationsTest, RememberedFiltersGoToTheNextDocumentRead)
{
    TFD* b = newDocument("B", 84, 108);
    // B is saved and closed first, so its filters come from the stored file and not from a window
    // still open.
    ASSERT_TRUE(b && b->document().EnregistrerDocument(true));
    closeAll();
    TFD* a = newDocument("A", 84, 108);
    ASSERT_TRUE(a);
    a->document().Filtres.Flou = 1;
    a->document().Filtres.FlouIntensite = 2;
    a->document().Filtres.FlouLargeur = 3;
    const EnsFIL filters = a->document().Filtres;
    // With ckFiltMem checked, A's filters are remembered when A closes and given to the next
    // document read, B, replacing what B stored.
    window().colouring().filtersPanel()->ckFiltMem->setChecked(true);
    a->document().Modifie = 0;
    a->document().ModifieVue = 0;
    closeAll();
    ASSERT_TRUE(commands().OuvrirPtg(documentPath("B")));
    ASSERT_TRUE(commands().DocumentActif());
    EXPECT_EQ(commands().DocumentActif()->document().Filtres, filters);
}

TEST_F(OperationsTest, OutsideProgramsSayWhenTheyAreUnavailable)
{
    QStringList started;
    window().openers().startProgram = [&](const QString& program, const QString& folder) {
        started << program << folder;
        return true;
    };
    // No calculator found: message 1144 and nothing started.
    window().openers().findExecutable = [](const QString&) { return QString(); };
    window().operations().OP31_Calculette();
    EXPECT_TRUE(dialogs().lastText().startsWith(text(1144)));
    EXPECT_TRUE(started.isEmpty());

    window().openers().findExecutable = [](const QString& name) {
        // When both mate-calc and xcalc are found, mate-calc is started, with the base folder as
        // its working folder.
        return name == "mate-calc" || name == "xcalc" ? "/usr/bin/" + name : QString();
    };
    window().operations().OP31_Calculette();
    EXPECT_EQ(started, (QStringList{"/usr/bin/mate-calc", ctx().paths.DossierBase}));

    dialogs().clear();
    // Without a document, this command shows message 1144.
    window().operations().OP30_Fendrake();
    EXPECT_TRUE(dialogs().lastText().startsWith(text(1144))) << "no document";
    ASSERT_TRUE(newDocument("Lion", 84, 108));
    QString opened;
    window().openers().shellOpen = [&](const QString& path) {
        opened = path;
        return false;
    };
    dialogs().clear();
    // With a document, an 84 by 108 PNG of it is written and handed to the shell; the opener
    // returns false, so the command reports 1144 again.
    window().operations().OP30_Fendrake();
    EXPECT_TRUE(opened.endsWith(".png"));
    EXPECT_EQ(QImage(opened).size(), QSize(84, 108));
    EXPECT_TRUE(dialogs().lastText().startsWith(text(1144))) << "the desktop did not open it";
}

TEST_F(OperationsTest, MacrosRefuseOpenDocumentsAndRunOverTheFolder)
{
    ASSERT_TRUE(newDocument("Ouvert", 84, 108));
    // A macro is refused while a document is open: message 729 and macro mode stays off.
    macros().OP00_Macros(589);
    EXPECT_EQ(dialogs().lastText(), text(729));
    EXPECT_FALSE(macros().ModeMacro);
    closeAll();

    // An empty folder: the run ends at once.
    const QString empty = dir.path() + "/vide";
    QDir().mkpath(empty);
    macros().OP00_Macros(589);
    ASSERT_TRUE(macros().window());
    EXPECT_TRUE(macros().window()->isVisible());
    window().filePanel().DossierCourant = empty;
    // Yes confirms the run; with no document in the folder it ends at once, showing the end label
    // with text 582 and turning the button caption to text 5.
    dialogs().answerNext(DialogButton::Yes);
    macros().window()->tsxc_btTMAC->click();
    runMacro();
    EXPECT_TRUE(macros().window()->tsxc_lbFF->isVisibleTo(macros().window()));
    EXPECT_EQ(macros().window()->tsxc_lbFF->text(), text(582));
    EXPECT_EQ(macros().window()->tsxc_btTMAC->text(), text(5));
    EXPECT_FALSE(macros().ModeMacro);

    // A folder of documents, abandoned during the first and confirmed: the rest is
    // untouched and the memo says so.
    const QString folder = dir.path() + "/lot";
    QDir().mkpath(folder);
    for (const char* name : {"Un", "Deux", "Trois"}) {
        TFD* made = commands().NouveauDocument(folder + "/" + name + ".ptg", 84, 108, true);
        ASSERT_TRUE(made);
        // The first image is made visible before saving, so each document has something for the
        // run to work on.
        made->document().Images.front().Visible = 1;
        ASSERT_TRUE(made->document().EnregistrerDocument(true));
    }
    closeAll();
    // The button, now captioned "Fermer", closes the previous macro window before macro 608 opens.
    macros().window()->tsxc_btTMAC->click(); // "Fermer"
    macros().OP00_Macros(608);
    window().filePanel().DossierCourant = folder;
    dialogs().answerNext(DialogButton::Yes);
    macros().MA00_LancerTrait();
    // The start button stays disabled while the run goes on.
    EXPECT_FALSE(macros().window()->tsxc_btTMAC->isEnabled());
    EXPECT_TRUE(macros().window()->grab().save(testsupport::outputDir() + "/vorn-macro-window-running.png"));
    // Abandon asks for confirmation; the window stays visible until the run actually stops.
    macros().window()->tsxc_btAban->click();
    EXPECT_TRUE(macros().window()->isVisible()) << "it stays until the run stops";
    dialogs().answerNext(DialogButton::Yes);
    runMacro();
    // Once the run has stopped, message 747 is shown and the memo records, with text 1143, that
    // the rest of the folder was not touched.
    EXPECT_TRUE(dialogs().lastText().startsWith(text(747)));
    EXPECT_TRUE(macros().window()->meMac->toPlainText().contains(text(1143)));
    EXPECT_EQ(macros().window()->tsxc_btTMAC->text(), text(5));
}

// The question before a run names the buttons that stop it by the captions
// they show, in every language: the abandon button, and for the macros that
// open documents the Cancel of the opening's progress window.
TEST_F(OperationsTest, TheQuestionBeforeARunNamesTheButtonsThatStopIt)
{
    for (int language = 1; language <= 8; ++language) {
        // Each of the eight languages is chosen in turn before both macros are opened again.
        chooseLanguage(window(), language);
        for (const int tag : {589, 609}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", macro " << tag);
            macros().OP00_Macros(tag);
            ASSERT_TRUE(macros().window());
            // A blank 840 by 1080 form picture is set before the run is started.
            macros().ImageFormeMacro = QImage(840, 1080, QImage::Format_RGB32);
            dialogs().clear();
            // No is answered to the question, so nothing runs, and abandon closes the window
            // before the next case.
            dialogs().answerNext(DialogButton::No);
            macros().MA00_LancerTrait();
            const QString question = dialogs().lastText();
            const QString abandon = macros().window()->tsxc_btAban->text();
            EXPECT_EQ(abandon, text(898)) << "the button speaks the language chosen";
            EXPECT_TRUE(question.contains(abandon)) << question.toStdString();
            // The question opens with text 30 filled with the abandon button's caption; for macro
            // 609 it also names the progress window's Cancel through text 31 filled with text 195.
            EXPECT_TRUE(question.startsWith(text(30).arg(abandon))) << question.toStdString();
            if (tag == 609) {
                EXPECT_TRUE(question.contains(text(31).arg(text(195)))) << question.toStdString();
            }
            EXPECT_FALSE(macros().runner() && macros().runner()->running()) << "No starts nothing";
            macros().abandon();
        }
    }
}

// Each macro opens on its own procedure, laid out by the file panel.
TEST_F(OperationsTest, EachMacroShowsItsOwnProcedure)
{
    const struct {
        int tag, firstLine;
    } cases[] = {{571, 574}, {589, 584}, {609, 586}, {608, 608}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // An empty entry would make startsWith true for any memo, so it is refused first.
        ASSERT_FALSE(text(c.firstLine).isEmpty());
        macros().OP00_Macros(c.tag);
        ASSERT_TRUE(macros().window());
        EXPECT_TRUE(macros().window()->meMac->toPlainText().startsWith(text(c.firstLine)));
        macros().abandon();
    }
}

// A run reads the folder chosen in the file panel, and the panel lists it
// again once the run ends: a document put there meanwhile shows.
TEST_F(OperationsTest, AMacroRunListsThePanelsFolderAgain)
{
    const QString folder = dir.path() + "/lot";
    ASSERT_TRUE(QDir().mkpath(folder));
    TFD* made = commands().NouveauDocument(dir.path() + "/Un.ptg", 84, 108, true);
    ASSERT_TRUE(made);
    ASSERT_TRUE(made->document().EnregistrerDocument(true));
    closeAll();
    macros().OP00_Macros(589);
    ASSERT_TRUE(macros().window());
    // The folder is chosen through the panel's dialog, and the panel's list is checked to be empty
    // before the document is copied in.
    window().filePanel().dlDO->setDirectory(folder);
    ASSERT_TRUE(window().filePanel().CheminsDossier.isEmpty());
    ASSERT_TRUE(QFile::copy(dir.path() + "/Un.ptg", folder + "/Un.ptg"));
    dialogs().answerNext(DialogButton::Yes);
    macros().MA00_LancerTrait();
    runMacro();
    // After the run the panel lists the folder again and shows the copied document.
    EXPECT_EQ(window().filePanel().CheminsDossier, QStringList{folder + "/Un.ptg"});
}

TEST_F(OperationsTest, TheFiltersMacroRefusesAnEmptySet)
{
    // No filter chosen and confirmed: the run does not start, and the folder's
    // document keeps its filter list.
    const QString folder = dir.path() + "/filtres";
    QDir().mkpath(folder);
    TFD* made = commands().NouveauDocument(folder + "/Un.ptg", 84, 108, true);
    ASSERT_TRUE(made);
    // A filter list is stored in the document so the check below can see whether it is kept.
    made->document().ListeFil = {QStringLiteral("FLOU")};
    ASSERT_TRUE(made->document().EnregistrerDocument(true));
    const QByteArray before = testsupport::readFile(folder + "/Un.ptg");
    closeAll();
    macros().OP00_Macros(571);
    ASSERT_TRUE(macros().window());
    EXPECT_TRUE(macros().window()->meMac->toPlainText().contains(text(980))) << "the window says so first";
    window().filePanel().DossierCourant = folder;
    // With no filter chosen, the start refuses with text 980 before any question, so no answer is
    // queued and the button stays enabled.
    macros().MA00_LancerTrait();
    EXPECT_EQ(dialogs().lastText(), text(980));
    EXPECT_TRUE(macros().window()->tsxc_btTMAC->isEnabled()) << "nothing runs";
    // The document's file must be byte for byte the same as before.
    EXPECT_EQ(testsupport::readFile(folder + "/Un.ptg"), before);
    macros().abandon();
}

TEST_F(OperationsTest, TheFiltersMacroShowsTheSetItWillWrite)
{
    EnsFIL& set = window().colouring().FiltresValides;
    set.Flou = 1;
    set.FlouIntensite = 3;
    set.FlouLargeur = 5;
    set.Ombre = 1;
    set.OmbreIntensite = 2;
    set.OmbreDistance = 7;
    set.OmbreDirection = 6;
    set.ChampsArmes = 1;
    set.ChampsArmesFichiers = {QStringLiteral("\\sources\\filtres22\\champsar\\charm02.gif")};
    set.ChampsArmesIntensites = {QStringLiteral("40")};
    macros().OP00_Macros(571);
    ASSERT_TRUE(macros().window());
    const QString memo = macros().window()->meMac->toPlainText();
    // With a set present the memo shows text 983 instead of the empty-set text 980.
    EXPECT_TRUE(memo.contains(text(983))) << memo.toStdString();
    EXPECT_FALSE(memo.contains(text(980)));
    for (const QString& part : {text(746) + QStringLiteral(" \u2014 ") + text(544) + " 3, " + text(1007) + " 5",
                                text(745) + QStringLiteral(" \u2014 ") + text(544) + " 2, " + text(1006) + " 7, "
                                    + text(986) + QStringLiteral(" \u2199"),
                                text(333) + ' ' + text(985) + ": charm02.gif"})
        EXPECT_TRUE(memo.contains(part)) << part.toStdString() << "\n" << memo.toStdString();
    EXPECT_FALSE(memo.contains(text(984))) << "no shield filter is set";
    macros().abandon();
}

} // namespace

// Items added by several areas keep the menu's order.
TEST_F(OperationsTest, OperationsMenuKeepsItsOrder)
{
    QStringList names;
    // Only named items are compared, so separators and unnamed items do not count.
    for (QAction* item : window().menus().group("d_OP")->actions())
        if (!item->objectName().isEmpty())
            names.append(item->objectName());
    const QStringList expected{"mnOP01", "mnOP02", "mnOP03", "mnOP07", "mnOP05", "mnOP06", "mnOP40", "mnOP41", "mnOP42", "mnMA01",
                               "mnMA02", "mnMA04", "mnMA05", "mnOP12", "mnOP13", "mnOP04", "mnOP10"};
    EXPECT_EQ(names, expected);
}
