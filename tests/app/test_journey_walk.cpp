// Faults a long walk of random user actions found (tests/walker), each kept as
// the journey of the shortest sequence that showed it.
#include "JourneyFixture.h"

#include "common/MainEnvironment.h"
#include "filepanel/PanelWidgets.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "widgets/CompositionItemFrame.h"
#include "widgets/PictureBox.h"
#include "vector/text/TextPanel.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <functional>

namespace {

struct WalkJourney : Journey {
    // The item can be chosen: shown and enabled in its menu.
    bool offered(const char* menu, const char* item)
    {
        QMenu* group = window().menus().group(QLatin1String(menu));
        if (!group || !group->menuAction()->isVisible())
            return false;
        emit group->aboutToShow();
        for (const QAction* a : group->actions())
            if (a->objectName() == QLatin1String(item))
                return a->isVisible() && a->isEnabled();
        return false;
    }

    // What give() does shows one message, and it is the text.
    void saysOnce(int text, const std::function<void()>& give)
    {
        const qsizetype before = dialogs().shown().size();
        give();
        ASSERT_EQ(dialogs().shown().size(), before + 1) << "nothing was said";
        EXPECT_EQ(dialogs().lastText(), window().context().text(text));
    }
};

// Ctrl+Tab, pressed on a page that covers the documents or the libraries,
// leaves that page shown with its way out: the page controls behind it do not
// turn (they used to, showing a page without its set-up, or none, with the
// menus left busy and nothing to give them back).
TEST_F(WalkJourney, CtrlTabOnAPageLeavesItShownWithItsWayOut)
{
    struct Case {
        const char* name;
        QStringList road;         // the menu item that shows the page
        const char* click;        // a button of the page clicked first (the focus goes there)
        const char* wayOut;       // its close or cancel
    };
    const Case cases[] = {
        {"semé editor", {"d_OP", "mnOP03"}, "cnSEMEnouv", "cnSEMEferm"},
        {"file panel", {"d_FI", "mnFI03"}, nullptr, "btAGe"},
        {"preferences", {"d_FI", "mnFI15"}, nullptr, "tsxc_btPREFan"},
    };
    start(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(choose(c.road));
        if (c.click) {
            ASSERT_TRUE(click(shownButton(QLatin1String(c.click))));
        }
        ASSERT_TRUE(shownButton(QLatin1String(c.wayOut)));
        for (int i = 0; i < 3; ++i)
            pressKey(Qt::Key_Tab, Qt::ControlModifier);
        pressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        pressKey(Qt::Key_PageDown, Qt::ControlModifier);
        QAbstractButton* out = shownButton(QLatin1String(c.wayOut));
        ASSERT_TRUE(out) << "the page went, its way out with it";
        EXPECT_FALSE(offered("d_FI", "mnFI03")) << "the menus are not busy under the page";
        ASSERT_TRUE(click(out));
        EXPECT_TRUE(offered("d_FI", "mnFI03")) << "the menus did not come back";
        EXPECT_TRUE(offered("d_AR", "mnAR_Charger"));
    }
}

// The Open of the file panel waits, greyed, for a file chosen in its list,
// whether the panel opens a document or chooses the shield of the shape macro
// (there it used to be offered with nothing chosen, and did nothing).
TEST_F(WalkJourney, OpenWaitsForAFileChosen)
{
    const struct {
        const char* name;
        QStringList road;
    } cases[] = {
        {"open a document", {"d_FI", "mnFI05"}},
        {"the shape macro's shield", {"d_OP", "mnMA04"}},
    };
    start(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(choose(c.road));
        QAbstractButton* open = shownButton(QStringLiteral("btCop"));
        ASSERT_TRUE(open);
        EXPECT_FALSE(open->isEnabled()) << "Open offered with no file chosen";
        pressKey(Qt::Key_Escape);
    }
}

// On the registers page, Clear waits for something to clear (it used to be
// offered and do nothing); words no register holds are answered in words, and
// Clear takes them away.
TEST_F(WalkJourney, TheRegistersSearchSaysWhenNothingIsFound)
{
    start(2);
    ASSERT_TRUE(choose({"d_AD", "mnAD05"}));
    QAbstractButton* search = shownButton(QStringLiteral("h_RCHEX2_bt"));
    QAbstractButton* clear = shownButton(QStringLiteral("h_INDEX2_bt"));
    ASSERT_TRUE(search && clear);
    EXPECT_FALSE(clear->isEnabled()) << "Clear offered with nothing to clear";
    ASSERT_TRUE(clickField(QStringLiteral("memDhz")));
    type(QStringLiteral("zzqx"));
    ASSERT_TRUE(click(search));
    auto* said = shownWidget<QLabel>(QStringLiteral("lbQELV1"));
    ASSERT_TRUE(said) << "the search said nothing";
    EXPECT_EQ(said->text(), window().context().text(234).replace(QStringLiteral("%1"), QStringLiteral("zzqx")));
    ASSERT_TRUE(click(clear));
    EXPECT_TRUE(said->text().isEmpty());
    EXPECT_FALSE(clear->isEnabled());
}

// A tool of the drawing editor chosen on a drawing it cannot work on says why
// and stays released (it used to spring back without a word); a command of its
// menus given on a drawing without traces says so (it used to do nothing).
TEST_F(WalkJourney, AnEditorToolTheDrawingCannotTakeSaysWhy)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
    // No trace yet: the tools, and the commands of the menus.
    for (const char* name : {"btdepl", "btajou", "btscis", "btreun", "btsoud", "btdeco", "btinip"}) {
        SCOPED_TRACE(name);
        QAbstractButton* tool = shownButton(QLatin1String(name));
        saysOnce(169, [&] { ASSERT_TRUE(click(tool)); });
        EXPECT_FALSE(tool->isChecked());
    }
    const QStringList roads[] = {{"u_TFv", "unTF06_re"}, {"u_TFv", "unTF10_pa"}, {"u_TRv", "unTR01_mq"},
                                 {"u_TRv", "unTR04_Is"}, {"u_DEv", "unDE11_coM"}, {"u_DEv", "unDE09_soM"},
                                 {"u_Pos", "znDAVEm"}, {"u_TXv", "mnVTXPol"}, {"u_TXv", "mnVTX01"}, {"u_TXv", "mnVTX02"},
                                 {"u_IEv", "mnVIE10"}};
    for (const QStringList& road : roads) {
        SCOPED_TRACE(road.last().toStdString());
        saysOnce(169, [&] { ASSERT_TRUE(choose(road)); });
    }
    saysOnce(173, [&] { ASSERT_TRUE(choose({"u_Edv", "mnVED04"})); });
    saysOnce(169, [&] { ASSERT_TRUE(click(shownButton(QStringLiteral("budbfl")))); });
    saysOnce(169, [&] { ASSERT_TRUE(click(shownButton(QStringLiteral("btoeil")))); });
    saysOnce(169, [&] { ASSERT_TRUE(click(shownButton(QStringLiteral("btmasq")))); });
    saysOnce(176, [&] { ASSERT_TRUE(click(shownButton(QStringLiteral("btdepi")))); });
    saysOnce(1264, [&] { ASSERT_TRUE(choose({"u_IEv", "mnVIE06"})); });
    saysOnce(1263, [&] { ASSERT_TRUE(choose({"u_IEv", "mnVIE03"})); });
    // One trace of one anchor: the tools of two traces, and the cut.
    ASSERT_NO_FATAL_FAILURE(drawTrace({QPoint(200, 200)}));
    for (const auto& [name, text] : {std::pair{"btreun", 170}, std::pair{"btsoud", 170}, std::pair{"btdeco", 171}}) {
        SCOPED_TRACE(name);
        QAbstractButton* tool = shownButton(QLatin1String(name));
        saysOnce(text, [&] { ASSERT_TRUE(click(tool)); });
        EXPECT_FALSE(tool->isChecked());
    }
    // An alignment with nothing selected.
    saysOnce(173, [&] { ASSERT_TRUE(choose({"u_Pos", "znDEINLm"})); });
}

