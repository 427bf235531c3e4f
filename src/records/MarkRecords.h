#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One reference mark, or one grid shape (the grid uses the width and height
// fields; marks leave them 0).
struct ElemREP {
    QString Nom;
    std::int32_t X = 0;        // document column of a vertical mark, 0 for a horizontal one
    std::int32_t Largeur = 0;
    std::int32_t Y = 0;        // document row of a horizontal mark, 0 for a vertical one
    std::int32_t Hauteur = 0;
    std::uint8_t Affiche = 0;
    std::uint8_t General = 0;
    std::uint8_t ASupprimer = 0;
    std::uint8_t Selectionne = 0;
    // The mark's axis: a vertical mark stands at column X, a horizontal one at
    // row Y. Kept apart from the position so a mark at row or column 0 keeps it.
    std::uint8_t Vertical = 0;

    friend bool operator==(const ElemREP&, const ElemREP&) = default;
};

using EnsREP = std::vector<ElemREP>;

// The general marks of the preferences line P (the line without its key): groups
// of 7 characters, "H" or "V" then the position on 6 digits. Each mark read is
// shown and general, named "urh"/"urv" and its place in the list from 1. A group
// that is cut short or not a number ends the reading.
EnsREP LireLigneReperes(const QString& value);

// The line P value (without its key) of the general marks, in list order: "H"
// and the row of a horizontal mark, "V" and the column of a vertical one, each
// on 6 digits.
QString ComposerValeurReperes(const EnsREP& marks);

// Removes exactly the marks ticked for deletion; the others keep their order.
void SupprimerReperesCoches(EnsREP& marks);

// The record of that name, or null.
ElemREP* repereNomme(EnsREP& marks, const QString& name);
