// Pages built the first time they are shown or asked for come up as they would
// have at start: captions in the language chosen meanwhile, and following the
// later changes of language.
#include "AppFixture.h"
#include "ColouringFixtures.h"
#include "app/LanguagePage.h"
#include "app/MainPages.h"
#include "app/PreferencesPage.h"
#include "catalogues/CatalogueArea.h"
#include "catalogues/RegistersPage.h"
#include "colouring/ColouringArea.h"
#include "colouring/ColouringPage.h"
#include "colouring/ColouringTool.h"
#include "colouring/PalettePage.h"
#include "colouring/SemeEditorPanel.h"
#include "document/window/DrawingModule.h"
#include "language/Translation.h"
#include "support/TestSupport.h"
#include "vector/page/VectorEditorAlign.h"
#include "vector/page/EditorBoards.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "widgets/PictureBox.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Returns the visible text of a label, of any QAbstractButton (check boxes, push and tool buttons)
// or the title of a group box. Any other widget gives an empty string, which is why wrongCaptions
// keeps only these three kinds before comparing.
QString caption(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return {};
}

// The captions under root ("tsxc" widgets with a text) that are not their text
// in the current language; `checked` counts those compared.
QStringList wrongCaptions(TFP& window, const QWidget* root, int& checked)
{
    // Mismatches are collected rather than failing at the first one, so a single failure message
    // lists every wrong caption.
    QStringList wrong;
    // Reset here so a caller can reuse the same counter across calls, as the preferences test does
    // after changing language.
    checked = 0;
    // findChildren searches recursively by default, so widgets nested in tabs, group boxes and
    // scroll areas are checked too.
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        qint64 tag = 0;
        // Only widgets whose object name starts with "tsxc" and whose tag translation::tagOf can
        // read are candidates; any other widget is skipped and its tag never used.
        if (!widget->objectName().startsWith(QLatin1String("tsxc")) || !translation::tagOf(widget, tag))
            continue;
        // The text is looked up at the time of the call, so after chooseLanguage it is the entry
        // of the newly chosen language.
        const QString expected = window.context().text(int(tag));
        // A tag with no text in the current language is not counted, nor is a tagged widget of
        // another kind, so checked counts only real comparisons.
        if (expected.isEmpty() || !(qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)
                                    || qobject_cast<const QGroupBox*>(widget)))
            continue;
        ++checked;
        // Each mismatch is recorded as "name: shown / expected" so the failure output names the
        // widget and both texts.
        if (caption(widget) != expected)
            wrong.append(widget->objectName() + ": " + caption(widget) + " / " + expected);
    }
    return wrong;
}

} // namespace

TEST(LatePages, PreferencesPageTakesTheLanguageChosenBeforeAndAfterItIsBuilt)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    // findChild searches by object name through the whole window; a null result proves the page's
    // content was not made at start.
    EXPECT_EQ(window.findChild<QWidget*>("tsh_PREFER"), nullptr) << "built at start";

    // Language 3 is chosen before the page exists, so building it must read the language of the
    // moment rather than one captured at start.
    chooseLanguage(window, 3);
    // The first call builds the page; the second call must return the same pointer, proving it is
    // not built again.
    PreferencesPage* page = window.preferencesPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window.preferencesPage(), page) << "built once";
    int checked = 0;
    QStringList wrong = wrongCaptions(window, page, checked);
    // Requiring more than ten comparisons keeps the check from passing vacuously when no tagged
    // caption is found.
    EXPECT_GT(checked, 10);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
    // The OK button is also checked directly through its "tag" property, whatever its object name.
    EXPECT_EQ(page->cnPREFok->text(), window.context().text(int(page->cnPREFok->property("tag").toLongLong())));

    // Language 5 is chosen after the build: captions already made must follow the change.
    chooseLanguage(window, 5);
    wrong = wrongCaptions(window, page, checked);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}

