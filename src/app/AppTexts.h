#pragma once

#include "language/CommonTexts.h"

// Numbers of the language-table texts the main window shows.
namespace apptexts {

using commontexts::kStatusDocument; // "Document :"
constexpr int kDrawMenu = 56;         // "Dessiner"
using commontexts::kCannotOpen; // "Ouverture impossible : "
using commontexts::kCreationError; // "Erreur de création"
using commontexts::kStatusPosition; // "Position :"
using commontexts::kMemoryUsed; // "Mémoire utilisée :"
constexpr int kPreferencesMenu = 385; // "Préférences"
constexpr int kPreferencesTitle = 944; // "PRÉFÉRENCES"
constexpr int kLibrariesTitle = 921;  // "LISTES ET BIBLIOTHÈQUES"
constexpr int kArmorialTitle = 958;   // "ARMORIAL"
using commontexts::kFolderChoice; // "Sélection d'un dossier"
constexpr int kStatusImages = 439;
constexpr int kKeepForNextDrawings = 678; // "Conserver pour les dessins suivants"
using commontexts::kCannotCreate; // "Impossible de créer : "
constexpr int kGridChanged = 672;     // "Les paramètres de la Grille ont changé. …"
constexpr int kMarksChanged = 673;    // "Les repères ont été modifiés. …"
constexpr int kMenuCaptionsFirst = 1300; // d_FI … d_AD, then u_FHv … u_ADv
constexpr int kRecentFilesMenu = 1323;
constexpr int kAlreadyRunning = 1325;
constexpr int kPackSetAside = 1326;
constexpr int kStartupStepFailed = 1327;
constexpr int kPreferencesNotSaved = 1328;
constexpr int kPreferencesNotRead = 1106; // "Impossible de lire les préférences : "
constexpr int kNotAvailable = 1329;
using commontexts::kCannotWriteFile; // "Impossible d'écrire le fichier : "
constexpr int kGeneralFilter = 1331;
constexpr int kGeneralFilterStrength = 1332;
constexpr int kGeneralFilterProfile = 1333;
constexpr int kPackNotInstalled = 1334;  // "Paquet non installé, il sera repris au prochain démarrage : "
constexpr int kPackUnreadable = 1335;    // "Ce n'est pas une archive lisible."
constexpr int kPackDamaged = 1336;       // "L'archive est endommagée : "
constexpr int kPackUnsafeMember = 1337;  // "Un élément sortirait de son dossier ou est un lien : "
constexpr int kPackTooManyMembers = 1338; // "Il compte plus d'éléments que permis, au plus : "
constexpr int kPackTooLarge = 1339;      // "Il occuperait trop de place une fois décompressé."
constexpr int kPackClash = 1340;         // "Il prendrait la place d'un dossier, d'un fichier ou d'un lien déjà présent : "
constexpr int kPackNameTooLong = 136;       // "Un nom d'élément est trop long pour ce système de fichiers : "
constexpr int kPackMemberNotStorable = 137; // "Un élément ne peut pas être écrit sur ce système de fichiers : "
constexpr int kPackProgramFile = 875;       // "Un élément remplacerait un fichier du programme lui-même : "
constexpr int kPreferencesUnreadable = 126; // "Fichier de préférences illisible : "
constexpr int kSetAsideAs = 127;            // "Il a été mis de côté sous le nom : "
constexpr int kPreferencesNotText = 128;    // "Il contient des caractères qui ne sont pas du texte."
constexpr int kPreferencesNoSetting = 129;  // "Aucune de ses lignes n'est une ligne de préférences."
constexpr int kDefaultPreferencesUsed = 130; // "Les préférences par défaut sont utilisées."
constexpr int kProgramFolderNotWritable = 135; // "Le dossier du programme ne peut pas être modifié : "
constexpr int kStartFromWritableCopy = 236; // "Le programme garde votre travail (documents, préférences, bibliothèques, armoriaux) dans son dossier du programme, qui doit pouvoir être modifié…"
constexpr int kWorkingBaseNotPurged = 1344; // "Dossier de travail non vidé : c'est un lien ou …"

// A layer's drawing used on the shield once its layer or document is gone.
constexpr int kLayerGone = 212;     // "L'image "%1" du document "%2" n'est plus là"
constexpr int kAddAsNewLayer = 213; // "Ajouter le dessin comme nouvelle image du document "%1" ?"
// A drawing of the side board clicked while the file panel covers the drawing editor.
constexpr int kFilePanelOverEditor = 665; // "Le panneau de fichiers est ouvert sur l'éditeur de dessins : …"

constexpr int kUnknownModule = 1394;  // "Module inconnu : "
using commontexts::kOpeningFailed; // "L'ouverture n'a pas pu aboutir : "
constexpr int kDrawingTooLarge = 94;  // "Ce dessin est trop grand pour la mémoire du document :"

constexpr int kUnavailable = 1144;    // "Programme indisponible : "
constexpr int kNoCalculator = 250;    // "aucune calculatrice n'est installée (cherchées : %1)."
constexpr int kCouldNotStart = 251;   // "%1 n'a pas pu démarrer."

} // namespace apptexts
