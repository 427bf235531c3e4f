#include "SemeEditing.h"

#include "pictures/ColourMixes.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "text/Names.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace semeedit {

namespace {

constexpr int kCopySource = 400;
constexpr int kCopySide = 120;
constexpr int kMargin = 20;

// The class test on raw channels: no branch on the switch inside the loop.
struct ClassTest {
    std::uint8_t lo[3], hi[3];
    explicit ClassTest(const ClassBounds& b)
        : lo{b.MinB, b.MinG, b.MinR}, hi{b.MaxB, b.MaxG, b.MaxR}
    {
    }
    bool operator()(PixelRGB p) const
    {
        return p.b >= lo[0] && p.b <= hi[0] && p.g >= lo[1] && p.g <= hi[1] && p.r >= lo[2] && p.r <= hi[2];
    }
};

bool isBackground(PixelRGB p) { return p.r == kBackground.r && p.g == kBackground.g && p.b == kBackground.b; }

template <class ColourAt>
qint64 paintWith(QImage& picture, const ClassBounds& bounds, ColourAt colourAt)
{
    if (!bounds.enabled || picture.isNull())
        return 0;
    const ClassTest inClass(bounds);
    const int width = picture.width();
    qint64 changed = 0;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const PixelRGB p = row[x];
            if (!inClass(p) || isBackground(p))
                continue;
            const PixelRGB c = colourAt(y, x);
            row[x] = EstCouleurNuancee(p) ? MultiplierCouleurs(p, c) : c;
            ++changed;
        }
    }
    return changed;
}

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

void MasquerPlageCouleur(ClassBounds& bounds, PixelRGB clicked)
{
    const int channels[3] = {clicked.r, clicked.g, clicked.b};
    int first = -1;
    for (int i = 0; i < 3 && first < 0; ++i)
        if (channels[i] != 0)
            first = i;
    if (first < 0)
        return;
    int second = -1;
    for (int i = first + 1; i < 3 && second < 0; ++i)
        if (channels[i] != 0)
            second = i;
    std::uint8_t* low[3] = {&bounds.MinR, &bounds.MinG, &bounds.MinB};
    std::uint8_t* high[3] = {&bounds.MaxR, &bounds.MaxG, &bounds.MaxB};
    for (int i = 0; i < 3; ++i) {
        const bool strong = i == first || i == second;
        *low[i] = strong ? 100 : 0;
        *high[i] = strong ? 255 : 40;
    }
    bounds.enabled = true;
}

bool CouleurDansPlage(const ClassBounds& bounds, PixelRGB p) { return bounds.enabled && ClassTest(bounds)(p); }

QImage zoneMask(const QImage& picture, const ClassBounds& bounds)
{
    QImage mask = pixels::newPicture(picture.size(), kBackground);
    if (mask.isNull() || !bounds.enabled)
        return mask;
    const ClassTest inClass(bounds);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* source = reinterpret_cast<const PixelRGB*>(picture.constScanLine(y));
        auto* row = reinterpret_cast<PixelRGB*>(mask.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (inClass(source[x]))
                row[x] = kZone;
    }
    return mask;
}

qint64 paintClass(QImage& picture, const ClassBounds& bounds, PixelRGB colour)
{
    return paintWith(picture, bounds, [colour](int, int) { return colour; });
}

qint64 paintClass(QImage& picture, const ClassBounds& bounds, const QImage& fill)
{
    if (fill.size() != picture.size() || fill.format() != QImage::Format_RGB32)
        return 0;
    const uchar* bits = fill.constBits();
    const qsizetype stride = fill.bytesPerLine();
    return paintWith(picture, bounds, [bits, stride](int y, int x) {
        return reinterpret_cast<const PixelRGB*>(bits + y * stride)[x];
    });
}

qint64 colourClass(QImage& picture, ClassBounds& bounds, QPoint at, PixelRGB colour, const QImage* fill)
{
    if (!picture.rect().contains(at) || picture.format() != QImage::Format_RGB32)
        return 0;
    const PixelRGB clicked = reinterpret_cast<const PixelRGB*>(picture.constScanLine(at.y()))[at.x()];
    if (isBackground(clicked))
        return 0;
    MasquerPlageCouleur(bounds, clicked);
    return fill ? paintClass(picture, bounds, *fill) : paintClass(picture, bounds, colour);
}

