#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <Qt>

// One action of the user in a walk, as taken: what was chosen (a menu item by
// the names of its road, a widget by its name in ShownWidgets.h), what was typed
// or pressed, where the mouse went, and how each question asked meanwhile was
// answered. A step holds all a replay needs, and writes itself for a person to
// follow and as the lines of a journey test.
struct WalkStep {
    enum class Kind {
        Menu,   // an item of the menu bar (road: the menu's name, sub-menus, the item)
        Button, // a button clicked in its middle (target)
        Row,    // a row of a list clicked or double-clicked (target, text)
        Cell,   // a cell of a board of pictures clicked or double-clicked (target, number)
        Tab,    // a tab of a page control clicked (target, text)
        Field,  // a field clicked, its text selected or not, then typed into (target, text)
        List,   // a drop-down list opened, lines down, Return (target, number)
        Key,    // a key where the keys go (key, keys)
        Mouse,  // the mouse on a drawing surface (surface, from, to, keys, twice)
    };

    Kind kind = Kind::Key;
    QStringList road;
    QString target;
    QString text;
    int number = 0;
    bool twice = false;
    bool selectAll = false;
    int key = 0;
    Qt::KeyboardModifiers keys;
    QString surface; // "document" or "editor"
    QPoint from, to;
    Qt::MouseButton button = Qt::LeftButton;
    // What the user read on what was chosen (the menu's and item's captions,
    // the button's text), for the person following the steps.
    QString caption;

    // The answers given while the step ran, in order: "Yes", "No", "Cancel",
    // "Ok", "colour RRGGBB", "colour cancel", "font accept", "font cancel",
    // "printer file", "printer cancel".
    QStringList answers;
    // The step closed the program, which was then started again on its folder.
    bool restarted = false;

    // True for the commands whose effect must show (a menu item, a button).
    bool isCommand() const { return kind == Kind::Menu || kind == Kind::Button; }

    // "Armorials > Load (d_AR/mnAR_Charger)", with the answers after it.
    QString describe() const;
    // The lines of a journey test (tests/app/JourneyFixture.h) that take it.
    QString journeyCode() const;
};

using WalkSteps = QList<WalkStep>;

// What a row's text holds in place of the name of the test's own folder (a
// temporary folder, named anew by each run).
inline constexpr char kTestFolder[] = "{test folder}";

// A key's name as Qt spells it ("Key_Return"), and the key back from its name.
QString keyName(int key);
