/*
 * Builds a frame of four up-down and edit pairs, placed in a 3x3 grid as a cross. Each up-down is
 * tied to its edit, and all four are then set to position 0.
 */
#include "widgets/BorderStepFrame.h"

#include "widgets/UpDown.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

// One up-down with the edit that shows its position.
QWidget* stepper(QWidget* parent, const char* name, UpDown*& upDown, QLineEdit*& edit)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    edit = new QLineEdit(holder);
    // The edit takes its up-down's name with "ed" in front, so "b4h" gives "edb4h".
    edit->setObjectName(QStringLiteral("ed") + QLatin1String(name));
    edit->setFixedWidth(46);
    edit->setAlignment(Qt::AlignRight);
    upDown = new UpDown(holder);
    upDown->setObjectName(QLatin1String(name));
    upDown->associate(edit);
    layout->addWidget(edit);
    layout->addWidget(upDown);
    return holder;
}

} // namespace

BorderStepFrame::BorderStepFrame(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(0);
    // Row 0, column 1 holds the top; row 1 holds the left and right; row 2 holds the bottom. The
    // middle cell stays empty.
    grid->addWidget(stepper(this, "b4h", b4h, edH), 0, 1, Qt::AlignCenter);
    grid->addWidget(stepper(this, "b4g", b4g, edG), 1, 0, Qt::AlignCenter);
    grid->addWidget(stepper(this, "b4d", b4d, edD), 1, 2, Qt::AlignCenter);
    grid->addWidget(stepper(this, "b4b", b4b, edB), 2, 1, Qt::AlignCenter);
    // Called only after all four pairs exist, since it goes through every up-down pointer.
    resetPositions();
}

void BorderStepFrame::setIncrement(int increment)
{
    for (UpDown* u : {b4h, b4b, b4g, b4d})
        u->setIncrement(increment);
}

void BorderStepFrame::resetPositions()
{
    for (UpDown* u : {b4h, b4b, b4g, b4d})
        u->setPosition(0);
}
