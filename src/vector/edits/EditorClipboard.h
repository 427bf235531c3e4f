#pragma once

#include "vector/edits/SelectionOps.h"
#include "vector/model/VectorEditorState.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QClipboard;

// The editor's clipboard of traces on the system clipboard. PressePapiersVtg
// stays the clipboard that paste reads and that history steps keep; copy and
// cut also offer its traces to other programs and running copies, as one
// drawing record in the drawing text form under the type
// "application/x-vorn-traces" and as plain text. Our type put there by another
// program replaces PressePapiersVtg (no history step).
namespace editorclipboard {

inline constexpr char kTypeTraces[] = "application/x-vorn-traces";
// Offered bytes beyond this are not read.
inline constexpr qsizetype kLargestOffer = 64 * 1024 * 1024;

// The traces as one drawing record (the header's colours and pen width from
// the drawing being edited, its strings left out). Traces of one anchor are
// left out: the text form keeps only traces with a curve. Empty when none is left.
QString texteTraces(const VectorEditorState& state, const Tracet& traces);

// Reads offered bytes: when they hold at least one whole trace, those traces
// (screen points at the current zoom) replace PressePapiersVtg and the result
// is true; anything else changes nothing.
bool lireTraces(VectorEditorState& state, const QByteArray& bytes);

} // namespace editorclipboard

class EditorClipboard : public QObject {
    Q_OBJECT
public:
    // Follows the system clipboard's changes from now on.
    EditorClipboard(VectorEditorState& state, QClipboard* clipboard, QObject* parent = nullptr);

    // V_CopierSelection, then the clipboard traces offered.
    Engagement copier(bool copieSeule);
    // V_SupprimerSelection, then the system clipboard emptied when it holds our traces.
    Engagement supprimer();

    // Puts PressePapiersVtg on the system clipboard (both types); when it has
    // no trace the text form keeps, our type is taken off it instead.
    void offrir();
    // Reads our type from the system clipboard unless it is what we offered
    // last; true when the editor clipboard changed.
    bool lireSysteme();

private:
    bool tientNosTraces() const;

    VectorEditorState& m_state;
    QClipboard* m_clipboard = nullptr;
    QByteArray m_offert; // the bytes offered last
};
