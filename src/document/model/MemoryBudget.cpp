/*
 * Estimates what a document's pictures take and compares it with a memory budget. Footprint adds
 * per-pixel costs for the document, each layer and the fill pictures, and saturates at kCeiling
 * instead of overflowing. The passing work of the largest layer is added only once, when bytes()
 * is read. budget picks the limit, and fits turns a refusal into a message in megabytes.
 */
#include "document/model/MemoryBudget.h"

#include "document/model/Document.h"
#include "document/model/DocumentEnvironment.h"
#include "document/model/DocumentTexts.h"

#include "common/MemoryStatus.h"

#include <algorithm>
#include <limits>

namespace memorybudget {
namespace {

constexpr qint64 kUnknownMachineBudget = qint64(2) * 1024 * 1024 * 1024;
// Far beyond any budget: sums stop growing here instead of overflowing.
constexpr qint64 kCeiling = std::numeric_limits<qint64>::max() / 4;

qint64 pixelsOf(qint64 width, qint64 height)
{
    // Zero for an empty size; the product is checked by division before it is formed, so it stays
    // within kCeiling.
    if (width <= 0 || height <= 0)
        return 0;
    if (width > kCeiling / height)
        return kCeiling;
    return width * height;
}

qint64 times(qint64 a, qint64 b)
{
    if (a <= 0 || b <= 0)
        return 0;
    return a > kCeiling / b ? kCeiling : a * b;
}

// Rounds up to whole megabytes: 1 byte gives 1, and 1048577 bytes give 2.
QString megabytes(qint64 bytes) { return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024)); }

} // namespace

void Footprint::addDocument(qint64 width, qint64 height)
{
    addBytes(times(pixelsOf(width, height), kDocumentBytesPerPixel));
}

void Footprint::addLayer(qint64 width, qint64 height)
{
    const qint64 pixels = pixelsOf(width, height);
    addBytes(times(pixels, kLayerBytesPerPixel));
    // The largest layer is kept in pixels; its work cost is added only in bytes().
    m_largestLayer = std::max(m_largestLayer, pixels);
}

void Footprint::addFills(qint64 count, qint64 width, qint64 height)
{
    addBytes(times(times(count, pixelsOf(width, height)), kFillBytesPerPixel));
}

void Footprint::addBytes(qint64 bytes)
{
    // Both terms are at most a quarter of the qint64 range, so the sum cannot overflow before the
    // min; negative amounts count as 0.
    m_bytes = std::min(kCeiling, m_bytes + std::clamp<qint64>(bytes, 0, kCeiling));
}

// Layers of 1000 x 1000 and 2000 x 1000 count 13 x 3,000,000 bytes, plus 16 x 2,000,000 for the
// larger one's work.
qint64 Footprint::bytes() const { return std::min(kCeiling, m_bytes + times(m_largestLayer, kWorkBytesPerPixel)); }

Footprint documentFootprint(const Document& doc)
{
    Footprint footprint;
    footprint.addDocument(doc.Largeur, doc.Hauteur);
    for (const Insv& layer : doc.Images)
        footprint.addLayer(layer.width(), layer.height());
    return footprint;
}

qint64 budget(const DocumentEnvironment& env)
{
    if (env.memoryBudget > 0)
        return env.memoryBudget;
    const qint64 available = availableMemoryBytes();
    // A reading of 0 or less means the available memory is unknown.
    return available > 0 ? available / 2 : kUnknownMachineBudget;
}

bool fits(const DocumentEnvironment& env, const Footprint& footprint, QString* error)
{
    const qint64 allowed = budget(env);
    // A footprint equal to the budget still fits.
    if (footprint.bytes() <= allowed)
        return true;
    if (error)
        *error = documenttexts::text(env.language, documenttexts::kDocumentNoMemory,
                                     u"Mémoire insuffisante : le document demande %1 Mo, plus que les %2 Mo qui lui "
                                     u"sont permis.")
                     .arg(megabytes(footprint.bytes()), megabytes(allowed));
    return false;
}

bool fitsNewLayer(const Document& doc, qint64 width, qint64 height, QString* error)
{
    Footprint footprint = documentFootprint(doc);
    footprint.addLayer(width, height);
    return fits(doc.environment(), footprint, error);
}

} // namespace memorybudget