TEST(LatePages, PalettePageListsFollowTheLanguage)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    // The palettes page is absent at start, so its combo boxes are filled only when it is built
    // after language 4 is chosen.
    EXPECT_EQ(window.findChild<QWidget*>("p20_Palettes"), nullptr) << "built at start";
    chooseLanguage(window, 4);
    PalettePage* palettes = window.colouring().palettePage();
    ASSERT_NE(palettes, nullptr);
    // Both lists are expected to hold two items; item 0 of cbAD must be text entry 812 and item 1
    // of cbAD2 entry 813, in the current language.
    ASSERT_EQ(palettes->cbAD->count(), 2);
    EXPECT_EQ(palettes->cbAD->itemText(0), window.context().text(812));
    EXPECT_EQ(palettes->cbAD2->itemText(1), window.context().text(813));
}

// Showing a page builds its content, which shows at once; asking again gives the
// same content.
TEST(LatePages, ShowingThePageBuildsItsContentOnce)
{
    // Each case names the content built late, the MainPages tab widget holding it (a pointer to
    // member) and the tab index whose showing builds it.
    struct Case {
        const char* name;
        QTabWidget* MainPages::*pages;
        int index;
    };
    const Case cases[] = {
        {"tsh_PREFER", &MainPages::pgGESTION, MainPages::kPreferencesPage},
        {"p20_Palettes", &MainPages::pgGESTION, MainPages::kPalettesPage},
        {"p30_DessBO", &MainPages::pgModules, DrawingModule::kModulePage},
        {"p30_QELV", &MainPages::pgGESTION, MainPages::kRegistersPage},
        {"p70_Coloriser", &MainPages::pgModules, ColouringTool::kModule},
        {"tsh_Vtg", &MainPages::pgGESTION, MainPages::kVectorEditorPage},
    };
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    // The window is shown so that switching tabs really shows the content and isVisible can become
    // true.
    window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(window.findChild<QWidget*>(c.name), nullptr) << "built at start";
        // The pointer to member picks pgGESTION or pgModules out of the window's MainPages.
        QTabWidget* pages = window.pages().*c.pages;
        // Making the tab current is what builds its content.
        pages->setCurrentIndex(c.index);
        auto* content = window.findChild<QWidget*>(c.name);
        ASSERT_NE(content, nullptr);
        EXPECT_TRUE(content->isVisible());
        // The content is placed inside the tab's own page widget.
        EXPECT_TRUE(pages->widget(c.index)->isAncestorOf(content));
        // Leaving the tab and coming back must not build a second copy, which the count of widgets
        // with that name checks.
        pages->setCurrentIndex(0);
        pages->setCurrentIndex(c.index);
        EXPECT_EQ(window.findChildren<QWidget*>(c.name).size(), 1);
    }
    // The window's drawingModule accessor returns the one DrawingModule built by showing its tab.
    EXPECT_EQ(window.drawingModule(), window.findChild<DrawingModule*>());
}

// The register indexes are read when their page first shows, not at start: a
// word list put in place after start is the one the page offers.
TEST(LatePages, RegisterIndexesAreReadWhenTheirPageFirstShows)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    // The word list, with CRLF line endings, is written into the drawings folder only after start,
    // so an index read at start could not contain it.
    ASSERT_TRUE(testsupport::writeFile(window.context().paths.dessins + "/x098_a25", "ALPHA\r\nBETA\r\n"));
    // Opening the registers page through this command is what first reads the indexes.
    window.help().AD05_RegistresDquelvard();
    QComboBox* words = window.catalogues().registersPage()->cbMotsDz;
    // Two lines give two items, with the line endings stripped; the context's shared word list is
    // filled from the same file.
    ASSERT_EQ(words->count(), 2);
    EXPECT_EQ(words->itemText(0), "ALPHA");
    EXPECT_EQ(window.context().lists.registerWords, QStringList({"ALPHA", "BETA"}));
}

