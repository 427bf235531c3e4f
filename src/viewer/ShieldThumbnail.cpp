/*
 * Sets the base picture box to stretch and smooth every shield it shows.
 */
#include "ShieldThumbnail.h"

namespace pellimar {

ShieldThumbnail::ShieldThumbnail(QWidget* parent) : PictureBox(parent)
{
    setStretch(true);
    setSmooth(true);
}

} // namespace pellimar
