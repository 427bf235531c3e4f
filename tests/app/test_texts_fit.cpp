// Every text of the main window and its pages fits its widget in each of the
// eight languages, at the size of a small laptop screen.
#include "AppFixture.h"

#include "app/LanguagePage.h"
#include "app/MainPages.h"
#include "filepanel/FilePanel.h"
#include "filepanel/OperationTable.h"
#include "support/TestSupport.h"
#include "support/TextFit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QSet>
#include <QTabWidget>

class TextsFit : public ::testing::TestWithParam<QSize> {};

TEST_P(TextsFit, MainWindowAndPagesInEveryLanguage)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    // The screen less the window's frame and a task bar.
    window.resize(GetParam() - QSize(10, 35));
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
                for (const QString& clipped : textfit::clippedTexts(&window))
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
                        if (window.filePanel().ConfigurerGestion(code))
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

// A small laptop's screen and a common desktop one.
INSTANTIATE_TEST_SUITE_P(Screens, TextsFit, ::testing::Values(QSize(1366, 768), QSize(1600, 1000)));