// Ctrl+T pressed while the file panel covers the documents leaves the panel
// shown with its way out; once it is left, the menus answer again (the
// parametric transformation used to run under the panel, which went, leaving
// every menu greyed with no page to close).
TEST_F(WalkJourney, CtrlTUnderTheFilePanelLeavesTheMenusToComeBack)
{
    start(2);
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btCop"))));
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    ASSERT_TRUE(shownButton(QStringLiteral("btAGe")));
    pressKey(Qt::Key_T, Qt::ControlModifier);
    QAbstractButton* out = shownButton(QStringLiteral("btAGe"));
    ASSERT_TRUE(out) << "the file panel went";
    ASSERT_TRUE(click(out));
    EXPECT_TRUE(offered("d_FI", "mnFI03")) << "the menus did not come back";
    EXPECT_TRUE(offered("d_TR", "mnTR05"));
}

// With no document open, the commands of the side pages that act on the
// active document say so (they used to do nothing and say nothing): the
// transformation's apply, an alignment of the arrangement page, the layer
// page's new field and its tincture, the zoom's fit to the picture.
TEST_F(WalkJourney, SidePageCommandsWithNoDocumentSaySo)
{
    const struct {
        const char* button;
        int page; // of the parameter pages, -1: the button is in view already
    } cases[] = {
        {"btOkT", MainPages::kTransformationPage}, {"bt_abs", 3}, {"btIMAG", -1}, {"tsxc_btOK", -1}, {"bt161", -1},
    };
    start(2);
    const QString noDocument = window().context().text(MainEnvironment::kNoDocumentText);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.page >= 0)
            showParameterPage(c.page);
        const qsizetype before = dialogs().shown().size();
        ASSERT_TRUE(click(shownButton(QLatin1String(c.button))));
        ASSERT_EQ(dialogs().shown().size(), before + 1) << "nothing was said";
        EXPECT_EQ(dialogs().lastText(), noDocument);
    }
}

// On a new shield, the compositions before and after the one shown, and the
// shield's picture moved in front or back, reframed, copied, cut with its
// group or drawn over, and a group pasted with none copied, are asked for and
// answered in words (they used to do nothing and say nothing).
TEST_F(WalkJourney, CompositionsAndPlanesThatCannotMoveSaySo)
{
    start(2);
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btCop"))));
    const struct {
        QStringList road;
        int text;
    } cases[] = {
        {{"d_HT", "mnHT02"}, 177},
        {{"d_HT", "mnHT03"}, 178},
        {{"d_IM", "mnIM05"}, 191},
        {{"d_IM", "mnIM06"}, 191},
        {{"d_IM", "mnIM07"}, 920},
        {{"d_ED", "mnED02"}, 194},
        {{"d_ED", "mnED11"}, 194},
        {{"d_ED", "mnED21"}, 194},
        {{"d_ED", "mnED22"}, 167},
        {{"d_TC", "mnTC02"}, 254},
        {{"d_ED", "mnED20"}, 174},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road.last().toStdString());
        const qsizetype before = dialogs().shown().size();
        ASSERT_TRUE(choose(c.road));
        ASSERT_EQ(dialogs().shown().size(), before + 1) << "nothing was said";
        EXPECT_EQ(dialogs().lastText(), window().context().text(c.text));
    }
}

