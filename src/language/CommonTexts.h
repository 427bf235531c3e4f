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
// The arrows beside a number box, named for those who cannot see them.
constexpr int kIncrease = 318; // "Augmenter"
constexpr int kDecrease = 319; // "Diminuer"
constexpr int kShowHide = 710; // "Afficher / Masquer"
// A blazon's column, and the name of the box it is typed in.
constexpr int kBlazon = 1020; // "Blason"
// Texts that the areas share: the reasons a file was not made or read, and the
// status bar's labels.
constexpr int kStatusDocument = 114; // "Document :"
constexpr int kStatusPosition = 115; // "Position :"
constexpr int kMemoryUsed = 116; // "Mémoire utilisée :"
constexpr int kCannotOpen = 143; // "Ouverture impossible : "
constexpr int kFileAbsent = 148; // "Fichier absent : "
constexpr int kCreationError = 156; // "Erreur de création"
constexpr int kReplaceFile = 309; // "Remplacement du fichier :"
constexpr int kNotForVtg = 390; // "Cette fonction ne s'applique pas aux images VTG."
constexpr int kAdd = 417; // "Ajouter"
constexpr int kDoNotShowAgain = 505; // "Ne plus afficher ce message"
constexpr int kCannotCreate = 566; // "Impossible de créer : "
constexpr int kFolderChoice = 699; // "Sélection d'un dossier"
constexpr int kFileUnreadable = 969; // "Le fichier "%1" est illisible : "
constexpr int kDelete = 1133; // "Supprimer"
constexpr int kCannotWriteFile = 1330; // "Impossible d'écrire le fichier : "
constexpr int kOpeningFailed = 1395; // "L'ouverture n'a pas pu aboutir : "
// The words of the names the program proposes for what the user makes (a new
// document or drawing, a copy, a version, a memorised view, a layer, a text),
// in the user's language; what was made keeps its name.
constexpr int kNewDocumentName = 657; // "DESSIN"
constexpr int kNewDrawingName = 658;  // "VTG DESSIN"
constexpr int kCopyWord = 659;        // "copie"
constexpr int kViewWord = 660;        // "vue"
constexpr int kLayerWord = 661;       // "imag"
constexpr int kVersionWord = 663;     // "version"
constexpr int kExtractedText = 664;   // "Texte extrait"
} // namespace commontexts
