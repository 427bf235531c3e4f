#pragma once

// Numbers of the language-table texts the picture loader names in its refusals
// (LoadResult::messageTexts): each is followed by the file's path where shown.
namespace picturetexts {

constexpr int kDecoderCrashed = 79;  // "Image illisible, son décodeur s'est arrêté sur une erreur : "
constexpr int kDecoderTooLong = 80;  // "Image illisible, son décodage a pris trop de temps : "
constexpr int kDecoderTooLarge = 81; // "Image illisible, trop grande pour être décodée : "
constexpr int kDecoderMissing = 82;  // "Image illisible, le programme de décodage vorn-decode est absent"

} // namespace picturetexts
