#include "FilterEngine.h"

QImage AppliquerFiltres(bool, const EnsFIL&, const QImage& picture)
{
    return picture;
}
