// The catalogue archives: for each category a display archive under plus_aff/
// (83 x 107 thumbnails on white) and the full pictures under plus/ (black
// outlines, white zones, pure red outside); charges also in four sizes; the
// shields and positions archives at both roots. Members are library pictures
// named <code><NNN>-<label>.hqm.
#include "CatalogueFigures.h"
#include "PackParts.h"
#include "PackTree.h"
#include "SampleCatalogue.h"

#include "catalogues/PictureCatalogue.h"
#include "language/CategoryLists.h"
#include "pictures/LibraryPicture.h"

namespace sample {

namespace {

const QSize kDisplaySize(83, 107);

// A size of the full pictures: the folder it goes to, the longest side, the pen.
struct PictureSize {
    QString folder;
    int longest;
    int pen;
};

QSize fitted(const QRectF& box, int longest)
{
    const double scale = longest / std::max(box.width(), box.height());
    return QSize(int(std::lround(box.width() * scale)), int(std::lround(box.height() * scale)));
}

bool member(const QString& name, const QImage& picture, QList<QPair<QString, QByteArray>>& members,
            QString* error)
{
    QByteArray bytes;
    if (!librarypicture::encode(picture, librarypicture::storedNameFor(name), bytes, error))
        return false;
    members.append({name, bytes});
    return true;
}

// The display archive and the full archives of one category.
bool writeArchives(const PackTree& sources, const CatalogueCategory& category, const QString& folder,
                   const QList<PictureSize>& sizes, QString* error)
{
    QList<QPair<QString, QByteArray>> display;
    QList<QList<QPair<QString, QByteArray>>> full(sizes.size());
    for (const CatalogueMember& m : category.members) {
        const Figure figure = catalogueFigure(m.figure);
        if (figure.outline.isEmpty()) {
            if (error)
                *error = QStringLiteral("no figure %1 for %2").arg(m.figure, m.label);
            return false;
        }
        const QString name = picturecatalogue::memberName(category.code, m.number, m.label);
        if (!member(name, rasterFigure(figure, kDisplaySize, RasterStyle::Display, 4, 2), display, error))
            return false;
        for (int s = 0; s < sizes.size(); ++s) {
            const PictureSize& size = sizes.at(s);
            const QImage picture =
                rasterFigure(figure, fitted(figure.box, size.longest), RasterStyle::Catalogue, 2 * size.pen, size.pen);
            if (!member(name, picture, full[s], error))
                return false;
        }
    }
    const QString archive = category.code + QStringLiteral(".zip");
    if (!zipMembers(sources.file(QStringLiteral("plus_aff/") + folder + archive), display, error))
        return false;
    for (int s = 0; s < sizes.size(); ++s)
        if (!zipMembers(sources.file(QStringLiteral("plus/") + sizes.at(s).folder + archive), full[s], error))
            return false;
    return true;
}

} // namespace

bool writeCatalogue(const PackTree& sources, QString* error)
{
    for (const CatalogueCategory& category : catalogueCategories()) {
        const QChar kind = category.code.at(0);
        const QString folder = categoryFolder(kind);
        QList<PictureSize> sizes;
        if (kind == u'm') {
            // The full archive of the category, and the four sizes a charge is
            // added to a document in.
            sizes = {{folder, 600, 6},
                     {QStringLiteral("ensemble/meubles_gt/"), 600, 6},
                     {QStringLiteral("ensemble/meubles_mt/"), 400, 4},
                     {QStringLiteral("ensemble/meubles_pt/"), 250, 3},
                     {QStringLiteral("ensemble/meubles_tt/"), 150, 2}};
        } else if (kind == u'o') {
            sizes = {{folder, 800, 6}};
        } else {
            sizes = {{folder, 1080, 6}}; // a whole shield, 840 x 1080
        }
        if (!writeArchives(sources, category, folder, sizes, error))
            return false;
    }
    for (const CatalogueCategory& archive : rootArchives())
        if (!writeArchives(sources, archive, QString(), {{QString(), 1080, 6}}, error))
            return false;
    return true;
}

} // namespace sample
