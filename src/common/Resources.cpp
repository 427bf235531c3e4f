/*
 * Registers the widget resources, then the tables resource exactly once.
 */
#include "Resources.h"

#include "widgets/WidgetResources.h"

#include <QtGlobal>

static void registerTables() { Q_INIT_RESOURCE(tables); }

void initCommonResources()
{
    initWidgetResources();
    static const bool done = (registerTables(), true);
    (void)done;
}
