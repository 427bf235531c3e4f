#include "Resources.h"

#include <QtGlobal>

static void registerPictures()
{
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(tables);
}

void initCommonResources()
{
    static const bool done = (registerPictures(), true);
    (void)done;
}
