/*
 * Drives the main window through opening and closing its modules and checks what each step leaves
 * behind: the page shown, the enabled state of menu items and parameter tabs, the context flags,
 * and how the active document, work pictures, vector editor and file panel react. The fixture
 * starts a window in a temporary folder. It adds three items to each of three menu groups, with
 * the middle one disabled, and clears the dialog log so each test counts only its own messages.
 * Most tests take an itemStates snapshot before a module opens and compare it after the module
 * closes, so a restore that loses a command's own disabled state shows up as a difference.
 */
#include "AppFixture.h"
#include "FakeDocumentWindow.h"

#include "app/GridMarksPage.h"
#include "widgets/MarkFrame.h"
#include "pictures/PictureWriters.h"
#include "widgets/RadioGroup.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"
#include "widgets/ViewSelectorFrame.h"
#include "support/TestSupport.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/EditorFiles.h"
#include "vector/page/EditorHost.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "catalogues/CatalogueArea.h"
#include "document/window/DocumentCommands.h"
#include "filepanel/FilePanel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <stdexcept>

namespace {

class ModulePages : public ::testing::Test {
protected:
    void SetUp() override
    {
        started = std::make_unique<StartedWindow>(dir.path());
        // Every helper below dereferences started->window, so a failed start must stop the test
        // here rather than crash later.
        ASSERT_EQ(started->result, TFP::StartResult::Started);
        // Items in a few groups, some of them disabled by their command.
        for (const char* name : {"d_ED", "d_AR", "u_FHv"}) {
            // group looks a menu group up by object name; the two d_ groups fall inside itemStates
            // snapshots, while u_FHv, an editor group, is checked separately in
            // BusyTwiceThenRestoredKeepsTheCommandsState.
            QMenu* group = window().menus().group(QString::fromLatin1(name));
            for (int i = 0; i < 3; ++i) {
                QAction* item = group->addAction(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(i));
                // Item 1 of each group starts disabled, so a restore that simply enabled
                // everything would not match the snapshot.
                item->setEnabled(i != 1);
            }
        }
        // Dialogs raised while the window starts are dropped, so expectations such as "no dialog
        // shown" see only what the test itself causes.
        started->dialogs.clear();
    }
    TFP& window() { return *started->window; }
    // The enabled state of every item of the document groups (the groups shown),
    // by group.
    QList<QList<bool>> itemStates()
    {
        QList<QList<bool>> states;
        for (QMenu* group : window().menus().groups()) {
            // Only groups whose name begins with d are kept, leaving the editor's u_ groups, which
            // are shown and hidden apart from the document groups, out of the comparison.
            if (!group->objectName().startsWith(u'd'))
                continue;
            QList<bool> items;
            for (QAction* item : group->actions())
                items.append(item->isEnabled());
            states.append(items);
        }
        return states;
    }
    FakeDocumentWindow* openDocument()
    {
        auto* document = new FakeDocumentWindow;
        // The MDI area takes ownership of the document through its subwindow; activating it makes
        // it the one DocumentActif returns in the tests below.
        QMdiSubWindow* sub = window().pages().mdiArea->addSubWindow(document);
        sub->show();
        window().pages().mdiArea->setActiveSubWindow(sub);
        return document;
    }

    // Declared before started, so it is destroyed after the window that was started on its path.
    QTemporaryDir dir;
    std::unique_ptr<StartedWindow> started;
};

TEST_F(ModulePages, OpeningAModuleShowsItsPageAndSetsTheMenusBusy)
{
    const auto before = itemStates();
    // Opening module 5 is expected to show page 2 of pgModules, record 5 as the current module and
    // disable the parameter tabs.
    window().BasculerModules(false, 5);
    EXPECT_EQ(window().pages().pgModules->currentIndex(), 2);
    EXPECT_EQ(window().context().flags.ModuleCourant, 5);
    EXPECT_FALSE(window().pages().pgParams->isEnabled());

    // Busy: only the last item of the file menu stays enabled.
    const QList<QMenu*> groups = window().menus().groups();
    for (int g = 0; g < groups.size(); ++g) {
        const QList<QAction*> items = groups[g]->actions();
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->isEnabled(), g == 0 && i == items.size() - 1)
                << groups[g]->objectName().toStdString() << " " << i;
        // Only visible groups are checked here; a hidden group's own action is left out because
        // its state is not part of the busy rule.
        if (groups[g]->menuAction()->isVisible()) {
            EXPECT_TRUE(groups[g]->menuAction()->isEnabled()) << "the groups themselves stay enabled";
        }
    }
    EXPECT_TRUE(window().menus().mnFI30->isEnabled());

