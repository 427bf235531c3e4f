/*
 * Builds the word indexes. Each entry's text is cut into words, and each word is mapped through a
 * FormLookup to its base form. The entry's number is then filed in the slot of that base form,
 * with case folded. index() orders the slots by keyLess and writes one record per slot, taking the
 * hit texts from the caller's list at the entry numbers' positions. Every addEntry must come
 * before index(). The FormLookup is shared and keeps what it learns, appending each unknown word
 * to its lists.
 */
#include "IndexBuilding.h"

#include "text/Names.h"

#include <algorithm>
#include <numeric>

namespace indexwords {

// cut drops stop-words and one-letter words. A word repeated in the text files the entry once per
// occurrence.
void IndexBuilder::addEntry(qsizetype entry, const QString& text)
{
    for (const QString& word : cut(text))
        AjouterMotIndex(entry, word);
}

// A form's slot is cached by its position in the term forms, so only a form met for the first time
// looks up its base form. Slots are keyed by the lowercased base, so bases that differ only by
// case share one slot, whose key is the spelling met first.
void IndexBuilder::AjouterMotIndex(qsizetype entry, const QString& word)
{
    // Most words are forms met before: their slot is found by position.
    const qsizetype form = m_forms.positionAdding(word);
    // New positions start at -1, meaning no slot known yet.
    if (form >= m_slotOfForm.size())
        m_slotOfForm.resize(form + 1, -1);
    qsizetype slot = m_slotOfForm.at(form);
    if (slot < 0) {
        // The word is known by now, so this returns its base form without appending it again.
        const QString base = m_forms.baseFormAdding(word);
        const QString folded = base.isLower() ? base : base.toLower();
        slot = m_slotOfKey.value(folded, -1);
        if (slot < 0) {
            slot = m_slots.size();
            m_slotOfKey.insert(folded, slot);
            m_slots.append({base, {}});
        }
        m_slotOfForm[form] = slot;
    }
    // Appended once per occurrence: InEntryOrder keeps these repeats, and Sorted removes them.
    m_slots[slot].entries.append(entry);
}

WordIndex IndexBuilder::index(const QStringList& hits, Hits order, QChar separator, bool keyInRecord) const
{
    // Sorted hits: every text ranked once in key order (equal texts share a rank),
    // so each key sorts integers instead of comparing its texts again. The texts
    // are case-folded once: their plain order is then the order of keyLess.
    QList<qsizetype> rank;
    // Example: hits "b", "A", "a" fold to "b", "a", "a". byText sorts to 1, 2, 0, and the ranks
    // come out as 1, 0, 0.
    if (order == Hits::Sorted) {
        QStringList folded;
        folded.reserve(hits.size());
        for (const QString& hit : hits)
            folded.append(hit.toCaseFolded());
        QList<qsizetype> byText(hits.size());
        std::iota(byText.begin(), byText.end(), 0);
        std::sort(byText.begin(), byText.end(),
                  [&folded](qsizetype a, qsizetype b) { return folded.at(a) < folded.at(b); });
        rank.resize(hits.size());
        qsizetype r = 0;
        for (qsizetype i = 0; i < byText.size(); ++i) {
            // The rank grows only where the folded text changes, so equal texts share one rank.
            if (i > 0 && folded.at(byText.at(i - 1)) != folded.at(byText.at(i)))
                ++r;
            rank[byText.at(i)] = r;
        }
    }

    QList<qsizetype> keyOrder(m_slots.size());
    std::iota(keyOrder.begin(), keyOrder.end(), 0);
    std::sort(keyOrder.begin(), keyOrder.end(),
              [this](qsizetype a, qsizetype b) { return keyLess(m_slots.at(a).key, m_slots.at(b).key); });

    WordIndex out;
    out.keys.reserve(keyOrder.size());
    out.records.reserve(keyOrder.size());
    for (const qsizetype s : keyOrder) {
        const Slot& slot = m_slots.at(s);
        // Copied, so the slots stay as built and index() can run again.
        QList<qsizetype> entries = slot.entries;
        if (order == Hits::Sorted) {
            std::sort(entries.begin(), entries.end(),
                      [&rank](qsizetype a, qsizetype b) { return rank.at(a) < rank.at(b); });
            // Entries of equal rank have equal folded texts, so such hits appear once, even when
            // they come from different entries.
            entries.erase(std::unique(entries.begin(), entries.end(),
                                      [&rank](qsizetype a, qsizetype b) { return rank.at(a) == rank.at(b); }),
                          entries.end());
        }
        // The exact record length, for the reserve. Key "lion" with hits "a.png" and "b.png" gives
        // 5 + 6 + 6 = 17.
        qsizetype length = keyInRecord ? slot.key.size() + 1 : 0;
        for (const qsizetype e : entries)
            length += hits.at(e).size() + 1;
        QString record;
        record.reserve(length);
        if (keyInRecord)
            record = slot.key + QChar(0x00A4);
        for (const qsizetype e : entries) {
            record += hits.at(e);
            record += separator;
        }
        out.keys.append(slot.key);
        out.records.append(record);
    }
    return out;
}

WordIndex buildPictureIndex(const QStringList& labels, const QStringList& paths, FormLookup& forms)
{
    IndexBuilder builder(forms);
    // Labels or paths beyond the shorter list are ignored.
    const qsizetype n = std::min(labels.size(), paths.size());
    for (qsizetype i = 0; i < n; ++i)
        builder.addEntry(i, labels.at(i));
    return builder.index(paths.first(n), IndexBuilder::Hits::Sorted, u'$');
}

WordIndex buildLibraryIndex(const QStringList& files, FormLookup& forms,
                            const std::function<void(qsizetype)>& progress)
{
    IndexBuilder builder(forms);
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (progress)
            progress(i);
        // Words come from the name less its extension, while the hit is the full path.
        builder.addEntry(i, NomSansExtension(files.at(i)));
    }
    return builder.index(files, IndexBuilder::Hits::InEntryOrder, QChar(0x00A4));
}

} // namespace indexwords
