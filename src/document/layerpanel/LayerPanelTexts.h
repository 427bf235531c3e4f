#pragma once

#include "document/model/LayerRenaming.h"
#include "language/CommonTexts.h"

// Numbers of the language-table texts the layer panel shows.
namespace layerpaneltexts {
using commontexts::kInputError; // "Erreur de saisie."
constexpr int kImportedNotColoured = 23; // "L'image "%1" ne peut être colorée uniformément : c'est une image importée"
constexpr int kNothingToColour = 24;     // "L'image "%1" ne peut être colorée uniformément : aucune de ses parties"
constexpr int kNoTincture = 25;          // "L'image "%1" ne peut être colorée uniformément : la palette en cours"
constexpr int kDrawingsLeft = 26;        // "Les dessins vectoriels ne se colorent pas uniformément"
constexpr int kPicturesLeft = 28;        // "Images non colorées uniformément, la teinte ne changeant aucune"
constexpr int kShieldNotColoured = 172; // "L'image ECU ne peut être colorée."
// A layer moved in front or back that cannot go further.
constexpr int kAlreadyInFront = 189;       // "L'image est déjà au premier plan."
constexpr int kAlreadyAboveShield = 190;   // "L'image est déjà juste au-dessus de l'image ECU."
constexpr int kShieldKeepsItsPlane = 191;  // "L'image ECU ne peut changer de plan."
constexpr int kVtgNotColoured = 301;   // "Les dessins au format vtg ne seront pas colorés. Continuer ?"
using commontexts::kNotForVtg; // "Cette fonction ne s'applique pas aux images VTG."
using commontexts::kDoNotShowAgain; // "Ne plus afficher ce message"
constexpr int kGroupedFixed = 596;     // "L'image associée à un groupe ne peut être déplacée."
constexpr int kColourEvenly = 598;     // "L'image (ou les images associées) sera colorée uniformément. Continuer ?"
using layerrenaming::kNameTaken;   // "Ce nom est déjà utilisé."
constexpr int kColourLayer = 796;      // "Appliquer": the tincture to the current layer
using layerrenaming::kLetterFirst; // "Le nom doit commencer par une lettre sans accent."
constexpr int kShieldNotReframed = 920; // "L'écu ne peut être recadré."
constexpr int kReframingTitle = 924;   // "RECADRAGE D'UNE IMAGE"
using commontexts::kCannotWriteFile; // "Impossible d'écrire le fichier : "
constexpr int kGroupFull = 1352;       // "Le groupe est complet : ..."
} // namespace layerpaneltexts