    // Closing passes true with module 0; the middle items must come back disabled, which a blanket
    // re-enable would break.
    window().BasculerModules(true, 0);
    EXPECT_EQ(itemStates(), before) << "every item takes back its command's state";
    EXPECT_EQ(window().context().flags.ModuleCourant, -1);
    EXPECT_EQ(window().pages().pgModules->currentIndex(), 0);
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);
    EXPECT_TRUE(window().pages().pgParams->isEnabled());
    // The label is expected back in its French caption.
    EXPECT_EQ(window().pages().tsxc_lbTM->text(), "LISTES ET BIBLIOTHÈQUES");
}

TEST_F(ModulePages, BusyTwiceThenRestoredKeepsTheCommandsState)
{
    const auto before = itemStates();
    // Two busy calls in a row, then one restore, must still give the first snapshot: the second
    // busy call must not record the already disabled items as the states to bring back.
    window().ActiverMenus(false);
    window().ActiverMenus(false);
    window().ActiverMenus(true);
    EXPECT_EQ(itemStates(), before);

    // The vector editor's groups take back their state when they are shown.
    window().ActiverMenus(false);
    window().ActiverMenus(true);
    QMenu* editorFile = window().menus().group("u_FHv");
    // The three items SetUp added come after the group's own commands.
    const QList<QAction*> added = editorFile->actions().mid(editorFile->actions().size() - 3);
    // After the restore u_FHv is still hidden, so even item 0, which its command enables, stays
    // disabled.
    EXPECT_FALSE(added[0]->isEnabled()) << "hidden groups wait until they are shown";
    // Showing the u groups shows u_FHv and hides d_FI; only then do the items take their command's
    // state, item 0 enabled and item 1 still disabled.
    window().modules().AfficherGroupeMenu("u");
    EXPECT_TRUE(editorFile->menuAction()->isVisible());
    EXPECT_FALSE(window().menus().group("d_FI")->menuAction()->isVisible());
    EXPECT_TRUE(added[0]->isEnabled());
    EXPECT_FALSE(added[1]->isEnabled());
}

TEST_F(ModulePages, GridModuleEnablesOnlyTheGridControls)
{
    // Module 3 uses page 3 of pgModules and keeps the parameter tabs usable, but only the grid
    // marks tab and only part of its controls.
    window().BasculerModules(false, 3);
    EXPECT_EQ(window().pages().pgModules->currentIndex(), 3);
    QTabWidget* params = window().pages().pgParams;
    EXPECT_TRUE(params->isEnabled());
    EXPECT_EQ(params->currentIndex(), MainPages::kGridMarksPage);
    // Every tab before the grid marks tab is disabled; tabs after it are not checked while the
    // module is open.
    for (int i = 0; i < MainPages::kGridMarksPage; ++i)
        EXPECT_FALSE(params->widget(i)->isEnabled()) << i;
    GridMarksPage* page = window().gridMarksPage();
    for (QWidget* control : {static_cast<QWidget*>(page->ckGGN), static_cast<QWidget*>(page->edGril),
                             static_cast<QWidget*>(page->upGril), static_cast<QWidget*>(page->UpGauc),
                             static_cast<QWidget*>(page->edBass), static_cast<QWidget*>(page->xCoG)})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    for (QWidget* control : {static_cast<QWidget*>(page->ckRep), static_cast<QWidget*>(page->ckMagn),
                             static_cast<QWidget*>(page->bt_SRp), static_cast<QWidget*>(page->xCoR),
                             static_cast<QWidget*>(page->ckMagnG)})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    // On close every tab and the grid controls disabled above are enabled again.
    window().BasculerModules(true, 0);
    for (int i = 0; i < params->count(); ++i)
        EXPECT_TRUE(params->widget(i)->isEnabled()) << i;
    EXPECT_TRUE(page->ckRep->isEnabled());
    EXPECT_TRUE(page->xCoR->isEnabled());
}

