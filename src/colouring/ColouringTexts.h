#pragma once

// Numbers of the language-table texts the palettes page, the semé editor and the
// tincture boards show.
namespace colouringtexts {

// What Modify did.
constexpr int kPaletteModified = 215;  // "%1 : %2 image(s) réécrite(s)."
constexpr int kPaletteUnchanged = 216; // "%1 : aucune image n'a changé"
// The palettes page's Delete asks, naming the palette once.
constexpr int kDeleteNamedPalette = 218; // "Supprimer la %1 ?"
// How "Charger les images" gave each picture its frame.
constexpr int kAssignedByName = 217;   // "%1 : %2 (d'après le nom du fichier)"
constexpr int kAssignedInOrder = 219;  // "%1 : %2 (dans l'ordre des cadres)"
constexpr int kPictureUnused = 220;    // "%1 : non utilisée, les onze cadres sont pris."
// The semé editor's Save without a name.
constexpr int kSemeNameFirst = 221;    // "Donnez un nom au semé avant de l'enregistrer."
// The semé editor's Delete with no semé chosen on the Semés tab.
constexpr int kSemeToDeleteFirst = 253; // "Aucun semé n'est choisi : cliquez d'abord, dans l'onglet Semés, …"
// The furs of the sample data, by the name their files carry.
constexpr int kErmine = 225;           // "Hermine"
constexpr int kCounterErmine = 226;    // "Contre-hermine"
constexpr int kVair = 228;             // "Vair"
constexpr int kCounterVair = 229;      // "Contre-vair"
constexpr int kPotent = 230;           // "Potence"
// The colouring page's tab of the palette's tinctures and furs.
constexpr int kTincturesTab = 265;     // "Émaux"

} // namespace colouringtexts