// The colouring page built late shows the palette chosen meanwhile, its
// tincture board and sample, the semés and the motif archives, with the
// captions of the language of the moment.
TEST(LatePages, ColouringPageTakesTheStateAndLanguageOfTheMoment)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    ColouringArea& area = window.colouring();
    const ProgramPaths& paths = window.context().paths;
    // The fixture prepares the colouring folders, including a complete "Palette A" whose files are
    // copied below.
    prepareColouringFolders(area, paths);
    // A second palette, shown, then the first one removed: the palettes are
    // listed again and the one shown is kept by name.
    const QString first = paths.palettes + QStringLiteral("Palette A/");
    const QString second = paths.palettes + QStringLiteral("Palette B/");
    ASSERT_TRUE(QDir().mkpath(second));
    // Every file of Palette A is copied so that Palette B is a complete palette of its own.
    for (const QString& name : QDir(first).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(first + name, second + name));
    // After listing, Palette B is shown at index 1, after Palette A.
    area.ListerPalettes();
    area.AfficherPaletteEmaux(1);
    // With Palette A removed and the palettes listed again, Palette B moves to index 0;
    // paletteShown must follow it by name, and all 13 tincture files then lie under B.
    ASSERT_TRUE(QDir(first).removeRecursively());
    area.ListerPalettes();
    area.refreshPaletteCombo();
    area.AppliquerEmail(0);
    EXPECT_EQ(area.paletteShown, 0);
    EXPECT_EQ(area.tinctureFiles.size(), 13);
    EXPECT_TRUE(area.tinctureFiles.value(0).startsWith(second));
    // At this point the colouring page has still not been built, either through the area or as a
    // window child.
    EXPECT_EQ(area.colouringPageIfBuilt(), nullptr) << "built at start";
    EXPECT_EQ(window.findChild<QWidget*>("p70_Coloriser"), nullptr) << "built at start";

    // The language is chosen before the page is built, so its captions must come out in language
    // 3.
    chooseLanguage(window, 3);
    ColouringPage* page = area.colouringPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(area.colouringPage(), page) << "built once";
    EXPECT_TRUE(window.pages().pgModules->widget(ColouringTool::kModule)->isAncestorOf(page));
    // Only Palette B remains, so the palette combo holds one entry, named after its folder.
    ASSERT_EQ(page->tsxh_cbPalet->count(), 1);
    EXPECT_EQ(page->tsxh_cbPalet->currentText(), QStringLiteral("Palette B"));
    // The tincture board inside the scroll area must already hold its entries, one of them named
    // zz12.
    EXPECT_NE(page->scbEmaux->widget()->findChild<QWidget*>(QStringLiteral("zz12")), nullptr);
    EXPECT_FALSE(page->C_iE->picture().isNull()) << "the tincture sample";
    EXPECT_EQ(page->pgSemes->count(), 1);
    EXPECT_NE(page->pgSemes->findChild<QWidget*>(QStringLiteral("zs2")), nullptr);
    // The semé panel lists as many motif archives as the area knows, and at least one.
    EXPECT_EQ(page->semePanel->tsxh_S_cbM->count(), area.motifArchiveTitles.size());
    EXPECT_GT(page->semePanel->tsxh_S_cbM->count(), 0);
    // Each pair holds a caption as shown and the text entry it must equal.
    const struct {
        QString shown;
        int entry;
    } captions[] = {
        {page->pgColoriser->tabText(0), 929},
        {page->btCOULok->text(), 343},
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(c.entry);
        // The entry must have text, so an empty caption cannot match an empty entry.
        ASSERT_FALSE(window.context().text(c.entry).isEmpty());
        EXPECT_EQ(c.shown, window.context().text(c.entry));
    }

    // The editor page built after it offers the same tinctures to its texts.
    VectorEditorPage* editor = window.vectorEditor().editorPage();
    ASSERT_NE(editor, nullptr);
    auto* motifs = editor->findChild<QComboBox*>(QStringLiteral("tsxh_cbMotifV"));
    ASSERT_NE(motifs, nullptr);
    // The motif combo is expected to hold 11 entries, fewer than the 13 tincture files.
    EXPECT_EQ(motifs->count(), 11) << "the palette's plain tinctures";
}

