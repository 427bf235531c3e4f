// Each module page and panel opened from its menu and left by its own close or
// cancel, clicked or by Escape: the menus come back, and after a cancel the
// document is as it was. The filter models give a document only a model tried,
// of its kind, keep the models stored, and delete only the model named.
#include "JourneyFixture.h"

#include "archive/SafeZip.h"
#include "colouring/ColouringArea.h"
#include "colouring/ColouringState.h"
#include "colouring/ColouringTool.h"
#include "common/AppContext.h"
#include "document/model/Document.h"
#include "document/model/PtgMembers.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/PanelWidgets.h"
#include "records/FilterSettings.h"
#include "widgets/LayerRowFrame.h"
#include "widgets/PictureBox.h"
#include "widgets/PreviewBoard.h"
#include "widgets/PreviewItemFrame.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The document a page works on, made from the File menu first.
enum class Needs { Nothing, Shield, Arms };
enum class Leave { Click, Escape };

struct PageCase {
    const char* name;      // names the screenshot
    Needs document;
    QStringList road;      // the menu and its item
    const char* wayOut;    // the close or cancel of the page
    const char* caption;   // what it reads in English
    // The question the way out asks, answered so that the page closes.
    DialogButton answer = DialogButton::None;
};

// What the user sees of the document, and what it keeps of its filters.
struct DocumentState {
    QImage composite, display;
    EnsFIL filters;
    QStringList filterList;
    int modified = 0;
    bool operator==(const DocumentState&) const = default;
};

