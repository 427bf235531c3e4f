// Every text of the main window and its pages fits its widget in each of the
// eight languages, at the size of a small laptop screen and of a common desktop
// one, in each font users' desktops give; and the window stays on the screen
// whatever page it shows.
#include "AppFixture.h"

#include "app/LanguagePage.h"
#include "app/MainPages.h"
#include "catalogues/ThumbnailBoard.h"
#include "document/layerpanel/LayerPanel.h"
#include "filepanel/FilePanel.h"
#include "filepanel/OperationTable.h"
#include "support/TestSupport.h"
#include "support/TextFit.h"
#include "widgets/LayerRowFrame.h"
#include "widgets/PreviewBoard.h"
#include "widgets/RadioGroup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>

#include <ostream>
#include <string>
#include <tuple>

namespace {

// A screen's size, named in the test's name.
struct Screen {
    int width, height;
};
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << 'x' << screen.height; }

} // namespace

class TextsFit : public ::testing::TestWithParam<std::tuple<Screen, textfit::DesktopFont>> {};

TEST_P(TextsFit, MainWindowAndPagesInEveryLanguage)
{
    const textfit::ApplicationFont font(std::get<1>(GetParam()));
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    // The screen less the window's frame and a task bar.
    const QSize room = QSize(std::get<0>(GetParam()).width, std::get<0>(GetParam()).height) - QSize(10, 35);
    window.resize(room);
    window.show();
    QStringList problems;
    for (int language = 1; language <= 8; ++language) {
        chooseLanguage(window, language);
        MainPages& pages = window.pages();
        QSet<QString> seen;
        for (QTabWidget* book : {pages.pgGESTION, pages.pgModules, pages.pgParams}) {
            const int shown = book->currentIndex();
            const auto check = [&](const QString& where) {
                QCoreApplication::processEvents();
                QStringList found = textfit::clippedTexts(&window);
                if (window.width() > room.width() || window.height() > room.height())
                    found.append(QStringLiteral("the window is %1x%2").arg(window.width()).arg(window.height()));
                for (const QString& clipped : found)
                    if (!seen.contains(clipped)) {
                        seen.insert(clipped);
                        problems.append(QStringLiteral("language %1, %2: %3").arg(language).arg(where, clipped));
                    }
            };
            for (int page = 0; page < book->count(); ++page) {
                const QString where = QStringLiteral("%1 page %2").arg(book->objectName()).arg(page);
                if (book == pages.pgGESTION && page == MainPages::kFilePanelPage) {
                    // The file panel shows what each operation lays out.
                    for (const int code : operations::codes()) {
                        if (window.filePanel().ConfigurerGestion(FileOperation(code)))
                            check(where + QStringLiteral(" operation %1").arg(code));
                        window.BANN_Modules();
                    }
                    continue;
                }
                book->setCurrentIndex(page);
                check(where);
            }
            book->setCurrentIndex(shown);
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

// On a small laptop's screen the side column shows, in every language, a layer
// list of eight rows, the word search beside three rows of three cells of the
// board its words fill, and the catalogue lists' items whole.
TEST(SideColumnFit, BoardsAndListsOnASmallLaptop)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    window.resize(QSize(1366, 768) - QSize(10, 35));
    window.show();
    auto* side = window.findChild<QScrollArea*>(QStringLiteral("scSide"));
    ASSERT_NE(side, nullptr);
    CatalogueArea& catalogues = window.catalogues();
    catalogues.page();
    PreviewBoard* board = catalogues.scbIMG;
    BlazonBox* blazon = catalogues.blazonBox();
    ASSERT_NE(blazon, nullptr);
    QScrollArea* layers = window.layerPanel()->Scbi;
    const QRect threeByThree(0, 0, 3 * thumbnailboard::kColumnStep,
                             3 * thumbnailboard::HauteurVignette + 2 * thumbnailboard::spacing().gap.height());
    QStringList problems;
    for (int language = 1; language <= 8; ++language) {
        chooseLanguage(window, language);
        const QString in = QStringLiteral("language %1: ").arg(language);
        catalogues.mnLI01->trigger();
        QCoreApplication::processEvents();
        QWidget* view = side->viewport();
        const auto placed = [view](const QWidget* w, QRect r) { return r.translated(w->mapTo(view, QPoint(0, 0))); };
        // The board's first three rows of three and the word search, seen at once.
        if (board->viewport()->width() < threeByThree.width() || board->viewport()->height() < threeByThree.height())
            problems << in + QStringLiteral("board %1x%2").arg(board->viewport()->width()).arg(board->viewport()->height());
        QRect together = placed(board->viewport(), threeByThree);
        for (const QWidget* w : std::initializer_list<const QWidget*>{blazon->memText, blazon->scbMots,
                                                                       blazon->tsxw_rgTx, blazon->cbINDX}) {
            if (!w->isVisibleTo(&window))
                problems << in + w->objectName() + QStringLiteral(" hidden");
            together |= placed(w, w->rect());
        }
        if (together.height() > view->height() || together.left() < 0 || together.right() >= view->width())
            problems << in + QStringLiteral("board and word search span %1x%2 in a side column of %3x%4")
                                 .arg(together.width())
                                 .arg(together.height())
                                 .arg(view->width())
                                 .arg(view->height());
        // Eight rows of layers, the list whole on screen.
        if (layers->viewport()->height() < 8 * LayerRowFrame::kRowSpacing || layers->height() > view->height())
            problems << in + QStringLiteral("layer list %1 high").arg(layers->viewport()->height());
        // Every list the board's catalogues show.
        for (QAction* list : {catalogues.mnLI03, catalogues.mnLI06, catalogues.mnLI99}) {
            list->trigger();
            QCoreApplication::processEvents();
            for (const QString& clipped : textfit::clippedComboItems(catalogues.page()))
                problems << in + clipped;
        }
        catalogues.BB01_Personnelle();
        QCoreApplication::processEvents();
        for (const QString& clipped : textfit::clippedComboItems(catalogues.page()))
            problems << in + clipped;
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

// A small laptop's screen and a common desktop one.
INSTANTIATE_TEST_SUITE_P(ScreensAndFonts, TextsFit,
                         ::testing::Combine(::testing::Values(Screen{1366, 768}, Screen{1600, 1000}),
                                            ::testing::ValuesIn(textfit::desktopFonts())),
                         [](const auto& info) {
                             const Screen screen = std::get<0>(info.param);
                             return std::to_string(screen.width) + "x" + std::to_string(screen.height) + "_"
                                    + std::get<1>(info.param).name;
                         });
