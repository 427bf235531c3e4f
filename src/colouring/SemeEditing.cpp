/*
 * Finds a class of colours in a picture from one clicked pixel and repaints it, then keeps the
 * finished work as a user seme. MasquerPlageCouleur turns the clicked pixel into per-channel
 * bounds. zoneMask marks the pixels inside those bounds, and paintClass repaints them with one
 * colour or with a fill picture of the same size. paintWith drives the painting: the SSE2 routine
 * handles four pixels at a time and paintPixel does the rest of each row. The file also fits a
 * picture into a container, maps a shown point back to a picture pixel, caches a prepared fill by
 * its settings, and saves or deletes a seme together with its small display copy.
 */
#include "SemeEditing.h"

#include "pictures/ColourMixes.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "text/Names.h"

#include <QFile>
#include <QFileInfo>

#include <bit>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace semeedit {

namespace {

// saveUserSeme draws the work onto a square picture this wide and scales it down to kCopySide,
// without smoothing, to make the copy it writes to the display folder.
constexpr int kCopySource = 400;
constexpr int kCopySide = 120;

// The class test on raw channels: no branch on the switch inside the loop.
struct ClassTest {
    // The bounds are stored blue, green, red, the same byte order paintByFour packs them in.
    std::uint8_t lo[3], hi[3];
    explicit ClassTest(const ClassBounds& b)
        : lo{b.MinB, b.MinG, b.MinR}, hi{b.MaxB, b.MaxG, b.MaxR}
    {
    }
    // Each bound is inclusive: a pixel with a channel exactly at Min or Max is in the class.
    bool operator()(PixelRGB p) const
    {
        return p.b >= lo[0] && p.b <= hi[0] && p.g >= lo[1] && p.g <= hi[1] && p.r >= lo[2] && p.r <= hi[2];
    }
};

// Only the three colour channels are compared; the fourth byte is ignored.
bool isBackground(PixelRGB p) { return p.r == kBackground.r && p.g == kBackground.g && p.b == kBackground.b; }

// One pixel of a row painted: a shaded pixel of the class multiplied by its
// colour, a pure one replaced by it. True when it was of the class.
inline bool paintPixel(const ClassTest& inClass, PixelRGB& p, PixelRGB c)
{
    // A pixel of the background colour is never painted, even when it lies inside the bounds.
    if (!inClass(p) || isBackground(p))
        return false;
    p = EstCouleurNuancee(p) ? MultiplierCouleurs(p, c) : c;
    return true;
}

#ifdef __SSE2__
// Four pixels at a time, as paintPixel paints them one by one, without a branch:
// the class's edges are anti-aliased, a branch would be mispredicted at each of
// their pixels. `colours` gives each pixel's colour, or null for `colour` alone.
// Returns the first column left to do.
int paintByFour(PixelRGB* row, const PixelRGB* colours, PixelRGB colour, int width, const ClassTest& inClass,
                qint64& changed)
{
    // Puts blue, green and red in bytes 0 to 2 and x in byte 3 of each of the four lanes. lo gets
    // 0 and hi gets 255 there, so the fourth byte always passes the range test.
    const auto pack = [](std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t x) {
        return _mm_set1_epi32(int(std::uint32_t(b) | std::uint32_t(g) << 8 | std::uint32_t(r) << 16
                                  | std::uint32_t(x) << 24));
    };
    const __m128i lo = pack(inClass.lo[0], inClass.lo[1], inClass.lo[2], 0);
    const __m128i hi = pack(inClass.hi[0], inClass.hi[1], inClass.hi[2], 255);
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
    const __m128i background = _mm_set1_epi32(int(std::bit_cast<std::uint32_t>(kBackground) & 0x00FFFFFFu));
    // Sets the product's fourth byte to 0xFF.
    const __m128i fourth = _mm_set1_epi32(int(0xFF000000u));
    const __m128i ones = _mm_set1_epi32(-1);
    const __m128i zero = _mm_setzero_si128();
    const __m128i lowTwo = _mm_set1_epi32(0x0000FFFF);
    const __m128i lowOne = _mm_set1_epi32(0x000000FF);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i plain = _mm_set1_epi32(int(std::bit_cast<std::uint32_t>(colour)));
    // True (all ones) in each pixel where two of its three channels both hold `v`.
    const auto twoAlike = [&](__m128i bytes) {
        // The shifts line up the pairs (blue, green) and (green, red) in the low two bytes and
        // (blue, red) in the lowest byte. The masks keep the fourth byte out, so any nonzero lane
        // has two matching channels.
        const __m128i pairs = _mm_or_si128(_mm_and_si128(_mm_and_si128(bytes, _mm_srli_epi32(bytes, 8)), lowTwo),
                                           _mm_and_si128(_mm_and_si128(bytes, _mm_srli_epi32(bytes, 16)), lowOne));
        return _mm_xor_si128(_mm_cmpeq_epi32(pairs, zero), ones);
    };
    // round(a b / 255) for each byte pair, exactly: t = a b + 128, (t + t / 256) / 256.
    const auto multiplyHalf = [&](__m128i a, __m128i b) {
        // Both factors are at most 255, so t is at most 65153 and t + t/256 at most 65407; the
        // sums stay within unsigned 16 bits. Example: 255 times 255 gives t = 65153, then (65153 +
        // 254) / 256 = 255.
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i c =
            colours ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + x)) : plain;
        // These are unsigned byte compares: max(p, lo) == p means p >= lo, and min(p, hi) == p
        // means p <= hi. A lane is inside only when all four of its bytes pass.
        const __m128i within = _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(p, lo), p),
                                             _mm_cmpeq_epi8(_mm_min_epu8(p, hi), p));
        const __m128i inside = _mm_cmpeq_epi32(within, ones);
        const __m128i notBackground = _mm_xor_si128(_mm_cmpeq_epi32(_mm_and_si128(p, rgb), background), ones);
        const __m128i chosen = _mm_and_si128(inside, notBackground);
        // Takes the sign bit of each 32-bit lane, which gives one bit per chosen pixel. The same
        // mask counts the painted pixels below.
        const int lanes = _mm_movemask_ps(_mm_castsi128_ps(chosen));
        if (lanes == 0)
            continue;
        const __m128i bytes = _mm_and_si128(p, rgb);
        // As the SSE2 path paints, a pixel is pure when two of its channels are both 0 or both
        // 255; it takes the colour outright. Any other pixel gets the product of itself and the
        // colour.
        const __m128i pure = _mm_or_si128(twoAlike(_mm_cmpeq_epi8(bytes, zero)),
                                          twoAlike(_mm_and_si128(_mm_cmpeq_epi8(p, ones), rgb)));
        // Widens the bytes to 16 bits, multiplies them, then packs them back with unsigned
        // saturation.
        const __m128i product =
            _mm_or_si128(_mm_packus_epi16(multiplyHalf(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(c, zero)),
                                          multiplyHalf(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(c, zero))),
                         fourth);
        const __m128i painted = _mm_or_si128(_mm_and_si128(pure, c), _mm_andnot_si128(pure, product));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                         _mm_or_si128(_mm_and_si128(chosen, painted), _mm_andnot_si128(chosen, p)));
        changed += std::popcount(unsigned(lanes));
    }
    // x is a multiple of four here; the caller paints the last zero to three pixels one by one.
    return x;
}
#endif