struct ModulePagesJourney : Journey {
    // The enabled state of every item of the menus shown, by name, a line each.
    std::string menuStates()
    {
        QStringList states;
        for (QAction* group : window().menuBar()->actions()) {
            if (!group->isVisible() || !group->menu())
                continue;
            for (QAction* item : group->menu()->actions())
                if (!item->isSeparator() && item->isVisible())
                    states.append(group->menu()->objectName() + u'/'
                                  + (item->menu() ? item->menu()->objectName() : item->objectName())
                                  + (item->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off")));
        }
        return states.join(u'\n').toStdString();
    }

    // True when the user can choose the item of that menu (looked at without
    // choosing it).
    bool enabled(const char* menu, const char* item)
    {
        for (QAction* group : window().menuBar()->actions())
            if (group->isVisible() && group->menu() && group->menu()->objectName() == QLatin1String(menu))
                for (QAction* a : group->menu()->actions())
                    if (a->objectName() == QLatin1String(item))
                        return a->isVisible() && a->isEnabled();
        return false;
    }

    QAbstractButton* shown(const char* name)
    {
        auto* b = window().findChild<QAbstractButton*>(QLatin1String(name));
        return b && b->isVisible() ? b : nullptr;
    }

    // File > New Shield or New Arms, then the panel's button under the name
    // it proposes.
    TFD* newDocument(Needs kind)
    {
        if (!choose({"d_FI", kind == Needs::Shield ? "mnFI03" : "mnFI02"}))
            return nullptr;
        if (!click(shown("btCop")))
            return nullptr;
        return window().documents().DocumentActif();
    }

    DocumentState stateOf(TFD* window)
    {
        const Document& doc = window->document();
        return {doc.Composite.copy(), doc.Fond.copy(), doc.Filtres, doc.ListeFil, doc.Modifie};
    }

    // Clicks the tab of the page control that holds the page.
    void showTab(const char* pages, const char* page)
    {
        auto* tabs = window().findChild<QTabWidget*>(QLatin1String(pages));
        ASSERT_TRUE(tabs);
        const int index = tabs->indexOf(tabs->findChild<QWidget*>(QLatin1String(page)));
        ASSERT_GE(index, 0);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        settle();
    }

    // The layer rows listed, each with whether its row and its tick can be used.
    std::string rowStates()
    {
        QStringList states;
        for (LayerRowFrame* row : window().findChildren<LayerRowFrame*>())
            if (row->isVisible())
                states.append(QStringLiteral("%1 %2 %3")
                                  .arg(row->objectName())
                                  .arg(row->isEnabled() ? "on" : "off")
                                  .arg(row->cxCALQ->isEnabled() ? "tick" : "no tick"));
        return states.join(u'\n').toStdString();
    }

    // Opens the page from its menu and leaves it: the menus and the layer rows
    // are as they were, and so is the document, with no module's frame left on it.
    void openAndLeave(const PageCase& c, Leave how)
    {
        dialogs().clear();
        TFD* document = window().documents().DocumentActif();
        const std::optional<DocumentState> before = document ? std::optional(stateOf(document)) : std::nullopt;
        const std::string menus = menuStates();
        const std::string rows = rowStates();

        ASSERT_TRUE(choose(c.road));
        QAbstractButton* out = shown(c.wayOut);
        ASSERT_TRUE(out) << "no way out shown";
        EXPECT_EQ(out->text().remove(u'&').toStdString(), c.caption);
        EXPECT_NE(menuStates(), menus) << "the page keeps the menus busy";
        if (how == Leave::Click) {
            EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-page-" + c.name + "-en.png"));
        }
        if (c.answer != DialogButton::None)
            dialogs().answerNext(c.answer);
        leave(how, out);

        EXPECT_FALSE(out->isVisible()) << "the page is still shown";
        EXPECT_EQ(menuStates(), menus) << "the menus did not all come back";
        EXPECT_EQ(rowStates(), rows) << "the layer rows did not all come back";
        if (before) {
            EXPECT_TRUE(stateOf(document) == *before) << "the document changed";
            EXPECT_TRUE(document->moduleFrame.isEmpty()) << "the module's frame stays on the document";
        }
    }

    void leave(Leave how, QAbstractButton* out)
    {
        if (how == Leave::Click)
            click(out);
        else
            key(Qt::Key_Escape);
    }

    void SetUp() override
    {
        start(2);
        // The user works in the window: it is the active one.
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
};

TEST_F(ModulePagesJourney, EachPageIsLeftByItsOwnCloseOrCancelAndByEscape)
{
    const PageCase cases[] = {
        {"about", Needs::Nothing, {"d_AD", "mnAD06"}, "tsxc_btAPRfe", "Close"},
        {"registers", Needs::Nothing, {"d_AD", "mnAD05"}, "cnQELVfe", "Close"},
        {"preferences", Needs::Nothing, {"d_FI", "mnFI15"}, "tsxc_btPREFan", "Cancel"},
        {"open-panel", Needs::Nothing, {"d_FI", "mnFI05"}, "btAGe", "Cancel"},
        {"libraries", Needs::Nothing, {"d_BB", "mnBB03"}, "btAGe", "Cancel"},
        {"personal-library", Needs::Nothing, {"d_BB", "mnBB02"}, "btAGe", "Cancel"},
        {"palettes", Needs::Nothing, {"d_OP", "mnOP07"}, "tsxc_btPALEfe", "Close"},
        {"seme-editor", Needs::Nothing, {"d_OP", "mnOP03"}, "cnSEMEferm", "Close"},
        {"models", Needs::Nothing, {"d_OP", "mnOP06"}, "cnMODEfe", "Close"},
        {"filters", Needs::Shield, {"d_OP", "mnOP05"}, "tsxc_btFILTan", "Cancel"},
        {"picture-output", Needs::Shield, {"d_FI", "mnFI09"}, "btAGe", "Cancel"},
        {"colouring", Needs::Arms, {"d_OP", "mnOP02"}, "tsxc_btCOULan", "Cancel"},
        {"drawing", Needs::Arms, {"d_OP", "mnOP01"}, "cnDESSok_bt", "Confirm", DialogButton::No},
        {"reframing", Needs::Arms, {"d_EC", "mnEC07"}, "tsxc_btRECAan", "Cancel"},
    };
    Needs made = Needs::Nothing;
    for (const PageCase& c : cases) {
        if (c.document != made) {
            ASSERT_TRUE(newDocument(c.document)) << c.name;
            made = c.document;
        }
        for (Leave how : {Leave::Click, Leave::Escape}) {
            SCOPED_TRACE(std::string(c.name) + (how == Leave::Click ? " clicked" : " by Escape"));
            openAndLeave(c, how);
        }
    }
}

// Operations > Draw: the overlay list's buttons are enabled only for what
// they can do, so none is clicked for nothing: with one overlay none of raise,
// lower and remove; a new overlay stands on top and can only go down.
TEST_F(ModulePagesJourney, TheOverlayListOffersOnlyWhatItCanDo)
{
    ASSERT_TRUE(newDocument(Needs::Arms));
    ASSERT_TRUE(choose({"d_OP", "mnOP01"}));
    QAbstractButton* add = shownButton(QStringLiteral("+"));
    QAbstractButton* up = shownButton(QStringLiteral("▲"));
    QAbstractButton* down = shownButton(QStringLiteral("▼"));
    QAbstractButton* remove = shownButton(QStringLiteral("×"));
    ASSERT_TRUE(add && up && down && remove);
    const auto offered = [&] {
        return std::string(up->isEnabled() ? "up " : "") + (down->isEnabled() ? "down " : "")
               + (remove->isEnabled() ? "remove" : "");
    };
    EXPECT_EQ(offered(), "");
    ASSERT_TRUE(click(add));
    EXPECT_EQ(offered(), "down remove");
    ASSERT_TRUE(click(down));
    EXPECT_EQ(offered(), "up remove");
    ASSERT_TRUE(click(up));
    EXPECT_EQ(offered(), "down remove");
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(click(remove));
    EXPECT_EQ(offered(), "");
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(click(shown("cnDESSok_bt")));
}

TEST_F(ModulePagesJourney, CancellingTheFiltersLeavesTheDocumentAsItWas)
{
    TFD* document = newDocument(Needs::Shield);
    ASSERT_TRUE(document);
    // A picture of the catalogue board for the filters to work on, and a blur
    // given to it.
    auto* board = window().findChild<PreviewBoard*>(QStringLiteral("scbIMG"));
    ASSERT_TRUE(board && board->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([board] { return board->cellCount() > 0 && board->cellClickable(0); }));
    QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, board->cellPictureRect(0).center());
    settle();
    ASSERT_EQ(document->document().DerniereImage(), 1) << "no picture added";
    ASSERT_TRUE(choose({"d_OP", "mnOP05"}));
    showTab("pgFiltres", "tsxc_ongFC");
    ASSERT_TRUE(click(shown("tsxc_ckFL")));
    ASSERT_TRUE(click(shown("tsxc_btFILTok")));
    ASSERT_EQ(document->document().Filtres.Flou, 1);
    // Saved, as a user does before trying more.
    ASSERT_TRUE(choose({"d_FI", "mnFI07"}));

    for (Leave how : {Leave::Click, Leave::Escape}) {
        SCOPED_TRACE(how == Leave::Click ? "clicked" : "by Escape");
        const DocumentState before = stateOf(document);
        const std::string menus = menuStates();
        ASSERT_TRUE(choose({"d_OP", "mnOP05"}));
        // A shadow tried: the document shows it.
        showTab("pgFiltres", "tsxc_ongFC");
        ASSERT_TRUE(click(shown("tsxc_ckOM")));
        EXPECT_NE(document->document().Fond, before.display) << "no preview shown";
        if (how == Leave::Escape) {
            // The user looks at the document: its window has the focus.
            auto* frame = qobject_cast<QMdiSubWindow*>(document->parentWidget());
            ASSERT_TRUE(frame);
            QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 8));
            settle();
            ASSERT_TRUE(QApplication::focusWidget() && frame->isAncestorOf(QApplication::focusWidget()));
        }
        leave(how, shown("tsxc_btFILTan"));
        EXPECT_TRUE(stateOf(document) == before) << "the document changed";
        EXPECT_EQ(menuStates(), menus);
        EXPECT_FALSE(shown("tsxc_btFILTan"));
    }
}

