#pragma once

#include <QString>
#include <QStringList>

// The language texts the whole program reads, owned by the main window and reached
// through one reference (a test builds its own).
//
// The language table has 2000 lines, each a kind letter followed by eight variants
// separated by "¤" (French, English, Italian, German, Spanish, Dutch, Portuguese,
// Brazilian Portuguese):
//   lines    0..1400  "C"  interface texts, text number = line number
//   lines 1401..1499  "A"  operation captions, operation number = line - 1400
//   lines 1500..1530  "E"  shield shapes: in each variant the code, two digits, blank, name
//   lines 1531..1999  "D"  charge categories, then the names of the drawings
//                          catalogue: in each variant a code and a label
struct LanguageState {
    // The raw lines of the table, all languages.
    QStringList TableLangues;
    // The texts of the current language: the "C" lines, then the "D" lines
    // (charge category k of the table, line 1530 + k, is text 1400 + k).
    QStringList TextesLangue;
    // One item per "A" line: its operation number as text and its caption.
    QStringList NumerosOperations;
    QStringList MotsOperations;
    // One item per "E" line whose preview picture exists: its code and its
    // number and name in the current language.
    QStringList CodesFormesEcu;
    QStringList NomsFormesEcu;
    // The current language, 1 to 8 (0 before the language number was first read,
    // which reads as French).
    int LangueCourante = 0;

    // Text number k of the current language; empty for a number outside the list.
    QString text(qsizetype k) const
    {
        return k >= 0 && k < TextesLangue.size() ? TextesLangue.at(k) : QString();
    }
};

namespace language {

constexpr int kTableLines = 2000;
constexpr int kLanguageCount = 8;
constexpr int kFirstOperationLine = 1401;
constexpr int kFirstShapeLine = 1500;
constexpr int kFirstCategoryLine = 1531;
// Text numbers of the charge categories in TextesLangue.
constexpr int kFirstCategoryText = 1401;
constexpr int kLastCategoryText = 1869;

// Entries the shared code reads by number.
constexpr int kConfirmOperationText = 429; // "Effectuer l'opération ?"
constexpr int kBlazonPromptText = 125;
// The system's reasons a user can act on (see text/SystemReason.h).
constexpr int kNoSpaceText = 1341;      // "plus de place sur le disque"
constexpr int kReadOnlyText = 1342;     // "le fichier, le dossier ou le disque est en lecture seule"
constexpr int kNoPermissionText = 1343; // "permission refusée"
// The words of the filter pictures' file names, in French as the files bear them
// (see filterPictureName).
constexpr int kFirstFilterWordLine = 684; // "haut"
constexpr int kLastFilterWordLine = 692;  // "toile"
// What a file operation could not do, in the order of systemreason::Failed.
constexpr int kFirstFailureText = 823; // "impossible de créer %1"
constexpr int kLastFailureText = 827;  // "impossible de mettre %1 en place"
// Why a file is not read, beyond the system's reasons (see text/TextFile.h).
constexpr int kNotAFileText = 872;     // "Ce n'est pas un fichier ordinaire : un dossier, un périphérique ou un tube en tient la place."
constexpr int kTooLargeText = 873;     // "Il est plus grand que permis, en octets au plus : "
constexpr int kTooManyLinesText = 874; // "Il compte plus de lignes que permis, au plus : "
// Why a file of the program folder is not written (see text/ProgramFolderGuard.h).
constexpr int kLinkOutsideText = 134; // "c'est un lien qui mène hors du dossier du programme : "

} // namespace language
