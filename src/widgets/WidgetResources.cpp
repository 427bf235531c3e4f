#include "WidgetResources.h"

#include <QtGlobal>

static void registerPictures() { Q_INIT_RESOURCE(pictures); }

void initWidgetResources()
{
    static const bool done = (registerPictures(), true);
    (void)done;
}
