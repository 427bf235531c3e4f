// Journey: every menu of the window, the vector editor's included, reads in the
// language the user chose, whether the program was started in it or switched to
// it from the View menu: no blank item, no French item where the language has its
// own words, no caption that came from no text of the language table, no caption
// twice in one menu.
#include "ColouringPageRoads.h"
#include "JourneyFixture.h"

#include "language/LanguageTable.h"
#include "support/CaptionAudit.h"

#include <QComboBox>
#include <QHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

namespace {

// Every text of the table in language n (see captionaudit::tableTexts).
QSet<QString> tableTexts(int n)
{
    QStringList lines;
    readLanguageTable(lines);
    return captionaudit::tableTexts(lines, n);
}

// The operation words of the table in language n (the editor's history).
QSet<QString> operationWords(int n)
{
    QStringList lines;
    readLanguageTable(lines);
    QSet<QString> words;
    for (const QString& line : lines)
        if (!line.isEmpty() && line.front() == u'A')
            words.insert(languageVariant(line, n).section(u'$', -1));
    return words;
}

// Texts that read alike in every language, or are made by the program from the
// user's data (file names of the recent-files list, documents of the Windows menu).
bool neutral(const QAction* item, const QString& caption)
{
    static const QRegularExpression noWords(QStringLiteral("^[^\\p{L}]*$"));
    static const QStringList userData{QStringLiteral("mnFEdoc")};
    return noWords.match(caption).hasMatch() || item->objectName().isEmpty() || userData.contains(item->objectName());
}

struct CaptionsJourney : Journey {
    // "menu > item" and its caption for every item of every menu of the menu bar,
    // the groups not shown now (the editor's) included.
    QList<std::pair<QString, QString>> menuCaptions()
    {
        QList<std::pair<QString, QString>> found;
        std::function<void(const QList<QAction*>&, const QString&)> walk = [&](const QList<QAction*>& items,
                                                                              const QString& road) {
            for (QAction* item : items) {
                if (item->isSeparator())
                    continue;
                const QString name = item->menu() && item->objectName().isEmpty() ? item->menu()->objectName()
                                                                                   : item->objectName();
                const QString here = road.isEmpty() ? name : road + QStringLiteral(" > ") + name;
                found.append({here, caption(item)});
                if (item->menu()) {
                    emit item->menu()->aboutToShow();
                    walk(item->menu()->actions(), here);
                }
            }
        };
        walk(window().menuBar()->actions(), QString());
        return found;
    }

    // What is wrong with the menus in language n, one line per item.
    QStringList menuProblems(int n)
    {
        const QSet<QString> own = tableTexts(n);
        const QSet<QString> french = tableTexts(1);
        QStringList problems;
        QHash<QString, QString> seen; // "menu\ncaption" -> the item that shows it
        for (const auto& [road, text] : menuCaptions()) {
            const QString menu = road.section(QStringLiteral(" > "), 0, -2);
            const QString key = menu + u'\n' + text.trimmed();
            // The menu bar shows the document's groups or the editor's, never both.
            if (!menu.isEmpty() && !text.trimmed().isEmpty() && seen.contains(key))
                problems.append(QStringLiteral("%1: \"%2\" stands twice, also as %3").arg(road, text, seen.value(key)));
            seen.insert(key, road);
            const QString shown = text.trimmed();
            QAction probe;
            probe.setObjectName(road.section(QStringLiteral(" > "), -1));
            if (shown.isEmpty())
                problems.append(QStringLiteral("%1: blank").arg(road));
            else if (own.contains(shown) || neutral(&probe, shown))
                continue;
            else if (french.contains(shown))
                problems.append(QStringLiteral("%1: French \"%2\"").arg(road, shown));
            else
                problems.append(QStringLiteral("%1: \"%2\" is no text of the table").arg(road, shown));
        }
        return problems;
    }

