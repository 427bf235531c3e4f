// Every text of the main window and its pages fits its widget in each of the
// eight languages, at the size of a small laptop screen.
#include "AppFixture.h"

#include "app/LanguagePage.h"
#include "app/MainPages.h"
#include "support/TestSupport.h"
#include "support/TextFit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QSet>
#include <QTabWidget>

TEST(TextsFit, MainWindowAndPagesInEveryLanguage)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    window.resize(1366 - 10, 768 - 35);
    window.show();
    QStringList problems;
    for (int language = 1; language <= 8; ++language) {
        chooseLanguage(window, language);
        MainPages& pages = window.pages();
        QSet<QString> seen;
        for (QTabWidget* book : {pages.pgGESTION, pages.pgModules, pages.pgParams}) {
            const int shown = book->currentIndex();
            for (int page = 0; page < book->count(); ++page) {
                book->setCurrentIndex(page);
                QCoreApplication::processEvents();
                for (const QString& clipped : textfit::clippedTexts(&window))
                    if (!seen.contains(clipped)) {
                        seen.insert(clipped);
                        problems.append(QStringLiteral("language %1, %2 page %3: %4")
                                            .arg(language)
                                            .arg(book->objectName())
                                            .arg(page)
                                            .arg(clipped));
                    }
            }
            book->setCurrentIndex(shown);
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}
