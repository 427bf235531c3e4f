// The colouring pages on a small laptop's screen and a common desktop one, in
// each of the eight languages and each font users' desktops give: the palettes page, the semé editor, the colouring
// tool, the filters panel and the models page, each opened from its menu on a
// new arms, show their controls whole on each of their tabs: no caption or
// list cut or covered, no tab behind the arrows, no page of controls that
// scrolls sideways or down. The semé editor's work picture has room to work in:
// the layer list, which it does not use, steps aside for it.
#include "ColouringPageRoads.h"
#include "JourneyFixture.h"

#include "support/TextFit.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <string>
#include <tuple>

namespace {

struct ColouringPagesFit : Journey, ::testing::WithParamInterface<std::tuple<int, textfit::DesktopFont>> {};

TEST_P(ColouringPagesFit, AtEachScreenSize)
{
    const int language = std::get<0>(GetParam());
    const textfit::ApplicationFont font(std::get<1>(GetParam()));
    start(language);
    ASSERT_TRUE(choose({"d_FI", "mnFI02"}));
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    QStringList problems;
    // The screen less the window's frame and a task bar.
    for (const QSize screen : {QSize(1366, 768), QSize(1600, 1000)}) {
        window().resize(screen - QSize(10, 35));
        settle();
        for (const ColouringPageRoad& page : colouringPageRoads()) {
            ASSERT_TRUE(choose(page.road)) << page.road.join(u'>').toStdString();
            const QString where = QStringLiteral("%1x%2 %3: ").arg(screen.width()).arg(screen.height()).arg(page.road.last());
            QWidget* root = window().findChild<QWidget*>(QLatin1String(page.root));
            ASSERT_TRUE(root && root->isVisible()) << page.root;
            const auto look = [&] {
                for (const QString& problem :
                     textfit::clippedTexts(root) + textfit::cutControls(root) + textfit::scrollsDown(root))
                    if (!problems.contains(where + problem))
                        problems.append(where + problem);
            };
            look();
            // The semé editor's work picture, where the user clicks, as it
            // opens on a semé of the usual size: 300 pixels at least each way.
            if (const QWidget* work = root->findChild<QWidget*>(QStringLiteral("S_imTrv")); work && work->isVisible()) {
                const QSize room = work->size();
                if (room.width() < 300 || room.height() < 300)
                    problems.append(where + QStringLiteral("the semé work area is %1x%2").arg(room.width()).arg(room.height()));
            }
            // Each tab of the page's tab books, chosen on its tab bar.
            visitTabs(root, settle, [&](const QString&) { look(); });
            ASSERT_TRUE(click(window().findChild<QAbstractButton*>(QLatin1String(page.wayOut)))) << page.wayOut;
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << "language " << language << ", " << problems.size() << " problems:\n"
                                    << problems.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFonts, ColouringPagesFit,
                         ::testing::Combine(::testing::Range(1, 9), ::testing::ValuesIn(textfit::desktopFonts())),
                         [](const auto& info) {
                             return "language" + std::to_string(std::get<0>(info.param)) + "_"
                                    + std::get<1>(info.param).name;
                         });

} // namespace