// In the colouring tool, the step before the first and the step after the
// last are asked for and answered in words (the arrows used to do nothing),
// the picture shown left as it is.
TEST_F(WalkJourney, TheColouringArrowsSayWhenThereIsNoStep)
{
    start(2);
    ASSERT_TRUE(choose({"d_FI", "mnFI02"}));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btCop"))));
    ASSERT_TRUE(choose({"d_OP", "mnOP02"}));
    QWidget* canvas = documentCanvas();
    ASSERT_TRUE(canvas);
    const QImage shown = canvas->grab().toImage();
    saysOnce(255, [&] { ASSERT_TRUE(click(shownButton(QStringLiteral("btFG")))); });
    saysOnce(257, [&] { ASSERT_TRUE(click(shownButton(QStringLiteral("btFD")))); });
    EXPECT_EQ(canvas->grab().toImage(), shown);
}

// The semé editor's Delete with no semé chosen on the Semés tab says to choose
// it there (it used to do nothing); a semé saved, then chosen there, is
// deleted when the user confirms.
TEST_F(WalkJourney, DeletingASemeSaysToChooseItFirst)
{
    start(2);
    ASSERT_TRUE(choose({"d_OP", "mnOP03"}));
    QAbstractButton* remove = shownButton(QStringLiteral("cnSEMEsupp"));
    saysOnce(253, [&] { ASSERT_TRUE(click(remove)); });
    ASSERT_TRUE(click(shownButton(QStringLiteral("cnSEMEnouv"))));
    ASSERT_TRUE(clickField(QStringLiteral("edNSEM")));
    type(QStringLiteral("Essai"));
    ASSERT_TRUE(click(shownButton(QStringLiteral("cnSEMEenrg"))));
    const QString semes = window().context().paths.semesPers;
    const QStringList saved = QDir(semes).entryList({QStringLiteral("Essai.*")}, QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    ASSERT_TRUE(clickTab(QStringLiteral("pgColoriser"), window().context().text(1123)));
    // The semé's picture on its page of the Semés tab.
    PictureBox* picture = nullptr;
    for (PictureBox* box : window().findChildren<PictureBox*>())
        if (box->objectName().startsWith(QLatin1String("zs")) && !box->picture().isNull()) {
            QTabWidget* pages = window().findChild<QTabWidget*>(QStringLiteral("pgSemes"));
            ASSERT_TRUE(pages);
            for (int t = 0; t < pages->count() && !box->isVisible(); ++t) {
                QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(t).center());
                settle();
            }
            picture = box;
        }
    ASSERT_TRUE(picture && picture->isVisible()) << "the saved semé is not on the Semés tab";
    clickAt(picture, picture->rect().center());
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(click(remove));
    EXPECT_TRUE(QDir(semes).entryList({QStringLiteral("Essai.*")}, QDir::Files).isEmpty());
    saysOnce(253, [&] { ASSERT_TRUE(click(remove)); });
}

// In the drawing editor, adding the text typed to the list with no text typed
// says to type it first (it used to do nothing and say nothing).
TEST_F(WalkJourney, AddingNoTextToTheListSaysToTypeItFirst)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
    saysOnce(192, [&] { ASSERT_TRUE(choose({"u_TXv", "mnVTX10"})); });
}

// The drawing editor's background picture panel cancelled: the program comes
// back to the editor with its menus answering, as after a picture chosen (it
// used to show the documents under the editor's menus, whose commands then did
// nothing visible).
TEST_F(WalkJourney, CancellingTheBackgroundPicturePanelReturnsToTheEditor)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
    ASSERT_TRUE(choose({"u_IEv", "mnVIE02"}));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btAGe"))));
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kVectorEditorPage) << "the editor was left";
    EXPECT_TRUE(offered("u_FHv", "mnVFH99")) << "the editor's way back is not offered";
    // Its commands answer: a new drawing begun, then a trace drawn on it.
    ASSERT_TRUE(choose({"u_FHv", "mnVFH01"}));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btcrea"))));
    clickAt(editorCanvas(), QPoint(200, 200));
    const VectorEditorState& state = window().vectorEditor().state();
    ASSERT_FALSE(state.DessinVtg.empty());
    EXPECT_EQ(state.DessinVtg.front().Traces.size(), 1u) << "the editor did not take the trace";
}

// While a new armorial is being named there is no armorial to act on: its
// tools (add, delete, the sorts) wait, greyed, for the name (Add used to be
// offered and do nothing).
TEST_F(WalkJourney, TheToolsOfANewArmorialWaitForItsName)
{
    start(7);
    ASSERT_TRUE(choose({"d_AR", "mnAR_Nouveau"}));
    for (const char* name : {"btARaj", "btARsu", "btARtr", "btARtn", "btARtb"}) {
        SCOPED_TRACE(name);
        QAbstractButton* tool = shownButton(QLatin1String(name));
        ASSERT_TRUE(tool);
        EXPECT_FALSE(tool->isEnabled()) << "offered with no armorial to act on";
    }
    // Named, the armorial opens on its first entry to add.
    ASSERT_TRUE(clickField(QStringLiteral("ed")));
    type(QStringLiteral("walk"));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btValNom"))));
    ASSERT_TRUE(shownButton(QStringLiteral("btARva")));
}

// The formats page's Add and Apply with no document open say so, and Apply
// with no format ticked says to tick one (they used to do nothing).
TEST_F(WalkJourney, TheFormatsPageSaysWhatItLacks)
{
    start(5);
    const auto saysOnce = [this](const QString& words, const char* button) {
        const qsizetype before = dialogs().shown().size();
        ASSERT_TRUE(click(shownButton(QLatin1String(button))));
        ASSERT_EQ(dialogs().shown().size(), before + 1) << "nothing was said";
        EXPECT_EQ(dialogs().lastText(), words);
    };
    showParameterPage(MainPages::kFormatsPage);
    const QString noDocument = window().context().text(MainEnvironment::kNoDocumentText);
    saysOnce(noDocument, "btAjo");
    saysOnce(noDocument, "btApp");
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btCop"))));
    showParameterPage(MainPages::kFormatsPage);
    saysOnce(window().context().text(241), "btApp");
}