TEST_F(ModulePagesJourney, FiltersSaveBoxRemembersTheFiltersForTheNextDocumentRead)
{
    // A document saved and closed, to be read again later.
    TFD* first = newDocument(Needs::Shield);
    ASSERT_TRUE(first);
    const QString firstPath = first->document().CheminPtg;
    ASSERT_TRUE(choose({"d_FI", "mnFI04"}));
    ASSERT_FALSE(window().documents().DocumentActif());

    // Another one given a blur, "Save" checked on the filters panel, then closed.
    ASSERT_TRUE(newDocument(Needs::Shield));
    ASSERT_TRUE(choose({"d_OP", "mnOP05"}));
    showTab("pgFiltres", "tsxc_ongFC");
    ASSERT_TRUE(click(shown("tsxc_ckFL")));
    auto* save = qobject_cast<QCheckBox*>(button("Save"));
    ASSERT_TRUE(save) << "the filters panel's Save is a box to check";
    EXPECT_EQ(save->toolTip().toStdString(), "Remember the filters");
    ASSERT_TRUE(click(save));
    EXPECT_TRUE(save->isChecked());
    ASSERT_TRUE(click(shown("tsxc_btFILTok")));
    const EnsFIL remembered = window().documents().DocumentActif()->document().Filtres;
    dialogs().answerNext(DialogButton::No); // not saved
    ASSERT_TRUE(choose({"d_FI", "mnFI04"}));
    ASSERT_FALSE(window().documents().DocumentActif());

    // The first one read again takes the filters remembered.
    ASSERT_TRUE(choose({"d_FI", "mnFI05"}));
    auto* files = window().findChild<FileList*>(QStringLiteral("flDO"));
    ASSERT_TRUE(files);
    const qsizetype row = files->names().indexOf(QFileInfo(firstPath).fileName());
    ASSERT_GE(row, 0);
    const QRect cell = files->visualRect(files->model()->index(int(row), 0));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, cell.center());
    settle();
    ASSERT_TRUE(click(shown("btCop")));
    TFD* read = window().documents().DocumentActif();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->document().Filtres, remembered);
    EXPECT_EQ(read->document().Filtres.Flou, 1);
}

