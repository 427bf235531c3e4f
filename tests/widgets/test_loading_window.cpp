#include "widgets/LoadingWindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

namespace {

// One animation step moves the bar by one, back to 0 on reaching its end, and the
// marquee's first character to its end. A step runs only once more than 50 ms
// passed since the one before.
TEST(LoadingWindow, EachStepMovesTheBarAndTheMarquee)
{
    LoadingWindow window;
    EXPECT_EQ(window.size(), QSize(576, 116));
    EXPECT_EQ(window.pgB->value(), 0);
    EXPECT_EQ(window.pgB->maximum(), 20);
    const QString text = window.lb_premt->text();
    ASSERT_EQ(text, "Chargement en cours . . . . . . . . ");

    window.pgB->setValue(18);
    for (int step = 1; step <= 2; ++step) {
        QTest::qSleep(60);
        window.TimMtsTimer();
        EXPECT_EQ(window.lb_premt->text(), text.mid(step) + text.left(step)) << step;
    }
    EXPECT_EQ(window.pgB->value(), 0) << "back to 0 on reaching 20";
}

// Long work calls avancer() between its pieces: the window is drawn at the
// first call and keeps being drawn as its animation steps.
TEST(LoadingWindow, PendingEventsRunAtTheFirstStepAndAsTheAnimationMoves)
{
    LoadingWindow window;
    int ran = 0;
    QTimer::singleShot(0, &window, [&ran] { ++ran; });
    window.avancer();
    EXPECT_EQ(ran, 1);
    QTimer::singleShot(0, &window, [&ran] { ++ran; });
    QTest::qSleep(60);
    window.avancer();
    EXPECT_EQ(ran, 2);
}

} // namespace