// Pasting a picture or the arms when none was copied, here or from another
// program, says to copy first (they used to do nothing); the arms copied paste
// without a word.
TEST_F(WalkJourney, PastingWhatWasNeverCopiedSaysToCopyFirst)
{
    start(5);
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    pressKey(Qt::Key_Return);
    const auto says = [this](int text, const char* item) {
        const qsizetype before = dialogs().shown().size();
        ASSERT_TRUE(choose({"d_ED", item}));
        ASSERT_EQ(dialogs().shown().size(), before + 1) << "nothing was said";
        EXPECT_EQ(dialogs().lastText(), window().context().text(text));
    };
    says(243, "mnED03");
    says(244, "mnED32");
    // The system's clipboard holding a text copied elsewhere, no picture.
    QGuiApplication::clipboard()->setText(QStringLiteral("Lion"));
    says(243, "mnED12");
    const qsizetype before = dialogs().shown().size();
    ASSERT_TRUE(choose({"d_ED", "mnED31"}));
    ASSERT_TRUE(choose({"d_ED", "mnED32"}));
    EXPECT_EQ(dialogs().shown().size(), before) << "the arms copied did not paste";
}

// A picture hidden in the layer panel, turned or flipped, says it is not
// visible, as the shield's picture does (it used to do nothing).
TEST_F(WalkJourney, TurningAHiddenPictureSaysItIsNotVisible)
{
    start(5);
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(choose({"d_EC", "mnEC03"}));
    const Document& doc = window().documents().DocumentActif()->document();
    ASSERT_GE(doc.ImageCourante, 1);
    // Its row's Show / Hide box unticked (the rows are looked over in turn).
    for (QAbstractButton* box : shown::all<QAbstractButton>())
        if (doc.currentLayer()->Visible && box->objectName() == QLatin1String("cxCALQ") && box->isChecked()) {
            ASSERT_TRUE(click(box));
        }
    ASSERT_FALSE(doc.currentLayer()->Visible);
    for (const char* item : {"mnTR03", "mnTR01"}) {
        SCOPED_TRACE(item);
        saysOnce(166, [&] { ASSERT_TRUE(choose({"d_TR", item})); });
    }
}

// Shield > Merge the visible pictures and Traces > Create / visible pictures,
// with one of two pictures hidden in the layer panel, say two must be visible
// (they used to do nothing) and merge nothing; shown again, the drawing is
// made and the editor opens on it.
TEST_F(WalkJourney, CommandsOnTooFewVisiblePicturesSayTwoAreNeeded)
{
    start(2);
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(choose({"d_EC", "mnEC03"}));
    ASSERT_TRUE(choose({"d_EC", "mnEC03"}));
    const Document& doc = window().documents().DocumentActif()->document();
    ASSERT_EQ(doc.DerniereImage(), 2);
    const auto visible = [&] { return int(doc.Images[1].Visible != 0) + int(doc.Images[2].Visible != 0); };
    // A picture's row unticked (the rows are looked over in turn).
    QAbstractButton* hidden = nullptr;
    for (QAbstractButton* box : shown::all<QAbstractButton>())
        if (!hidden && box->objectName() == QLatin1String("cxCALQ") && box->isChecked()) {
            ASSERT_TRUE(click(box));
            if (visible() == 1)
                hidden = box;
            else
                ASSERT_TRUE(click(box));
        }
    ASSERT_TRUE(hidden);
    for (const QStringList& road : {QStringList{"d_EC", "mnEC06"}, QStringList{"d_TC", "mnTC03"}}) {
        SCOPED_TRACE(road.join(u'/').toStdString());
        saysOnce(310, [&] { ASSERT_TRUE(choose(road)); });
        EXPECT_EQ(doc.DerniereImage(), 2) << "something was merged";
    }
    EXPECT_NE(window().pages().pgGESTION->currentIndex(), MainPages::kVectorEditorPage);
    ASSERT_TRUE(click(hidden));
    const qsizetype before = dialogs().shown().size();
    ASSERT_TRUE(choose({"d_TC", "mnTC03"}));
    EXPECT_EQ(dialogs().shown().size(), before) << dialogs().lastText().toStdString();
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kVectorEditorPage);
}

