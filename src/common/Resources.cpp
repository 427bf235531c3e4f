#include "Resources.h"

#include <QtGlobal>

static void registerPictures() { Q_INIT_RESOURCE(pictures); }

void initCommonResources()
{
    static const bool done = (registerPictures(), true);
    (void)done;
}