    QStringList widgetProblems(int n)
    {
        return captionaudit::widgetProblems(&window(), tableTexts(n), tableTexts(1));
    }
};

struct CaptionsInEachLanguage : CaptionsJourney, ::testing::WithParamInterface<int> {};

TEST_P(CaptionsInEachLanguage, EveryMenuItemStartedInTheLanguage)
{
    start(GetParam());
    const QStringList problems = menuProblems(GetParam());
    EXPECT_TRUE(problems.isEmpty()) << "language " << GetParam() << ", " << problems.size() << " items:\n"
                                    << problems.join(u'\n').toStdString();
}

TEST_P(CaptionsInEachLanguage, EveryWidgetStartedInTheLanguage)
{
    start(GetParam());
    const QStringList problems = widgetProblems(GetParam());
    EXPECT_TRUE(problems.isEmpty()) << "language " << GetParam() << ", " << problems.size() << " texts:\n"
                                    << problems.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionsInEachLanguage, ::testing::Range(1, 9));

TEST_F(CaptionsJourney, TheViewMenuSaysThatItShowsTheMarks)
{
    start(2);
    ASSERT_TRUE(choose({"View", "Show the marks"}));
    ASSERT_TRUE(choose({"View", "Hide the marks"}));
    ASSERT_TRUE(menuItem({"View", "Show the marks"}));
    switchTo(4);
    const QAction* item = menuItem({"d_AF", "mnAF31"});
    ASSERT_TRUE(item);
    EXPECT_EQ(caption(item), "Markierungen anzeigen");
}

TEST_F(CaptionsJourney, EveryMenuItemAndWidgetSwitchedToLive)
{
    start(1);
    // A shield and a visit to the vector editor build the pages made late.
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    ASSERT_TRUE(choose({"u_FHv", "mnVFH99"}));
    // So do the pages a menu opens: each opened and left by its own button.
    const std::pair<QStringList, const char*> pages[] = {
        {{"d_AD", "mnAD06"}, "tsxc_btAPRfe"}, {{"d_AD", "mnAD05"}, "cnQELVfe"},
        {{"d_FI", "mnFI15"}, "tsxc_btPREFan"}, {{"d_OP", "mnOP07"}, "tsxc_btPALEfe"},
        {{"d_OP", "mnOP03"}, "cnSEMEferm"},    {{"d_OP", "mnOP06"}, "cnMODEfe"},
        {{"d_OP", "mnOP05"}, "tsxc_btFILTan"}, {{"d_FI", "mnFI09"}, "btAGe"},
    };
    for (const auto& [road, wayOut] : pages) {
        ASSERT_TRUE(choose(road)) << road.join(u'>').toStdString();
        auto* out = window().findChild<QAbstractButton*>(QLatin1String(wayOut));
        ASSERT_TRUE(click(out)) << road.join(u'>').toStdString();
    }
    // The drawing module on a new field of the shield, left by its "Valider"
    // without keeping anything.
    ASSERT_TRUE(click(window().findChild<QAbstractButton*>(QStringLiteral("btIMAG"))));
    ASSERT_TRUE(choose({"d_OP", "mnOP01"}));
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(click(window().findChild<QAbstractButton*>(QStringLiteral("cnDESSok_bt"))));
    for (const int n : {4, 2, 8, 1}) {
        switchTo(n);
        QStringList problems = menuProblems(n) + widgetProblems(n);
        // The editor's undo list names its steps in the language chosen too.
        const QSet<QString> own = tableTexts(n) + operationWords(n);
        if (const auto* undo = window().findChild<QComboBox*>(QStringLiteral("tsxh_cbAnn")))
            for (int i = 0; i < undo->count(); ++i)
                if (!own.contains(undo->itemText(i)))
                    problems.append(QStringLiteral("tsxh_cbAnn item %1: \"%2\"").arg(i).arg(undo->itemText(i)));
        EXPECT_TRUE(problems.isEmpty()) << "switched to language " << n << ", " << problems.size() << " texts:\n"
                                        << problems.join(u'\n').toStdString();
    }
}

// The colouring pages, built in French and then switched to live: the palettes
// page (the tinctures' lists of its frames too), the semé editor, the colouring
// tool with its tincture board, the filters panel and the models page read in
// the language chosen, their drop-down lists included.
TEST_F(CaptionsJourney, ColouringPagesFollowALiveSwitch)
{
    start(1);
    ASSERT_TRUE(choose({"d_FI", "mnFI02"}));
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    const auto visit = [&](const ColouringPageRoad& page, int n, QStringList* problems) {
        ASSERT_TRUE(choose(page.road)) << page.road.join(u'>').toStdString();
        if (problems) {
            const QWidget* root = window().findChild<QWidget*>(QLatin1String(page.root));
            ASSERT_TRUE(root && root->isVisible()) << page.root;
            for (const QString& problem :
                 captionaudit::widgetProblems(root, tableTexts(n), tableTexts(1), {}, /*lists=*/true))
                problems->append(page.road.last() + QStringLiteral(": ") + problem);
        }
        ASSERT_TRUE(click(window().findChild<QAbstractButton*>(QLatin1String(page.wayOut)))) << page.wayOut;
    };
    for (const ColouringPageRoad& page : colouringPageRoads())
        visit(page, 1, nullptr);
    for (const int n : {4, 2}) {
        switchTo(n);
        QStringList problems;
        for (const ColouringPageRoad& page : colouringPageRoads())
            visit(page, n, &problems);
        EXPECT_TRUE(problems.isEmpty()) << "switched to language " << n << ", " << problems.size() << " texts:\n"
                                        << problems.join(u'\n').toStdString();
    }
}

// The filters panel of a shield: its shield shapes and the captions of its
// light fields, contours and textures read in the language the program started
// in, and in the one it is switched to (the pictures' files keep their names).
TEST_F(CaptionsJourney, TheFiltersPanelOfAShieldNamesItsShapesAndPicturesInTheLanguage)
{
    start(2);
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    const auto problems = [&](int n) {
        QStringList found;
        if (!choose({"d_OP", "mnOP05"}))
            return QStringList{QStringLiteral("the filters panel is not reached")};
        const QWidget* panel = window().findChild<QWidget*>(QStringLiteral("FiltersPanel"));
        const auto* shapes = window().findChild<QComboBox*>(QStringLiteral("tsxh_cbECH"));
        if (!panel || !shapes || !shapes->isVisible() || shapes->count() == 0)
            found.append(QStringLiteral("no shield shape is listed"));
        else
            found = captionaudit::widgetProblems(panel, tableTexts(n), tableTexts(1), {}, /*lists=*/true);
        if (!click(window().findChild<QAbstractButton*>(QStringLiteral("tsxc_btFILTan"))))
            found.append(QStringLiteral("the filters panel is not left"));
        return found;
    };
    QStringList found = problems(2);
    EXPECT_TRUE(found.isEmpty()) << "started in English, " << found.size() << " texts:\n"
                                 << found.join(u'\n').toStdString();
    switchTo(4);
    found = problems(4);
    EXPECT_TRUE(found.isEmpty()) << "switched to German, " << found.size() << " texts:\n"
                                 << found.join(u'\n').toStdString();
}

} // namespace