TEST_F(ModulePagesJourney, TheArmorialShownKeepsItsOwnCommands)
{
    ASSERT_TRUE(choose({"d_AR", "mnAR_Nouveau"}));
    type("Lions");
    ASSERT_TRUE(click(shown("btValNom")));
    // Its first family added.
    ASSERT_TRUE(click(shown("btARva")));
    auto* families = window().findChild<QListWidget*>(QStringLiteral("lst_AR"));
    ASSERT_TRUE(families);
    ASSERT_EQ(families->count(), 1) << dialogs().lastText().toStdString();
    QAbstractButton* hide = shown("tsxc_btARma");
    ASSERT_TRUE(hide) << "the armorial panel is not shown";
    EXPECT_EQ(hide->text().toStdString(), "Hide the armorial");
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-page-armorial-en.png"));
    // The menus are busy but for the armorial's own commands.
    EXPECT_FALSE(enabled("d_FI", "mnFI05"));
    for (const char* own : {"mnAR_Masquer", "mnAR_Enregistrer", "mnAR_Fermer"})
        EXPECT_TRUE(enabled("d_AR", own)) << own;

    // Hidden by its button, shown again, hidden by Escape: the menus come back.
    ASSERT_TRUE(click(hide));
    EXPECT_TRUE(enabled("d_FI", "mnFI05"));
    ASSERT_TRUE(choose({"d_AR", "mnAR_Afficher"}));
    ASSERT_TRUE(shown("tsxc_btARma"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(shown("tsxc_btARma"));
    EXPECT_TRUE(enabled("d_FI", "mnFI05"));

    // Closed from its menu while shown: the panel goes and the menus come back.
    ASSERT_TRUE(choose({"d_AR", "mnAR_Afficher"}));
    ASSERT_TRUE(choose({"d_AR", "mnAR_Fermer"}));
    EXPECT_FALSE(shown("tsxc_btARma"));
    EXPECT_TRUE(enabled("d_FI", "mnFI05"));
}

TEST_F(ModulePagesJourney, AnArmorialHiddenFromItsMenuCanBeShownAgain)
{
    // Named with Return, looked at in its menu, hidden from there: the open
    // armorial's items stay usable.
    ASSERT_TRUE(choose({"d_AR", "mnAR_Nouveau"}));
    type("Lions");
    key(Qt::Key_Return);
    ASSERT_TRUE(shown("tsxc_btARma"));
    EXPECT_TRUE(enabled("d_AR", "mnAR_Masquer"));
    ASSERT_TRUE(choose({"d_AR", "mnAR_Masquer"}));
    EXPECT_FALSE(shown("tsxc_btARma"));
    for (const char* own : {"mnAR_Afficher", "mnAR_Enregistrer", "mnAR_Fermer"})
        EXPECT_TRUE(enabled("d_AR", own)) << own;
    ASSERT_TRUE(choose({"d_AR", "mnAR_Afficher"}));
    EXPECT_TRUE(shown("tsxc_btARma"));
}

} // namespace

namespace {

TEST_F(ModulePagesJourney, TheColouringToolsToMakeTransparentOrOpaqueCanBeChosen)
{
    // Operations > Colour the picture on new arms: the two swatches stand under
    // their captions, and a click on each chooses its tool.
    ASSERT_TRUE(newDocument(Needs::Arms));
    ASSERT_TRUE(choose({"d_OP", "mnOP02"}));
    for (const auto& [name, mode] : {std::pair{"tsxh_imTr", colourmodes::kTransparent},
                                     std::pair{"tsxh_imOp", colourmodes::kOpaque}}) {
        auto* swatch = window().findChild<QWidget*>(QLatin1String(name));
        ASSERT_TRUE(swatch && swatch->isVisible()) << name;
        EXPECT_GE(swatch->width(), 20) << name;
        EXPECT_GE(swatch->height(), 12) << name;
        EXPECT_FALSE(swatch->toolTip().isEmpty()) << name;
        QTest::mouseClick(swatch, Qt::LeftButton, {}, swatch->rect().center());
        settle();
        EXPECT_EQ(window().colouring().tool().state.ModeCouleur, mode) << name;
    }
    for (const char* caption : {"Make transparent", "Make opaque"}) {
        bool shown = false;
        for (const QLabel* label : window().findChildren<QLabel*>())
            shown = shown || (label->isVisible() && label->text() == QLatin1String(caption));
        EXPECT_TRUE(shown) << caption;
    }
}

} // namespace

namespace {

TEST_F(ModulePagesJourney, TheAboutPageSaysWhatEachMemoryFigureIs)
{
    ASSERT_TRUE(choose({"d_AD", "mnAD06"}));
    QStringList captions;
    for (const QLabel* label : window().findChildren<QLabel*>())
        if (label->isVisible())
            captions.append(label->text());
    for (const char* caption : {"Memory used:", "Physical memory available:", "Virtual memory available:"})
        EXPECT_TRUE(captions.contains(QLatin1String(caption))) << caption;
    ASSERT_TRUE(click(shown("tsxc_btAPRfe")));
}

} // namespace

namespace {

TEST_F(ModulePagesJourney, TheFolderPictureCountLeavesWithTheFilePanel)
{
    // File > Open shows how many files the folder holds; Cancel takes the
    // count away with the panel.
    const auto* images = window().findChild<QLabel*>(QStringLiteral("stBAR3"));
    ASSERT_TRUE(images);
    const QString before = images->text();
    ASSERT_TRUE(choose({"d_FI", "mnFI05"}));
    ASSERT_TRUE(click(shown("btAGe")));
    EXPECT_EQ(images->text(), before);
}

} // namespace

namespace {

TEST_F(ModulePagesJourney, LibraryManagementOpensOnAFolder)
{
    // Libraries > Add a library: the folder list starts somewhere, even before
    // any library exists.
    ASSERT_TRUE(choose({"d_BB", "mnBB03"}));
    const auto* folders = window().findChild<FolderList*>(QStringLiteral("dlDO"));
    ASSERT_TRUE(folders && folders->isVisible());
    EXPECT_FALSE(folders->directory().isEmpty());
    EXPECT_GT(folders->count(), 0);
    ASSERT_TRUE(click(shown("btAGe")));
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(ModulePagesJourney, ConfirmedLibraryWorkRunsWithTheWindowPaintedAgain)
{
    // Libraries > Add a library, a folder of one picture opened in the folder
    // list, Add, Yes to "Carry out the operation?": the window is painted again
    // before the work runs, so that the question's box leaves no picture over
    // the page while it does.
    // A folder of one picture in the program folder, where the list opens.
    const QString lions = programFolder() + QStringLiteral("/Lions");
    ASSERT_TRUE(QDir().mkpath(lions));
    QImage picture(40, 50, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(lions + QStringLiteral("/Lion.bmp")));
    ASSERT_TRUE(choose({"d_BB", "mnBB03"}));
    auto* folders = window().findChild<FolderList*>(QStringLiteral("dlDO"));
    ASSERT_TRUE(folders && folders->isVisible());
    const QList<QListWidgetItem*> found = folders->findItems(QStringLiteral("Lions"), Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1) << folders->directory().toStdString();
    folders->scrollToItem(found.front());
    doubleClick(folders->viewport(), folders->visualItemRect(found.front()).center());
    ASSERT_EQ(folders->directory(), lions);
    PaintCounter counter;
    window().installEventFilter(&counter);
    QList<int> paintsAtDialog;
    dialogs().whenShown = [&](const ScriptedDialogService::Shown&) { paintsAtDialog.append(counter.paints); };
    dialogs().clear();
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(click(shown("tsxc_btAJO")));
    dialogs().whenShown = nullptr;
    window().removeEventFilter(&counter);
    ASSERT_EQ(dialogs().shown().size(), 2) << dialogs().lastText().toStdString();
    EXPECT_EQ(dialogs().shown().first().text, "Carry out the operation?");
    EXPECT_EQ(dialogs().lastText(), window().context().text(431)) << "the work is done";
    EXPECT_GT(paintsAtDialog.at(1), paintsAtDialog.at(0)) << "no paint between the question and the work's end";
}

} // namespace

namespace {

// The filter models page with models laid in its folder, as a user has them.
struct ModelsJourney : ModulePagesJourney {
    const QString blur = QStringLiteral("FL3") + QChar(0xA4) + QStringLiteral("2");

    // Models.txt holding the lines, each model with its thumbnail.
    void layModels(const QStringList& lines)
    {
        const QString folder = window().context().paths.modfiltxt;
        ASSERT_TRUE(QDir().mkpath(folder));
        QImage thumbnail(122, 156, QImage::Format_RGB32);
        thumbnail.fill(Qt::darkBlue);
        QByteArray list;
        for (const QString& line : lines) {
            ASSERT_TRUE(thumbnail.save(folder + u'/' + line.mid(1, line.indexOf(u'%') - 1), "JPG"));
            list += line.toLatin1() + "\r\n";
        }
        ASSERT_TRUE(testsupport::writeFile(folder + QStringLiteral("/Models.txt"), list));
    }

    // A click on the thumbnail of the model shown at that place of the page.
    void tryModel(int index)
    {
        auto* frame = window().findChild<PreviewItemFrame*>(QStringLiteral("mo%1").arg(index));
        ASSERT_TRUE(frame && frame->imAPER->isVisible()) << "model " << index << " is not shown";
        QTest::mouseClick(frame->imAPER, Qt::LeftButton);
        settle();
    }

    // The filter list the document's saved file holds ("absent" when none).
    QByteArray savedFilterList(TFD* document)
    {
        const Document& doc = document->document();
        SafeZip zip;
        QByteArray bytes("absent");
        if (zip.open(doc.CheminPtg, SafeZip::OpenMode::ReadOnly))
            zip.read(ptgmembers::filterList(doc.NomDocument), bytes);
        return bytes;
    }

    QString text(int n) { return window().context().text(n); }
};

// Operations > Apply the model, and the models page's Apply, with no model
// tried: a message says to try one first, and the document keeps its filters,
// in the window and in its saved file.
TEST_F(ModelsJourney, ApplyingWithNoModelTriedSaysSoAndKeepsTheFilters)
{
    TFD* document = newDocument(Needs::Shield);
    ASSERT_TRUE(document);
    layModels({"EAzur.jpg%" + blur});
    // A blur given on the filters panel, and saved.
    ASSERT_TRUE(choose({"d_OP", "mnOP05"}));
    showTab("pgFiltres", "tsxc_ongFC");
    ASSERT_TRUE(click(shown("tsxc_ckFL")));
    ASSERT_TRUE(click(shown("tsxc_btFILTok")));
    ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
    const QStringList filters = document->document().ListeFil;
    ASSERT_FALSE(filters.isEmpty());
    const QByteArray saved = savedFilterList(document);
    ASSERT_NE(saved, "absent");
    ASSERT_FALSE(saved.isEmpty());

    dialogs().clear();
    ASSERT_TRUE(choose({"d_OP", "mnOP42"}));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText().toStdString(), text(20).toStdString());
    EXPECT_EQ(document->document().ListeFil, filters);

    ASSERT_TRUE(choose({"d_OP", "mnOP06"}));
    ASSERT_TRUE(click(shown("hnOP42")));
    ASSERT_EQ(dialogs().shown().size(), 2);
    EXPECT_EQ(dialogs().lastText().toStdString(), text(20).toStdString());
    EXPECT_EQ(document->document().ListeFil, filters);
    ASSERT_TRUE(click(shown("cnMODEfe")));

    ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
    EXPECT_EQ(savedFilterList(document), saved);
    EXPECT_EQ(document->document().ListeFil, filters);
}

// Operations > Filter and texture models on a document with unsaved changes:
// its file keeps its bytes, the document keeps its changes, and a model tried
// then the page closed gives back the filters it had, not the saved ones.
TEST_F(ModelsJourney, OpeningTheModelsLeavesTheFileAndTheChangesAlone)
{
    TFD* document = newDocument(Needs::Shield);
    ASSERT_TRUE(document);
    layModels({"EAzur.jpg"});
    ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
    const QString path = document->document().CheminPtg;
    const QByteArray onDisk = testsupport::readFile(path);
    ASSERT_FALSE(onDisk.isEmpty());
    // A blur given on the filters panel, not saved.
    ASSERT_TRUE(choose({"d_OP", "mnOP05"}));
    showTab("pgFiltres", "tsxc_ongFC");
    ASSERT_TRUE(click(shown("tsxc_ckFL")));
    ASSERT_TRUE(click(shown("tsxc_btFILTok")));
    const QStringList unsaved = document->document().ListeFil;
    ASSERT_FALSE(unsaved.isEmpty());
    ASSERT_TRUE(document->document().Modifie);

    ASSERT_TRUE(choose({"d_OP", "mnOP06"}));
    EXPECT_TRUE(testsupport::readFile(path) == onDisk) << "opening the models page saved the document";
    tryModel(0);
    EXPECT_TRUE(document->document().ListeFil.isEmpty());
    ASSERT_TRUE(click(shown("cnMODEfe")));
    EXPECT_EQ(document->document().ListeFil, unsaved);
    EXPECT_TRUE(document->document().Modifie);
    EXPECT_TRUE(testsupport::readFile(path) == onDisk);
}

// A shield model clicked on arms, and an arms model applied from the menu to a
// shield: each refused with a message naming the model, the document and why.
TEST_F(ModelsJourney, AModelOfTheOtherKindIsRefusedWithItsReason)
{
    TFD* arms = newDocument(Needs::Arms);
    ASSERT_TRUE(arms);
    layModels({"EAzur.jpg%" + blur, "ASable.jpg%" + blur});
    ASSERT_TRUE(choose({"d_OP", "mnOP06"}));
    dialogs().clear();
    tryModel(0);
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText().toStdString(), text(21).arg("Azur", arms->document().NomDocument).toStdString());
    EXPECT_TRUE(arms->document().ListeFil.isEmpty());
    // Nothing was tried: the page's Apply says so.
    ASSERT_TRUE(click(shown("hnOP42")));
    EXPECT_EQ(dialogs().lastText().toStdString(), text(20).toStdString());
    EXPECT_TRUE(arms->document().ListeFil.isEmpty());

    // The arms model tried on the arms, then the page closed.
    dialogs().clear();
    tryModel(1);
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    EXPECT_EQ(arms->document().ListeFil, QStringList{blur});
    ASSERT_TRUE(click(shown("cnMODEfe")));

    // On a shield, Operations > Apply the model refuses it.
    TFD* shield = newDocument(Needs::Shield);
    ASSERT_TRUE(shield);
    const QStringList own = shield->document().ListeFil;
    const int modified = shield->document().Modifie;
    ASSERT_TRUE(choose({"d_OP", "mnOP42"}));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText().toStdString(), text(22).arg("Sable", shield->document().NomDocument).toStdString());
    EXPECT_EQ(shield->document().ListeFil, own);
    EXPECT_EQ(shield->document().Modifie, modified);
}

