/*
 * Maps an operation code to what a thumbnail cell does on click, double click and popup menu, with
 * one set of rules for boards of pictures and another for boards of documents. Each builder starts
 * from a default BoardHandlers and fills only the fields its operation sets.
 */
#include "BoardHandlers.h"

#include <initializer_list>

namespace {

// Linear scan over the list; an empty list gives false.
bool isOneOf(int operation, std::initializer_list<int> list)
{
    for (int o : list)
        if (o == operation)
            return true;
    return false;
}

BoardHandlers pictureHandlers(int operation)
{
    BoardHandlers h;
    if (operation == 999) {
        h.click = BoardClick::ToggleSelect;
    } else {
        // Example: operation 217 gets no click handler but keeps the popup menu, and the branch
        // below gives it ExportPicture on double click.
        h.click = isOneOf(operation, {204, 217, 222, 303, 325, 326, 340}) ? BoardClick::None : BoardClick::Select;
        h.popupMenu = true;
    }
    if (operation == 224)
        h.doubleClick = BoardDoubleClick::LoadPalettePicture;
    else if (operation == 202)
        h.doubleClick = BoardDoubleClick::InsertPicture;
    else if (isOneOf(operation, {212, 217, 231, 233}))
        h.doubleClick = BoardDoubleClick::ExportPicture;
    else if (operation == 240)
        h.doubleClick = BoardDoubleClick::ImportVectorBackground;
    return h;
}

BoardHandlers documentHandlers(int operation)
{
    BoardHandlers h;
    if (isOneOf(operation, {140, 160, 190}))
        h.doubleClick = BoardDoubleClick::OpenDocument;
    else if (isOneOf(operation, {109, 120, 130}))
        h.doubleClick = BoardDoubleClick::SaveDocumentAs;
    else if (isOneOf(operation, {103, 104}))
        h.doubleClick = BoardDoubleClick::ConfirmNewFile;
    if (operation == 999)
        h.click = BoardClick::ToggleSelect;
    else if (isOneOf(operation, {325, 326, 340}))
        h.click = BoardClick::None;
    else
        h.click = BoardClick::Select;
    // As on picture boards, operation 999 is the only one without the popup menu.
    h.popupMenu = operation != 999;
    return h;
}

} // namespace

BoardHandlers boardHandlersFor(int operation, bool documents)
{
    return documents ? documentHandlers(operation) : pictureHandlers(operation);
}

bool boardFramesSelection(int operation)
{
    return !isOneOf(operation, {204, 212, 999});
}
