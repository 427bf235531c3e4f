/*
 * Lays test pictures as BMP files into a started window's folders: a palette, two furs and three
 * semés. It then has the colouring area list the palettes and prepare itself again from what is on
 * disk. Folders are created before each write, and the area calls come last, after every file is
 * written.
 */
#pragma once

#include "colouring/ColouringArea.h"
#include "common/AppContext.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"

#include <QDir>

// A palette "Palette A" of eleven plain tinctures and two furs in the program
// folder of a started window, then the colouring page prepared again from them.
inline void prepareColouringFolders(ColouringArea& area, const ProgramPaths& paths)
{
    // Names and colours pair by index, eleven of each, matching the loop's count of 11.
    static const char* const names[] = {"Acier", "Argent", "Azur", "Carnation", "Fer", "Gueules",
                                        "Or", "Orange", "Pourpre", "Sable", "Sinople"};
    static const PixelRGB colours[] = {
        FaireRGB(120, 130, 140), FaireRGB(255, 255, 255), FaireRGB(20, 60, 200), FaireRGB(240, 190, 160),
        FaireRGB(90, 90, 90),    FaireRGB(210, 20, 30),   FaireRGB(240, 200, 40), FaireRGB(240, 130, 30),
        FaireRGB(130, 40, 130),  FaireRGB(10, 10, 10),    FaireRGB(20, 140, 60)};
    const QString palette = paths.palettes + QStringLiteral("Palette A/");
    QDir().mkpath(palette);
    for (int i = 0; i < 11; ++i)
        pictures::writeBmp(palette + QStringLiteral("A%1-%2.bmp").arg(i + 1, 2, 10, QChar(u'0')).arg(names[i]),
                           pixels::newPicture(40, 30, colours[i]));
    QDir().mkpath(paths.fourrures);
    // A 12x12 pale cyan picture with a cyan 4x4 square in rows and columns 4 to 7; the same
    // picture is written under both fur names.
    QImage ermine = pixels::newPicture(12, 12, CouleursCles::paleCyan);
    const TRGB rows = rowTable(ermine);
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            rows[std::size_t(y)][x] = CouleursCles::cyan;
    pictures::writeBmp(paths.fourrures + QStringLiteral("f01-hermine.bmp"), ermine);
    pictures::writeBmp(paths.fourrures + QStringLiteral("f03-vair.bmp"), ermine);
    // Three semés: dots of a colour on white; start-up makes their display copies.
    QDir().mkpath(paths.semesPers);
    QDir().mkpath(paths.semesPersAff);
    for (int i = 0; i < 3; ++i) {
        QImage seme = pixels::newPicture(30, 30);
        const TRGB semeRows = rowTable(seme);
        for (int y = 10; y < 20; ++y)
            for (int x = 10; x < 20; ++x)
                semeRows[std::size_t(y)][x] = colours[2 + 3 * i];
        pictures::writeBmp(paths.semesPers + QStringLiteral("seme%1.bmp").arg(i), seme);
    }
    area.ListerPalettes();
    area.InitialiserColoration();
}
