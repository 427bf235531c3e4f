// Journey: every menu of the window, the vector editor's included, reads in the
// language the user chose, whether the program was started in it or switched to
// it from the View menu: no blank item, no French item where the language has its
// own words, no caption that came from no text of the language table, no caption
// twice in one menu.
#include "JourneyFixture.h"

#include "language/LanguageTable.h"

#include <QComboBox>
#include <QHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

namespace {

// Every text of the table in language n, whole and split at its "!" (caption and
// hint), trimmed, as a user reads it (no "&" of a shortcut letter).
QSet<QString> tableTexts(int n)
{
    QStringList lines;
    readLanguageTable(lines);
    QSet<QString> texts;
    for (const QString& line : lines) {
        if (line.isEmpty() || (line.front() != u'C' && line.front() != u'D'))
            continue;
        const QString text = languageVariant(line, n).remove(u'&');
        texts.insert(text.trimmed());
        for (const QString& part : text.split(u'!'))
            texts.insert(part.trimmed());
    }
    texts.remove(QString());
    return texts;
}

// Texts that read alike in every language, or are made by the program from the
// user's data (file names of the recent-files list, documents of the Windows menu).
bool neutral(const QAction* item, const QString& caption)
{
    static const QRegularExpression noWords(QStringLiteral("^[^\\p{L}]*$"));
    return noWords.match(caption).hasMatch() || item->objectName().isEmpty();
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

    // View > Language, the language picked in the list, the page's own button.
    void switchTo(int n)
    {
        ASSERT_TRUE(choose({"d_AF", "mnAF11"}));
        QComboBox* list = window().findChild<QComboBox*>(QStringLiteral("cbLG"));
        ASSERT_TRUE(list && list->isVisible());
        QTest::mouseClick(list, Qt::LeftButton);
        settle();
        const int steps = n - 1 - list->currentIndex();
        for (int i = 0; i < std::abs(steps); ++i)
            key(steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        key(Qt::Key_Return);
        ASSERT_EQ(list->currentIndex(), n - 1);
        QPushButton* confirm = window().findChild<QPushButton*>(QStringLiteral("btvaLA"));
        ASSERT_TRUE(click(confirm));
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

INSTANTIATE_TEST_SUITE_P(Languages, CaptionsInEachLanguage, ::testing::Range(1, 9));

TEST_F(CaptionsJourney, EveryMenuItemSwitchedToLive)
{
    start(1);
    for (const int n : {4, 2, 8, 1}) {
        switchTo(n);
        const QStringList problems = menuProblems(n);
        EXPECT_TRUE(problems.isEmpty()) << "switched to language " << n << ", " << problems.size() << " items:\n"
                                        << problems.join(u'\n').toStdString();
    }
}

} // namespace
