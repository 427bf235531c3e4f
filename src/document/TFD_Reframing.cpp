/*
 * Passes reframe requests from the window to its document. On success the window redraws and the
 * layer panel is refreshed; on failure nothing is redrawn and false comes back.
 */
#include "document/DocumentCommands.h"
#include "document/Reframing.h"
#include "document/TFD.h"

namespace {

// After a reframe: the window's picture and the layer panel follow the document.
void follow(TFD& window, DocumentCommands& commands)
{
    window.redraw();
    // The panel hook may be unset, so the redraw alone then follows the reframe.
    if (commands.hooks.AfficherImagesDocument)
        commands.hooks.AfficherImagesDocument();
}

} // namespace

bool TFD::RecadrerImage(int index, const Bords& borders, bool opaque)
{
    if (!document().RecadrerImage(index, borders, opaque))
        return false;
    follow(*this, m_commands);
    return true;
}

bool TFD::RecadrerImageAuto(int index)
{
    if (!document().RecadrerImageAuto(index))
        return false;
    follow(*this, m_commands);
    return true;
}

bool TFD::RecadrerDocument(const Bords& borders)
{
    if (!document().RecadrerDocument(borders))
        return false;
    follow(*this, m_commands);
    return true;
}