// Paints the class in each row: `colours(y)` gives the row's colours, or null
// for `colour` alone.
template <class RowColours>
qint64 paintWith(QImage& picture, const ClassBounds& bounds, PixelRGB colour, RowColours colours)
{
    // When the bounds are disabled or the picture is null, nothing is painted and the count is 0.
    if (!bounds.enabled || picture.isNull())
        return 0;
    const ClassTest inClass(bounds);
    const int width = picture.width();
    qint64 changed = 0;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        const PixelRGB* rowColours = colours(y);
        int x = 0;
#ifdef __SSE2__
        // With SSE2 the scalar loop only finishes the row; without it, the scalar loop paints the
        // whole row.
        x = paintByFour(row, rowColours, colour, width, inClass, changed);
#endif
        for (; x < width; ++x)
            changed += paintPixel(inClass, row[x], rowColours ? rowColours[x] : colour);
    }
    return changed;
}

// Stores the reason only when a slot is given, and always returns false so a caller can return the
// call directly.
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

// The first two nonzero channels, taken in red, green, blue order, get the range 100 to 255; the
// others get 0 to 40. Example: a click on (200, 0, 50) gives red and blue 100 to 255 and green 0
// to 40. A black click leaves the bounds untouched.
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
    // The mask has the picture's size and starts as background. Unlike the painting, it does not
    // exclude background-coloured pixels from the class.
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
    return paintWith(picture, bounds, colour, [](int) -> const PixelRGB* { return nullptr; });
}

