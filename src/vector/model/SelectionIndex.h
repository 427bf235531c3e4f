#pragma once

#include "vector/model/EditorRecords.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>

// Constant-time membership of the editor's selection lists: the painter asks
// for every anchor at each repaint. The index remembers the lists it was built
// from (their storage, counts and end entries) and is rebuilt when they no
// longer match; code that rewrites entries in place invalidates it.
class SelectionIndex {
public:
    SelectionIndex() = default;
    // A copy follows other lists: it starts empty and is built on first use.
    SelectionIndex(const SelectionIndex&) {}
    SelectionIndex& operator=(const SelectionIndex&)
    {
        m_valide = false;
        return *this;
    }

    // Rebuilds the index when it does not match the lists.
    void suivre(const QStringList& traces, const yN3pts& anchors);
    void invalider() { m_valide = false; }

    bool trace(int trace) const { return m_traces.contains(trace); }
    // The first entry of the anchor list holding that trace and point; -1 when none.
    int ancre(int trace, int point) const { return m_ancres.value(cle(trace, point), -1); }

private:
    static quint64 cle(int trace, int point) { return (quint64(std::uint32_t(trace)) << 32) | std::uint32_t(point); }
    bool correspond(const QStringList& traces, const yN3pts& anchors) const;

    QSet<int> m_traces;
    QHash<quint64, int> m_ancres;
    bool m_valide = false;
    const void* m_tracesData = nullptr;
    qsizetype m_tracesCount = 0;
    QString m_tracesFirst, m_tracesLast;
    const void* m_ancresData = nullptr;
    std::size_t m_ancresCount = 0;
    quint64 m_ancresFirst = 0, m_ancresLast = 0;
};
