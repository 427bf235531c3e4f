#pragma once

#include "language/CommonTexts.h"

#include <QString>

struct LanguageState;

// Numbers of the language-table texts the document model shows or uses.
namespace documenttexts {

// The zoom bar's two fits (their buttons' hints).
constexpr int kFitDocument = 320; // "Tout le document dans la fenêtre"
constexpr int kFitLayer = 321;    // "L'image en cours dans la fenêtre"
// The zoom field's name, for those who cannot see the screen (its hint).
constexpr int kZoomField = 322; // "Zoom de l'affichage (%)"

constexpr int kClipboardTooLarge = 63;   // "L'image du presse-papiers (%1 x %2 pixels) dépasse les limites : …"
constexpr int kClipboardUnreadable = 64; // "L'image du presse-papiers est illisible : abîmée ou format incorrect."
constexpr int kClipboardNoMemory = 70;   // "Mémoire insuffisante pour coller l'image du presse-papiers (%1 x %2 pixels)."
constexpr int kChangedOnDisk = 108;     // "« %1 » a été modifié sur le disque depuis que ce document l'a ouvert…"
constexpr int kChangedSinceMacro = 109; // "« %1 » a été modifié sur le disque depuis que la macro-commande l'a ouvert."
constexpr int kChangedLeftAsItIs = 110; // "Modifié sur le disque depuis son ouverture : laissé tel quel."
constexpr int kHoldsNoDocument = 112;  // "Ce fichier n'est pas un document de ce nom : il ne contient aucun document."
constexpr int kHoldsOtherDocuments = 113; // "Ce fichier n'est pas un document de ce nom : il contient plusieurs documents…"
constexpr int kYesReplace = 117;        // "Oui : le remplacer par ce document."
constexpr int kNoAnotherName = 118;     // "Non : enregistrer ce document sous un autre nom."
constexpr int kCancelSaveNothing = 119; // "Annuler : ne rien enregistrer."
constexpr int kYesReplaceMacro = 120;   // "Oui : le remplacer par le document que la macro-commande a modifié."
constexpr int kNoLeaveIt = 121;         // "Non : le laisser tel quel ; la macro-commande passe au document suivant."
using commontexts::kCannotOpen; // "Ouverture impossible : "
constexpr int kTurnError = 145;          // "Erreur préparation transformation"
constexpr int kReadNoMemory = 252;       // "mémoire insuffisante pour lire ce document."
constexpr int kNotADocument = 249;       // "« %1 » n'est pas un document de ce programme, ou il est abîmé."
constexpr int kDocumentNoMemory = 151;   // "Mémoire insuffisante : le document demande %1 Mo, plus que les %2 Mo …"
constexpr int kBackgroundArms = 152;     // "Fond"
constexpr int kCompressionError = 155;   // "Erreur de compression"
constexpr int kBackgroundShield = 157;   // "Ecu"
constexpr int kLayerNotVisible = 166;    // "Image sélectionnée non visible !"
using commontexts::kInputError; // "Erreur de saisie."
constexpr int kShieldNotRemovable = 174; // "L'image ECU ne peut être supprimée."
constexpr int kNoGroupCopied = 167;       // "Aucun groupe d'images n'a été copié : copiez d'abord un groupe."
constexpr int kNoPictureCopied = 243;     // "Aucune image n'a été copiée : copiez d'abord une image."
constexpr int kNoArmsCopied = 244;        // "Les armes n'ont pas été copiées : copiez-les d'abord."
constexpr int kBackgroundNotCopied = 194; // "L'image ECU ou le Fond ne se copie pas : sélectionnez d'abord une autre image."
constexpr int kColoursMissing = 259;     // "Les couleurs suivantes sont absentes et seront remplacées …"
constexpr int kRemoveLayer = 263;        // "Supprimer l'image sélectionnée ?"
constexpr int kBackgroundFixed = 264;    // "Le Fond ne peut être supprimé ou déplacé."
constexpr int kPosition = 307;           // "Position: X: "
using commontexts::kStatusDocument; // "Document :"
using commontexts::kStatusPosition; // "Position :"
constexpr int kKeepChanges = 286;        // "Conserver les modifications apportées ?"
constexpr int kFiltersUseMemory = 489;   // "L'affichage des filtres utilise de la mémoire."
constexpr int kBetterSwitchedOff = 490;  // "Il est préférable de désactiver ces options pour travailler."
using commontexts::kDoNotShowAgain; // "Ne plus afficher ce message"
constexpr int kFieldMissing = 506;       // "Une des zones n'est pas renseignée !"
using commontexts::kCannotCreate; // "Impossible de créer : "
using commontexts::kFileAbsent; // "Fichier absent : "
constexpr int kMergeVisibleQuestion = 154; // "Fusionner les images visibles ?"
using commontexts::kCreationError; // "Erreur de création"
constexpr int kShieldNotTransformed = 175; // "L'image ECU ne peut être transformée."
constexpr int kShieldNotDrawnOn = 254;    // "L'image ECU ne peut servir de base à un dessin : sélectionnez d'abord …"
constexpr int kMustDrawOnDrawingOverlay = 287; // "Vous devez créer ou sélectionner un calque de type "dessin" …"
constexpr int kFileLabel = 292;          // "Fichier : "
constexpr int kDamaged = 293;            // " abîmé ou format incorrect."
constexpr int kVtgMergeLoses = 296;      // "Un des dessins est au format vtg : la fusion supprimera ce format."
constexpr int kTwoVisibleNeeded = 310;   // "Au moins deux images (hormis l'écu) doivent être visibles."
constexpr int kRemoveHidden = 317;       // "Supprimer les images non visibles ?"
constexpr int kTwoToMergeNeeded = 988;   // "Au moins deux images (hormis l'écu) sont nécessaires pour une fusion."
constexpr int kVtgLayerNeeded = 989;     // "Choisissez d'abord un dessin VTG dans la liste des images."
constexpr int kArmsOnly = 990;           // "Le recadrage des armes ne s'applique qu'à un document d'armes."
using commontexts::kNotForVtg; // "Cette fonction ne s'applique pas aux images VTG."
constexpr int kDrawingOverlay = 567;     // "calque dessin"
constexpr int kCutOverlay = 568;         // "calque de suppression"
constexpr int kRemoveGroup = 597;        // "Supprimer toutes les images associées ?"
constexpr int kMergeAssociatedQuestion = 599; // "Fusionner les images associées ?"
constexpr int kCutLayer = 604;           // "Couper l'image sélectionnée ?"
constexpr int kShieldNotMerged = 800;    // "L'écu ne peut être fusionné."
constexpr int kDrawingTitle = 925;       // "DESSIN ET DECOUPE"
constexpr int kTwoLayersLinked = 627;   // "Au moins deux images doivent être associées."
constexpr int kThreeLayersLinked = 628; // "Au moins trois images doivent être associées."
constexpr int kWorkingFolderExists = 886; // "Un dossier temporaire de travail existe déjà pour ce nom."
constexpr int kSaving = 1228;            // "Enregistrement en cours…"
constexpr int kOpening = 1280;           // "Ouverture en cours…"
using commontexts::kCannotWriteFile; // "Impossible d'écrire le fichier : "
constexpr int kCompositionBeyondLast = 1358; // "Le numéro de composition dépasse 999 : …"
constexpr int kSaveBeforeCopy = 1359;    // "Ce document n'a pas encore été enregistré : …"

// Text n of the current language; the French text given when no table is loaded.
QString text(const LanguageState* language, int n, const char16_t* french);

} // namespace documenttexts
