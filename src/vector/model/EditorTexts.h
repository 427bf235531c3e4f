#pragma once

// Numbers of the language-table texts the vector editor shows.
namespace editortexts {

// The captions of the tools' commands (and of their buttons' hints).
constexpr int kCreatePointsCaption = 1346;  // "Créer les points"
constexpr int kAddPointCaption = 1347;      // "Ajouter un point"
constexpr int kDeletePointCaption = 1348;   // "Supprimer un point"
constexpr int kSelectPointsCaption = 1349;  // "Sélection de points"
constexpr int kSelectTracesCaption = 1350;  // "Sélection de tracés"
constexpr int kSymmetricInflexionCaption = 1351;  // "Inflexion symétrique"
constexpr int kAsymmetricInflexionCaption = 1353; // "Inflexion dissymétrique"
constexpr int kJoinCaption = 1354;          // "Réunion de deux tracés"
constexpr int kSplitCaption = 1355;         // "Scinder le tracé"
constexpr int kCutCaption = 1356;           // "Découper le tracé"
constexpr int kWeldCaption = 1357;          // "Souder les deux tracés"
constexpr int kResetPointCaption = 1397;    // "Initialiser un point"
constexpr int kMoveDrawingCaption = 1209;   // "Déplacer tout le dessin"
constexpr int kMoveBackgroundCaption = 1211; // "Déplacer l'image de fond"

// What a click of the armed tool does next, in the status bar.
constexpr int kAddPointHint = 180; // "Cliquez sur le segment en surbrillance pour y ajouter un point"
constexpr int kCutHint = 183;      // "Cliquez sur le segment en surbrillance pour y découper le tracé"
// The text panel, when the current trace's text is cut off at its ends.
constexpr int kTextTooLong = 186;  // "Le texte est plus long que son tracé"

// A tool or command given on a drawing that has no trace yet.
constexpr int kNoTraceYet = 169; // "Le dessin n'a encore aucun tracé : rien sur quoi agir."
// A command given without what it acts on selected.
constexpr int kSelectFirst = 173;      // "Sélectionnez d'abord des tracés ou des points."
constexpr int kTickATransformation = 274; // "Cochez d'abord la transformation à appliquer : position, déplacement, dimensions, échelle ou rotation."
constexpr int kSelectTwoPoints = 275;  // "Sélectionnez d'abord au moins deux points."
constexpr int kSelectOneTrace = 276;   // "Cette commande agit sur un seul tracé : cliquez-le, ou sélectionnez-le seul, d'abord."
constexpr int kSelectTraces = 279;     // "Sélectionnez d'abord des tracés."
constexpr int kSelectPointsToAdjust = 298; // "Sélectionnez d'abord les points à poser sur le tracé le plus proche."
// A command on the traces while they are out of sight, with the item that shows them.
constexpr int kTracesHidden = 237;  // "Les tracés sont masqués : affichez-les d'abord avec « %1 »."
constexpr int kTextsInPlace = 238;  // "Les textes sont affichés à la place des tracés : masquez-les d'abord avec « %1 »."
constexpr int kShowHideTexts = 1093; // "Afficher / Masquer les textes"
// Paste with no trace copied, here nor by another running copy.
constexpr int kNothingCopied = 268; // "Aucun tracé n'a été copié : copiez ou coupez d'abord des tracés."
// Centre on a drawing of one trace of a single point.
constexpr int kLonePointNotCentred = 269; // "Un tracé d'un seul point ne se centre pas : ajoutez-lui d'abord des points."
constexpr int kAlreadyCentred = 291; // "Les tracés sont déjà centrés : il n'y a rien à déplacer."
constexpr int kPointsResetAlready = 299; // "Les points choisis sont déjà réinitialisés (leurs poignées sont sur leurs ancres) : il n'y a rien à changer."
// Select again with no selection emptied before.
constexpr int kNoEarlierSelection = 270; // "Il n'y a pas de sélection précédente à resélectionner."
// A change of the selection while every trace lies outside the canvas, with
// the item that brings them back.
constexpr int kTracesOutOfCanvas = 262; // "Aucun tracé n'est dans le cadre de l'éditeur : ramenez-les d'abord avec « %1 »."
// The texts along the traces shown while no trace carries one.
constexpr int kNoTextToShow = 260; // "Aucun tracé ne porte encore de texte : il n'y a rien à afficher. Cliquez un tracé et tapez son texte d'abord."
constexpr int kTextsNeedACurve = 242; // "Un texte se place le long de la courbe de son tracé : aucun tracé qui porte un texte n'a encore de courbe. Donnez-lui une deuxième ancre d'abord."
// Save given on a drawing unchanged since it was opened or saved.
constexpr int kAlreadySaved = 261; // "Le dessin n'a pas changé depuis son ouverture ou son dernier enregistrement : son fichier est à jour."

// The keyboard shortcuts page.
constexpr int kShortcutsTitle = 196;  // "Raccourcis clavier de l'éditeur de dessins"
constexpr int kUndoStep = 197;        // "Annuler la dernière étape"
constexpr int kRedoStep = 200;        // "Refaire l'étape annulée"
constexpr int kArrows = 202;          // "Flèches : déplacer la sélection d'une unité"
constexpr int kArrowFactors = 203;    // "Maj (ou Verr. Maj) ou Ctrl maintenue : pas des flèches multiplié par 5"
constexpr int kWheel = 208;           // "Molette : déplacer tout le dessin"
constexpr int kSpaceHeld = 209;       // "Espace maintenue : déplacer le dessin à la souris"
constexpr int kDeleteKey = 210;       // "Suppr : supprimer les tracés sélectionnés"
constexpr int kModifiersTitle = 211;  // "Touches de modification et souris"
constexpr int kShowFolders = 1122;    // "Afficher les dossiers Vtg": the way back to the library
// A help file or page that is not there.
constexpr int kHelpNotFound = 214;    // "Fichier d'aide introuvable : "

} // namespace editortexts
