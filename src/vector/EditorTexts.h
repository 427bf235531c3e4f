#pragma once

// Numbers of the language-table texts the vector editor shows.
namespace editortexts {

// What a click of the armed tool does next, in the status bar.
constexpr int kAddPointHint = 180; // "Cliquez sur le segment en surbrillance pour y ajouter un point"
constexpr int kCutHint = 183;      // "Cliquez sur le segment en surbrillance pour y découper le tracé"
// The text panel, when the current trace's text is cut off at its ends.
constexpr int kTextTooLong = 186;  // "Le texte est plus long que son tracé"

} // namespace editortexts
