#pragma once

#include <QString>
#include <QStringList>

// The character substitution that several data files are stored through
// (vector drawings, element lines of documents, catalogue tables, the viewer's
// files and picture names).
//
// Two alphabets of equal length, permutations of one and the same set of
// Windows-1252 characters, are swapped at the scrambled positions of a text: the
// 1-based positions 1, 4, 5, 8, 9, 12, 13, … (i mod 4 = 0 or 1). Other positions,
// and characters outside the set, stay as they are. Every stored file depends on
// the alphabets: they never change.
//
// The program has one alphabet pair: AlphabetC is AlphabetA and AlphabetD is
// AlphabetB, so every coder reads back with every decoder of the other direction.
namespace scrambling {

// The scrambling alphabets (AlphabetA: coded side, AlphabetB: plain side).
const QString& alphabetA();
const QString& alphabetB();

// True when the 1-based position is scrambled.
constexpr bool isScrambledPosition(qsizetype position)
{
    return position % 4 == 0 || (position - 1) % 4 == 0;
}

// One character coded (plain -> coded) or decoded; characters outside the set
// are returned unchanged.
QChar codeChar(QChar c);
QChar decodeChar(QChar c);

// Whole texts coded (plain -> scrambled) and decoded.
QString code(const QString& text);
QString decode(const QString& text);
// The text decoded where it lies.
void decodeInPlace(QString& text);

// The name field of library pictures (and of the viewer's pictures) is scrambled
// differently: every character is substituted, not only the scrambled positions,
// and only over the first kNameAlphabetLength characters of the alphabets (ASCII
// and the accented letters). That part is permuted within itself, so every text
// round-trips; characters outside it stay as they are.
constexpr int kNameAlphabetLength = 155;
QString codeNameField(const QString& text);
QString decodeNameField(const QString& text);

} // namespace scrambling

// Plain text -> scrambled text.
QString CoderChaine(const QString& text);
// Scrambled text -> plain text.
QString DecoderChaine(const QString& text);
// The same substitutions under the names the second alphabet pair is used by.
QString CoderTexte(const QString& text);
QString DecoderTexte(const QString& text);
QString DecoderTexte2(const QString& text);

// Writes every line scrambled (CoderTexte) to the file, replacing it atomically.
// Returns false with the reason when writing failed.
bool EcrireListeCodee(const QStringList& lines, const QString& path, QString* error = nullptr);
// Replaces every line by its plain text, in place.
void DecoderListe(QStringList& lines);
// Every line decoded, then cut at every "%" into separate entries; the text after
// the last "%" of a line is not added.
QStringList DecoderListeChamps(const QStringList& lines);
