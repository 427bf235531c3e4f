#include "Scrambling.h"

#include "TextFile.h"

#include <array>

namespace scrambling {
namespace {

// The character set: printable ASCII (0x20..0x7E) and 0xA0..0xFF, 191 characters,
// all of them Windows-1252 and none a line break or NUL. It is ordered so that its
// first kNameAlphabetLength characters hold ASCII and the accented letters (all of
// 0xC0..0xFF but the signs x and / and the two thorns): the name field of library
// pictures substitutes over that prefix only, so every name made of those
// characters survives the round trip.
constexpr int kSetSize = 95 + 96;
constexpr int kPrefixSize = kNameAlphabetLength;
constexpr int kTailSize = kSetSize - kPrefixSize;

constexpr bool isPrefixLetter(int byte)
{
    return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7 && byte != 0xDE && byte != 0xFE;
}

struct CharacterSet {
    std::array<char16_t, kSetSize> chars{};
    constexpr CharacterSet()
    {
        int k = 0;
        for (int c = 0x20; c < 0x7F; ++c)
            chars[k++] = char16_t(c);
        for (int c = 0xA0; c < 0x100; ++c)
            if (isPrefixLetter(c))
                chars[k++] = char16_t(c);
        for (int c = 0xA0; c < 0x100; ++c)
            if (!isPrefixLetter(c))
                chars[k++] = char16_t(c);
    }
};
constexpr CharacterSet kSet;
static_assert(kSet.chars[kPrefixSize - 1] == u'\u00FF' && kSet.chars[kSetSize - 1] == u'\u00FE');

// AlphabetB is the set in order; AlphabetA permutes the prefix and the tail each
// within itself, by affine maps without fixed point (k -> 36k + 11 mod 155,
// k -> 5k + 7 mod 36), so that no character of either part stands for itself.
constexpr int codedIndex(int k)
{
    return k < kPrefixSize ? (36 * k + 11) % kPrefixSize
                           : kPrefixSize + (5 * (k - kPrefixSize) + 7) % kTailSize;
}

using Table = std::array<char16_t, 256>;

struct Tables {
    QString alphabetA;
    QString alphabetB;
    Table code{};
    Table decode{};
    Table codeName{};
    Table decodeName{};

    Tables()
    {
        for (int i = 0; i < 256; ++i)
            code[i] = decode[i] = codeName[i] = decodeName[i] = char16_t(i);
        alphabetA.reserve(kSetSize);
        alphabetB.reserve(kSetSize);
        for (int k = 0; k < kSetSize; ++k) {
            const char16_t a = kSet.chars[codedIndex(k)];
            const char16_t b = kSet.chars[k];
            alphabetA.append(QChar(a));
            alphabetB.append(QChar(b));
            code[b] = a;
            decode[a] = b;
            if (k < kNameAlphabetLength) {
                codeName[b] = a;
                decodeName[a] = b;
            }
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

// Substitutes the scrambled positions of the text where it lies (a list's own
// lines are changed without a copy).
void substituteInPlace(QString& text, const Table& table)
{
    if (text.isEmpty())
        return;
    QChar* data = text.data();
    const qsizetype n = text.size();
    // 0-based index j is 1-based position j + 1: scrambled when j % 4 is 0 or 3.
    for (qsizetype j = 0; j < n; ++j) {
        const qsizetype r = j & 3;
        if (r != 0 && r != 3)
            continue;
        const char16_t u = data[j].unicode();
        if (u < 256)
            data[j] = QChar(table[u]);
    }
}

QString substitute(const QString& text, const Table& table)
{
    QString out = text;
    substituteInPlace(out, table);
    return out;
}

QString substituteAll(const QString& text, const Table& table)
{
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 256)
            c = QChar(table[c.unicode()]);
    return out;
}

} // namespace

const QString& alphabetA() { return tables().alphabetA; }
const QString& alphabetB() { return tables().alphabetB; }

QChar codeChar(QChar c) { return c.unicode() < 256 ? QChar(tables().code[c.unicode()]) : c; }
QChar decodeChar(QChar c) { return c.unicode() < 256 ? QChar(tables().decode[c.unicode()]) : c; }

QString code(const QString& text) { return substitute(text, tables().code); }
QString decode(const QString& text) { return substitute(text, tables().decode); }
void decodeInPlace(QString& text) { substituteInPlace(text, tables().decode); }

QString codeNameField(const QString& text) { return substituteAll(text, tables().codeName); }
QString decodeNameField(const QString& text) { return substituteAll(text, tables().decodeName); }

} // namespace scrambling

QString CoderChaine(const QString& text) { return scrambling::code(text); }
QString DecoderChaine(const QString& text) { return scrambling::decode(text); }
QString CoderTexte(const QString& text) { return scrambling::code(text); }
QString DecoderTexte(const QString& text) { return scrambling::decode(text); }
QString DecoderTexte2(const QString& text) { return scrambling::decode(text); }

bool EcrireListeCodee(const QStringList& lines, const QString& path, QString* error)
{
    QStringList coded;
    coded.reserve(lines.size());
    for (const QString& line : lines)
        coded.append(CoderTexte(line));
    return textfile::writeLines(path, coded, error);
}

void DecoderListe(QStringList& lines)
{
    for (QString& line : lines)
        scrambling::decodeInPlace(line);
}

QStringList DecoderListeChamps(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines) {
        const QString plain = DecoderChaine(line);
        qsizetype start = 0;
        for (qsizetype pct = plain.indexOf(u'%'); pct >= 0; pct = plain.indexOf(u'%', start)) {
            out.append(plain.mid(start, pct - start));
            start = pct + 1;
        }
    }
    return out;
}
