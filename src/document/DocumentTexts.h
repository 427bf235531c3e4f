#pragma once

#include <QString>

struct LanguageState;

// Numbers of the language-table texts the document model shows or uses.
namespace documenttexts {

constexpr int kBackgroundArms = 152;     // "Fond"
constexpr int kBackgroundShield = 157;   // "Ecu"
constexpr int kShieldNotRemovable = 174; // "L'image ECU ne peut être supprimée."
constexpr int kRemoveLayer = 263;        // "Supprimer l'image sélectionnée ?"
constexpr int kBackgroundFixed = 264;    // "Le Fond ne peut être supprimé ou déplacé."

// Text n of the current language; the French text given when no table is loaded.
QString text(const LanguageState* language, int n, const char16_t* french);

} // namespace documenttexts
