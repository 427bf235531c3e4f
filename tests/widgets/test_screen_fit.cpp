#include "widgets/ProgramIcon.h"
#include "widgets/ScreenFit.h"

#include <gtest/gtest.h>

using screenfit::fitInside;
using screenfit::kBorder;
using screenfit::kTitleBar;

TEST(ScreenFit, WindowsKeepTheirSizeWhereTheyFitAndShrinkInsideWhereTheyDoNot)
{
    // A 1366 x 768 screen less a 32-pixel panel at the top.
    const QRect screen(0, 32, 1366, 736);
    struct Case {
        const char* what;
        QRect wanted, expected;
    } cases[] = {
        {"fits, centred", QRect(QPoint(), QSize(576, 116)), QRect(395, 342, 576, 116)},
        {"main window, too tall", QRect(QPoint(), QSize(1280, 860)),
         QRect(43, 32 + kTitleBar, 1280, 736 - kTitleBar - kBorder)},
        {"help window off the right and bottom", QRect(1100, 27, 450, 810),
         QRect(1366 - kBorder - 450, 32 + kTitleBar, 450, 736 - kTitleBar - kBorder)},
        {"placed, fits", QRect(100, 200, 300, 200), QRect(100, 200, 300, 200)},
        {"wider than the screen", QRect(QPoint(), QSize(2000, 300)),
         QRect(kBorder, 250, 1366 - 2 * kBorder, 300)},
    };
    for (const Case& c : cases) {
        const QRect fitted = fitInside(c.wanted, screen);
        EXPECT_EQ(fitted, c.expected) << c.what;
        // The frame around the client area stays on the screen.
        EXPECT_TRUE(screen.contains(fitted.adjusted(-kBorder, -kTitleBar, kBorder, kBorder))) << c.what;
    }
}

TEST(ProgramIcon, BothProgramsHaveAnIconAtEverySize)
{
    for (auto program : {programicon::Program::Vorn, programicon::Program::Pellimar}) {
        const QIcon icon = programicon::icon(program);
        ASSERT_FALSE(icon.isNull());
        // A window manager takes the sizes it is offered.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
        for (int size : {16, 32, 256}) {
            const QImage picture = icon.pixmap(size).toImage();
            EXPECT_EQ(picture.width(), size);
            // Something is drawn: the middle pixel is not transparent.
            EXPECT_GT(qAlpha(picture.pixel(size / 2, size / 2)), 0) << size;
        }
    }
}
