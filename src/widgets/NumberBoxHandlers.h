#pragma once

#include <QChar>

#include <functional>

class QAbstractItemView;
class QLineEdit;
class UpDown;

// The handlers of the main window's number boxes. Each area binds the ones its
// boxes need; a box that an emptied text would leave without a number shows
// "0" (or "1" where 0 means nothing), all selected, so the next digit typed
// replaces it.
namespace numberboxes {

// AF00_RepKeyPress: the key through the whole-number filter; an empty box then
// shows "0". Returns the key to insert (QChar() drops it).
QChar AF00_RepKeyPress(QLineEdit* box, QChar key);
// AF00_RepKeyUp: the key passes as it is; an empty box shows "0".
void AF00_RepKeyUp(QLineEdit* box);
// ANEX_CtrlZeroR0: an empty box shows "0".
void ANEX_CtrlZeroR0(QLineEdit* box);
// ANEX_CtrlZeroR1: an empty box, or one holding "0", shows "1".
void ANEX_CtrlZeroR1(QLineEdit* box);
// ANEX_Divisions: an empty box shows "0"; true when the grid should be drawn
// again (a document is open and its grid is shown).
bool ANEX_Divisions(QLineEdit* box, bool documentOpen, bool gridShown);
// ANEX_flDDClic: the list loses its selection.
void ANEX_flDDClic(QAbstractItemView* list);

// The boxes of the arms copy's size: the document's size, the copy's width and
// height, the percent.
struct ArmsCopyBoxes {
    QLineEdit* edTAL = nullptr;
    QLineEdit* edTAH = nullptr;
    UpDown* upTEL = nullptr;
    UpDown* upTEH = nullptr;
    UpDown* upedPCTG = nullptr;
};
// ANEX_CtrlZero2 (change of edTEL, edTEH or edPCTG): with a document open, an
// empty box or "0" shows "1", and the copy takes the document's size times the
// percent (rounded, halves to even); the copy's boxes are set without running
// their own change handlers. Then `store` keeps the copy's size
// (LireTailleCopieArmes). Nothing without a document.
void ANEX_CtrlZero2(QLineEdit* changed, const ArmsCopyBoxes& boxes, bool documentOpen,
                    const std::function<void()>& store);

// Binds AF00_RepKeyPress and AF00_RepKeyUp to a box (key press and release).
void bindWholeNumberBox(QLineEdit* box);

} // namespace numberboxes
