/*
 * Scrambles text by swapping characters through a fixed permutation of a 191-character set. Only
 * positions 1, 4, 5, 8, 9 and so on (1-based) are swapped. Lookup tables for both directions are
 * built once on first use. decode undoes code, so the list helpers can write coded lines through
 * textfile and read them back.
 */
#include "Scrambling.h"

#include "TextFile.h"

#include <array>

namespace scrambling {
namespace {

// The character set: printable ASCII (0x20..0x7E) and 0xA0..0xFF, 191 characters,
// all of them Windows-1252 and none a line break or NUL.
constexpr int kSetSize = 95 + 96;

// Maps k = 0 to 94 onto 0x20 to 0x7E and k = 95 to 190 onto 0xA0 to 0xFF. For example, k = 95
// gives 0xA0.
constexpr char16_t setChar(int k) { return k < 95 ? char16_t(0x20 + k) : char16_t(0xA0 + k - 95); }

// AlphabetA is a fixed permutation of the set (191 is prime, so k -> 37k + 11 is
// one); AlphabetB is the set in order.
constexpr int kMultiplier = 37;
constexpr int kOffset = 11;

// code and decode start as identity over all 256 code units, so characters outside the set pass
// through both unchanged.
struct Tables {
    QString alphabetA;
    QString alphabetB;
    std::array<char16_t, 256> code{};
    std::array<char16_t, 256> decode{};

    Tables()
    {
        for (int i = 0; i < 256; ++i)
            code[i] = decode[i] = char16_t(i);
        alphabetA.reserve(kSetSize);
        alphabetB.reserve(kSetSize);
        for (int k = 0; k < kSetSize; ++k) {
            // A worked value: k = 0 gives (37·0 + 11) % 191 = 11, which is setChar(11) = 0x2B. So
            // code maps a space to '+', and decode maps '+' back to a space.
            const char16_t a = setChar((kMultiplier * k + kOffset) % kSetSize);
            const char16_t b = setChar(k);
            alphabetA.append(QChar(a));
            alphabetB.append(QChar(b));
            code[b] = a;
            decode[a] = b;
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

QString substitute(const QString& text, const std::array<char16_t, 256>& table)
{
    if (text.isEmpty())
        return text;
    QString out = text;
    QChar* data = out.data();
    const qsizetype n = out.size();
    // 0-based index j is 1-based position j + 1: scrambled when j % 4 is 0 or 3.
    for (qsizetype j = 0; j < n; ++j) {
        const qsizetype r = j & 3;
        if (r != 0 && r != 3)
            continue;
        const char16_t u = data[j].unicode();
        // Units of 256 and above have no table entry and stay as they are.
        if (u < 256)
            data[j] = QChar(table[u]);
    }
    return out;
}

} // namespace

const QString& alphabetA() { return tables().alphabetA; }
const QString& alphabetB() { return tables().alphabetB; }

QChar codeChar(QChar c) { return c.unicode() < 256 ? QChar(tables().code[c.unicode()]) : c; }
QChar decodeChar(QChar c) { return c.unicode() < 256 ? QChar(tables().decode[c.unicode()]) : c; }

QString code(const QString& text) { return substitute(text, tables().code); }
QString decode(const QString& text) { return substitute(text, tables().decode); }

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
        line = DecoderTexte(line);
}

QStringList DecoderListeChamps(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines) {
        const QString plain = DecoderChaine(line);
        qsizetype start = 0;
        // Each field of a decoded line ends with '%'. "a%b%c" yields "a" and "b", and a line with
        // no '%' adds nothing.
        for (qsizetype pct = plain.indexOf(u'%'); pct >= 0; pct = plain.indexOf(u'%', start)) {
            out.append(plain.mid(start, pct - start));
            start = pct + 1;
        }
    }
    return out;
}
