#pragma once

#include "language/CommonTexts.h"

#include <QString>

class Document;

// Renaming the current layer. A layer's name is part of its four work-file names
// (document name + layer name + "cl.bmp", "sv.bmp", "at.bmp", "T.bmp"), so the
// name is checked as a file name, the final name (after any prefix) must be free
// among the other layers, and the files move with the name: a file that cannot
// be moved undoes the rename, so names and files never disagree.
struct RenameOutcome {
    enum class Result {
        Unchanged, // empty text: nothing to do
        Renamed,   // the layer bears the new name (its own name is accepted too)
        Refused,   // `message` says why; nothing changed
        Failed,    // a work file could not be moved: `file` names it, nothing changed
    };
    Result result = Result::Unchanged;
    // The language-table text of a refusal: 161 an unsafe name, 607 a name taken.
    int message = 0;
    // The name did not begin with an unaccented letter and took the "X " prefix
    // (text 867 tells the user).
    bool prefixed = false;
    QString name; // the name the layer bears afterwards
    QString file; // the work file that could not be moved
    // For a name too long for its work files: the message that names it and
    // gives its length (shown instead of `message`).
    QString reason;
};

namespace layerrenaming {
using commontexts::kInputError; // "Erreur de saisie."
constexpr int kNameTaken = 607;     // "Ce nom est déjà utilisé."
constexpr int kLetterFirst = 867;   // "Le nom doit commencer par une lettre sans accent."
} // namespace layerrenaming

// True when the name begins with one of the 52 unaccented Latin letters.
bool commenceParLettre(const QString& name);

// Renames the current layer to `typed` and moves its work files.
RenameOutcome renommerCalqueCourant(Document& doc, const QString& typed);

// The name a layer takes from a file: the file name (after the last "/") less its
// extension, every character that cannot be part of a file name ("\", ":", a
// control character) made "_", and "_" for a name that is empty, "." or "..".
QString nomCalqueDeFichier(const QString& path);