// Operations > Add the styling to the models, the models page never opened:
// the models stored stay listed beside the new one, and a message says the
// document's styling was added.
TEST_F(ModelsJourney, AddingAModelFromTheMenuKeepsTheModelsStored)
{
    layModels({"EAzur.jpg%" + blur});
    TFD* document = newDocument(Needs::Shield);
    ASSERT_TRUE(document);
    dialogs().clear();
    ASSERT_TRUE(choose({"d_OP", "mnOP40"}));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText(), text(222).arg(document->document().NomDocument));
    const QByteArray list = testsupport::readFile(window().context().paths.modfiltxt + QStringLiteral("/Models.txt"));
    EXPECT_EQ(list.toStdString(),
              ("EAzur.jpg%" + blur + "\r\nE" + document->document().NomDocument + ".jpg\r\n").toLatin1().toStdString());
}

// The models page's own Add, the page full of models: the new model's frame
// comes into view below them.
TEST_F(ModelsJourney, AddingAModelOnThePageShowsIt)
{
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines.append(QStringLiteral("EM%1.jpg%").arg(i) + blur);
    layModels(lines);
    TFD* document = newDocument(Needs::Shield);
    ASSERT_TRUE(document);
    ASSERT_TRUE(choose({"d_OP", "mnOP06"}));
    dialogs().clear();
    ASSERT_TRUE(click(shown("hnOP40")));
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    auto* added = window().findChild<PreviewItemFrame*>(QStringLiteral("mo12"));
    ASSERT_TRUE(added && added->isVisible());
    EXPECT_FALSE(added->imAPER->visibleRegion().isEmpty()) << "the new model lies out of view";
    ASSERT_TRUE(click(shown("cnMODEfe")));
}

} // namespace