TEST_F(ModulePages, ModuleWithoutBlockingLeavesTheMenus)
{
    // With ModuleSansBlocage set, opening a module must leave every menu item as it was.
    window().context().flags.ModuleSansBlocage = true;
    const auto before = itemStates();
    window().BasculerModules(false, 2);
    EXPECT_EQ(itemStates(), before);
    EXPECT_EQ(window().pages().pgModules->currentIndex(), 2);
    // Closing the module clears the setting.
    window().BANN_Modules();
    EXPECT_FALSE(window().context().flags.ModuleSansBlocage);
    EXPECT_EQ(window().context().flags.ModuleCourant, -1);
}

TEST_F(ModulePages, UnknownModuleOrFailedOpeningReturnsToTheNormalState)
{
    const auto before = itemStates();
    // Module 12 is refused with a single message naming it, and neither the menus nor the current
    // module change.
    window().BasculerModules(false, 12);
    ASSERT_EQ(started->dialogs.shown().size(), 1);
    EXPECT_TRUE(started->dialogs.lastText().startsWith("Module inconnu : 12"));
    EXPECT_EQ(itemStates(), before);
    EXPECT_EQ(window().context().flags.ModuleCourant, -1);

    struct Case {
        const char* reason;
        int module;
        std::function<QString()> step;
    };
    // openModule runs step as the opening's work: a non-empty returned text or a thrown
    // exception's message becomes the reason shown. The third case blocks the menus inside the
    // step itself, so the restore is checked even when the failure comes after the menus were set
    // busy.
    const Case cases[] = {
        {"pas de palette", 4, [] { return QStringLiteral("pas de palette"); }},
        {"bad picture", 7, []() -> QString { throw std::runtime_error("bad picture"); }},
        {"opération 999999", MainEnvironment::kFilePanelOpening,
         [this] {
             window().ActiverMenus(false);
             return QStringLiteral("opération 999999");
         }},
    };
    for (const Case& c : cases) {
        started->dialogs.clear();
        EXPECT_FALSE(window().openModule(c.module, c.step)) << c.reason;
        // The message is the fixed prefix followed by the reason, so "pas de palette" is expected
        // to appear as "L'ouverture n'a pas pu aboutir : pas de palette".
        EXPECT_EQ(started->dialogs.lastText(), "L'ouverture n'a pas pu aboutir : " + QString::fromUtf8(c.reason));
        EXPECT_EQ(itemStates(), before) << c.reason;
        EXPECT_EQ(window().context().flags.ModuleCourant, -1) << c.reason;
        EXPECT_TRUE(window().pages().pgParams->isEnabled()) << c.reason;
    }

    started->dialogs.clear();
    // An empty text from step counts as success: module 7 becomes current and no dialog is shown.
    EXPECT_TRUE(window().openModule(7, [] { return QString(); }));
    EXPECT_EQ(window().context().flags.ModuleCourant, 7);
    EXPECT_TRUE(started->dialogs.shown().isEmpty());
}

TEST_F(ModulePages, ActiveDocumentPanelColourAndFilterSettings)
{
    FakeDocumentWindow* document = openDocument();
    // The document's panel colour changes while a module is open and returns on close. The redraw
    // count goes from 0 to 1 only on close, so opening changes the colour without a redraw.
    window().BasculerModules(false, 7);
    EXPECT_EQ(window().DocumentActif(), document);
    EXPECT_EQ(document->panelColour, 13882302u);
    EXPECT_EQ(document->redraws, 0);
    window().BasculerModules(true, 0);
    EXPECT_EQ(document->panelColour, 14412528u);
    EXPECT_EQ(document->redraws, 1);

    // RafraichirDocument copies the general filter's settings into the document: cbAPHG index 3
    // becomes strength 3, and the profile takes cbNPHG's current index.
    window().generalFilter().cbAPHG->setCurrentIndex(3);
    window().operations().RafraichirDocument();
    EXPECT_EQ(document->strength, 3);
    EXPECT_EQ(document->profile, window().generalFilter().cbNPHG->currentIndex());

    // The flag works inverted: true detaches the document's mouse handling and false attaches it.
    window().ConnecterSourisDocument(true);
    EXPECT_FALSE(document->mouseAttached);
    window().ConnecterSourisDocument(false);
    EXPECT_TRUE(document->mouseAttached);
}