// In the drawing editor, with the traces hidden or the texts shown in their
// place, a command on the traces or their selection says which item shows
// them and leaves the drawing as it is (the commands used to change traces the
// user could not see, without a word); shown again, the traces take them.
TEST_F(WalkJourney, CommandsOnTracesOutOfSightSayHowToShowThem)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
    ASSERT_NO_FATAL_FAILURE(drawTrace({QPoint(200, 200), QPoint(300, 220), QPoint(260, 320)}));
    ASSERT_TRUE(choose({"u_TRv", "unTR03_Ts"}));
    const VectorEditorState& state = window().vectorEditor().state();
    const QStringList roads[] = {{"u_Pos", "znDEINLm"}, {"u_TFv", "unTF07_pd"}, {"u_TFv", "unTF03_sh"},
                                 {"u_TFv", "unTF06_re"}, {"u_TFv", "unTF09_tr"}, {"u_TRv", "unTR06_ce"},
                                 {"u_DEv", "unDE11_coM"}, {"u_Edv", "mnVED08"}, {"u_Edv", "mnVED05"}};
    const auto saysHowToShow = [&](int text, int item) {
        const QString said = window().context().text(text).replace(QStringLiteral("%1"), window().context().text(item));
        const int step = state.EtapeCourante;
        for (const QStringList& road : roads) {
            SCOPED_TRACE(road.last().toStdString());
            const qsizetype before = dialogs().shown().size();
            ASSERT_TRUE(choose(road));
            ASSERT_EQ(dialogs().shown().size(), before + 1) << "nothing was said";
            EXPECT_EQ(dialogs().lastText(), said);
        }
        QAbstractButton* tool = shownButton(QStringLiteral("btdepl"));
        const qsizetype before = dialogs().shown().size();
        ASSERT_TRUE(click(tool));
        ASSERT_EQ(dialogs().shown().size(), before + 1) << "the tool was taken up without a word";
        EXPECT_FALSE(tool->isChecked());
        EXPECT_EQ(state.EtapeCourante, step) << "the drawing changed out of sight";
    };
    {
        SCOPED_TRACE("traces hidden");
        ASSERT_TRUE(click(shownButton(QStringLiteral("btmasq"))));
        saysHowToShow(237, 1271);
        ASSERT_TRUE(choose({"u_TRv", "unTR01_mq"}));
    }
    {
        SCOPED_TRACE("texts shown");
        // A text typed on the trace, to show in place of the traces.
        clickAt(window().vectorEditor().editorPage()->edTexte->viewport(), QPoint(10, 10));
        type(QStringLiteral("Fortis"));
        ASSERT_EQ(state.DessinVtg.front().Traces.front().Texte, QStringLiteral("Fortis"));
        ASSERT_TRUE(choose({"u_TXv", "mnVTX02"}));
        saysHowToShow(238, 1093);
        ASSERT_TRUE(choose({"u_TXv", "mnVTX02"}));
    }
    // In sight again, a flip is taken.
    const int step = state.EtapeCourante;
    ASSERT_TRUE(choose({"u_TFv", "unTF06_re"}));
    EXPECT_EQ(state.EtapeCourante, step + 1);
}

// Hiding the traces puts the tool in hand down, and its button shows it: the
// pencil used to stay pressed, so that pressing it again put it down and the
// canvas took no point, without a word.
TEST_F(WalkJourney, HidingTheTracesPutsTheToolDown)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
    QAbstractButton* pencil = shownButton(QStringLiteral("btcrea"));
    ASSERT_TRUE(click(pencil));
    for (const QPoint at : {QPoint(200, 200), QPoint(300, 220)})
        clickAt(editorCanvas(), at);
    ASSERT_TRUE(pencil->isChecked());
    QAbstractButton* hide = shownButton(QStringLiteral("btmasq"));
    ASSERT_TRUE(click(hide));
    EXPECT_FALSE(pencil->isChecked()) << "the pencil looks in hand with the traces hidden";
    ASSERT_TRUE(click(hide));
    ASSERT_TRUE(click(pencil));
    EXPECT_TRUE(pencil->isChecked());
    const VectorEditorState& state = window().vectorEditor().state();
    const int step = state.EtapeCourante;
    clickAt(editorCanvas(), QPoint(260, 320));
    EXPECT_GT(state.EtapeCourante, step) << "the pencil took no point";
}

// The drawing editor's move of the background picture, with the picture
// hidden, says which item shows it (it used to spring back without a word).
TEST_F(WalkJourney, MovingAHiddenBackgroundSaysHowToShowIt)
{
    start(2);
    ASSERT_TRUE(pictures::writeBmp(programFolder() + "/imagvs/Tower.bmp", pixels::newPicture(60, 80, FaireRGB(200, 30, 40))));
    ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
    ASSERT_TRUE(choose({"u_IEv", "mnVIE02"}));
    ASSERT_TRUE(clickRow(window().findChild<FileList*>(QStringLiteral("flDO")), QStringLiteral("Tower.bmp"), true));
    ASSERT_TRUE(choose({"u_IEv", "mnVIE09"})); // hidden
    const qsizetype before = dialogs().shown().size();
    ASSERT_TRUE(choose({"u_Edv", "mnVED07"}));
    ASSERT_EQ(dialogs().shown().size(), before + 1) << "nothing was said";
    EXPECT_EQ(dialogs().lastText(),
              window().context().text(239).replace(QStringLiteral("%1"), window().context().text(1035)));
    EXPECT_FALSE(shownButton(QStringLiteral("btdepi"))->isChecked());
}

