#pragma once

#include <QIcon>

// The window icons of the two programs, painted here: Vorn's shield, party per
// bend azure and or, and Pellimar's open book bearing a small shield.
namespace programicon {

enum class Program { Vorn, Pellimar };

QIcon icon(Program program);

} // namespace programicon