TEST_F(ModulePages, NoDocumentNothingHappens)
{
    EXPECT_EQ(window().DocumentActif(), nullptr);
    window().ConnecterSourisDocument(true);
    window().operations().RafraichirDocument();
    // With no active document these calls do nothing, and CreerBitmapsTravail returns false
    // without showing a message.
    EXPECT_FALSE(window().CreerBitmapsTravail());
    EXPECT_TRUE(started->dialogs.shown().isEmpty());
}

TEST_F(ModulePages, WorkPicturesOfTheActiveDocument)
{
    FakeDocumentWindow* document = openDocument();
    document->hasLayer = true;
    document->layer.picture = pixels::newPicture(4, 3, CouleursCles::green);
    document->layer.mask = Trans(4, 3, 100);
    document->layer.colouredFile = dir.filePath("Doc_Acl.bmp");
    document->layer.lineFile = dir.filePath("Doc_Asv.bmp");
    // The coloured file is red while the layer picture is green, so the red pixel expected below
    // shows that the work rows are built from the stored file.
    ASSERT_TRUE(pictures::writeBmp(document->layer.colouredFile, pixels::newPicture(4, 3, CouleursCles::red)));
    ASSERT_TRUE(pictures::writeBmp(document->layer.lineFile, pixels::newPicture(4, 3)));
    ASSERT_TRUE(window().CreerBitmapsTravail());
    const WorkBitmaps& work = window().context().ImageTravail;
    EXPECT_EQ(work.width, 4);
    // A 4 by 3 picture gives width 4 and three rows; pixel 3 of row 2, the last one, must be red.
    EXPECT_EQ(work.RangsTravailCl.size(), 3u);
    EXPECT_TRUE(CouleursEgales(work.RangsTravailCl[2][3], CouleursCles::red));
    window().LibererBitmapsTravail();
    EXPECT_TRUE(window().context().ImageTravail.isEmpty());

    // A stored picture that cannot be read is reported.
    document->layer.lineFile = dir.filePath("missing.bmp");
    // When one stored file cannot be read, CreerBitmapsTravail fails and the message names that
    // file.
    EXPECT_FALSE(window().CreerBitmapsTravail());
    EXPECT_TRUE(started->dialogs.lastText().contains("missing.bmp"));
}

TEST_F(ModulePages, InterfaceBlockAndAuthoringActions)
{
    auto* authoring = new QAction(&window());
    authoring->setObjectName("hnAutor1");
    // The "Autor" category property, not the object name, marks an item as an authoring action;
    // other in ACT has no category and is left alone.
    authoring->setProperty(MainMenus::kCategoryProperty, "Autor");
    auto* other = new QAction(&window());
    window().menus().ACT = {authoring, other};
    auto* zmTF07 = new QAction(&window());
    zmTF07->setObjectName("zmTF07");
    window().menus().group("u_TFv")->addAction(zmTF07);

    window().modules().ActiverActionsAutor(false);
    EXPECT_FALSE(authoring->isEnabled());
    EXPECT_TRUE(other->isEnabled());
    // zmTF07 is not in ACT and carries no category, yet it follows the authoring switch, found by
    // its name in u_TFv.
    EXPECT_FALSE(zmTF07->isEnabled());
    window().modules().ActiverActionsAutor(true);
    EXPECT_TRUE(authoring->isEnabled() && zmTF07->isEnabled());

    window().modules().BloquerInterface(false);
    // BloquerInterface(false) disables the ACT items as well as every item of every menu group.
    EXPECT_FALSE(other->isEnabled());
    for (QMenu* group : window().menus().groups())
        for (QAction* item : group->actions())
            EXPECT_FALSE(item->isEnabled());
    window().modules().BloquerInterface(true);
    // Qt keeps a hidden item (a companion program not installed) disabled.
    for (QMenu* group : window().menus().groups())
        for (QAction* item : group->actions())
            EXPECT_TRUE(item->isEnabled() || !item->isVisible()) << item->objectName().toStdString();
}

TEST_F(ModulePages, MemoryFigureInTheStatusBar)
{
    window().AfficherMemoire();
    // Status panel 2 must read "Mémoire utilisée : N %", with N of one to three digits and at most
    // 100.
    const QString text = window().statusPanel(2)->text();
    const QRegularExpression figure(QStringLiteral("^Mémoire utilisée : (\\d{1,3}) %$"));
    const auto match = figure.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    EXPECT_LE(match.captured(1).toInt(), 100);
}

