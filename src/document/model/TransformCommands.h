#pragma once

#include "document/model/ParametricTransform.h"

#include <functional>

class DialogService;
class Document;
class VectorLayers;

// The commands of the turn and flip menu, the arrangement buttons and the
// transformation page, on the active document (null: nothing). Their messages go
// through the dialog service.

// The turn and flip actions by their tag: 75 counter-clockwise, 76 clockwise, 77
// upside down, 78 left to right. The background current shows text 166; a hidden
// current layer is left alone; a vector layer goes to `vectorTurn` with its code;
// a failed turn shows text 145 and leaves the layer as it was.
void TR00_PivoterRetourner(Document* doc, int tag, DialogService& dialogs,
                           const std::function<void(int code)>& vectorTurn);

// The twelve arrangement buttons by their tag (1..6 align, 11..16 spread): too
// small a group shows text 627 (align) or 628 (spread).
void IM00_AlignerEspacer(Document* doc, int tag, DialogService& dialogs);

// What an apply of the transformation page did.
enum class ApplyOutcome {
    Nothing,   // no document or no option ticked
    Cancelled, // answered Cancel: the typed values stay
    Declined,  // answered No: the modules go back to their first state
    Refused,   // a field was wrong: text 506 or 161, nothing changed
    Applied,
};

// The Apply button: asks text 286 (Yes, No, Cancel), then checks every ticked
// field before changing anything and applies all of it. `saisie` (the page's
// typing flag) goes back to 0 except after Cancel or a refusal.
ApplyOutcome TRSF_Appliquer(Document* doc, const TransformationOptions& options,
                            const TransformationFields& fields, DialogService& dialogs, VectorLayers* vectors,
                            int& saisie);
