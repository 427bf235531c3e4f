#pragma once

#include <QString>

class DialogService;
class Document;

// The edit menu's commands on a document: cut, copy and paste of layers through
// the internal clipboard (whole layers), the system clipboard (pictures only),
// by group (a layer with its associated layers), and of the composed arms as one
// picture. Every command does nothing without a document.
namespace editcommands {

// Cut (internal): asks text 604, then copies the current layer into slot 0 and
// removes it. On the background: text 174 (shield) or 264 (arms). True when a
// layer was cut.
bool ED01_CouperInterne(Document* doc, DialogService& dialogs);
// Copy (internal): the current layer into slot 0; nothing on the background.
void ED02_CopierInterne(Document* doc);
// Paste (internal): slot 0 appended as a new layer ("<name> copie"). The new
// layer's index, -1 when the clipboard is empty.
int ED03_CollerInterne(Document* doc, QString* error = nullptr);
// Delete: as the cut, with text 263 and without the copy.
bool ED04_Supprimer(Document* doc, DialogService& dialogs);

// Cut (external): the current picture goes to the system clipboard, then the
// removal is asked.
bool ED10_CouperExterne(Document* doc, DialogService& dialogs);
// Copy (external): the current layer's picture on the system clipboard (not the
// background; place and drawing are not carried): a bitmap whose transparent
// part is white and a PNG whose alpha is the mask (clipboardpictures). True when
// copied.
bool ED11_CopierExterne(Document* doc);
// Paste (external): the picture the system clipboard offers (its PNG first),
// made a 24-bit picture whose transparent part takes the transparent colour,
// appended as a layer from outside ("ex", keyed on that colour, so that its
// transparent part stays transparent). -1 when the clipboard holds no picture,
// or when the picture is beyond the limits (text 63), unreadable (text 64) or
// beyond the document's memory budget (text 70): `error` then says why.
int ED12_CollerExterne(Document* doc, QString* error = nullptr);

// Group copy: the current layer's group (its links in slot order, its own
// first) into slots 0, 1, … of the internal clipboard, which then holds only
// them. Nothing on the background; a layer in no group is refused in words
// (text 627). True when the group was copied.
bool ED21_GroupeCopier(Document* doc, DialogService& dialogs);
// Group cut: a layer in no group is refused in words (text 627); else asks
// text 597, copies the group, then removes its layers. Nothing
// on the background. True when the group was cut.
bool ED20_GroupeCouper(Document* doc, DialogService& dialogs);
// Group paste: with two slots or more, every slot appended in order; the layer
// current before stays current, selected and visible, and the only one selected.
// The number of layers pasted.
int ED22_GroupeColler(Document* doc, QString* error = nullptr);

// Arms copy: a copy side of 0 first takes the document's side; the composite as
// the display shows it (mode 2), stretched nearest-neighbour to the copy size,
// becomes the environment's CopieArmes. A size the pictures library refuses gives
// text 161 before anything is made. True when copied.
bool ED31_CopierArmes(Document* doc, DialogService& dialogs);
// Arms paste: CopieArmes appended as a layer from outside. -1 without a copy.
int ED32_CollerArmes(Document* doc, QString* error = nullptr);

} // namespace editcommands
