/*
 * Works out WCAG relative luminance and contrast. textOn keeps a wanted text colour when it
 * reaches 4.5:1, or else pushes it towards black or white until it does. setBackground,
 * setTextColour and styleRules all take their text colour through textOn, and the two switch
 * tables pair each background role with its text role.
 */
#include "ReadableColours.h"

#include <algorithm>
#include <cmath>

#include <QWidget>

namespace readable {

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    // Turns an sRGB channel into linear light: small values scale linearly, the rest go through
    // the 2.4 power curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

QColor mix(const QColor& from, const QColor& to, double share)
{
    const auto part = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(part(from.red(), to.red()), part(from.green(), to.green()), part(from.blue(), to.blue()));
}

QPalette::ColorRole textRoleOf(QPalette::ColorRole background)
{
    switch (background) {
    case QPalette::Base:
    case QPalette::AlternateBase:
        return QPalette::Text;
    case QPalette::Button:
        return QPalette::ButtonText;
    case QPalette::Highlight:
        return QPalette::HighlightedText;
    default:
        return QPalette::WindowText;
    }
}

QPalette::ColorRole backgroundRoleOf(QPalette::ColorRole text)
{
    switch (text) {
    case QPalette::Text:
        return QPalette::Base;
    case QPalette::ButtonText:
        return QPalette::Button;
    case QPalette::HighlightedText:
        return QPalette::Highlight;
    default:
        return QPalette::Window;
    }
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    // The 0.05 keeps black from dividing by zero: black on white gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool isLight(const QColor& background)
{
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white);
}

QColor textOn(const QColor& background, const QColor& wanted)
{
    if (contrastRatio(background, wanted) >= kMinimumContrast)
        return wanted.toRgb();
    const QColor extreme = isLight(background) ? QColor(Qt::black) : QColor(Qt::white);
    // A grey (the palette's own text) takes black or white outright.
    if (wanted.toHsv().hsvSaturation() < 64)
        return extreme;
    // Ten steps towards the extreme: the last is the extreme itself, which keeps
    // at least 4.58 against any background.
    for (int step = 1; step < 10; ++step) {
        // Red (255,0,0) on white has a ratio of 1.05 / 0.2626 = 4.0, which is too low. Step 1
        // mixes in 10% black to give (230,0,0), with a luminance of about 0.168 and a ratio of
        // about 4.8, and that colour is returned.
        const QColor candidate = mix(wanted.toRgb(), extreme, step / 10.0);
        if (contrastRatio(background, candidate) >= kMinimumContrast)
            return candidate;
    }
    return extreme;
}

void setBackground(QWidget* widget, const QColor& background, QPalette::ColorRole role)
{
    QPalette colours = widget->palette();
    const QPalette::ColorRole textRole = textRoleOf(role);
    colours.setColor(role, background);
    // The widget's current colour for the matching text role is kept wherever it reads on the new
    // background, so a theme's own text colour survives where it can.
    colours.setColor(textRole, textOn(background, widget->palette().color(textRole)));
    if (role == QPalette::Base) {
        // A disabled edit keeps the same grey: its text stays readable too.
        colours.setColor(QPalette::Disabled, role, background);
        colours.setColor(QPalette::Disabled, textRole,
                         textOn(background, widget->palette().color(QPalette::Disabled, textRole)));
    }
    widget->setPalette(colours);
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& wanted, QPalette::ColorRole role)
{
    QPalette colours = widget->palette();
    // Text, ButtonText and HighlightedText are checked against Base, Button and Highlight; any
    // other role is checked against Window.
    colours.setColor(role, textOn(colours.color(backgroundRoleOf(role)), wanted));
    widget->setPalette(colours);
}

QString styleRules(const QColor& background, const QColor& wanted)
{
    return QStringLiteral("background-color: %1; color: %2;")
        .arg(background.name(), textOn(background, wanted).name());
}

} // namespace readable
