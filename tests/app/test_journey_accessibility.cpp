// Journey: for those who cannot see the screen, every push button, tool button,
// check box and radio button shown on the first screen and on each module page,
// and every text field of the window, has a name a screen reader says (its
// caption, its label, or a name from its hint), in the language chosen; the view
// selector shows which of its buttons has the focus; and Tab walks the side panel in the order it
// reads, top to bottom and left to right, block after block.
#include "JourneyFixture.h"

#include "document/layerpanel/LayerPanel.h"
#include "language/LanguageTable.h"
#include "support/CaptionAudit.h"
#include "widgets/ViewSelectorFrame.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

namespace {

// What a screen reader says of the widget.
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// The buttons and boxes the user can reach now.
QList<QAbstractButton*> shownControls(QWidget* root)
{
    QList<QAbstractButton*> found;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisible()
            && (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b) || qobject_cast<QCheckBox*>(b)
                || qobject_cast<QRadioButton*>(b)))
            found.append(b);
    return found;
}

// "name (class)" of each control shown that a screen reader cannot name.
QStringList unnamed(QWidget* root)
{
    QStringList found;
    for (QAbstractButton* b : shownControls(root))
        if (spokenName(b).isEmpty())
            found.append(QStringLiteral("%1 (%2)").arg(b->objectName(), QLatin1String(b->metaObject()->className())));
    return found;
}

// "name (class)" of each text field shown that a screen reader cannot name.
QStringList unnamedFields(QWidget* root)
{
    QStringList found;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
            && spokenName(w).isEmpty())
            found.append(QStringLiteral("%1 (%2)").arg(w->objectName(), QLatin1String(w->metaObject()->className())));
    return found;
}

// The document a page works on, made from the File menu first.
enum class Needs { Nothing, Shield, Arms };

struct PageRoad {
    const char* name;
    Needs document;
    QStringList road;
    const char* wayOut;
    DialogButton answer = DialogButton::None;
};

struct AccessibilityJourney : Journey {
    // File > New Shield or New Arms, then the panel's button under the name
    // it proposes.
    void newDocument(Needs kind)
    {
        ASSERT_TRUE(choose({"d_FI", kind == Needs::Shield ? "mnFI03" : "mnFI02"}));
        ASSERT_TRUE(click(window().findChild<QAbstractButton*>(QStringLiteral("btCop"))));
    }

};

TEST_F(AccessibilityJourney, EveryControlOfTheFirstScreenAndOfEachPageHasAName)
{
    start(2);
    EXPECT_TRUE(unnamed(&window()).isEmpty()) << "the first screen:\n" << unnamed(&window()).join(u'\n').toStdString();

    const PageRoad pages[] = {
        {"about", Needs::Nothing, {"d_AD", "mnAD06"}, "tsxc_btAPRfe"},
        {"registers", Needs::Nothing, {"d_AD", "mnAD05"}, "cnQELVfe"},
        {"preferences", Needs::Nothing, {"d_FI", "mnFI15"}, "tsxc_btPREFan"},
        {"open-panel", Needs::Nothing, {"d_FI", "mnFI05"}, "btAGe"},
        {"libraries", Needs::Nothing, {"d_BB", "mnBB03"}, "btAGe"},
        {"personal-library", Needs::Nothing, {"d_BB", "mnBB02"}, "btAGe"},
        {"palettes", Needs::Nothing, {"d_OP", "mnOP07"}, "tsxc_btPALEfe"},
        {"seme-editor", Needs::Nothing, {"d_OP", "mnOP03"}, "cnSEMEferm"},
        {"models", Needs::Nothing, {"d_OP", "mnOP06"}, "cnMODEfe"},
        {"filters", Needs::Shield, {"d_OP", "mnOP05"}, "tsxc_btFILTan"},
        {"picture-output", Needs::Shield, {"d_FI", "mnFI09"}, "btAGe"},
        {"vector-editor", Needs::Shield, {"d_TC", "mnTC01"}, nullptr},
        {"colouring", Needs::Arms, {"d_OP", "mnOP02"}, "tsxc_btCOULan"},
        {"drawing", Needs::Arms, {"d_OP", "mnOP01"}, "cnDESSok_bt", DialogButton::No},
        {"reframing", Needs::Arms, {"d_EC", "mnEC07"}, "tsxc_btRECAan"},
    };
    Needs made = Needs::Nothing;
    for (const PageRoad& page : pages) {
        SCOPED_TRACE(page.name);
        if (page.document != made) {
            newDocument(page.document);
            EXPECT_TRUE(unnamed(&window()).isEmpty()) << "with the document:\n"
                                                      << unnamed(&window()).join(u'\n').toStdString();
            made = page.document;
        }
        ASSERT_TRUE(choose(page.road));
        EXPECT_TRUE(unnamed(&window()).isEmpty()) << unnamed(&window()).join(u'\n').toStdString();
        if (!page.wayOut) {
            ASSERT_TRUE(choose({"u_FHv", "mnVFH99"}));
            continue;
        }
        if (page.answer != DialogButton::None)
            dialogs().answerNext(page.answer);
        ASSERT_TRUE(click(window().findChild<QAbstractButton*>(QLatin1String(page.wayOut))));
    }
}

