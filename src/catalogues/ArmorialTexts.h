#pragma once

#include "language/CommonTexts.h"

// Numbers of the language-table texts the armorial format check uses.
namespace armorialtexts {

constexpr int kSeparatorCaption = 245;  // "Caractère séparant les cinq colonnes"
constexpr int kTextHas = 372;           // "Le texte comporte "
constexpr int kLines = 373;             // " lignes."
constexpr int kOneLine = 662;           // " ligne."
constexpr int kNoFormat = 374;          // " Ne correspond pas au format VORN."
constexpr int kFormatMatches = 375;     // " Correspond au format VORN."
constexpr int kErrorsCounted = 376;     // " erreurs comptabilisées."
constexpr int kCheckValidity = 1292;    // "Test validité"
using commontexts::kFileUnreadable; // "Le fichier "%1" est illisible : "
constexpr int kLineWithoutColumns = 51; // "Ligne %1 : quatre séparateurs « %2 » attendus (cinq colonnes), %3 trouvé(s)."
constexpr int kEmptyFile = 52;          // "Le fichier est vide : une ligne par famille est attendue."
constexpr int kNoSeparatorFits = 53;    // "Aucun des séparateurs %1 ne découpe toutes les lignes en cinq colonnes."
constexpr int kSeparatorFits = 54;      // "Les lignes se découpent en cinq colonnes avec « %1 »."

} // namespace armorialtexts
