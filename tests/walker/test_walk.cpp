// The walk of user actions: from a seed, a sequence of steps a user could take
// (menu items, buttons, lists, fields, keys, the mouse on the drawings, answers
// to the questions), with the invariants checked after every step. A broken
// invariant is reported by its name; the walk is then shrunk to the shortest
// sequence that still breaks it, written as steps to follow and as the body of
// a journey test.
//
//   test_walker --seed=7 --steps=500 [--language=2] [--shrink=0]
#include "WalkDriver.h"

#include "app/JourneyFixture.h"

#include <gtest/gtest.h>

namespace {

struct Walk : Journey {};

TEST_F(Walk, ASessionOfManyStepsKeepsEveryInvariant)
{
    QApplication::setQuitOnLastWindowClosed(false);
    // The home folder the file panel offers is the test's own: the walk never
    // reaches the user's.
    qputenv("HOME", dir.path().toUtf8());
    const WalkOptions options = WalkOptions::read(QCoreApplication::arguments());
    WalkDriver driver(*this, options);
    const WalkReport report = driver.run();
    std::cout << report.summary.toStdString() << std::endl;
    EXPECT_TRUE(report.broken.isEmpty()) << report.broken.toStdString();
}

} // namespace
