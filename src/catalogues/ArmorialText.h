#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The text of an armorial: one line per entry, five columns (number, family
// name, two comments, blazon) separated by one character; the blazon takes the
// rest of the line. No widget here.
namespace armorials {

// The separators a loaded armorial may use ("$" proposed first); an armorial
// made here uses "¤".
QStringList separators();
inline constexpr char16_t kOwnSeparator = u'\u00A4';

struct ArmorialColumns {
    QStringList numbers, names, comments1, comments2, blazons;
    qsizetype size() const { return names.size(); }
    void append(const QString& number, const QString& name, const QString& comment1, const QString& comment2,
                const QString& blazon);
    void removeAt(qsizetype i);
};

// Splits the lines (TexteVersArmorial): columns 1 to 4 each take the text
// before the next separator (empty when none is left), the blazon the rest.
// `missing` receives the number of separators that were not found.
ArmorialColumns TexteVersArmorial(const QStringList& lines, QChar separator, int* missing = nullptr);
// Joins the columns (ArmorialVersTexte). A separator typed into columns 1 to 4
// would shift the columns at the next reading: it is written as a blank. The
// blazon keeps it.
QStringList ArmorialVersTexte(const ArmorialColumns& columns, QChar separator);

// The first of separators() that splits every line into the five columns (four
// separators on each line); a null character when none does or there is no line.
QChar detectSeparator(const QStringList& lines);

// The format check of a text: its line count and the separators missing.
struct FormatCheck {
    qsizetype lines = 0;
    int errors = 0;
    // The first line (counted from 1) that does not split into the five
    // columns and the separators it holds; 0 when every line splits.
    qsizetype firstBadLine = 0;
    int separatorsOnIt = 0;
    // The separator that splits every line (detectSeparator); null when none.
    QChar fitting;
    bool ok() const { return errors == 0; }
};
FormatCheck checkFormat(const QStringList& lines, QChar separator);
// The verdict lbmess shows, made of the language texts 372, 373, 374, 375
// and 376.
QString formatVerdict(const FormatCheck& check, const std::function<QString(int)>& text);
// Why the check with `separator` failed, in the user's language: the empty
// file, or the first line that does not split and what it should hold, then
// the known separator its lines split with, or that none does. Empty when the
// check passed.
QString formatReason(const FormatCheck& check, QChar separator, const std::function<QString(int)>& text);

// An entry number: the text read as an integer, 0 when it is none ("12bis").
int entryNumber(const QString& text);
// The number proposed for a new entry: 1 + the largest number, 1 when none.
int ProchainNumero(const ArmorialColumns& columns);

// Sorts the entries, stable, by number (0), name (1) or blazon (2).
void sortEntries(ArmorialColumns& columns, int by);

// An armorial name becomes a folder and a file name: it begins with a letter A
// to Z or a to z and is a safe file name.
bool isAcceptableArmorialName(const QString& name);
// The shield and arms documents of an entry in the armorial folder ("Ecus/",
// "Armes/" are the language's folder names); empty when the entry's name is
// empty or no safe file name.
QString shieldDocument(const QString& armorialFolder, const QString& shieldsFolderName, const QString& name);
QString armsDocument(const QString& armorialFolder, const QString& armsFolderName, const QString& name);

} // namespace armorials
