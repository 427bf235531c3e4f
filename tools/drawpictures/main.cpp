// Draws the program's own pictures (cursors, stock pictures) into resources/.
// Run by hand when a picture changes; the pictures are committed and compiled in.
//   drawpictures <resources-folder>
#include "CursorPainter.h"
#include "StockPictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: drawpictures <resources-folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(root + "/cursors");
    QDir().mkpath(root + "/stock");
    int failures = 0;
    for (const CursorEntry& e : cursorCatalogue())
        if (!paintCursor(e).save(root + "/cursors/" + e.name + ".png"))
            ++failures;
    for (const StockPicture& s : stockPictures())
        if (!s.paint().save(root + "/stock/" + s.name + ".png"))
            ++failures;
    return failures == 0 ? 0 : 1;
}
