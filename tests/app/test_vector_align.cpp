// The alignment page of the vector editor: the buttons and their menu twins
// run their operation and record one step, a closed trace is refused with
// nothing recorded, and the position panel checks its boxes before it moves
// anything.
#include "DocumentWindowFixture.h"

#include "app/LanguagePage.h"
#include "support/TestSupport.h"
#include "support/TextFit.h"
#include "vector/page/VectorEditorAlign.h"
#include "vector/page/EditorBoards.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>

namespace {

// Builds on the window fixture and reaches the vector editor's alignment controller, its state and
// the traces of the drawing's first record.
struct VectorAlignTest : DocumentWindowFixture {
    VectorEditorArea& editor() { return window().vectorEditor(); }
    VectorEditorPage& page() { return *editor().editorPage(); }
    AlignController& align() { return editor().alignement(); }
    VectorEditorState& state() { return editor().state(); }
    Tracet& traces() { return state().DessinVtg.front().Traces; }

    void SetUp() override
    {
        // The base set-up runs first so the window exists. Processing events lets the editor page
        // finish building before a new drawing empties it.
        DocumentWindowFixture::SetUp();
        editor().V_OuvrirEditeur();
        QCoreApplication::processEvents();
        editor().V_NouveauDessin();
    }

    // A trace through the anchors (drawing units), handles 10 units across.
    void addTrace(std::initializer_list<PointS> anchors, bool closed = false)
    {
        // Each anchor becomes three points, a left handle, the anchor and a right handle, so
        // anchor k sits at index 3k+1. For example, three anchors give 9 points and 2 segments.
        Segm s;
        std::vector<PointS> all(anchors);
        // A closed trace repeats its first anchor at the end, which adds one segment.
        if (closed)
            all.push_back(all.front());
        for (const PointS a : all)
            for (float dx : {-10.0f, 0.0f, 10.0f})
                s.Points.push_back(PointS{a.x + dx, a.y});
        s.NbPoints = int(s.Points.size());
        s.NbSegments = int(all.size()) - 1;
        s.LongueursSegments.assign(std::size_t(s.NbSegments), 0);
        s.Ferme = closed ? 1 : 0;
        traces().push_back(s);
        // Screen points are derived from the drawing points here; selectAnchor reads them, so this
        // must run before any selection.
        state().PointsTracesVersEcran();
    }

    void selectAnchor(int t, int point)
    {
        const Segm& s = traces()[std::size_t(t)];
        const auto i = std::size_t(point);
        // The point must be an anchor index with a handle on each side. The drawing and screen
        // selections are filled in step, then the selection change is announced.
        state().AncresSelectF.push_back({t, point, s.Points[i - 1], s.Points[i], s.Points[i + 1]});
        state().AncresSelect.push_back({t, point, s.PointsEcran[i - 1], s.PointsEcran[i], s.PointsEcran[i + 1]});
        state().selectionChangee();
    }

