// The drawing module's overlays laid over the layer under work: for the display
// while the module is open, and into the layer itself when the work is validated.

#include "document/window/DrawingOverlays.h"

#include "document/model/Compositing.h"
#include "document/model/CompositingKernels.h"
#include "document/model/Document.h"
#include "document/model/FileTransaction.h"
#include "document/model/MaskFiles.h"
#include "document/model/StoredPictures.h"
#include "document/filters/FilterEngine.h"

#include "pictures/PictureWriters.h"

#include <QPainter>

#include <algorithm>

namespace {

using namespace overlays;

PixelRGB* rowOf(QImage& picture, int y)
{
    return reinterpret_cast<PixelRGB*>(picture.scanLine(y));
}

const PixelRGB* rowOf(const QImage& picture, int y)
{
    return reinterpret_cast<const PixelRGB*>(picture.constScanLine(y));
}

bool isCut(const Ensv& overlay)
{
    return overlay.kind == QLatin1String("s");
}

// The area of the layer (in its own pixels) that lies on the document and on
// every picture given: the only place a loop may touch.
QRect sharedArea(const Insv& layer, QSize document, std::initializer_list<QSize> sizes)
{
    QRect area = QRect(-layer.X, -layer.Y, document.width(), document.height())
        & QRect(0, 0, layer.width(), layer.height());
    for (const QSize size : sizes)
        area &= QRect(QPoint(0, 0), size);
    return area;
}

// A copy of the picture of the given size, or a null picture when it is not.
QImage sameSizeCopy(const QImage& picture, QSize size)
{
    if (picture.size() != size)
        return {};
    QImage copy = picture.copy();
    return copy;
}

// Copies the painted pixels (mask 100) of the active drawing overlays into both
// pictures (the second when there is one) over `area` of the layer at `offset`
// in the document, marking them opaque in `mask`. Later overlays paint over
// earlier ones.
void layPaint(const DrawingOverlays& overlays, QSize docSize, const QRect& area, QPoint offset, QImage& first,
              QImage& second, Trans& mask)
{
    // Only the rows of `area` are written (it may be one band of several).
    const compositing::Rows firstRows = compositing::Rows::forBand(first, area.top(), area.bottom() + 1);
    const compositing::Rows secondRows = compositing::Rows::forBand(second, area.top(), area.bottom() + 1);
    for (const Ensv& overlay : overlays.CalquesDessin) {
        if (!overlay.active || isCut(overlay) || overlay.picture.size() != docSize)
            continue;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const PixelRGB* paint = rowOf(overlay.picture, y + offset.y()) + offset.x();
            const std::uint8_t* painted = overlay.mask.row(y + offset.y()) + offset.x();
            PixelRGB* toFirst = firstRows[y];
            PixelRGB* toSecond = second.isNull() ? nullptr : secondRows[y];
            std::uint8_t* opacity = mask.row(y);
            for (int x = area.left(); x <= area.right(); ++x)
                if (painted[x] == 100) {
                    opacity[x] = 100;
                    toFirst[x] = paint[x];
                    if (toSecond)
                        toSecond[x] = paint[x];
                }
        }
    }
}

} // namespace