TEST_F(ModulePages, ProgramFolderDocumentsOpenOnlyWhenTheyExist)
{
    QStringList opened;
    window().openers().shellOpen = [&opened](const QString& path) {
        opened.append(path);
        return true;
    };
    window().OuvrirDocumentBase("ZIREDIRO.chm");
    // A file missing from the program folder is neither opened nor reported.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(started->dialogs.shown().isEmpty());
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("ZIREDIRO.chm"), "help"));
    // A leading backslash still resolves to the same file in the program folder, and the shell
    // opener receives the full path.
    window().OuvrirDocumentBase("\\ZIREDIRO.chm");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], dir.filePath("ZIREDIRO.chm"));
}

TEST_F(ModulePages, CentreFields)
{
    VectorEditorState& state = window().vectorEditor().state();
    // With zoom 2 and a 300 by 101 picture, CentreVtg is half the picture size (150, 50.5) and
    // CentreImage half again (75, 25.25).
    state.ZoomVtg = 2.0f;
    const auto centre = [this, &state](const QImage& picture) {
        state.CalculerCentre(picture.size(), window().vectorEditor().centrageOrigine);
    };
    centre(pixels::newPicture(300, 101));
    EXPECT_FLOAT_EQ(state.CentreVtgX, 150.0f);
    EXPECT_FLOAT_EQ(state.CentreVtgY, 50.5f);
    EXPECT_FLOAT_EQ(state.CentreImageX, 75.0f);
    EXPECT_FLOAT_EQ(state.CentreImageY, 25.25f);
    // With centrageOrigine set, the image centre goes to 0.
    window().vectorEditor().centrageOrigine = true;
    centre(pixels::newPicture(300, 101));
    EXPECT_FLOAT_EQ(state.CentreImageX, 0.0f);

    // CalculerCentreImage on a 40 by 20 size gives 20 and 10 with true; with false it sets
    // CentreVtgX to 20 and CentreImageY to 0.
    state.CalculerCentreImage(QSize(40, 20), true);
    EXPECT_FLOAT_EQ(state.CentreImageX, 20.0f);
    EXPECT_FLOAT_EQ(state.CentreImageY, 10.0f);
    state.CalculerCentreImage(QSize(40, 20), false);
    EXPECT_FLOAT_EQ(state.CentreVtgX, 20.0f);
    EXPECT_FLOAT_EQ(state.CentreImageY, 0.0f);
}

TEST_F(ModulePages, ViewFrameButtonsChooseTheViewMode)
{
    ViewSelectorFrame* frame = window().views().frame();
    // Choosing mode 3 in the frame updates the selector's index, moves the radio check from 0 to 3
    // and passes the view to the documents' display environment.
    frame->lbxc(3);
    EXPECT_EQ(window().views().modes()->itemIndex(), 3);
    EXPECT_TRUE(frame->radio(3)->isChecked());
    EXPECT_FALSE(frame->radio(0)->isChecked());
    // The documents take the view.
    EXPECT_EQ(window().documents().environment().display.view, 3);
    // Its labels follow the language.
    EXPECT_EQ(frame->label(2)->text(), "Dessin");

    // Closing a module resets the view.
    window().BasculerModules(false, 1);
    // Closing any module sets the view back to mode 0 and the radio check with it.
    window().BasculerModules(true, 0);
    EXPECT_EQ(window().views().modes()->itemIndex(), 0);
    EXPECT_TRUE(frame->radio(0)->isChecked());
    EXPECT_FALSE(frame->radio(3)->isChecked());
}