// The drawing's pen width and colours, changed in the editor's header, come
// back with undo and go again with redo, as every change of the drawing does
// (the width and the trace colour were no step, and the background colour's
// step gave nothing back).
TEST_F(WalkJourney, UndoGivesBackTheDrawingsWidthAndColours)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
    ASSERT_TRUE(click(shownButton(QStringLiteral("btcrea"))));
    clickAt(editorCanvas(), QPoint(200, 200));
    clickAt(editorCanvas(), QPoint(320, 260));
    VectorEditorPage& page = *window().vectorEditor().editorPage();
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<std::string()> shown;
    } cases[] = {
        {"pen width of the plain view", [&] { ASSERT_TRUE(click(page.updV->upButton())); },
         [&] { return page.edEpvu->text().toStdString(); }},
        {"background colour",
         [&] {
             dialogs().chooseColourNext(0x00AA00);
             clickAt(page.tsxh_CoF, QPoint(5, 5));
         },
         [&] { return std::to_string(page.tsxh_CoF->brushColour()); }},
        {"trace colour",
         [&] {
             dialogs().chooseColourNext(0x0000CC);
             clickAt(page.tsxh_CoT, QPoint(5, 5));
         },
         [&] { return std::to_string(page.tsxh_CoT->brushColour()); }},
        {"colour of the plain view",
         [&] {
             dialogs().chooseColourNext(0xCC0000);
             clickAt(page.tsxh_CoV, QPoint(5, 5));
         },
         [&] { return std::to_string(page.tsxh_CoV->brushColour()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = c.shown();
        c.change();
        const std::string after = c.shown();
        ASSERT_NE(after, before) << "nothing changed";
        ASSERT_TRUE(click(page.btannu));
        EXPECT_EQ(c.shown(), before) << "undo did not give it back";
        ASSERT_TRUE(click(page.btrefa));
        EXPECT_EQ(c.shown(), after) << "redo did not give the change again";
    }
}


// In the drawing editor, the commands that find nothing to work on say why (they
// used to do nothing and say nothing): File > Close with no drawing to close,
// the point position's Apply with no trace or no point chosen, the traces'
// picture saved or printed when the traces are single points. A straight
// horizontal line has a picture.
TEST_F(WalkJourney, EditorCommandsWithNothingToWorkOnSayWhy)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
    saysOnce(169, [&] { ASSERT_TRUE(choose({"u_FHv", "mnVFH09"})); });
    ASSERT_TRUE(choose({"u_ADv", "mnVAF20"}));
    QAbstractButton* apply = shownButton(QStringLiteral("bt43"));
    saysOnce(169, [&] { ASSERT_TRUE(click(apply)); });

    // One trace of one anchor, nothing chosen.
    ASSERT_NO_FATAL_FAILURE(drawTrace({QPoint(200, 200)}));
    saysOnce(173, [&] { ASSERT_TRUE(click(apply)); });
    for (const char* item : {"mnVIE05", "mnVIE06"}) {
        SCOPED_TRACE(item);
        saysOnce(289, [&] { ASSERT_TRUE(choose({"u_IEv", QLatin1String(item)})); });
        EXPECT_TRUE(editorCanvas()) << "the editor left";
    }

    // A second anchor on the same line: the picture is offered to be saved.
    ASSERT_NO_FATAL_FAILURE(drawTrace({QPoint(320, 200)}));
    const qsizetype before = dialogs().shown().size();
    ASSERT_TRUE(choose({"u_IEv", "mnVIE05"}));
    EXPECT_EQ(dialogs().shown().size(), before) << dialogs().lastText().toStdString();
    EXPECT_FALSE(editorCanvas()) << "the line's picture was not offered";
}

// The library pages' Delete, Rename and Refresh, with no library in the list,
// say to add one first (they used to do nothing and say nothing).
TEST_F(WalkJourney, LibraryCommandsWithNoLibrarySayToAddOne)
{
    const struct {
        const char* item;
        const char* button;
    } cases[] = {{"mnBB04", "tsxc_btSUP"}, {"mnBB05", "tsxc_btREN"}, {"mnBB06", "tsxc_btACT"}};
    start(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(choose({"d_BB", QLatin1String(c.item)}));
        const qsizetype before = dialogs().shown().size();
        ASSERT_TRUE(click(shownButton(QLatin1String(c.button))));
        ASSERT_EQ(dialogs().shown().size(), before + 1) << "nothing was said";
        EXPECT_EQ(dialogs().lastText(), window().context().text(284));
        pressKey(Qt::Key_Escape);
    }
}


// A command of the transformation page beside the drawing editor that ends on
// the documents (its change declined) brings the documents' menus back with
// them (the editor's stayed, acting on a drawing out of sight).
TEST_F(WalkJourney, LeavingTheEditorFromASidePageBringsTheDocumentMenus)
{
    start(2);
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btCop"))));
    // An ornament laid on the shield from its list, a value typed into the
    // transformation page for it, then the editor opened: the field keeps the
    // keys.
    ASSERT_TRUE(choose({"d_LI", "mnLI07"}));
    ASSERT_TRUE(clickCell(QStringLiteral("scbIMG"), 1, true));
    showParameterPage(MainPages::kTransformationPage);
    ASSERT_TRUE(click(shownButton(QStringLiteral("tsxc_c1e"))));
    ASSERT_TRUE(clickField(QStringLiteral("e1xe")));
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("12"));
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    ASSERT_TRUE(editorCanvas());
    dialogs().answerNext(DialogButton::No);
    pressKey(Qt::Key_Return);
    ASSERT_FALSE(editorCanvas()) << "the declined change did not bring the documents back";
    EXPECT_FALSE(offered("u_FHv", "mnVFH99")) << "the editor's menus stay over the documents";
    EXPECT_TRUE(offered("d_FI", "mnFI05")) << "the documents came back without their menus";
}

// A list of the lists menu chosen while the compositions' choice is open
// beside the document comes in front of it (it used to fill out of sight).
TEST_F(WalkJourney, AListChosenComesInFrontOfTheCompositionsChoice)
{
    const struct {
        const char* item;
        const char* shows; // a control of that list
    } cases[] = {
        {"mnLI99", "tsxh_cbVR2"},
        {"mnLI06", "tsxh_cbMeu"},
        {"mnLI04", "tsxh_cbAut"},
    };
    start(2);
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    pressKey(Qt::Key_Return);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(choose({"d_HT", "mnHT04"}));
        ASSERT_TRUE(shownWidget(QStringLiteral("mmCOMP"))) << "the compositions' choice is not shown";
        ASSERT_TRUE(choose({"d_LI", c.item}));
        EXPECT_TRUE(shownWidget(QLatin1String(c.shows))) << "the list is out of sight";
        EXPECT_FALSE(shownWidget(QStringLiteral("mmCOMP")));
    }
}