qint64 paintClass(QImage& picture, const ClassBounds& bounds, const QImage& fill)
{
    // A fill of another size or format paints nothing. The plain colour passed below is never
    // used, because each row has its colours.
    if (fill.size() != picture.size() || fill.format() != QImage::Format_RGB32)
        return 0;
    const uchar* bits = fill.constBits();
    const qsizetype stride = fill.bytesPerLine();
    return paintWith(picture, bounds, PixelRGB{}, [bits, stride](int y) {
        return reinterpret_cast<const PixelRGB*>(bits + y * stride);
    });
}

qint64 colourClass(QImage& picture, ClassBounds& bounds, QPoint at, PixelRGB colour, const QImage* fill)
{
    // A click outside the picture, or on a picture that isn't RGB32, changes nothing.
    if (!picture.rect().contains(at) || picture.format() != QImage::Format_RGB32)
        return 0;
    const PixelRGB clicked = reinterpret_cast<const PixelRGB*>(picture.constScanLine(at.y()))[at.x()];
    // A click on the background leaves both the bounds and the picture unchanged.
    if (isBackground(clicked))
        return 0;
    // The caller's bounds are overwritten by the click and stay set afterwards. A fill, when
    // given, takes precedence over the colour.
    MasquerPlageCouleur(bounds, clicked);
    return fill ? paintClass(picture, bounds, *fill) : paintClass(picture, bounds, colour);
}

// Fits the picture's aspect into the container less kWorkMargin, but centres it in the whole
// container. Example: with a 400 by 300 box and a 200 by 100 picture, the ratio 0.5 is at most
// 0.75, so the result is 400 by 200. Any zero or negative size gives an empty rect.
QRect DimensionnerSeme(QSize container, int width, int height)
{
    const int boxWidth = container.width() - kWorkMargin;
    const int boxHeight = container.height() - kWorkMargin;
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
    // Division truncates, and the 64-bit product cannot overflow. Example: shown x = 239 over a
    // 240-wide display of a 1200-wide picture gives 239 * 1200 / 240 = 1195.
    const int x = int(qint64(shown.x()) * picture.width() / displayed.width());
    const int y = int(qint64(shown.y()) * picture.height() / displayed.height());
    if (x >= picture.width() || y >= picture.height())
        return std::nullopt;
    return QPoint(x, y);
}

QString sizeText(const QString& typed)
{
    const QString t = typed.trimmed();
    // Only an empty entry or an exact "0" becomes "1". Any other entry comes back untrimmed, so "
    // 12 " and "00" pass as typed.
    return t.isEmpty() || t == QLatin1String("0") ? QStringLiteral("1") : typed;
}

const QImage& FillCache::fill(const FillFolders& folders, const Settings& settings, QString* error)
{
    // Prepares again only when the settings differ from the stored ones; the returned reference
    // holds until the next preparation replaces it.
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
    // The checks run in order: empty name, unsafe name, an existing seme file, then a null
    // picture. Only the seme folder is checked for an existing file.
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
    // The seme is written first; if the display copy then fails, the seme file just written is
    // removed.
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
    // An unsafe name is reported as the error text itself.
    if (!isSafeFileName(fileName))
        return fail(error, fileName);
    bool ok = true;
    QStringList failed;
    for (const QString& folder : {semesFolder, displayFolder}) {
        const QString path = joinPath(folder, fileName);
        const QFileInfo info(path);
        // A file that exists in neither folder does not count as a failure. The symlink check also
        // removes a link that QFileInfo::exists does not report, because its target is missing.
        // The error lists every path that could not be removed.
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