TEST_F(ModulePages, CloseHandlersOfModulePanels)
{
    // The file panel's board and thumbnails, the editor's work panel.
    QWidget* board = window().filePanel().control("scbOUV");
    QWidget* thumbnails = window().filePanel().control("p00_MiniatG");
    QWidget* editorPanel = window().vectorEditor().editorPage()->p00_VtgsG;
    board->hide();
    thumbnails->show();

    // BANN_Preferences shows the file panel's board again, hides its thumbnails and brings up the
    // preferences page.
    window().modules().BANN_Preferences();
    EXPECT_FALSE(board->isHidden());
    EXPECT_TRUE(thumbnails->isHidden());
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kPreferencesPage);

    window().modules().BANN_Palettes();
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kPalettesPage);

    window().BasculerModules(false, 6);
    // Both module 6 close handlers end the module; it is reopened before the second so each
    // handler is seen clearing the current module.
    window().modules().MODU_FermerAPR();
    EXPECT_EQ(window().context().flags.ModuleCourant, -1);
    window().BasculerModules(false, 6);
    window().modules().MODU_FermerDHZ();
    EXPECT_EQ(window().context().flags.ModuleCourant, -1);

    // The vector editor's cancel: back to the editor page, its work picture
    // made again at the canvas's size and shown, the interface unblocked; the
    // drawing waiting for a name keeps its waiting name.
    VectorEditorArea& editor = window().vectorEditor();
    const QSize canvas = editor.editorPage()->imDV->size();
    ASSERT_FALSE(canvas.isEmpty());
    // The panel saving the drawing as (410), as the editor's Save as lays it out.
    window().filePanel().ConfigurerGestion(FileOperation::SaveDrawingAs);
    // A 1 by 1 work picture shows the cancel remaking it at the canvas's size instead of keeping
    // the old one.
    editor.state().BmpTravailVtg = QImage(1, 1, QImage::Format_RGB32);
    editor.files().cheminEnAttente = QStringLiteral("/x/En attente (2).vtg");
    // The interface is blocked first, so mnFI15 being enabled after the cancel shows that the
    // cancel unblocks it.
    window().modules().BloquerInterface(false);
    editorPanel->hide();
    window().modules().BANN_VAnnuler();
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kVectorEditorPage);
    EXPECT_FALSE(editorPanel->isHidden());
    EXPECT_EQ(editor.state().BmpTravailVtg.size(), canvas);
    EXPECT_EQ(editor.picture().size(), canvas);
    EXPECT_EQ(editor.state().NomDessinVtg, "/x/En attente (2).vtg");
    EXPECT_EQ(window().windowTitle().toStdString(), "MORVANEL") << "the title shows the working name";
    EXPECT_TRUE(window().menus().mnFI15->isEnabled());

    // While a command of the editor asked to return to the document, both
    // cancels show the document page instead.
    editor.files().retourDessin = true;
    // A pointer to member runs both cancels through the same steps; the editor page is shown
    // before each one so the switch to the documents page is seen every time.
    for (void (ModuleSwitch::*cancel)() : {&ModuleSwitch::BANN_VAnnuler, &ModuleSwitch::BANN_VAnnulerIE}) {
        // The editor's page in front, as the editor shows it.
        editor.host().showEditorPage();
        (window().modules().*cancel)();
        EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);
        // Going back to the document also leaves vector mode.
        EXPECT_FALSE(window().context().flags.ModeVectoriel);
    }
    // Reset so later steps of the editor do not return to the document.
    editor.files().retourDessin = false;
}

TEST_F(ModulePages, ModuleCloseEmptiesTheColouringFolderAndShowsTheLibrary)
{
    // The panel managing the libraries (303), as Libraries > Manage lays it out.
    window().filePanel().ConfigurerGestion(FileOperation::ManageLibraries);
    // tempcol is used as a folder prefix; a file left in it must be gone once the module closes.
    const QString leftOver = window().context().paths.tempcol + "zone.bmp";
    ASSERT_TRUE(testsupport::writeFile(leftOver, "x"));
    // The personal library's list shows again.
    CatalogueArea& catalogues = window().catalogues();
    catalogues.p30_D_List1->show();
    catalogues.p30_D_List2->hide();
    // Module 0 is opened and then closed through BANN_Modules, which empties the folder, swaps the
    // library lists and leaves the start flag and the current module cleared.
    window().BasculerModules(false, 0);
    window().BANN_Modules();
    EXPECT_FALSE(QFileInfo::exists(leftOver));
    EXPECT_TRUE(catalogues.p30_D_List1->isHidden());
    EXPECT_FALSE(catalogues.p30_D_List2->isHidden());
    EXPECT_FALSE(window().context().flags.DemarrageEnCours);
    EXPECT_EQ(window().context().flags.ModuleCourant, -1);
}

} // namespace
