#include "document/model/QuarterTurns.h"

#include "document/model/Document.h"
#include "document/model/FileTransaction.h"
#include "document/model/MaskFiles.h"
#include "document/model/StoredPictures.h"

#include "pictures/PictureWriters.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

bool transposes(QuarterTurn turn)
{
    return turn == QuarterTurn::Clockwise || turn == QuarterTurn::CounterClockwise;
}

// Maps any grid of cells given by its row pointers: `src` the source rows (h
// rows of w cells), `dst` the result rows.
template <typename Cell>
void mapCells(QuarterTurn turn, int h, int w, const std::vector<const Cell*>& src, const std::vector<Cell*>& dst)
{
    const int outRows = transposes(turn) ? w : h;
    const int outCols = transposes(turn) ? h : w;
    for (int r = 0; r < outRows; ++r) {
        Cell* out = dst[std::size_t(r)];
        switch (turn) {
        case QuarterTurn::UpsideDown:
            std::copy(src[std::size_t(h - 1 - r)], src[std::size_t(h - 1 - r)] + w, out);
            break;
        case QuarterTurn::LeftRight: {
            const Cell* in = src[std::size_t(r)];
            for (int c = 0; c < outCols; ++c)
                out[c] = in[w - 1 - c];
            break;
        }
        case QuarterTurn::Clockwise:
            // out(r, c) = src(h - 1 - c, r)
            for (int c = 0; c < outCols; ++c)
                out[c] = src[std::size_t(h - 1 - c)][r];
            break;
        case QuarterTurn::CounterClockwise:
            // out(r, c) = src(c, w - 1 - r)
            for (int c = 0; c < outCols; ++c)
                out[c] = src[std::size_t(c)][w - 1 - r];
            break;
        }
    }
}

template <typename Cell, typename Rows>
std::vector<Cell*> rowsOf(int count, Rows row)
{
    std::vector<Cell*> out(static_cast<std::size_t>(count));
    for (int y = 0; y < count; ++y)
        out[std::size_t(y)] = row(y);
    return out;
}

bool refuse(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

QImage quarterTurned(const QImage& picture, QuarterTurn turn)
{
    if (picture.isNull() || picture.depth() != 32)
        return {};
    const int h = picture.height();
    const int w = picture.width();
    QImage out = transposes(turn) ? QImage(h, w, picture.format()) : QImage(w, h, picture.format());
    if (out.isNull())
        return {};
    mapCells<std::uint32_t>(
        turn, h, w,
        rowsOf<const std::uint32_t>(h, [&](int y) { return reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y)); }),
        rowsOf<std::uint32_t>(out.height(), [&](int y) { return reinterpret_cast<std::uint32_t*>(out.scanLine(y)); }));
    return out;
}

Trans quarterTurned(const Trans& mask, QuarterTurn turn)
{
    if (mask.isEmpty())
        return {};
    const int h = mask.height();
    const int w = mask.width();
    Trans out = transposes(turn) ? Trans(h, w, 0) : Trans(w, h, 0);
    mapCells<std::uint8_t>(turn, h, w, rowsOf<const std::uint8_t>(h, [&](int y) { return mask.row(y); }),
                           rowsOf<std::uint8_t>(out.height(), [&](int y) { return out.row(y); }));
    return out;
}

bool quarterTurnOf(int axis, int angle, const QString& kind, QuarterTurn& turn)
{
    if (kind == u"ROT" && angle == 90)
        turn = QuarterTurn::Clockwise;
    else if (kind == u"ROT" && angle == -90)
        turn = QuarterTurn::CounterClockwise;
    else if (kind == u"RET" && axis == 1)
        turn = QuarterTurn::UpsideDown;
    else if (kind == u"RET" && axis == 0)
        turn = QuarterTurn::LeftRight;
    else
        return false;
    return true;
}

int vectorTurnCode(QuarterTurn turn)
{
    switch (turn) {
    case QuarterTurn::UpsideDown: return 1;
    case QuarterTurn::LeftRight: return 2;
    case QuarterTurn::Clockwise: return 3;
    case QuarterTurn::CounterClockwise: return 4;
    }
    return 0;
}

bool PivoterRetourner(Document& doc, QuarterTurn turn, const std::function<void(int code)>& vectorTurn,
                      QString* error)
{
    if (doc.ImageCourante < 1 || !doc.currentLayer())
        return refuse(error, QStringLiteral("no current layer"));
    const Insv& layer = *doc.currentLayer();
    if (layer.isVector()) {
        if (vectorTurn)
            vectorTurn(vectorTurnCode(turn));
        return true;
    }
    // Everything is turned in memory before a file is touched.
    const QImage sv = pictureOrFile(layer.ImageSv, doc.DossierTravail, layer.FichierSv);
    const QImage picture = quarterTurned(layer.Image, turn);
    const QImage outline = quarterTurned(sv.isNull() ? layer.Image : sv, turn);
    Trans mask = layer.Masque.width() == layer.width() && layer.Masque.height() == layer.height()
        ? quarterTurned(layer.Masque, turn)
        : Trans(picture.width(), picture.height(), 100);
    if (picture.isNull() || outline.isNull() || outline.size() != picture.size())
        return refuse(error, QStringLiteral("the layer cannot be turned"));

    QByteArray pictureBytes, outlineBytes, maskBytes;
    QString why;
    if (!pictures::encodeBmp(picture, pictureBytes, &why) || !pictures::encodeBmp(outline, outlineBytes, &why)
        || !encodeMaskBmp(mask, maskBytes, &why))
        return refuse(error, why);
    FileTransaction files(doc.DossierTravail);
    files.stage(layer.FichierSv, outlineBytes);
    files.stage(layer.FichierCl, pictureBytes);
    files.stage(layer.FichierAt, pictureBytes);
    files.stage(layer.FichierMasque, maskBytes);
    if (!files.commit())
        return refuse(error, files.error());

    Insv& target = *doc.currentLayer();
    const int oldWidth = target.width();
    const int oldHeight = target.height();
    target.Image = picture;
    target.ImageAt = picture;
    target.ImageSv = outline;
    target.Masque = std::move(mask);
    if (transposes(turn)) {
        // Turned about its centre: new height H' = W, new width W' = H.
        const int newHeight = oldWidth;
        const int newWidth = oldHeight;
        target.X += (newHeight - newWidth) / 2;
        target.Y += (newWidth - newHeight) / 2;
    }
    doc.Modifie = 1;
    return true;
}