    PointS at(int t, int i) { return traces()[std::size_t(t)].Points[std::size_t(i)]; }
    std::size_t steps() { return state().Historique.size(); }
    QString text(int n) { return window().context().text(n); }
};

TEST_F(VectorAlignTest, ButtonsAndMenuTwinsRunTheirOperationAndRecordOneStep)
{
    addTrace({{100, 100}, {150, 130}, {200, 90}});
    // Indices 1, 4 and 7 are the three anchors.
    for (int point : {1, 4, 7})
        selectAnchor(0, point);
    editor().boards().V_AF20_Disp();
    EXPECT_EQ(page().pgVTG->currentWidget(), align().tsVtgAlignement);
    EXPECT_EQ(page().pgVTG->indexOf(align().tsVtgAlignement), VectorEditorPage::kAlignPage);

    const std::size_t before = steps();
    auto* button = align().tsVtgAlignement->findChild<QToolButton*>("btDAHO");
    ASSERT_TRUE(button);
    // The button records one step, with code 61. Every selected anchor goes to y 100, the first
    // one's y, and its handles move with it, as (140, 100) shows.
    button->click();
    ASSERT_EQ(steps(), before + 1);
    EXPECT_EQ(state().Historique.back().operation, 61);
    EXPECT_EQ(at(0, 4), (PointS{150, 100}));
    EXPECT_EQ(at(0, 3), (PointS{140, 100}));
    EXPECT_EQ(at(0, 7), (PointS{200, 100}));

    // The twin sits in the position menu and carries its button's tag.
    auto* twin = window().findChild<QAction*>("znDAVEm");
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->data().toLongLong(), 130202);
    auto* menu = window().findChild<QMenu*>("u_Pos");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->actions().contains(twin));
    // The twin records a second step and puts the anchors on x 100.
    twin->trigger();
    EXPECT_EQ(steps(), before + 2);
    EXPECT_EQ(at(0, 4), (PointS{100, 100}));
    EXPECT_EQ(at(0, 7), (PointS{100, 100}));

    // Every text of the page fits in each language.
    for (int language = 1; language <= 8; ++language) {
        LanguagePage* languages = window().languagePage();
        // The combo box is set and both language handlers are called, the same path as a choice
        // made on the language page.
        languages->cbLG->setCurrentIndex(language - 1);
        languages->ANEX_LangChange(language - 1);
        languages->ANEX_ValidLang();
        QCoreApplication::processEvents();
        const QStringList clipped = textfit::clippedTexts(align().tsVtgAlignement);
        EXPECT_TRUE(clipped.isEmpty()) << language << ": " << clipped.join(u'\n').toStdString();
        if (language == 1 || language == 5)
            EXPECT_TRUE(page().p00_VtgsG->grab().save(testsupport::outputDir() +
                                                     QStringLiteral("/vorn-vector-align-%1.png").arg(language)));
    }
}

// Each button's twin stands in the position menu under its own caption, shows
// it in the language chosen, and moves the points as its button does.
TEST_F(VectorAlignTest, EachMenuTwinStandsInThePositionMenuAndMovesAsItsButton)
{
    // Each entry gives the menu item's object name, its button's object name and the text number
    // that must be both the item's caption and the button's tooltip.
    const struct {
        const char* twin;
        const char* button;
        int caption;
    } twins[] = {
        {"znDAHOm", "btDAHO", 1200},   {"znDAVEm", "btDAVE", 1201},   {"znDAINHm", "btDAINH", 1202},
        {"znDAINLm", "btDAINL", 1203}, {"znDAINVm", "btDAINV", 1204}, {"znDEHOm", "btDEHO", 1205},
        {"znDEINLm", "btDEINL", 1206}, {"znDEVEm", "btDEVE", 1207},
    };
    // Language 4 makes the captions compare against a translation rather than the first language's
    // texts.
    chooseLanguage(window(), 4);
    editor().boards().V_AF20_Disp();
    auto* menu = window().findChild<QMenu*>("u_Pos");
    ASSERT_TRUE(menu);
    // Three anchors off a line, selected in order.
    const auto fresh = [this] {
        traces().clear();
        state().AncresSelect.clear();
        state().AncresSelectF.clear();
        addTrace({{100, 100}, {150, 130}, {260, 90}, {300, 170}});
        for (int point : {1, 4, 7, 10})
            selectAnchor(0, point);
    };
    for (const auto& t : twins) {
        SCOPED_TRACE(t.twin);
        QAction* item = nullptr;
        // If two items share a caption, the last one wins.
        for (QAction* a : menu->actions())
            if (a->text() == text(t.caption))
                item = a;
        ASSERT_TRUE(item) << "no item captioned " << text(t.caption).toStdString();
        EXPECT_EQ(item->objectName(), QLatin1String(t.twin));
        EXPECT_TRUE(item->isVisible());
        auto* button = align().tsVtgAlignement->findChild<QToolButton*>(QLatin1String(t.button));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->toolTip(), text(t.caption));

        fresh();
        button->click();
        const Tracet byButton = traces();
        fresh();
        const Tracet unmoved = traces();
        // Guards the comparison below: if the button moved nothing, an equal result would prove
        // nothing about the twin.
        EXPECT_NE(byButton, unmoved) << "the button moved nothing";
        const std::size_t before = steps();
        item->trigger();
        EXPECT_EQ(steps(), before + 1);
        EXPECT_EQ(traces(), byButton);
    }
}

