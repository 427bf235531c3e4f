#pragma once

// Numbers of the language-table texts that many parts of the program show:
// named once here, for every file that shows them.
namespace commontexts {

constexpr int kClose = 5;         // "Fermer"
constexpr int kInputError = 161;  // "Erreur de saisie."
constexpr int kCancel = 195;      // "Annuler"
constexpr int kSave = 199;        // "Enregistrer"
constexpr int kCopy = 282;        // "Copier"
constexpr int kConfirm = 343;     // "Valider"
constexpr int kNameTooLong = 140; // "Le nom …" (too long for a file name: its bytes and the limit)
// The question before a changed drawing is left, with the question mark each
// language writes.
constexpr int kSaveFileQuestion = 188; // "Enregistrer le fichier ?"

} // namespace commontexts
