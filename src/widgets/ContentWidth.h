#pragma once

class QScrollArea;

// A scrolled page of controls that is never narrower than its controls: the
// scroll area asks for the width of its content (its layout's minimum, or the
// content's own width when the area does not resize it) plus its frame and its
// vertical scroll bar, and asks again whenever the content changes (a new
// language, frames added). The side panel that holds such a page widens to it
// instead of cutting its controls or scrolling sideways.
namespace contentwidth {

// Called once the area's content holds its controls.
void follow(QScrollArea* area);

} // namespace contentwidth
