/*
 * Registers the compiled-in resources once, and reads the stock absent picture from them.
 */
#include "WidgetResources.h"

#include "pictures/Pixels.h"

#include <QImage>
#include <QtGlobal>

static void registerPictures() { Q_INIT_RESOURCE(pictures); }

void initWidgetResources()
{
    // A static's initializer runs only once.
    static const bool done = (registerPictures(), true);
    (void)done;
}

QImage absentPicture()
{
    initWidgetResources();
    return pixels::toSystemPicture(pixels::readStockPng(QStringLiteral(":/stock/imabs.png")));
}
