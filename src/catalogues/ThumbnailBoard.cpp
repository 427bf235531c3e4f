#include "ThumbnailBoard.h"

#include "pictures/BoardThumbnails.h"
#include "pictures/LibraryPicture.h"
#include "pictures/PictureLoader.h"
#include "pictures/Pixels.h"
#include "text/Names.h"

#include <QPainter>

#include <algorithm>

namespace thumbnailboard {

namespace {
// Above this ratio of height to width a picture is fitted by its height.
constexpr double kTallRatio = 1.2273;
} // namespace

BoardSpacing spacing()
{
    BoardSpacing s;
    s.origin = QPoint(kLeftOffset, 0);
    s.gap = QSize(4, 4);
    s.columnReserve = 0;
    s.columnStep = kColumnStep;
    s.minRows = 1;
    return s;
}

BoardLayout layoutFor(int boardWidth, int count)
{
    return BoardLayout::forBoard(cellSize(), boardWidth, count, spacing());
}

QSize fit(QSize full)
{
    if (full.width() <= 0 || full.height() <= 0)
        return {};
    const double ratio = double(full.height()) / full.width();
    if (ratio <= kTallRatio)
        return QSize(LargeurVignette, std::max(1, int(ratio * LargeurVignette)));
    return QSize(std::max(1, int(HauteurVignette / ratio)), HauteurVignette);
}

QString label(const QString& member)
{
    return member.mid(9, std::max<qsizetype>(0, member.size() - 9 - 4));
}

QImage catalogueCell(const QByteArray& member, const QString& memberName, QString* reason)
{
    const pictures::LoadResult loaded = librarypicture::decode(member, RetirerExtension(memberName));
    if (!loaded.ok()) {
        if (reason)
            *reason = loaded.reason;
        return {};
    }
    // A picture that fills the cell and is opaque covers the white entirely: it
    // is the cell as decoded (a quarter of the memory of a 32-bit copy when it
    // has a colour table), nothing painted.
    if (loaded.image.size() == cellSize() && !loaded.image.hasAlphaChannel())
        return loaded.image;
    QImage cell(cellSize(), QImage::Format_RGB32);
    cell.fill(Qt::white);
    QPainter painter(&cell);
    painter.drawImage(0, 0, loaded.image);
    return cell;
}

QImage libraryThumbnail(const QString& path, thumbnails::ThumbnailArchive* archive)
{
    if (archive && archive->isOpen()) {
        const QString member = NomMiniature(QString(), fileNamePart(path), true);
        QByteArray bytes;
        if (archive->hasMember(member) && archive->readMember(member, bytes)) {
            const pictures::LoadResult stored = pictures::loadPictureData(bytes, member);
            const QSize size = stored.ok() ? fit(stored.image.size()) : QSize();
            if (!size.isEmpty())
                return stored.image.size() == size ? stored.image : pixels::scaledSmooth(stored.image, size);
        }
    }
    // Not in the archive (or no archive): the picture itself, decoded small.
    const pictures::LoadResult small = pictures::loadPictureFitted(path, fit);
    if (!small.ok())
        return {};
    return small.image;
}

} // namespace thumbnailboard
