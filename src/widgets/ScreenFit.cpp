/*
 * Fits window geometry into a screen's free area. fitInside does the arithmetic on plain
 * rectangles, availableArea finds the area for a given window, and placeWindow joins the two and
 * applies the result. centreWindow passes a rectangle at the origin so that fitInside centres it.
 */
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace screenfit {

QRect fitInside(const QRect& wanted, const QRect& available)
{
    // With no valid area, for example when no screen is found, the wanted rectangle is kept as it
    // is.
    if (!available.isValid())
        return wanted;
    // On a 1920x1040 area, a wanted 2000x1200 becomes 1910 wide and 1005 high (1040 - 30 - 5);
    // max(1, …) keeps each upper bound at least 1 on a tiny area.
    const int width = std::clamp(wanted.width(), 1, std::max(1, available.width() - 2 * kBorder));
    const int height = std::clamp(wanted.height(), 1, std::max(1, available.height() - kTitleBar - kBorder));
    QRect fitted(wanted.topLeft(), QSize(width, height));
    if (wanted.topLeft().isNull())
        fitted.moveCenter(available.center());
    // The max keeps the clamp range non-empty: a width of 1910 on 1920 gives the range 5..5.
    const int left = std::clamp(fitted.left(), available.left() + kBorder,
                                std::max(available.left() + kBorder, available.right() + 1 - kBorder - width));
    const int top = std::clamp(fitted.top(), available.top() + kTitleBar,
                               std::max(available.top() + kTitleBar, available.bottom() + 1 - kBorder - height));
    fitted.moveTo(left, top);
    return fitted;
}

QRect availableArea(const QWidget* window)
{
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void placeWindow(QWidget* window, const QRect& wanted)
{
    if (window)
        window->setGeometry(fitInside(wanted, availableArea(window)));
}

void centreWindow(QWidget* window, QSize wanted)
{
    placeWindow(window, QRect(QPoint(), wanted));
}

} // namespace screenfit
