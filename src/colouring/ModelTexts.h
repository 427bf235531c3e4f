#pragma once

#include "language/CommonTexts.h"

// Numbers of the language-table texts the filter models page shows.
namespace modeltexts {
using commontexts::kClose;                  // "Fermer"
constexpr int kNoModelTried = 20;           // "Aucun modèle n'a été essayé : cliquez d'abord sur l'image"
constexpr int kShieldModelOnArms = 21;      // "Le modèle "%1" est fait pour un écu"
constexpr int kArmsModelOnShield = 22;      // "Le modèle "%1" est fait pour des armes"
constexpr int kDeleteNamedModel = 27;       // "Supprimer le modèle "%1" ?"
constexpr int kModelAdded = 222;            // "La mise en forme de « %1 » est ajoutée aux modèles"
using commontexts::kReplaceFile; // "Remplacement du fichier :"
constexpr int kModelsTitle = 793;           // "MODELES FILTRES ET TEXTURES"
constexpr int kClickToTry = 870;            // "Cliquez sur l'image pour tester la mise en forme."
constexpr int kDeleting = 931;              // "Suppression des modèles sélectionnés."
constexpr int kTickModelsFirst = 987;       // "Cochez d'abord les modèles à supprimer (Modèles de filtres et textures)."
constexpr int kPercentInName = 1145;        // "Le caractère % ne peut figurer dans le nom du document : "
constexpr int kAddModelCaption = 1247;      // "Ajouter la mise en forme aux modèles"
constexpr int kDeleteModelCaption = 1248;   // "Supprimer le modèle"
constexpr int kApplyModelCaption = 1249;    // "Appliquer le modèle"
} // namespace modeltexts