namespace {

// The models ticked on the page stay the user's choice once the page is closed;
// the models file may have changed meanwhile (a list copied back in its folder).
struct ModelDeletionJourney : ModelsJourney {
    QString listFile() { return window().context().paths.modfiltxt + QStringLiteral("/Models.txt"); }
    QString thumbnail(const char* name) { return window().context().paths.modfiltxt + u'/' + QLatin1String(name); }

    // Operations > Filter and texture models, the tick of the model at that
    // place clicked, the page closed by its Close.
    void tickAndClose(int index)
    {
        ASSERT_TRUE(choose({"d_OP", "mnOP06"}));
        auto* frame = window().findChild<PreviewItemFrame*>(QStringLiteral("mo%1").arg(index));
        ASSERT_TRUE(frame);
        ASSERT_TRUE(click(frame->ckAPER));
        ASSERT_TRUE(frame->ckAPER->isChecked());
        ASSERT_TRUE(click(shown("cnMODEfe")));
    }
};

// Operations > Delete the model with the models page closed: the model ticked
// is looked for in the models file as it is now, named in the question, and it
// alone is deleted, whatever place it holds there; the models the file gained
// meanwhile stay. Answering No keeps it, and the page then shows the file as
// it is; with no model ticked, or the one ticked gone from the file, a message
// says to tick one and nothing is deleted.
TEST_F(ModelDeletionJourney, DeletingFromTheMenuDeletesOnlyTheModelNamed)
{
    const QString azur = "EAzur.jpg%" + blur;
    const QString sable = "ESable.jpg%" + blur;
    const QString gold = "EOr.jpg%" + blur;
    layModels({azur, sable});
    tickAndClose(1);
    // The file now holds another model first: Sable is third.
    layModels({gold, azur, sable});

    dialogs().clear();
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(choose({"d_OP", "mnOP41"}));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText().toStdString(), text(27).arg("Sable").toStdString());
    EXPECT_EQ(testsupport::readFile(listFile()).toStdString(),
              (gold + "\r\n" + azur + "\r\n" + sable + "\r\n").toLatin1().toStdString());