// The text fields of the window have names too: the blazon box and the zoom
// field, in German then in English.
TEST_F(AccessibilityJourney, TheTextFieldsHaveNamesInTheLanguage)
{
    start(2);
    EXPECT_TRUE(unnamedFields(&window()).isEmpty()) << unnamedFields(&window()).join(u'\n').toStdString();
    newDocument(Needs::Shield);
    EXPECT_TRUE(unnamedFields(&window()).isEmpty()) << unnamedFields(&window()).join(u'\n').toStdString();
    struct Spoken {
        const char* field;
        const char* german;
        const char* english;
    };
    const Spoken spoken[] = {{"memText", "Blasonierung", "Blazon"},
                             {"edZoom", "Anzeigevergrößerung (%)", "Display zoom (%)"}};
    for (const int n : {4, 2}) {
        switchTo(n);
        for (const Spoken& s : spoken) {
            auto* field = window().findChild<QWidget*>(QLatin1String(s.field));
            ASSERT_TRUE(field && field->isVisible()) << s.field;
            EXPECT_EQ(spokenName(field).toStdString(), n == 4 ? s.german : s.english) << s.field;
        }
    }
}

// The view selector's buttons show no caption of their own: the row whose
// button has the focus is framed, and the frame follows Tab.
TEST_F(AccessibilityJourney, TheViewSelectorShowsWhereTheFocusIs)
{
    start(2);
    newDocument(Needs::Shield);
    ViewSelectorFrame* views = window().views().frame();
    ASSERT_TRUE(views && views->isVisible());
    const auto rowOf = [views](int n) { return views->radio(n)->geometry().united(views->label(n)->geometry()); };
    ASSERT_TRUE(click(views->radio(0)));
    ASSERT_EQ(QApplication::focusWidget(), views->radio(0));
    const QImage onFirst = views->grab().toImage();
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), views->radio(1));
    const QImage onSecond = views->grab().toImage();
    EXPECT_NE(onFirst.copy(rowOf(0)), onSecond.copy(rowOf(0))) << "the first row keeps its frame";
    EXPECT_NE(onFirst.copy(rowOf(1)), onSecond.copy(rowOf(1))) << "the second row shows no frame";
    for (int n = 2; n < ViewSelectorFrame::kViews; ++n)
        EXPECT_EQ(onFirst.copy(rowOf(n)), onSecond.copy(rowOf(n))) << "row " << n + 1;
}

TEST_F(AccessibilityJourney, TheNamesFollowTheLanguage)
{
    start(2);
    newDocument(Needs::Shield);
    QStringList lines;
    readLanguageTable(lines);
    // Controls of each kind and what a screen reader says of them, in German
    // then in English.
    struct Spoken {
        const char* control;
        const char* german;
        const char* english;
    };
    const Spoken spoken[] = {
        {"rb1", "Ganz", "Full"}, // a view, named by its label
        {"bt160", "Das ganze Dokument im Fenster", "The whole document in the window"}, // an icon
        {"btAP03", "Die Vorschauen von PTG-Dateien in einen Ordner kopieren",
         "Copy the previews of PTG files into a folder"}, // a tool bar's icon
        {"cxCALQ", "Anzeigen / Ausblenden", "Show / Hide"}, // a layer's tick
    };
    for (const int n : {4, 2}) {
        switchTo(n);
        for (const Spoken& s : spoken) {
            auto* control = window().findChild<QAbstractButton*>(QLatin1String(s.control));
            ASSERT_TRUE(control && control->isVisible()) << s.control;
            EXPECT_EQ(spokenName(control).toStdString(), n == 4 ? s.german : s.english) << s.control;
        }
        const QSet<QString> own = captionaudit::tableTexts(lines, n);
        QStringList foreign;
        for (QAbstractButton* b : shownControls(&window())) {
            // The scroll arrows of a tab bar are Qt's own, named by Qt.
            if (qobject_cast<QTabBar*>(b->parentWidget()))
                continue;
            const QString name = b->accessibleName().trimmed();
            if (!name.isEmpty() && !own.contains(name))
                foreign.append(QStringLiteral("%1: \"%2\"").arg(b->objectName(), name));
        }
        EXPECT_TRUE(foreign.isEmpty()) << "language " << n << ":\n" << foreign.join(u'\n').toStdString();
    }
}