// The compositions' Use says to click a composition first, and that the one
// clicked is the document's already (it did nothing and said nothing); a
// composition clicked is put back, whatever language its caption reads in
// (the number was read from the French caption).
TEST_F(WalkJourney, UsingACompositionSaysWhatItNeeds)
{
    start(2);
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(choose({"d_HT", "mnHT01"}));
    const Document& doc = window().documents().DocumentActif()->document();
    ASSERT_EQ(doc.NumeroVue, 1);
    ASSERT_TRUE(choose({"d_HT", "mnHT04"}));
    QAbstractButton* use = shownButton(QStringLiteral("cnCOMPut"));
    ASSERT_TRUE(use);
    saysOnce(283, [&] { ASSERT_TRUE(click(use)); });
    const auto pick = [&](int k) {
        auto* frame = window().findChild<CompositionItemFrame*>(QStringLiteral("ufH%1").arg(k));
        ASSERT_TRUE(frame && frame->imCOMP->isVisible()) << "composition " << k << " is not shown";
        QTest::mouseClick(frame->imCOMP, Qt::LeftButton);
        settle();
    };
    ASSERT_NO_FATAL_FAILURE(pick(1));
    saysOnce(285, [&] { ASSERT_TRUE(click(use)); });
    EXPECT_EQ(doc.NumeroVue, 1);
    ASSERT_NO_FATAL_FAILURE(pick(0));
    const qsizetype said = dialogs().shown().size();
    ASSERT_TRUE(click(use));
    EXPECT_EQ(dialogs().shown().size(), said) << dialogs().lastText().toStdString();
    EXPECT_EQ(doc.NumeroVue, 0) << "Use did not put the composition clicked back";
}

// Hiding the armorial is offered while its panel is shown, not once it is
// hidden (it was, and did nothing).
TEST_F(WalkJourney, HidingTheArmorialIsOfferedWhileItIsShown)
{
    start(2);
    ASSERT_TRUE(choose({"d_AR", "mnAR_Nouveau"}));
    type(QStringLiteral("Lions"));
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(shownButton(QStringLiteral("tsxc_btARma")));
    EXPECT_TRUE(offered("d_AR", "mnAR_Masquer"));
    // Hidden by Escape, by its menu, by its button.
    const std::function<void()> hides[] = {
        [this] { pressKey(Qt::Key_Escape); },
        [this] { ASSERT_TRUE(choose({"d_AR", "mnAR_Masquer"})); },
        [this] { ASSERT_TRUE(click(shownButton(QStringLiteral("tsxc_btARma")))); },
    };
    for (const auto& hide : hides) {
        hide();
        ASSERT_FALSE(shownButton(QStringLiteral("tsxc_btARma"))) << "the panel is still shown";
        EXPECT_FALSE(offered("d_AR", "mnAR_Masquer")) << "hiding offered with the panel hidden";
        EXPECT_TRUE(offered("d_AR", "mnAR_Fermer"));
        ASSERT_TRUE(choose({"d_AR", "mnAR_Afficher"}));
        ASSERT_TRUE(shownButton(QStringLiteral("tsxc_btARma")));
        EXPECT_TRUE(offered("d_AR", "mnAR_Masquer"));
    }
}

} // namespace
// A new drawing, or the drawing closed, after a drawing with a history leaves
// nothing to undo: the undo button is greyed (it stayed usable and did
// nothing when clicked).
TEST_F(WalkJourney, ANewDrawingLeavesNothingToUndo)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
    QAbstractButton* undo = shownButton(QStringLiteral("btannu"));
    for (const char* item : {"mnVFH01", "mnVFH09"}) {
        SCOPED_TRACE(item);
        ASSERT_NO_FATAL_FAILURE(drawTrace({QPoint(200, 200), QPoint(320, 260)}));
        ASSERT_TRUE(undo->isEnabled());
        dialogs().answerNext(DialogButton::No); // the drawing is not kept
        ASSERT_TRUE(choose({"u_FHv", item}));
        ASSERT_TRUE(window().vectorEditor().state().DessinVtg.front().Traces.empty());
        EXPECT_FALSE(undo->isEnabled()) << "undo offered on a drawing with no step before";
    }
}

// A command of the editor given without what it acts on selected says what to
// select first; one that acts on a single trace takes the only trace selected
// when none was clicked (each used to do nothing without a word).
TEST_F(WalkJourney, EditorCommandsSayWhatToSelectFirst)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
    ASSERT_NO_FATAL_FAILURE(drawTrace({QPoint(200, 200), QPoint(300, 220), QPoint(260, 320)}));
    // The point tool's click beside the trace leaves nothing selected.
    ASSERT_TRUE(click(shownButton(QStringLiteral("btdepl"))));
    clickAt(editorCanvas(), QPoint(600, 500));
    const VectorEditorState& state = window().vectorEditor().state();
    ASSERT_TRUE(state.TracesSelect.isEmpty() && state.AncresSelect.empty());
    const auto says = [&](const QStringList& road, int text) {
        SCOPED_TRACE(road.last().toStdString());
        const int step = state.EtapeCourante;
        const qsizetype before = dialogs().shown().size();
        ASSERT_TRUE(choose(road));
        ASSERT_EQ(dialogs().shown().size(), before + 1) << "nothing was said";
        EXPECT_EQ(dialogs().lastText(), window().context().text(text));
        EXPECT_EQ(state.EtapeCourante, step);
    };
    const struct {
        QStringList road;
        int text;
    } nothingSelected[] = {
        {{"u_TFv", "unTF01_sh"}, 276}, {{"u_TFv", "unTF02_sv"}, 276}, {{"u_TFv", "unTF03_sh"}, 279},
        {{"u_TFv", "unTF04_sv"}, 279}, {{"u_TFv", "unTF05_re"}, 279}, {{"u_TFv", "unTF06_re"}, 279},
        {{"u_TFv", "unTF07_pd"}, 279}, {{"u_TFv", "unTF08_pg"}, 279}, {{"u_TFv", "unTF09_tr"}, 173},
        {{"u_TFv", "unTF10_pa"}, 173}, {{"u_DEv", "unDE11_coM"}, 275}, {{"u_TXv", "mnVTX01"}, 276},
        {{"u_TXv", "mnVTXPol"}, 276},
    };
    for (const auto& c : nothingSelected)
        says(c.road, c.text);
    EXPECT_TRUE(dialogs().fontsAsked().isEmpty());
    // One point selected: too few to frame or to match.
    clickAt(editorCanvas(), QPoint(200, 200));
    ASSERT_EQ(state.AncresSelect.size(), 1u);
    for (const QStringList& road : {QStringList{"u_TFv", "unTF09_tr"}, QStringList{"u_TFv", "unTF10_pa"},
                                    QStringList{"u_DEv", "unDE11_coM"}})
        says(road, 275);
    // The trace selected alone, none clicked: the commands on one trace take it.
    clickAt(editorCanvas(), QPoint(600, 500));
    ASSERT_TRUE(choose({"u_TRv", "unTR03_Ts"}));
    const qsizetype said = dialogs().shown().size();
    dialogs().acceptFontNext();
    ASSERT_TRUE(choose({"u_TXv", "mnVTXPol"}));
    EXPECT_EQ(dialogs().fontsAsked().size(), 1);
    const int step = state.EtapeCourante;
    ASSERT_TRUE(choose({"u_TFv", "unTF01_sh"}));
    EXPECT_EQ(state.EtapeCourante, step + 1);
    EXPECT_EQ(dialogs().shown().size(), said);
}

