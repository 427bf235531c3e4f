// The transformation panel: its exclusive groups, the proportions of the
// Dimensions and Echelle fields, the key filters, and the reading of the
// ticked fields when it is applied.
#include "vector/page/TransformPanel.h"

#include "common/AppContext.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets its own context and a panel freshly built on it.
struct TransformPanelTest : ::testing::Test {
    AppContext ctx;
    TransformPanel panel{ctx};

    QList<QCheckBox*> groups() const
    {
        // The five group boxes in order: position, move, dimensions, scale and rotation, as the
        // readings of their fields below show.
        return {panel.tsxc_c1v, panel.tsxc_c2v, panel.tsxc_c3v, panel.tsxc_c4v, panel.tsxc_c5v};
    }
    QString ticked() const
    {
        // One character per box, its number if ticked, else '-': only the scale ticked reads
        // "---4-".
        QString s;
        for (int i = 0; i < 5; ++i)
            s += groups()[i]->isChecked() ? QChar(u'1' + i) : QChar(u'-');
        return s;
    }
    QString enabledEdits() const
    {
        QString s;
        // Only the first edit of each group is sampled; 'e' marks an enabled one.
        for (const QLineEdit* e : {panel.e1xv, panel.e2xv, panel.e3xv, panel.e4xv, panel.e5av})
            s += e->isEnabled() ? u'e' : u'-';
        return s;
    }
    // Replaces the edit's text by typing, key by key.
    static void type(QLineEdit* edit, const QString& text)
    {
        // Selecting all first makes the typed keys replace the text, and keyClicks sends each
        // character as its own key event, so the edit's filtering and reactions run after every
        // key.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

TEST_F(TransformPanelTest, GroupsExcludeEachOtherWithoutCascade)
{
    // At start only the scale is ticked, its edit showing 100, with the dimension edit at 1, the
    // position edit at 0 and both keep-proportion boxes ticked.
    EXPECT_EQ(ticked(), "---4-");
    EXPECT_EQ(enabledEdits(), "---e-");
    EXPECT_EQ(panel.e4xv->text(), "100");
    EXPECT_EQ(panel.e3xv->text(), "1");
    EXPECT_EQ(panel.e1xv->text(), "0");
    EXPECT_TRUE(panel.tsxc_cp3v->isChecked() && panel.tsxc_cp4v->isChecked());
    struct Step {
        int box; // 1..5, clicked
        const char* ticked;
        const char* enabled;
    };
    // A box clears only the boxes it excludes, never those they would exclude in turn: ticking 2
    // clears 1 but leaves 4, ticking 3 clears 4 but leaves 2, and 5 clears all four. Clicking a
    // ticked box unticks it and disables its edits.
    const Step steps[] = {
        {5, "----5", "----e"}, // rotation unchecks the scale
        {4, "---4-", "---e-"}, // the scale unchecks rotation
        {1, "1--4-", "e--e-"},
        {2, "-2-4-", "-e-e-"}, // move unchecks position
        {3, "-23--", "-ee--"}, // dimensions uncheck the scale
        {5, "----5", "----e"}, // rotation unchecks all four
        {5, "-----", "-----"}, // unticked again: its edits off
        {1, "1----", "e----"},
    };
    for (const Step& s : steps) {
        // click() goes through the box's signals, as a user's click does.
        groups()[s.box - 1]->click();
        EXPECT_EQ(ticked(), QLatin1String(s.ticked)) << "box " << s.box;
        EXPECT_EQ(enabledEdits(), QLatin1String(s.enabled)) << "box " << s.box;
    }
}

TEST_F(TransformPanelTest, DimensionsKeepTheFrameProportionsWhileTyping)
{
    panel.tsxc_c3v->click();
    struct Case {
        float largeur, hauteur;
        bool keep;
        bool width; // typed into e3xv, else e3yv
        const char* typed;
        const char* other; // the other field after
    };
    const Case cases[] = {
        {200, 100, true, true, "100", "51"},
        {200, 100, true, false, "30", "61"},
        {200, 100, false, true, "100", "7"},
        {200, 0, true, false, "50", "7"},   // flat frame: no ratio, the width stays
        {200, 0, true, true, "80", "1"},
        {0, 150, true, true, "40", "7"},    // the height stays
    };
    for (const Case& c : cases) {
        // LargeurCadre and HauteurCadre are the frame size the ratio comes from; a zero in either
        // leaves no ratio.
        panel.tsxc_cp3v->setChecked(c.keep);
        panel.LargeurCadre = c.largeur;
        panel.HauteurCadre = c.hauteur;
        QLineEdit* typed = c.width ? panel.e3xv : panel.e3yv;
        QLineEdit* other = c.width ? panel.e3yv : panel.e3xv;
        // The other field starts at 7 so any rewrite shows.
        other->setText("7");
        type(typed, QLatin1String(c.typed));
        EXPECT_EQ(typed->text(), QLatin1String(c.typed));
        // With the ratio kept on 200 x 100, typing 100 into the width leaves 51 in the height and
        // 30 in the height leaves 61 in the width; unkept, the 7 stays. A flat frame keeps the 7
        // when its height is typed and shows 1 in the height when the width is typed.
        EXPECT_EQ(other->text(), QLatin1String(c.other)) << c.largeur << "x" << c.hauteur << " " << c.typed;
    }
}

TEST_F(TransformPanelTest, UpDownsAndScaleCopyTheValueToTheOtherField)
{
    panel.tsxc_c3v->click();
    // With proportions kept, stepping copies the new value to the other field rather than applying
    // a ratio: the width goes to 121 and the height, 40 before, follows to 121.
    panel.e3xv->setText("120");
    panel.e3yv->setText("40");
    panel.ud3xv->step(1);
    EXPECT_EQ(panel.e3xv->text(), "121");
    EXPECT_EQ(panel.e3yv->text(), "121");
    // Unticked, a step changes only its own field.
    panel.tsxc_cp3v->setChecked(false);
    panel.ud3yv->step(-1);
    EXPECT_EQ(panel.e3yv->text(), "120");
    EXPECT_EQ(panel.e3xv->text(), "121");

    panel.tsxc_c4v->click();
    // The scale fields copy each other the same way, whether typed or stepped, until their
    // proportion box is unticked.
    type(panel.e4xv, "250");
    EXPECT_EQ(panel.e4yv->text(), "250");
    panel.ud4yv->step(1);
    EXPECT_EQ(panel.e4xv->text(), "251");
    panel.tsxc_cp4v->setChecked(false);
    type(panel.e4yv, "80");
    EXPECT_EQ(panel.e4xv->text(), "251");
}

TEST_F(TransformPanelTest, KeyFiltersAndEmptiedEdits)
{
    panel.tsxc_c1v->click();
    // The position edit drops letters, so "1a2b" becomes "12".
    type(panel.e1xv, "1a2b");
    EXPECT_EQ(panel.e1xv->text(), "12");
    panel.tsxc_c5v->click();
    // The rotation edit also keeps a minus sign and a comma.
    type(panel.e5av, "-1x2,5");
    EXPECT_EQ(panel.e5av->text(), "-12,5");
    panel.e5av->clear();
    // An emptied rotation edit shows 0, while dimension and scale edits set to 0 or emptied show
    // 1.
    EXPECT_EQ(panel.e5av->text(), "0");
    panel.e3xv->setText("0");
    EXPECT_EQ(panel.e3xv->text(), "1");
    panel.e4yv->clear();
    EXPECT_EQ(panel.e4yv->text(), "1");
}

TEST_F(TransformPanelTest, ApplyingReadsTheTickedFieldsAndRefusesWhatIsNotANumber)
{
    struct Case {
        QCheckBox* box;
        QLineEdit* edit;
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {panel.tsxc_c2v, panel.e2xv, "-", false},
        {panel.tsxc_c2v, panel.e2xv, "12.5", false},
        {panel.tsxc_c2v, panel.e2yv, "1-2", false},
        {panel.tsxc_c1v, panel.e1yv, "-", false},
        {panel.tsxc_c3v, panel.e3yv, "5.", false},
        {panel.tsxc_c4v, panel.e4xv, "1-", false},
        {panel.tsxc_c5v, panel.e5av, "-", false},
        {panel.tsxc_c5v, panel.e5av, "12,5", true},
        {panel.tsxc_c2v, panel.e2xv, "-40", true},
        {panel.tsxc_c4v, panel.e2xv, "-", true}, // an unticked field is not read
    };
    for (const Case& c : cases) {
        // Every case unticks all groups and ticks one, so only that group's fields are read.
        for (QCheckBox* b : groups())
            b->setChecked(false);
        c.box->setChecked(true);
        // The text is put back after the case so later cases start from the panel's own values.
        const QString kept = c.edit->text();
        c.edit->setText(QLatin1String(c.text));
        TransfParam param;
        // A sentinel: a refused reading must leave it at 77.
        param.Dx = 77;
        QLineEdit* fautif = nullptr;
        EXPECT_EQ(panel.lireParametres(PointS{}, param, &fautif), c.ok) << c.text;
        // On refusal the faulty edit comes back through fautif, and on success it stays null; a
        // dot is refused in a move field and a trailing dot in a dimension field, while a comma
        // decimal passes in the rotation.
        EXPECT_EQ(fautif, c.ok ? nullptr : c.edit) << c.text;
        if (!c.ok) {
            EXPECT_EQ(param.Dx, 77) << "untouched";
        }
        c.edit->setText(kept);
    }
}

TEST_F(TransformPanelTest, TheReadParametersAndThePositionOnTheDrawing)
{
    panel.tsxc_c1v->click();
    panel.tsxc_c3v->click();
    panel.e1xv->setText("10");
    panel.e1yv->setText("-20");
    panel.e3xv->setText("300");
    panel.e3yv->setText("150");
    TransfParam p;
    // Position is read relative to the point passed in: (500, 400) plus (10, −20) gives (510,
    // 380).
    ASSERT_TRUE(panel.lireParametres(PointS{500, 400}, p));
    EXPECT_TRUE(p.position && p.dimensions);
    EXPECT_FALSE(p.deplacement || p.echelle || p.rotation);
    EXPECT_EQ((PointS{p.X, p.Y}), (PointS{510, 380}));
    EXPECT_EQ(p.Largeur, 300);
    EXPECT_EQ(p.Hauteur, 150);

    // Ticking rotation clears position and dimensions, so the next reading reports neither.
    panel.tsxc_c5v->click();
    panel.e5av->setText("-22,5");
    ASSERT_TRUE(panel.lireParametres(PointS{}, p));
    EXPECT_TRUE(p.rotation);
    EXPECT_FALSE(p.position || p.dimensions);
    EXPECT_FLOAT_EQ(p.Angle, -22.5f);
}

TEST_F(TransformPanelTest, ReturnInAnyEditAsksToApply)
{
    // Return and Enter both emit appliquer, once per key, from the edit they are sent to.
    QSignalSpy spy(&panel, &TransformPanel::appliquer);
    panel.tsxc_c5v->click();
    QTest::keyClick(panel.e5av, Qt::Key_Return);
    EXPECT_EQ(spy.count(), 1);
    panel.tsxc_c1v->click();
    QTest::keyClick(panel.e1xv, Qt::Key_Enter);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(TransformPanelTest, TheFrameFillsPositionAndSize)
{
    // The edits take the position and size values, while LargeurCadre and HauteurCadre keep 200.4
    // and 0 unrounded for the ratio used when dimensions are typed.
    panel.afficherCadre(CadreAffiche{-12, 30, 200, 0, 200.4f, 0});
    EXPECT_EQ(panel.e1xv->text(), "-12");
    EXPECT_EQ(panel.e1yv->text(), "30");
    EXPECT_EQ(panel.e3xv->text(), "200");
    EXPECT_EQ(panel.e3yv->text(), "1"); // a size of 0 shows 1
    EXPECT_FLOAT_EQ(panel.LargeurCadre, 200.4f);
    EXPECT_FLOAT_EQ(panel.HauteurCadre, 0);
}

} // namespace
