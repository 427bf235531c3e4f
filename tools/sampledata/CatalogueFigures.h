#pragma once

#include "Figures.h"

#include <QString>

// The figures of the sample catalogue and drawings, by key:
//   charges        "besant", "losange", "macle", "annelet", "billette", "fusee",
//                  "croisette", "croix-pattee", "croix-potencee", "etoile",
//                  "etoile-six", "molette", "croissant", "croissant-verse",
//                  "croissant-contourne", "trefle", "quintefeuille", "rose", "feuille"
//   on a shield    "coupe", "coupe-onde", "coupe-crenele", "parti", "parti-onde",
//                  "parti-denche", "ecartele", "ecartele-sautoir", "chef", "chef-onde",
//                  "bande", "barre", "croix", "sautoir", "bordure", "bordure-componee",
//                  "orle", "pos-chef", "pos-pointe", "pos-flanc-dextre",
//                  "pos-flanc-senestre", "pos-coeur", "shield:<shape code>"
//   ornaments      "couronne", "couronne-murale", "tortil"
//   drawings       "vtg-chef", "vtg-fasce", "vtg-pal", "vtg-bande", "vtg-chevron",
//                  "vtg-croix", "vtg-sautoir", "vtg-bordure", "vtg-champ"
// (the drawings of charges use the charges' figures). An unknown key gives an
// empty figure.
namespace sample {

Figure catalogueFigure(const QString& key);

} // namespace sample
