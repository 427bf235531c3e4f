/*
 * Moves grid values between a document and the grid controls through a six-slot array: slots 0 to
 * 4 follow gridUpDowns' order, and slot 5 holds the colour. A control left null reads as zero and
 * is skipped on write.
 */
#include "document/window/DocumentControls.h"

#include "text/Numbers.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace {

std::array<UpDown*, 5> gridUpDowns(const DocumentControls& c)
{
    return {c.upGril, c.UpGauc, c.UpDroi, c.UpHaut, c.UpBass};
}

} // namespace

std::array<int, 6> gridShown(const DocumentControls& controls)
{
    std::array<int, 6> grid{};
    const auto upDowns = gridUpDowns(controls);
    for (std::size_t i = 0; i < upDowns.size(); ++i)
        grid[i] = upDowns[i] ? upDowns[i]->position() : 0;
    // The brush colour is kept as an int in slot 5, and showGrid turns it back into a ColorRef.
    grid[5] = controls.xCoG ? int(controls.xCoG->brushColour()) : 0;
    return grid;
}

void showGrid(const DocumentControls& controls, const std::array<int, 6>& grid)
{
    const auto upDowns = gridUpDowns(controls);
    for (std::size_t i = 0; i < upDowns.size(); ++i) {
        UpDown* upDown = upDowns[i];
        if (!upDown)
            continue;
        // Both the up-down and its associated edit are silenced, since setting the position could
        // make either one emit a change.
        const QSignalBlocker quietArrows(upDown);
        const QSignalBlocker quietEdit(upDown->associate());
        upDown->setPosition(grid[i]);
    }
    if (controls.xCoG)
        controls.xCoG->setBrushColour(ColorRef(grid[5]));
}

void showNumber(QLineEdit* edit, int value)
{
    if (edit)
        edit->setText(numbers::formatInt(value));
}