    // The page shows the file as it is now: Sable, ticked again, is third.
    tickAndClose(2);
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(choose({"d_OP", "mnOP41"}));
    ASSERT_EQ(dialogs().shown().size(), 2);
    EXPECT_EQ(dialogs().lastText().toStdString(), text(27).arg("Sable").toStdString());
    EXPECT_EQ(testsupport::readFile(listFile()).toStdString(),
              (gold + "\r\n" + azur + "\r\n").toLatin1().toStdString());
    EXPECT_FALSE(QFileInfo::exists(thumbnail("Sable.jpg")));
    EXPECT_TRUE(QFileInfo::exists(thumbnail("Azur.jpg")));
    EXPECT_TRUE(QFileInfo::exists(thumbnail("Or.jpg")));

    // Nothing ticked any more: a message says so.
    ASSERT_TRUE(choose({"d_OP", "mnOP41"}));
    ASSERT_EQ(dialogs().shown().size(), 3);
    EXPECT_EQ(dialogs().lastText().toStdString(), text(987).toStdString());

    // Azur ticked, then gone from the file: nothing is asked nor deleted.
    tickAndClose(1);
    layModels({gold});
    ASSERT_TRUE(testsupport::writeFile(thumbnail("Azur.jpg"), "kept"));
    ASSERT_TRUE(choose({"d_OP", "mnOP41"}));
    ASSERT_EQ(dialogs().shown().size(), 4);
    EXPECT_EQ(dialogs().lastText().toStdString(), text(987).toStdString());
    EXPECT_EQ(testsupport::readFile(listFile()).toStdString(), (gold + "\r\n").toLatin1().toStdString());
    EXPECT_EQ(testsupport::readFile(thumbnail("Azur.jpg")), "kept");
}

// A click on a thumbnail tries the model it shows, also when the models file
// changed since the page was made and a command of the page read it again (an
// add answered No to the replacement).
TEST_F(ModelsJourney, AClickTriesTheModelItsThumbnailShows)
{
    TFD* document = newDocument(Needs::Shield);
    ASSERT_TRUE(document);
    const QString azur = "EAzur.jpg%" + blur;
    layModels({azur});
    ASSERT_TRUE(choose({"d_OP", "mnOP06"}));
    layModels({"EOr.jpg%FL1" + QString(QChar(0xA4)) + "1", azur, "E" + document->document().NomDocument + ".jpg"});
    dialogs().clear();
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(click(shown("hnOP40")));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_TRUE(dialogs().lastText().startsWith(text(309)));

    tryModel(0);
    EXPECT_TRUE(dialogs().shown().size() == 1) << dialogs().lastText().toStdString();
    EXPECT_EQ(document->document().ListeFil, QStringList{blur});
    ASSERT_TRUE(click(shown("cnMODEfe")));
}

} // namespace
