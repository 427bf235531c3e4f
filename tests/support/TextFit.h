#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

class QWidget;

// Texts cut off by their widget: every label, button, check box, radio button
// and tab of `root` shown on screen whose text is wider than the room the
// widget gives it. Each entry names the widget and the text.
namespace textfit {

QStringList clippedTexts(const QWidget* root);

// Items of the drop-down lists of `root` shown on screen that their list's
// field cuts: each entry names the list and the item.
QStringList clippedComboItems(const QWidget* root);

// Controls a page shows only in part: a drop-down list too narrow for its
// longest item, a tab bar that hides tabs behind its arrows, a scrolled page of
// controls that needs a sideways scroll bar, a control that reaches beyond the
// visible part of its scrolled page, a side. Each entry names the widget.
QStringList cutControls(const QWidget* root);

// Pages of controls that scroll down: each scrolled page of `root` that fits
// its controls to its width (a scrolled picture board is not one) whose
// vertical scroll bar has room to move, and a scrolled panel holding `root`
// that shows only part of it. Each entry names the scroll area, the height
// needed and the height it has.
QStringList scrollsDown(const QWidget* root);

// The fonts users' desktops give the program: Qt's default (the application's
// font as the test program found it) and DejaVu Sans at 10, 11 and 12 points.
struct DesktopFont {
    const char* name; // in a test's name
    int pointSize;    // 0: Qt's default
};
const std::vector<DesktopFont>& desktopFonts();
// gtest's name of a test run over the font.
inline void PrintTo(const DesktopFont& font, std::ostream* out) { *out << font.name; }

// The application's font is `font` while this lives, as a desktop sets it
// before the program starts: made before the window, it is the font every
// widget of the window starts with. The font before is set back after.
class ApplicationFont {
public:
    explicit ApplicationFont(const DesktopFont& font);
    ~ApplicationFont();
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont m_before;
};

} // namespace textfit
