#pragma once

#include <QIcon>
#include <QImage>

// The small pictures the document window draws for itself.
namespace windowpictures {

// The ruler tiles: the corner (jmc, 15 x 15), the tile of the top ruler (jmh, 15
// high) and the one of the left ruler (jmg, 15 wide). Each tile repeats.
constexpr int kRulerWidth = 15;
QImage rulerCorner();
QImage rulerTopTile();
QImage rulerLeftTile();

// The icons of the layer list (entries of the main window's image list imLST0).
constexpr int kCurrentLayerIcon = 114;
constexpr int kVisibleLayerIcon = 115;
constexpr int kHiddenLayerIcon = 116;
// The icon of that entry; a null icon for an entry the list does not hold.
QIcon imLST0(int index);

} // namespace windowpictures
