#pragma once

#include "language/CommonTexts.h"

#include <QString>
#include <QStringList>

namespace pellimar {

// Numbers of the language-table texts the viewer shows.
namespace viewertexts {
constexpr int kCancel = commontexts::kCancel;
using commontexts::kAdd; // "Ajouter"
constexpr int kIndexBuilding = 495;       // "Création de l'index"
constexpr int kIndexTitle = 965;          // "INDEX"
constexpr int kAddWord = 966;             // "Ajouter un mot"
constexpr int kDeletion = 967;            // "Suppression"
constexpr int kOfChosenWord = 968;        // "du mot sélectionné dans la liste."
using commontexts::kFileUnreadable; // "Le fichier "%1" est illisible : "
constexpr int kIndexFileMissing = 970;    // "Le fichier index "%1" est absent."
constexpr int kCannotProceed = 971;       // "Traitement impossible"
constexpr int kIndexChanged = 972;        // "L'index a été modifié."
constexpr int kSaveChangesQuestion = 973; // "Souhaitez-vous enregistrer ces modifications ?"
constexpr int kIndexNotSaved = 975;       // "L'index n'a pas pu être enregistré :"
constexpr int kCloseWithoutSaving = 976;  // "Fermer sans enregistrer ?"
constexpr int kTitle = 1069;              // "MORVANEL - Bibliothèque d'écus - Glossaire imagé"
constexpr int kBoardPrevious = 1070;      // "Planche précédente"
constexpr int kBoardNext = 1071;          // "Planche suivante"
constexpr int kShieldPrevious = 1072;     // "Ecu précédent"
constexpr int kShieldNext = 1073;         // "Ecu suivant"
constexpr int kPicturesPerBoard = 1074;   // "Images par planche"
constexpr int kPictures = 1075;           // "images"
constexpr int kIndex = 1076;              // "Index"
constexpr int kEditIndex = 1078;          // "Modifier l'index"
constexpr int kClickShowsBlazon = 1082;   // "Clic sur l'image affiche le blason"
constexpr int kPictureTab = 1083;         // "IMAGE"
constexpr int kBoardTab = 1084;           // "PLANCHE"
constexpr int kGlossaryTab = 1085;        // "GLOSSAIRE"
using commontexts::kDelete; // "Supprimer"
constexpr int kRefresh = 1219;            // "Actualiser"
} // namespace viewertexts

// The viewer's texts in the language chosen in Vorn; a text the list lacks
// reads in French.
class ViewerTexts {
public:
    ViewerTexts() = default;
    explicit ViewerTexts(QStringList texts) : m_texts(std::move(texts)) {}
    QString operator()(int n, const char* french) const;

private:
    QStringList m_texts;
};

// The texts of the language whose number the program folder keeps (French
// when there is none).
ViewerTexts loadViewerTexts(const QString& programDir);

} // namespace pellimar