void ComposerCalquesDessin(Document& doc, DrawingOverlays& overlays, const QImage& cl, const QImage& sv)
{
    Insv* layer = doc.currentLayer();
    if (!overlays.isFor(doc) || !layer || layer->Image.isNull())
        return;
    const QSize layerSize = layer->Image.size();
    const QSize docSize(doc.Largeur, doc.Hauteur);
    QImage workCl = sameSizeCopy(cl, layerSize);
    if (workCl.isNull())
        workCl = layer->Image.copy();
    // The second picture is shown in the drawing view only.
    const DisplaySettings& display = doc.environment().display;
    const int view = display.view < 0 ? views::kFull : display.view;
    QImage workSv;
    if (view == views::kDrawing) {
        workSv = sameSizeCopy(sv, layerSize);
        if (workSv.isNull())
            workSv = workCl.copy();
    }
    Trans workMask = layer->Masque;
    if (workMask.width() != layerSize.width() || workMask.height() != layerSize.height())
        workMask = Trans(layerSize.width(), layerSize.height(), 100);

    const QRect area = sharedArea(*layer, docSize, {workCl.size(), workSv.isNull() ? workCl.size() : workSv.size()});
    const int dx = layer->X;
    const int dy = layer->Y;
    // Each row on its own: bands of rows on the engine's threads. The pictures
    // written get pixels of their own first.
    workCl.bits();
    if (!workSv.isNull())
        workSv.bits();
    const auto prepare = [&](int y0, int y1) {
        const QRect band = area & QRect(area.left(), y0, area.width(), y1 - y0);
        for (Ensv& overlay : overlays.CalquesDessin) {
            if (!overlay.active || !isCut(overlay) || overlay.picture.size() != docSize)
                continue;
            for (int y = band.top(); y <= band.bottom(); ++y) {
                const PixelRGB* marks = rowOf(std::as_const(overlay.picture), y + dy);
                std::uint8_t* kept = overlay.mask.row(y + dy);
                std::uint8_t* mask = workMask.row(y);
                for (int x = band.left(); x <= band.right(); ++x)
                    if (CouleursEgales(marks[x + dx], kCutMark)) {
                        kept[x + dx] = mask[x];
                        mask[x] = 0;
                    }
            }
        }
        layPaint(overlays, docSize, band, QPoint(dx, dy), workCl, workSv, workMask);
    };
    FilterEngine& engine = *doc.environment().filterEngine;
    if (!area.isEmpty())
        engine.runBands(area.bottom() + 1, prepare);

    // The layer under work stands for the current layer in the composition.
    Insv work = *layer;
    work.Image = workCl;
    work.ImageSv = workSv;
    work.Masque = std::move(workMask);
    ModuleWork module;
    module.ModuleCourant = modules::kDrawing;
    module.ImageTravail = &work;
    module.TravailCl = workCl;
    module.TravailSv = workSv;
    Imfd& composed = overlays.composed;
    ComposerDocument(doc, work, view, module, display.canvas, composed);
    if (doc.Fond.size() != docSize || doc.Fond.format() != QImage::Format_RGB32)
        doc.Fond = pixels::newPicture(docSize, kWhite);
    if (doc.Fond.isNull())
        return;
    doc.Fond.bits(); // pixels of its own before the threads write through them
    // Laid over white, painted as the record is laid.
    const QImage white = pixels::newPicture(docSize.width(), 1, kWhite);
    engine.runBands(docSize.height(), [&](int y0, int y1) { layOverGround(composed, white, doc.Fond, y0, y1); });

    // The current layer's dotted frame.
    QPainter painter(&doc.Fond);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const ColorRef frame = display.frameColour;
    painter.setPen(QPen(QColor(int(frame & 0xFF), int((frame >> 8) & 0xFF), int((frame >> 16) & 0xFF)),
                        std::max(1, display.frameWidth), Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(layer->X, layer->Y, layerSize.width(), layerSize.height()));
    painter.end();
    doc.PointsCadre = FramePoints::of(*layer);
    if (doc.events.displayRebuilt)
        doc.events.displayRebuilt();
}

bool DESS_Valider(Document& doc, DrawingOverlays& overlays, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    Insv* layer = doc.currentLayer();
    if (!overlays.isFor(doc))
        return fail(QStringLiteral("the overlays were made for another document"));
    if (!layer || layer->Image.isNull())
        return fail(QStringLiteral("no current layer"));
    const QSize layerSize = layer->Image.size();
    const QSize docSize(doc.Largeur, doc.Hauteur);
    QImage picture = layer->Image.copy();
    // The second picture as stored in the working folder.
    QImage sv = sameSizeCopy(pictureOrFile(QImage(), doc.DossierTravail, layer->FichierSv), layerSize);
    if (sv.isNull())
        sv = sameSizeCopy(layer->ImageSv, layerSize);
    if (sv.isNull())
        sv = picture.copy();
    Trans mask = layer->Masque;
    if (mask.width() != layerSize.width() || mask.height() != layerSize.height())
        mask = Trans(layerSize.width(), layerSize.height(), 100);
    if (picture.isNull() || sv.isNull())
        return fail(QStringLiteral("not enough memory"));

    const QRect area = sharedArea(*layer, docSize, {});
    const int dx = layer->X;
    const int dy = layer->Y;
    for (const Ensv& overlay : overlays.CalquesDessin) {
        if (!overlay.active || !isCut(overlay) || overlay.picture.size() != docSize)
            continue;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const PixelRGB* marks = rowOf(overlay.picture, y + dy);
            PixelRGB* toPicture = rowOf(picture, y);
            PixelRGB* toSv = rowOf(sv, y);
            std::uint8_t* opacity = mask.row(y);
            for (int x = area.left(); x <= area.right(); ++x)
                if (CouleursEgales(marks[x + dx], kCutMark)) {
                    opacity[x] = 0;
                    toPicture[x] = kCutMark;
                    toSv[x] = kCutMark;
                }
        }
    }
    layPaint(overlays, docSize, area, QPoint(dx, dy), picture, sv, mask);

    // The four files together, or none.
    QByteArray pictureBytes, svBytes, maskBytes;
    QString why;
    if (!pictures::encodeBmp(picture, pictureBytes, &why) || !pictures::encodeBmp(sv, svBytes, &why)
        || !encodeMaskBmp(mask, maskBytes, &why))
        return fail(why);
    FileTransaction files(doc.DossierTravail);
    files.stage(layer->FichierCl, pictureBytes);
    files.stage(layer->FichierAt, pictureBytes);
    files.stage(layer->FichierSv, svBytes);
    files.stage(layer->FichierMasque, maskBytes);
    if (!files.commit())
        return fail(files.error());
    layer->Image = picture;
    if (!layer->ImageAt.isNull())
        layer->ImageAt = picture;
    if (!layer->ImageSv.isNull())
        layer->ImageSv = sv;
    layer->Masque = std::move(mask);
    doc.Modifie = 1;
    return true;
}
