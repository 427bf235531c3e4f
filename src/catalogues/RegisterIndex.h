#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// The historical registers: ten index lists read from the registers folder,
// the word search over them and the page pictures of their volumes. Nothing
// here has a window; the registers page shows what it finds.
namespace registers {

// The lists of the registers folder, one element per line. Entry i of the
// registers is element i of entries, volumes, pages, texts, titles and notes.
struct RegisterLists {
    QStringList volumes;    // x098_a03: the volume holding entry i's page
    QStringList texts;      // x098_a04 (scrambled): the text shown for entry i
    QStringList pages;      // x098_a05: the member of entry i's page in its volume
    QStringList notes;      // x098_a06 (scrambled)
    QStringList titles;     // x098_a17 (scrambled)
    QStringList extra21;    // x098_a21 (scrambled), not read by the search
    QStringList extra22;    // x098_a22 (scrambled), not read by the search
    QStringList codes;      // x098_a24: the two-character code of word k
    QStringList words;      // x098_a25: the index words
    QStringList entries;    // x098_a26: entry i's word codes, two characters each
};

// What a query gives: its words (upper case, more than one character, sorted,
// each once) and the codes of those the index knows, in the words' order.
struct QueryCodes {
    QStringList words;
    QStringList codes;
};

// True when the entry's codes (read two characters at a time) hold every
// query code (all) or one of them (not all).
bool CorrespondRequete(QStringView entryCodes, const QStringList& queryCodes, bool all);

class RegisterIndex {
public:
    // Reads the ten lists of the folder, unscrambling five of them, and builds
    // the postings. A missing or unreadable list is left empty and named in
    // `error`; the others are kept.
    bool load(const QString& folder, QString* error = nullptr);
    // Takes lists already read and builds the postings.
    void setLists(RegisterLists lists);
    void clear();

    const RegisterLists& lists() const { return m_lists; }
    const QString& folder() const { return m_folder; }

    // The words and known codes of a query (DecouperRequete).
    QueryCodes DecouperRequete(const QString& query) const;
    // The entries whose codes hold every query code, ascending (ChercherRegistres).
    // Entries with no codes never match.
    std::vector<int> ChercherRegistres(const QStringList& queryCodes) const;

    // Element i of a list, empty when the list is shorter.
    static QString element(const QStringList& list, qsizetype i);

    // The page picture of entry i: its member of its volume's archive, read in
    // memory, given back its GIF signature and decoded. Null when the volume
    // name is not a plain file name, or the member cannot be read or decoded.
    QImage ExtraireImageRegistre(int entry) const;

private:
    // The number of a code in the postings: both characters below 256 give
    // c0 * 256 + c1, others a number past those, made when `add` is set; -1
    // for a code no entry holds.
    int codeId(QChar a, QChar b, bool add);
    int codeId(QChar a, QChar b) const;

    QString m_folder;
    RegisterLists m_lists;
    QHash<QString, int> m_wordPosition; // upper-cased word -> first position
    // The postings: the entries holding code id c, ascending, are
    // m_postingEntries[m_postingStart[c] .. m_postingStart[c + 1]).
    std::vector<int> m_postingStart;
    std::vector<int> m_postingEntries;
    QHash<quint32, int> m_wideCodes; // codes of characters beyond 255 -> id
};

// A page picture stored without its six-byte signature, made whole and decoded.
QImage decodeRegisterPage(const QByteArray& stored);

} // namespace registers
