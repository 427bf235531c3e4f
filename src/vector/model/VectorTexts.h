#pragma once

#include "language/CommonTexts.h"

// Numbers of the language-table texts the drawings' readers show.
namespace vectortexts {

constexpr int kDrawingUnreadable = 146; // "Le dessin …" (empty file or unknown format)
constexpr int kDrawingBadValue = 147;   // "Le dessin …" (a value that is not a finite number)
using commontexts::kFileUnreadable; // "Le fichier …" (cannot be read: the reason follows)

} // namespace vectortexts