// The undo button clicked while the text box keeps the focus takes back the
// drawing's newest step, the text typed on the trace (the guard that leaves
// Ctrl+Z to the text box took the click as well, and it did nothing).
TEST_F(WalkJourney, TheUndoButtonUndoesWhileTheTextBoxHasTheFocus)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
    ASSERT_NO_FATAL_FAILURE(drawTrace({QPoint(200, 200), QPoint(320, 260)}));
    VectorEditorPage& page = *window().vectorEditor().editorPage();
    clickAt(page.edTexte->viewport(), QPoint(10, 10));
    ASSERT_TRUE(page.edTexte->hasFocus());
    type(QStringLiteral("Fortis"));
    const Segm& trace = window().vectorEditor().state().DessinVtg.front().Traces.front();
    ASSERT_EQ(trace.Texte, QStringLiteral("Fortis"));
    ASSERT_TRUE(click(page.btannu));
    EXPECT_TRUE(window().vectorEditor().state().DessinVtg.front().Traces.front().Texte.isEmpty());
    EXPECT_TRUE(page.btrefa->isEnabled());
}

// The text panel's font and direction buttons, left usable by a trace once
// selected, say what to select when no trace is, as their menu items do (they
// used to do nothing); with the trace selected the font is asked for.
TEST_F(WalkJourney, TheTextPanelsButtonsSayWhatToSelectFirst)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
    ASSERT_NO_FATAL_FAILURE(drawTrace({QPoint(200, 200), QPoint(320, 260)}));
    // The traces tool selects the trace, which readies the text panel; the
    // point tool's click beside it leaves nothing selected.
    ASSERT_TRUE(click(shownButton(QStringLiteral("btdept"))));
    clickAt(editorCanvas(), QPoint(260, 230));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btdepl"))));
    clickAt(editorCanvas(), QPoint(600, 500));
    const VectorEditorState& state = window().vectorEditor().state();
    ASSERT_TRUE(state.TracesSelect.isEmpty());
    const TextPanel& panel = *window().vectorEditor().editorPage()->p30_VtgsMEF;
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(panel.btPolice), static_cast<QAbstractButton*>(panel.btinv)}) {
        SCOPED_TRACE(b->objectName().toStdString());
        const int step = state.EtapeCourante;
        saysOnce(276, [&] { ASSERT_TRUE(click(b)); });
        EXPECT_EQ(state.EtapeCourante, step);
    }
    EXPECT_TRUE(dialogs().fontsAsked().isEmpty());
    ASSERT_TRUE(choose({"u_TRv", "unTR03_Ts"}));
    ASSERT_TRUE(click(panel.btPolice));
    EXPECT_EQ(dialogs().fontsAsked().size(), 1);
}

namespace {

// A drawing of the side board clicked while the file panel saves the editor's
// trace picture: the panel keeps the menus greyed until it is left (the
// drawing's addition gave the editor's menus back under the panel, and their
// commands then acted on a drawing out of sight).
TEST_F(WalkJourney, ADrawingAddedUnderTheFilePanelLeavesTheMenusToThePanel)
{
    start(2);
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btCop"))));
    ASSERT_TRUE(choose({"d_LI", "mnLI99"}));
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    ASSERT_TRUE(editorCanvas());
    drawTrace({QPoint(200, 200), QPoint(300, 220), QPoint(260, 320)});
    ASSERT_TRUE(choose({"u_IEv", "mnVIE05"}));
    ASSERT_TRUE(shownButton(QStringLiteral("btAGe"))) << "the file panel is not shown";
    ASSERT_FALSE(offered("u_TRv", "unTR01_mq"));
    ASSERT_TRUE(clickCell(QStringLiteral("scbIMG"), 0));
    EXPECT_FALSE(offered("u_TRv", "unTR01_mq")) << "the editor's menus came back under the file panel";
    ASSERT_TRUE(click(shownButton(QStringLiteral("btAGe"))));
    EXPECT_TRUE(offered("u_TRv", "unTR01_mq")) << "the menus did not come back with the panel left";
    ASSERT_TRUE(editorCanvas()) << "the panel left did not give the editor back";
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(choose({"u_FHv", "mnVFH01"}));
    EXPECT_TRUE(window().vectorEditor().state().DessinVtg.front().Traces.empty()) << "New drawing left the drawing as it was";
}

} // namespace
