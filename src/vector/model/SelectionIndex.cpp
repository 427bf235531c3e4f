/*
 * Keeps a hash index of the selected traces and anchors in step with the two selection lists.
 * Calling suivre before the lookups rebuilds the index only when correspond finds that the lists
 * no longer match.
 */
#include "vector/model/SelectionIndex.h"

bool SelectionIndex::correspond(const QStringList& traces, const yN3pts& anchors) const
{
    // Storage pointer, count and end entries together stand in for the lists' identity. A middle
    // entry rewritten in place passes this check, so such code must call invalider.
    if (!m_valide || traces.constData() != m_tracesData || traces.size() != m_tracesCount
        || anchors.data() != m_ancresData || anchors.size() != m_ancresCount)
        return false;
    if (!traces.isEmpty() && (traces.front() != m_tracesFirst || traces.back() != m_tracesLast))
        return false;
    if (!anchors.empty()
        && (cle(anchors.front().trace, anchors.front().point) != m_ancresFirst
            || cle(anchors.back().trace, anchors.back().point) != m_ancresLast))
        return false;
    return true;
}

void SelectionIndex::suivre(const QStringList& traces, const yN3pts& anchors)
{
    if (correspond(traces, anchors))
        return;
    m_traces.clear();
    m_ancres.clear();
    for (const QString& item : traces) {
        bool ok = false;
        const int t = item.toInt(&ok);
        // Entries that do not parse as integers are left out of the trace set.
        if (ok)
            m_traces.insert(t);
    }
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const quint64 key = cle(anchors[i].trace, anchors[i].point);
        // For a duplicate trace and point pair, only the first position in the list is kept.
        if (!m_ancres.contains(key))
            m_ancres.insert(key, int(i));
    }
    m_tracesData = traces.constData();
    m_tracesCount = traces.size();
    m_tracesFirst = traces.isEmpty() ? QString() : traces.front();
    m_tracesLast = traces.isEmpty() ? QString() : traces.back();
    m_ancresData = anchors.data();
    m_ancresCount = anchors.size();
    m_ancresFirst = anchors.empty() ? 0 : cle(anchors.front().trace, anchors.front().point);
    m_ancresLast = anchors.empty() ? 0 : cle(anchors.back().trace, anchors.back().point);
    m_valide = true;
}
