#include "document/model/ReadFills.h"

#include "document/model/DocumentTexts.h"

#include "pictures/FurRecolouring.h"
#include "text/Names.h"
#include "text/Numbers.h"
#include "pictures/Pixels.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <set>
#include <tuple>

namespace {

const QChar kSep(0x00A4); // ¤
const QString kFallbackPalette = QStringLiteral("Palette A");

// The text of a reference: kind, picture name, "¤", light, "¤", contrast.
QString referenceOf(const UnClic& click)
{
    return QString::number(click.kind) + click.pictureName + kSep + QString::number(click.light) + kSep
        + QString::number(click.contrast);
}

// Sorted without regard to case, as the references were always listed; texts
// that differ only by case stay apart.
struct ReferenceOrder {
    bool operator()(const QString& a, const QString& b) const
    {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    }
};

// The picture a reference is filled from, or an empty path when there is none;
// `missing` tells whether the reference's own picture was missing.
QString standIn(const FillFolders& folders, const UnClic& click, bool& missing)
{
    const QString path = fillPicturePath(folders, click);
    missing = false;
    if (!isContainedFillName(click.kind, click.value, click.pictureName)) {
        // Never a file elsewhere: a plain tincture takes the one of its index in
        // Palette A, the others the white picture.
        missing = true;
        if (click.kind != clickkinds::kTincture || click.value > 10)
            return {};
    }
    if (click.kind == clickkinds::kSeme) {
        missing = !QFileInfo::exists(path);
        return missing ? QString() : path;
    }
    if (click.value < 11) {
        if (!missing && QFileInfo::exists(path))
            return path;
        missing = true;
        const QString fallback = joinPath(folders.palettes, kFallbackPalette) + u'/';
        const QStringList tinctures = paletteElementNames(fallback);
        return click.value >= 0 && click.value < tinctures.size() ? fallback + tinctures[click.value] : QString();
    }
    // A fur: its palette is named behind "§" (else the current palette).
    const qsizetype separator = click.pictureName.indexOf(kPaletteSeparator);
    const QString palette = separator < 0 ? folders.currentPalette : click.pictureName.mid(separator + 1);
    if (isSafeFileName(palette) && QDir(joinPath(folders.palettes, palette)).exists())
        return path;
    missing = true;
    const QString fur = separator < 0 ? click.pictureName : click.pictureName.left(separator);
    return joinPath(folders.furs, fur + kPaletteSeparator + kFallbackPalette);
}

} // namespace

ReadFills prepareReadFills(const std::vector<LayerFills>& layers, const FillFolders& folders)
{
    // Every fill click with the size of its layer's picture.
    struct Use {
        const UnClic* click;
        int width;
        int height;
    };
    std::map<QString, std::vector<Use>, ReferenceOrder> references;
    for (const LayerFills& layer : layers)
        for (const UnClic& click : layer.clicks)
            if (click.kind == clickkinds::kTincture || click.kind == clickkinds::kSeme)
                references[referenceOf(click)].push_back(Use{&click, layer.width, layer.height});

    ReadFills out;
    int width = 0;
    int height = 0;
    // The stand-ins made so far: references that stand in with one file at one
    // size and settings share its picture (pictures are shared on copy).
    using StandInKey = std::tuple<QString, int, int, std::int32_t, std::int32_t, std::int32_t>;
    std::map<StandInKey, QImage> standIns;
    for (const auto& [reference, uses] : references) {
        for (const Use& use : uses) {
            width = std::max(width, use.width);
            height = std::max(height, use.height);
        }
        const UnClic& click = *uses.back().click;
        Mapal m = describedFill(click, fillPicturePath(folders, click), width, height);
        bool missing = false;
        const QString file = standIn(folders, click, missing);
        if (missing) {
            // A white stand-in is the same for every light, contrast and index.
            const StandInKey key = file.isEmpty() ? StandInKey{QString(), width, height, 0, 0, 0}
                                                  : StandInKey{file, width, height, m.light, m.contrast, m.value};
            auto made = standIns.find(key);
            if (made == standIns.end())
                made = standIns
                           .emplace(key, file.isEmpty() ? pixels::newPicture(width, height, CouleursCles::white)
                                                        : PreparerMotifEmail(folders, file, width, height, m.light,
                                                                             m.contrast, m.value))
                           .first;
            m.picture = made->second;
        } else {
            m.picture = PreparerMotifEmail(folders, file, width, height, m.light, m.contrast, m.value);
        }
        if (missing)
            out.missing.append(reference + kSep + numbers::formatGeneral(width) + kSep
                               + numbers::formatGeneral(height) + kSep + QString::number(m.value));
        out.prepared.push_back(std::move(m));
    }
    return out;
}

ReadFillsSize readFillsSize(const std::vector<LayerFills>& layers)
{
    std::set<QString, ReferenceOrder> references;
    ReadFillsSize size;
    for (const LayerFills& layer : layers) {
        bool fills = false;
        for (const UnClic& click : layer.clicks)
            if (click.kind == clickkinds::kTincture || click.kind == clickkinds::kSeme) {
                references.insert(referenceOf(click));
                fills = true;
            }
        if (fills) {
            size.width = std::max(size.width, layer.width);
            size.height = std::max(size.height, layer.height);
        }
    }
    size.count = qint64(references.size());
    return size;
}

QString missingColoursMessage(const LanguageState* language, const QStringList& missing)
{
    QString text = documenttexts::text(language, documenttexts::kColoursMissing,
                                       u"Les couleurs suivantes sont absentes et seront remplacées par celles de la "
                                       u"Palette A :")
        + QStringLiteral("\n\n");
    for (const QString& line : missing)
        text += line + u'\n';
    return text;
}
