#pragma once

#include "PictureArt.h"

#include "pictures/FillPictures.h"
#include "pictures/PictureWriters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

// Folders of fill pictures in a temporary folder: two palettes of eleven plain
// 2 x 2 tinctures (each tincture its own colour, palette B a little darker), and
// the furs f01-hermine, f02-contre-hermine and f03-vair, each a 3 x 1 strip
// "field, spots, field" in the two key colours.
struct FillFixture {
    QTemporaryDir dir;
    FillFolders folders;

    // The colour of tincture i (0..10) of palette A or B.
    static PixelRGB tincture(int i, char palette = 'A')
    {
        const std::uint8_t shade = palette == 'A' ? 200 : 100;
        return FaireRGB(std::uint8_t(10 + 20 * i), shade, std::uint8_t(240 - 20 * i));
    }
    static PixelRGB argent(char palette = 'A') { return tincture(1, palette); }
    static PixelRGB azur(char palette = 'A') { return tincture(2, palette); }
    static PixelRGB sable(char palette = 'A') { return tincture(9, palette); }

    FillFixture()
    {
        const QString root = dir.path() + QStringLiteral("/");
        folders.palettes = root + QStringLiteral("palettes/");
        folders.currentPalette = QStringLiteral("Palette A");
        folders.furs = root + QStringLiteral("fourrures/");
        folders.semes = root + QStringLiteral("semes_pers/");
        static const char* const names[] = {"Acier", "Argent", "Azur", "Carnation", "Fer", "Gueules",
                                            "Or", "Orange", "Pourpre", "Sable", "Sinople"};
        for (char p : {'A', 'B'}) {
            const QString folder = folders.palettes + QStringLiteral("Palette ") + QChar(p) + u'/';
            QDir().mkpath(folder);
            for (int i = 0; i < 11; ++i) {
                const QString file = QStringLiteral("%1%2-%3.bmp")
                                         .arg(QChar(p))
                                         .arg(i + 1, 2, 10, QChar(u'0'))
                                         .arg(QLatin1String(names[i]));
                write(folder + file, pixels::newPicture(2, 2, tincture(i, p)));
            }
        }
        QDir().mkpath(folders.furs);
        QDir().mkpath(folders.semes);
        const pictureart::Palette keys = {{'F', CouleursCles::paleCyan}, {'S', CouleursCles::cyan}};
        for (const char* fur : {"f01-hermine.bmp", "f02-contre-hermine.bmp", "f03-vair.bmp"})
            write(folders.furs + QLatin1String(fur), pictureart::draw({"FSF"}, keys));
    }

    static void write(const QString& path, const QImage& picture)
    {
        QString error;
        ASSERT_TRUE(pictures::writeBmp(path, picture, &error)) << error.toStdString();
    }
};
