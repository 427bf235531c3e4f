#pragma once

#include "IndexWords.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The builders of the word indexes. Each entry (a catalogue label, a library
// file, a drawing) is cut into words, every word is brought to its base form and
// the entry is filed under that base form; a map from each key to its entries
// then gives the keys in order and their records.
namespace indexwords {

class IndexBuilder {
public:
    explicit IndexBuilder(FormLookup& forms) : m_forms(forms) {}

    // Cuts the text into words and files each under entry i.
    void addEntry(qsizetype entry, const QString& text);
    // Files one word of entry i under its base form (an unknown word becomes its
    // own base form in the term forms).
    void AjouterMotIndex(qsizetype entry, const QString& word);

    // Keys sorted by keyLess. Each record lists the hits of its key, each hit the
    // entry's text in `hits` followed by the separator:
    // - Sorted: hits in key order, each once (the catalogue and drawings indexes);
    // - InEntryOrder: hits in entry order, once per occurrence of the word (the
    //   library index).
    enum class Hits { Sorted, InEntryOrder };
    WordIndex index(const QStringList& hits, Hits order, QChar separator, bool keyInRecord = false) const;

private:
    struct Slot {
        QString key;
        QList<qsizetype> entries;
    };
    FormLookup& m_forms;
    QHash<QString, qsizetype> m_slotOfKey; // lowercased key -> slot
    QList<qsizetype> m_slotOfForm;         // position in the term forms -> slot, -1 unknown yet
    QList<Slot> m_slots;
};

// IndexInt: the catalogue labels (CatalogueImages), each filed under the base
// forms of its words with its catalogue path; records "path$path$…".
WordIndex buildPictureIndex(const QStringList& labels, const QStringList& paths, FormLookup& forms);

// IndexExt: the library picture files (full paths), each filed under the base
// forms of the words of its name less folder and four-character extension;
// records "path¤path¤…", a file once per occurrence of the word. `progress` is
// told the number of each file before it is cut.
WordIndex buildLibraryIndex(const QStringList& files, FormLookup& forms,
                            const std::function<void(qsizetype)>& progress = {});

} // namespace indexwords
