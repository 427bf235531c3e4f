#pragma once

#include "ViewerPaths.h"

#include <QString>
#include <QStringList>

namespace pellimar {

// The viewer's text files store every line scrambled (the program's character
// substitution at the scrambled positions of the line).
QString BrouillerLigne(const QString& text);
QString DebrouillerLigne(const QString& text);
void DebrouillerListe(QStringList& lines);
// Writes every line scrambled, replacing the file atomically; the list is left as
// it is. Returns false with the reason when the file could not be written.
bool SauverListeBrouillee(const QStringList& lines, const QString& path, QString* error = nullptr);

// The shield library: NomsEcus, the shield names from the pictures folder (each
// ".hqm" file name less its extension) in word order, and LignesEcus, one
// unscrambled line per shield, in the order of NomsEcus: its name, "¤", then its
// blazon (an empty line for a shield the text file has no line for).
struct ShieldLibrary {
    QStringList NomsEcus;
    QStringList LignesEcus;

    int count() const { return int(NomsEcus.size()); }
    QString name(int shield) const;
    // The blazon of a shield: its line after the first "¤" (the whole line when it
    // has none, an empty text when the file has no line for the shield).
    QString blazon(int shield) const;
};

// The shield names of a pictures folder, sorted: only ".hqm" files are shields (a
// stray file of another kind is not one, and takes no blazon from the others).
QStringList listShieldNames(const QString& picturesFolder);
// The text line of each shield, in the order of the names: the line that begins
// with the shield's name and "¤"; for a shield no line names, the line at its
// position when that line carries no name; otherwise an empty line.
QStringList matchShieldLines(const QStringList& names, const QStringList& lines);
// Lists the pictures folder and reads the shield text file, its lines matched to
// the shields. Returns false with the reason when the text file cannot be read
// (the names are filled all the same).
bool loadShieldLibrary(const ViewerPaths& paths, ShieldLibrary& library, QString* error = nullptr);

// ChargerIndex: the glossary words of the word file, unscrambled. Returns false
// with the reason when the file cannot be read (the list is then empty).
bool ChargerIndex(const ViewerPaths& paths, QStringList& motsIndex, QString* error = nullptr);

} // namespace pellimar