QRect DimensionnerSeme(QSize container, int width, int height)
{
    const int boxWidth = container.width() - kMargin;
    const int boxHeight = container.height() - kMargin;
    if (width <= 0 || height <= 0 || boxWidth <= 0 || boxHeight <= 0)
        return {};
    const float ratio = float(height) / float(width);
    int w, h;
    if (ratio > float(boxHeight) / float(boxWidth)) {
        h = boxHeight;
        w = int(float(boxHeight) / ratio);
    } else {
        w = boxWidth;
        h = int(float(boxWidth) * ratio);
    }
    const int left = int(std::nearbyint((container.width() - w) / 2.0));
    const int top = int(std::nearbyint((container.height() - h) / 2.0));
    return QRect(left, top, std::max(w, 1), std::max(h, 1));
}

std::optional<QPoint> picturePoint(QPoint shown, QSize displayed, QSize picture)
{
    if (displayed.isEmpty() || picture.isEmpty() || shown.x() < 0 || shown.y() < 0
        || shown.x() >= displayed.width() || shown.y() >= displayed.height())
        return std::nullopt;
    const int x = int(qint64(shown.x()) * picture.width() / displayed.width());
    const int y = int(qint64(shown.y()) * picture.height() / displayed.height());
    if (x >= picture.width() || y >= picture.height())
        return std::nullopt;
    return QPoint(x, y);
}

QString sizeText(const QString& typed)
{
    const QString t = typed.trimmed();
    return t.isEmpty() || t == QLatin1String("0") ? QStringLiteral("1") : typed;
}

const QImage& FillCache::fill(const FillFolders& folders, const Settings& settings, QString* error)
{
    if (!holds(settings)) {
        m_settings = settings;
        m_fill = PreparerMotifEmail(folders, settings.name, settings.size.width(), settings.size.height(),
                                    settings.light, settings.contrast, settings.index, error);
    }
    return m_fill;
}

SaveResult saveUserSeme(const QImage& work, const QString& semesFolder, const QString& displayFolder,
                        const QString& name, QString* error)
{
    if (name.isEmpty())
        return SaveResult::EmptyName;
    const QString fileName = name + QStringLiteral(".bmp");
    if (!isSafeFileName(name) || !isSafeFileName(fileName))
        return SaveResult::UnsafeName;
    const QString semePath = joinPath(semesFolder, fileName);
    if (QFileInfo::exists(semePath))
        return SaveResult::Taken;
    if (work.isNull()) {
        fail(error, QStringLiteral("no picture"));
        return SaveResult::WriteFailed;
    }
    QImage corner = pixels::newPicture(kCopySource, kCopySource);
    pixels::drawOnto(corner, pixels::toSystemPicture(work));
    const QImage copy = pixels::scaledNearest(corner, QSize(kCopySide, kCopySide));
    if (!pictures::writeBmp(semePath, work, error))
        return SaveResult::WriteFailed;
    if (!pictures::writeBmp(joinPath(displayFolder, fileName), copy, error)) {
        QFile::remove(semePath);
        return SaveResult::WriteFailed;
    }
    return SaveResult::Saved;
}

bool deleteUserSeme(const QString& semesFolder, const QString& displayFolder, const QString& fileName,
                    QString* error)
{
    if (!isSafeFileName(fileName))
        return fail(error, fileName);
    bool ok = true;
    QStringList failed;
    for (const QString& folder : {semesFolder, displayFolder}) {
        const QString path = joinPath(folder, fileName);
        const QFileInfo info(path);
        if ((info.exists() || info.isSymLink()) && !QFile::remove(path)) {
            ok = false;
            failed.append(path);
        }
    }
    if (!ok)
        fail(error, failed.join(QStringLiteral(", ")));
    return ok;
}

} // namespace semeedit
