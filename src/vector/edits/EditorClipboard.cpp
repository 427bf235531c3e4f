/*
 * Moves traces between the editor's own clipboard, PressePapiersVtg, and the system clipboard.
 * Copy and cut go through V_CopierSelection, then offrir writes the clipboard traces as drawing
 * text with texteTraces, posts them under our type and as plain text, and keeps the bytes in
 * m_offert. Each system clipboard change calls lireSysteme. It skips bytes equal to m_offert and
 * parses anything else with lireTraces. supprimer withdraws the system copy only when it holds our
 * type.
 */
#include "vector/edits/EditorClipboard.h"

#include "vector/model/VtgText.h"

#include <QClipboard>
#include <QMimeData>

namespace editorclipboard {

QString texteTraces(const VectorEditorState& state, const Tracet& traces)
{
    // Only the first record's header is borrowed; with no drawing the record keeps its default
    // colours and pen width.
    icVTG record;
    if (!state.DessinVtg.empty()) {
        const icVTG& drawing = state.DessinVtg.front();
        record.Epaisseur = drawing.Epaisseur;
        record.CoulTrace = drawing.CoulTrace;
        record.CoulFond = drawing.CoulFond;
        record.CoulVue = drawing.CoulVue;
    }
    for (const Segm& trace : traces)
        if (trace.aUneCourbe())
            record.Traces.push_back(trace);
    vtgtext::completeOffsetStrings(record);
    QString text;
    // A write failure gives an empty string, which offrir handles the same way as having no trace
    // to offer.
    if (!vtgtext::writeRecord(record, state.vue(), text))
        return {};
    return text;
}

bool lireTraces(VectorEditorState& state, const QByteArray& bytes)
{
    // Empty offers and offers over kLargestOffer (64 MiB) are refused before any UTF-8 decoding.
    if (bytes.isEmpty() || bytes.size() > kLargestOffer)
        return false;
    vtgtext::ReadSettings settings;
    settings.view = state.vue();
    settings.maxRecords = 1;
    EqVTG read = vtgtext::readDrawing(QString::fromUtf8(bytes), settings);
    // Only the first record is read. A record without traces leaves PressePapiersVtg as it was.
    if (read.empty() || read.front().Traces.empty())
        return false;
    state.PressePapiersVtg = std::move(read.front().Traces);
    return true;
}

} // namespace editorclipboard

EditorClipboard::EditorClipboard(VectorEditorState& state, QClipboard* clipboard, QObject* parent)
    : QObject(parent), m_state(state), m_clipboard(clipboard)
{
    if (m_clipboard)
        connect(m_clipboard, &QClipboard::dataChanged, this, [this] { lireSysteme(); });
}

Engagement EditorClipboard::copier(bool copieSeule)
{
    const Engagement done = V_CopierSelection(m_state, copieSeule);
    // A plain copy offers even when nothing was selected: the unchanged PressePapiersVtg is then
    // offered again.
    if (done.enregistrer || copieSeule)
        offrir();
    return done;
}

Engagement EditorClipboard::supprimer()
{
    const Engagement done = V_SupprimerSelection(m_state);
    // The delete empties PressePapiersVtg, so a system copy of our type is withdrawn too, while
    // content from other programs is left alone.
    if (done.enregistrer && m_clipboard && tientNosTraces()) {
        m_offert.clear();
        m_clipboard->clear();
    }
    return done;
}

bool EditorClipboard::tientNosTraces() const
{
    const QMimeData* data = m_clipboard ? m_clipboard->mimeData() : nullptr;
    return data && data->hasFormat(QLatin1String(editorclipboard::kTypeTraces));
}

void EditorClipboard::offrir()
{
    if (!m_clipboard)
        return;
    const QString text = editorclipboard::texteTraces(m_state, m_state.PressePapiersVtg);
    if (text.isEmpty()) {
        if (tientNosTraces()) {
            m_offert.clear();
            m_clipboard->clear();
        }
        return;
    }
    m_offert = text.toUtf8();
    // setMimeData hands ownership of this object to QClipboard.
    auto* data = new QMimeData;
    data->setData(QLatin1String(editorclipboard::kTypeTraces), m_offert);
    data->setText(text);
    m_clipboard->setMimeData(data);
}

bool EditorClipboard::lireSysteme()
{
    const QMimeData* data = m_clipboard ? m_clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(QLatin1String(editorclipboard::kTypeTraces)))
        return false;
    const QByteArray bytes = data->data(QLatin1String(editorclipboard::kTypeTraces));
    if (bytes == m_offert)
        return false;
    return editorclipboard::lireTraces(m_state, bytes);
}
