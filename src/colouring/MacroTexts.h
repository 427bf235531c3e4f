#pragma once

// Numbers of the language-table texts the batch macros show.
namespace macrotexts {

constexpr int kToStop = 30;        // "Pour interrompre le traitement : cliquez sur « %1 »."
constexpr int kDocumentOf = 32;    // "Document %1 sur %2 : %3"
constexpr int kDoneOf = 33;        // "Documents traités : %1 sur %2"
// The reasons a document was left aside or failed.
constexpr int kNotStandardSize = 35; // "le document ne mesure pas %1 x %2 pixels"
constexpr int kNotRewritten = 36;    // "le document n'a pas pu être réécrit"
constexpr int kNotEnoughMemory = 37; // "mémoire insuffisante"
// The end of a run its user stopped, beside 582 for one that finished.
constexpr int kStoppedEnd = 38;      // "Traitement interrompu. Vous pouvez fermer cette fenêtre."
constexpr int kFinishedEnd = 582;    // "Traitement terminé. Vous pouvez fermer cette fenêtre."
// The folder the start question names.
constexpr int kFolderRewritten = 786; // "Les documents PTG de ce dossier seront réécrits : %1"
constexpr int kNotProcessed = 1141; // "Document non traité : "
constexpr int kFailed = 1142;       // "Échec : "
constexpr int kStopped = 1143;      // "Traitement interrompu ; documents non traités : "

} // namespace macrotexts
