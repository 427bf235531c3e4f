#pragma once

#include "pictures/Colours.h"
#include "pictures/FillPictures.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

// The pixel work of the semé editor, without widgets: the colour class of a
// click, the painting of that class, the work picture's place in its container,
// and the files of the user semés.
namespace semeedit {

// The background of a motif (never painted) and the zone marker.
inline constexpr PixelRGB kBackground = CouleursCles::white;
inline constexpr PixelRGB kZone = CouleursCles::zoneMarker;

// The colour class of the last useful click: each channel between its bounds.
// Off until a click on a non-black pixel, and off again after a new picture or a
// new motif.
struct ClassBounds {
    std::uint8_t MinR = 0, MaxR = 255, MinG = 0, MaxG = 255, MinB = 0, MaxB = 255;
    bool enabled = false;
};

// Sets the bounds from the clicked pixel: channels taken red, green, blue; the
// first non-zero channel and the next non-zero one after it get 100..255, the
// others 0..40. A black pixel leaves the bounds as they were.
void MasquerPlageCouleur(ClassBounds& bounds, PixelRGB clicked);
// Every channel inside its bounds; always false while they are off.
bool CouleurDansPlage(const ClassBounds& bounds, PixelRGB p);

// The zone mask of a click: the picture's size, background colour everywhere
// but on the pixels of the class, which take the zone marker.
QImage zoneMask(const QImage& picture, const ClassBounds& bounds);

// Paints the class in one pass: every pixel of the class that is not the
// background takes the colour (or, with a fill picture of the same size, the
// fill's pixel at its place); a shaded pixel (EstCouleurNuancee) is multiplied
// by it instead, which keeps the motif's shading. Returns the pixels changed.
qint64 paintClass(QImage& picture, const ClassBounds& bounds, PixelRGB colour);
qint64 paintClass(QImage& picture, const ClassBounds& bounds, const QImage& fill);

// A click at a picture pixel: nothing on the background; otherwise the bounds
// are set from the pixel and its class painted with the colour, or with the
// fill picture when one is given. Returns the pixels changed.
qint64 colourClass(QImage& picture, ClassBounds& bounds, QPoint at, PixelRGB colour, const QImage* fill);

// Where the work picture of width x height shows inside a container: the box is
// the container less kWorkMargin pixels each way; the picture keeps its ratio
// inside it and is centred in the container.
inline constexpr int kWorkMargin = 20;
QRect DimensionnerSeme(QSize container, int width, int height);
// The least container in which a picture shows `side` pixels at least each way
// (when the room the other way lets its ratio have them).
inline QSize workRoomFor(int side) { return QSize(side + kWorkMargin, side + kWorkMargin); }

// The picture pixel under a point of the shown picture (its displayed size),
// mapped through the picture's own size; nothing outside it.
std::optional<QPoint> picturePoint(QPoint shown, QSize displayed, QSize picture);

// A size edit's text after a change: empty or "0" becomes "1".
QString sizeText(const QString& typed);

// The fill picture of tincture and semé clicks, made once for a set of settings
// and kept while they stay.
class FillCache {
public:
    struct Settings {
        int mode = 0;
        QString name;
        int index = 0;
        int light = 0;
        int contrast = 0;
        QSize size;
        QString palette;
        bool operator==(const Settings&) const = default;
    };
    // The fill for these settings; prepared (PreparerMotifEmail) when they changed.
    const QImage& fill(const FillFolders& folders, const Settings& settings, QString* error = nullptr);
    void clear() { m_fill = QImage(); m_settings = Settings{}; }
    bool holds(const Settings& settings) const { return !m_fill.isNull() && m_settings == settings; }

private:
    Settings m_settings;
    QImage m_fill;
};

// What saving a semé did.
enum class SaveResult { EmptyName, UnsafeName, Taken, WriteFailed, Saved };
// Saves the work picture as <semes>/<name>.bmp, then its display copy (the
// top-left 400 x 400 pixels on white, stretched to 120 x 120) as
// <display>/<name>.bmp. A taken name writes nothing; a copy that cannot be
// written takes the semé back out, so the two folders stay alike.
SaveResult saveUserSeme(const QImage& work, const QString& semesFolder, const QString& displayFolder,
                        const QString& name, QString* error = nullptr);
// Deletes the semé file `fileName` from both folders. False with the reason
// when a file that is there could not be removed (or the name is unsafe).
bool deleteUserSeme(const QString& semesFolder, const QString& displayFolder, const QString& fileName,
                    QString* error = nullptr);

} // namespace semeedit