// The editor's alignment page is made when it is first shown; its menu twins
// are in the position menu from the start.
TEST(LatePages, AlignmentPageIsBuiltWhenFirstShown)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    // Neither the alignment page nor its AlignController exists at start.
    EXPECT_EQ(window.findChild<QWidget*>("tsVtgAlignement"), nullptr) << "built at start";
    EXPECT_EQ(window.findChild<AlignController*>(), nullptr) << "built at start";
    auto* menu = window.findChild<QMenu*>("u_Pos");
    ASSERT_NE(menu, nullptr);
    // The menu action znDAHOm already sits in the position menu although the page is not built.
    EXPECT_TRUE(menu->actions().contains(window.findChild<QAction*>("znDAHOm")));

    chooseLanguage(window, 3);
    VectorEditorArea& editor = window.vectorEditor();
    // V_AF20_Disp shows the alignment page, building it on the first call.
    editor.boards().V_AF20_Disp();
    auto* page = window.findChild<QWidget*>("tsVtgAlignement");
    ASSERT_NE(page, nullptr);
    // The built page becomes the current page of pgVTG.
    EXPECT_EQ(editor.editorPage()->pgVTG->currentWidget(), page);
    int checked = 0;
    const QStringList wrong = wrongCaptions(window, page, checked);
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();

    // Showing it twice more must build neither a second page nor a second controller.
    editor.boards().V_AF20_Disp();
    editor.boards().V_AF20_Disp();
    EXPECT_EQ(window.findChildren<QWidget*>("tsVtgAlignement").size(), 1);
    EXPECT_EQ(window.findChildren<AlignController*>().size(), 1);
}

// The vector editor's page comes up as start-up left it: its captions, the
// texts start-up gives it and its commands' buttons, in the language chosen
// meanwhile; code that asks for it first puts it in its place.
TEST(LatePages, VectorEditorPageIsBuiltWithTheLanguageChosenMeanwhile)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    // The window is set to 1366x768 less 10 and 35 pixels; the end of the test checks that showing
    // the page does not make it taller.
    window.resize(1366 - 10, 768 - 35);
    window.show();
    VectorEditorArea& editor = window.vectorEditor();
    // Neither the editor page nor its tab content exists at start.
    EXPECT_FALSE(editor.hasPage()) << "built at start";
    EXPECT_EQ(window.findChild<QWidget*>("tsh_Vtg"), nullptr) << "built at start";
    auto* menu = window.findChild<QMenu*>("u_DEv");
    ASSERT_NE(menu, nullptr);
    // The select-traces action is in its menu from the start, before the page that holds its
    // button.
    QAction* selectTraces = window.findChild<QAction*>("unDE02_seM");
    ASSERT_NE(selectTraces, nullptr);
    EXPECT_TRUE(menu->actions().contains(selectTraces));

    chooseLanguage(window, 3);
    // Asking for the page builds it and places it in its tab of pgGESTION.
    VectorEditorPage* page = editor.editorPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(window.pages().pgGESTION->widget(MainPages::kVectorEditorPage)->isAncestorOf(page));
    int checked = 0;
    const QStringList wrong = wrongCaptions(window, page, checked);
    EXPECT_GT(checked, 3);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
    // ckacg is compared on its own with entry 750, apart from the tsxc caption check.
    EXPECT_EQ(page->ckacg->text(), window.context().text(750));
    // The width and colour controls take their values from the first element of the editor state's
    // DessinVtg.
    EXPECT_EQ(page->updV->position(), editor.state().DessinVtg.front().Epaisseur);
    EXPECT_EQ(page->tsxh_CoT->brushColour(), editor.state().DessinVtg.front().CoulTrace);

    // The tool buttons, made after their commands, run them.
    auto* command = window.findChild<QAction*>("unDE02_se");
    ASSERT_NE(command, nullptr);
    int runs = 0;
    // Triggers are counted through a lambda capturing runs by reference; the window is the
    // connection's context object.
    QObject::connect(command, &QAction::triggered, &window, [&runs] { ++runs; });
    // A click on the tool button must trigger its command once, and the button's tool tip copies
    // the command's text.
    page->btdept->click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(page->btdept->toolTip(), command->text());

    // Showing the tab after the build must not rebuild it; processEvents lets the show and layout
    // take place first.
    window.pages().pgGESTION->setCurrentIndex(MainPages::kVectorEditorPage);
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->isVisible());
    EXPECT_LE(window.height(), 768 - 35) << "the window fits a small screen";
    EXPECT_EQ(editor.editorPage(), page);
    EXPECT_EQ(window.findChildren<VectorEditorPage*>().size(), 1);
}