TEST_F(VectorAlignTest, AClosedTraceIsRefusedAndNothingIsRecorded)
{
    addTrace({{100, 100}, {150, 130}, {200, 90}});
    addTrace({{300, 300}, {400, 300}, {350, 380}}, true);
    // The trace selection holds the traces' indices as strings.
    state().TracesSelect = QStringList{"0", "1"};
    state().selectionChangee();
    const Tracet before = traces();
    const std::size_t recorded = steps();
    const int current = state().EtapeCourante;
    align().actions[5]->trigger(); // spacing on the horizontal
    // The refusal shows message 534 and leaves the traces, the history and the current step
    // untouched.
    EXPECT_EQ(dialogs().lastText(), text(534));
    EXPECT_EQ(traces(), before);
    EXPECT_EQ(steps(), recorded);
    EXPECT_EQ(state().EtapeCourante, current);
}

TEST_F(VectorAlignTest, PositionPanelChecksEveryBoxItReadsFirst)
{
    addTrace({{100, 100}, {150, 130}, {200, 90}});
    selectAnchor(0, 4);
    editor().boards().V_AF20_Disp();
    AlignController& a = align();
    // The same-move box starts ticked.
    EXPECT_TRUE(a.tsxc_ckdt->isChecked());

    // The boxes take signed decimals only, and an emptied box holds "0".
    a.epY->clear();
    // The letter is dropped, and the comma is kept as the decimal separator.
    QTest::keyClicks(a.epY, "x-1,5");
    EXPECT_EQ(a.epY->text(), "-1,5");
    a.epX->setText("7");
    a.epX->setCursorPosition(1);
    // Deleting the only digit leaves the box empty, and an empty box shows "0".
    QTest::keyClick(a.epX, Qt::Key_Backspace);
    EXPECT_EQ(a.epX->text(), "0");

    struct Case {
        bool sameMove;
        QLineEdit* bad;
        const char* text;
    };
    // With the same move ticked only the two anchor boxes are read, so a bad value there is
    // refused. With it unticked, a bad handle box is refused too.
    const Case refused[] = {{true, a.epY, "-"}, {true, a.epX, "1-2"}, {false, a.epX1, "."}, {false, a.epY2, "-"}};
    const Tracet before = traces();
    const std::size_t recorded = steps();
    for (const Case& c : refused) {
        // Every box is reset to a good value, so the one bad box is the only thing that can cause
        // the refusal.
        for (QLineEdit* e : {a.epX, a.epY, a.epX1, a.epY1, a.epX2, a.epY2})
            e->setText("5");
        a.tsxc_ckdt->setChecked(c.sameMove);
        c.bad->setText(QString::fromUtf8(c.text));
        dialogs().clear();
        a.bt43->click();
        EXPECT_EQ(dialogs().lastText(), text(161)) << c.text;
        // After a refusal the focus is on the box that was refused.
        EXPECT_EQ(c.bad->window()->focusWidget(), c.bad) << c.text;
        EXPECT_EQ(traces(), before) << c.text;
        EXPECT_EQ(steps(), recorded) << c.text;
    }
    // With the same move ticked the handle boxes are not read.
    a.tsxc_ckdt->setChecked(true);
    a.epX->setText("12,5");
    a.epY->setText("-4");
    // Left bad on purpose: with the same move ticked this box is never read.
    a.epX1->setText("-");
    dialogs().clear();
    a.bt43->click();
    EXPECT_TRUE(dialogs().shown().isEmpty());
    EXPECT_EQ(steps(), recorded + 1);
    EXPECT_EQ(state().Historique.back().operation, 61);
    // The anchor goes to (12.5, -4) and its handles keep their 10 units either side, at 2.5 and
    // 22.5.
    EXPECT_EQ(at(0, 3), (PointS{2.5f, -4}));
    EXPECT_EQ(at(0, 4), (PointS{12.5f, -4}));
    EXPECT_EQ(at(0, 5), (PointS{22.5f, -4}));

    a.tsxc_ckdt->setChecked(false);
    // With the same move unticked the handle boxes place each handle on its own: the left handle
    // at (1, 2) and the right one at (3, 4.5).
    for (auto [e, v] : {std::pair{a.epX1, "1"}, {a.epY1, "2"}, {a.epX2, "3"}, {a.epY2, "4,5"}})
        e->setText(QString::fromLatin1(v));
    a.bt43->click();
    EXPECT_EQ(steps(), recorded + 2);
    EXPECT_EQ(at(0, 3), (PointS{1, 2}));
    EXPECT_EQ(at(0, 5), (PointS{3, 4.5f}));
}

} // namespace
