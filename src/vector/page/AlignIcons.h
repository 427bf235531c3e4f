#pragma once

#include <QIcon>

// The pictures of the alignment buttons, drawn in code: three dots and the
// guide they are brought onto (a horizontal, a vertical or a slanted line),
// with the direction of the move for the slanted projections and even ticks
// for the spacings. `code` is the operation code of the button (1 to 5, 11 to 13).
QIcon iconeAlignement(int code);