// Where a control stands in the panel, and what it is, for a message.
QString placed(QWidget* control, QWidget* panel)
{
    const QRect at(control->mapTo(panel, QPoint(0, 0)), control->size());
    return QStringLiteral("%1 (%2) at %3,%4 %5x%6")
        .arg(control->objectName(), QLatin1String(control->metaObject()->className()))
        .arg(at.x())
        .arg(at.y())
        .arg(at.width())
        .arg(at.height());
}

TEST_F(AccessibilityJourney, TabWalksTheSidePanelInReadingOrder)
{
    start(2);
    newDocument(Needs::Shield);
    QWidget* side = window().findChild<QWidget*>(QStringLiteral("pnSide"));
    ASSERT_TRUE(side && side->isVisible());
    // The side panel's blocks as they stand, top to bottom, left to right.
    const QList<QWidget*> blocks = {window().views().frame(), window().findChild<QWidget*>(QStringLiteral("pgModules")),
                                    window().findChild<QWidget*>(QStringLiteral("pgParams")),
                                    static_cast<QWidget*>(window().layerPanel())};
    for (QWidget* block : blocks)
        ASSERT_TRUE(block && block->isVisible() && side->isAncestorOf(block));

    // The user clicks the first view, then presses Tab until the focus leaves
    // the panel.
    auto* first = window().findChild<QRadioButton*>(QStringLiteral("rb1"));
    ASSERT_TRUE(click(first));
    ASSERT_EQ(QApplication::focusWidget(), first);
    QList<QWidget*> walked{first};
    QStringList road{placed(first, side)};
    for (int presses = 0; presses < 300; ++presses) {
        key(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !side->isAncestorOf(focus))
            break;
        road.append(placed(focus, side));
        ASSERT_FALSE(walked.contains(focus)) << "Tab comes back to a control:\n" << road.join(u'\n').toStdString();
        walked.append(focus);
    }
    const std::string seen = road.join(u'\n').toStdString();
    const QWidget* after = QApplication::focusWidget();
    EXPECT_TRUE(after && !side->isAncestorOf(after)) << "Tab never leaves the panel:\n" << seen;

    // Every control of the panel that takes the focus by Tab is reached.
    for (QWidget* w : side->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            EXPECT_TRUE(walked.contains(w)) << placed(w, side).toStdString() << " is never reached:\n" << seen;

    // The blocks come one after the other, each reached.
    int block = 0;
    QList<bool> reached(blocks.size(), false);
    for (QWidget* w : walked) {
        int in = -1;
        for (int b = 0; b < blocks.size() && in < 0; ++b)
            if (blocks.at(b)->isAncestorOf(w))
                in = b;
        if (in < 0)
            continue;
        EXPECT_GE(in, block) << placed(w, side).toStdString() << " comes after a later block:\n" << seen;
        block = std::max(block, in);
        reached[in] = true;
    }
    EXPECT_FALSE(reached.contains(false)) << seen;

    // Within the view selector and within the layer rows the focus goes down,
    // never back up; within a row, to the right.
    for (QWidget* holder : {blocks.first(), blocks.last()}) {
        QRect previous;
        for (QWidget* w : walked) {
            if (!holder->isAncestorOf(w))
                continue;
            const QRect at(w->mapTo(side, QPoint(0, 0)), w->size());
            if (previous.isValid())
                EXPECT_TRUE(at.top() > previous.bottom() || (at.center().y() <= previous.bottom() && at.left() > previous.left()))
                    << placed(w, side).toStdString() << " does not follow the control before it:\n" << seen;
            previous = at;
        }
    }
}

} // namespace
