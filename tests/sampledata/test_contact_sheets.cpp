// Contact sheets of everything the sample data draws, as the program reads it
// back, left in the test output folder for a person to look at.
#include "SampleFixture.h"

#include "catalogues/DrawingsCatalogue.h"
#include "document/model/VectorRendering.h"
#include "pictures/FurRecolouring.h"
#include "pictures/LibraryPicture.h"
#include "records/ElementList.h"
#include "support/TestSupport.h"
#include "text/Names.h"
#include "text/Scrambling.h"
#include "vector/model/VtgText.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include <functional>

namespace {

using namespace samplefixture;

// A sheet of labelled cells in sections.
class ContactSheet {
public:
    // Titles span all twelve columns, so every sheet is 12 × 110 = 1320 pixels wide whatever it
    // holds.
    static constexpr int kColumns = 12;
    // Each picture cell gives a 102 x 118 frame once inset by 4 pixels at the top and sides and 28
    // at the bottom, and below it a 26-pixel band for the label.
    static constexpr QSize kCell{110, 150};
    static constexpr int kTitleHeight = 34;

    // A title item carries a null picture; the layout gives it a row of its own, and the item
    // after it always opens a new row.
    void section(const QString& title) { m_items.append({title, QImage(), true}); }
    void add(const QString& label, const QImage& picture) { m_items.append({label, picture, false}); }

    // The same layout walk runs twice: first with an empty callback only to measure the height,
    // then to paint. Both passes walk m_items in the same order, so the painted rows match the
    // measured image.
    QImage render() const
    {
        // A title takes a short row of its own; pictures fill rows of kColumns.
        const auto layout = [this](const std::function<void(const Item&, const QRect&)>& place) {
            // The column starts at kColumns so the first item opens a row. Traced for a title and
            // thirteen pictures: the title sits at 0 and is 34 high, pictures 1 to 12 sit at 34,
            // picture 13 at 184, and the height returned is 184 + 150 = 334.
            int top = 0, column = kColumns, rowHeight = 0;
            for (const Item& item : m_items) {
                if (item.title || column == kColumns) {
                    top += rowHeight;
                    column = 0;
                    rowHeight = item.title ? kTitleHeight : kCell.height();
                }
                place(item, QRect(column * kCell.width(), top, item.title ? kColumns * kCell.width() : kCell.width(),
                                  rowHeight));
                // Setting the column to kColumns after a title makes the next picture start a
                // fresh row instead of sharing the title's.
                column = item.title ? kColumns : column + 1;
            }
            return top + rowHeight;
        };
        // The first pass only measures; an empty item list measures 0 high.
        QImage sheet(kColumns * kCell.width(), layout([](const Item&, const QRect&) {}), QImage::Format_RGB32);
        sheet.fill(QColor(236, 236, 236));
        QPainter p(&sheet);
        // Smooth transformation filters the pictures when drawImage scales them into their target.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont titleFont = p.font();
        titleFont.setBold(true);
        titleFont.setPointSize(14);
        QFont labelFont = p.font();
        labelFont.setPointSize(7);
        // The second pass paints each item into the rectangle it was given by the same walk.
        layout([&](const Item& item, const QRect& cell) {
            if (item.title) {
                p.setPen(Qt::black);
                p.setFont(titleFont);
                p.drawText(cell.adjusted(8, 0, -8, -4), Qt::AlignBottom, item.label);
                return;
            }
            const QRect frame = cell.adjusted(4, 4, -4, -28);
            // Fitted to the frame; small pictures are not blown up beyond four times.
            const QSize fitted = item.picture.size().scaled(frame.size(), Qt::KeepAspectRatio);
            // The fitted size is capped at four times the picture's own size, taken as at least 1
            // x 1. For example, a 20 x 10 picture scales to 102 x 51 in the frame but is drawn 80
            // x 40, centred.
            QRect target(QPoint(0, 0), fitted.boundedTo(item.picture.size().expandedTo(QSize(1, 1)) * 4));
            target.moveCenter(frame.center());
            // Painting the frame white first means any parts of the picture with alpha show white
            // rather than the grey sheet.
            p.fillRect(frame, Qt::white);
            p.drawImage(target, item.picture);
            p.setPen(Qt::darkGray);
            p.setFont(labelFont);
            // The label band runs from 26 pixels above cell.bottom() down to it; word wrap lets
            // long member names take more than one line.
            p.drawText(QRect(cell.left() + 2, cell.bottom() - 26, cell.width() - 4, 26),
                       Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, item.label);
        });
        return sheet;
    }

private:
    struct Item {
        QString label;
        QImage picture;
        bool title;
    };
    QList<Item> m_items;
};

// Draws the tile times x times in a grid, so the sheet shows how its edges join; the result is
// times times wider and higher.
QImage tiled(const QImage& tile, int times)
{
    QImage out(tile.width() * times, tile.height() * times, QImage::Format_RGB32);
    QPainter p(&out);
    for (int x = 0; x < times; ++x)
        for (int y = 0; y < times; ++y)
            p.drawImage(x * tile.width(), y * tile.height(), tile);
    return out;
}

// A failed save is recorded as a non-fatal failure naming the path, so the later sheets are still
// written.
void save(const ContactSheet& sheet, const QString& name)
{
    const QString path = testsupport::outputDir() + u'/' + name;
    EXPECT_TRUE(sheet.render().save(path)) << path.toStdString();
}

// Decodes one archive member through librarypicture, passing the name through NomSansExtension;
// only the image of the result is kept.
QImage member(const QByteArray& bytes, const QString& name)
{
    return librarypicture::decode(bytes, NomSansExtension(name)).image;
}

TEST(SampleContactSheets, CatalogueColouringDrawingsRegistersAndHelp)
{
    // Any error from unpacking the sample data stops the test before any sheet is made.
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    const QString plus = u.path(QStringLiteral("sources/plus/"));
    const QString plusAff = u.path(QStringLiteral("sources/plus_aff/"));

    // 1. The catalogue: every display thumbnail, then every full picture.
    ContactSheet catalogue;
    // The same list of archive names is read under both plus_aff and plus, so the thumbnail and
    // full-picture sections come in the same archive order.
    QStringList archives;
    for (const QString& file : filesUnder(plusAff))
        if (file.endsWith(QStringLiteral(".zip")) && !file.startsWith(QStringLiteral("palettes22")))
            archives.append(file);
    catalogue.section(QStringLiteral("Catalogue : vignettes (plus_aff)"));
    for (const QString& archive : archives)
        for (const auto& [name, bytes] : members(plusAff + archive))
            catalogue.add(name, member(bytes, name));
    catalogue.section(QStringLiteral("Catalogue : images pleines (plus), rouge = transparent"));
    for (const QString& archive : archives)
        for (const auto& [name, bytes] : members(plus + archive))
            catalogue.add(name, member(bytes, name));
    catalogue.section(QStringLiteral("Meubles : tailles gt, mt, pt, tt (Étoile)"));
    // Only the first member of each size's mastr.zip is shown, labelled with the size and its
    // pixel width and height; an empty archive stops the test.
    for (const char* size : {"gt", "mt", "pt", "tt"}) {
        const QString archive = plus + QStringLiteral("ensemble/meubles_") + QLatin1String(size) + QStringLiteral("/mastr.zip");
        const auto list = members(archive);
        ASSERT_FALSE(list.isEmpty());
        const QImage star = member(list.first().second, list.first().first);
        catalogue.add(QStringLiteral("%1 %2 x %3").arg(QLatin1String(size)).arg(star.width()).arg(star.height()), star);
    }
    save(catalogue, QStringLiteral("sample-data-1-catalogue.png"));

    // 2. Colouring: the palette, the furs raw and recoloured, the motifs, the
    // filter pictures.
    ContactSheet colouring;
    const QString palette = plus + QStringLiteral("palettes/Palette A/");
    colouring.section(QStringLiteral("Palette A (copies d'affichage)"));
    for (const QString& f : paletteElementNames(palette))
        colouring.add(f, picture(plusAff + QStringLiteral("palettes22/Palette A/") + NomFichierSansExt(f) +
                                 QStringLiteral(".jpg")));
    colouring.section(QStringLiteral("Fourrures : clés, puis recoloriées par la palette A"));
    FurTinctureLists lists;
    // The palette's element names serve as both the elements and the display lists given to the
    // recolouring.
    lists.elements = lists.display = paletteElementNames(palette);
    const QString furs = u.path(QStringLiteral("sources/fourrures/"));
    for (const QString& f : QDir(furs).entryList(QDir::Files, QDir::Name)) {
        // The raw 2 x 2 tiling is added first, then the same image is passed to RecolorerFourrure
        // and added again as the (A) cell.
        QImage fur = tiled(picture(furs + f), 2);
        colouring.add(f, fur);
        RecolorerFourrure(fur, 1, furLetterCode(f), palette, lists);
        colouring.add(f + QStringLiteral(" (A)"), fur);
    }
    colouring.section(QStringLiteral("Motifs de semés (2 x 2)"));
    for (const QString& archive : {QStringLiteral("yautr.zip"), QStringLiteral("ysmac.zip")})
        for (const auto& [name, bytes] : members(u.path(QStringLiteral("sources/motifs/")) + archive)) {
            QImage motif;
            // Motifs are read as GIF from the archive bytes, converted to RGB32 and tiled 2 x 2
            // like the furs.
            motif.loadFromData(bytes, "GIF");
            colouring.add(name, tiled(motif.convertToFormat(QImage::Format_RGB32), 2));
        }
    const QString filters = u.path(QStringLiteral("sources/filtres22/"));
    // One section per filter folder, each listing its files by name.
    for (const char* folder : {"champsec", "champsar", "champsecp", "formes", "formes_pre", "textures", "textures_aff"}) {
        colouring.section(QStringLiteral("Filtres : ") + QLatin1String(folder));
        for (const QString& f : QDir(filters + QLatin1String(folder)).entryList(QDir::Files, QDir::Name))
            colouring.add(f, picture(filters + QLatin1String(folder) + u'/' + f));
    }
    save(colouring, QStringLiteral("sample-data-2-colouring.png"));

    // 3. Drawings rendered by the document side (zones, red = transparent), the
    // register pages and the help pictures.
    ContactSheet rest;
    rest.section(QStringLiteral("Dessins (Dessins.txt), rendus : zones et transparence"));
    DrawingsCatalogue drawings;
    ASSERT_EQ(readDrawingsCatalogue(u.paths().drawingsCatalogue, drawings), CatalogueReading::Read);
    const FillFolders folders = FillFolders::of(u.paths(), QStringLiteral("Palette A"));
    // Decodes a scrambled drawing, reads it, and renders it with Palette A fills, taking its
    // elements from Chaines[3] of the drawing's first item; only the mask (masque) is kept for the
    // sheet.
    const auto render = [&](const QString& scrambled) {
        const EqVTG drawing = vtgtext::readDrawing(DecoderTexte(scrambled), {});
        FillSource fills(folders, nullptr);
        return renderDrawing(drawing, TexteVersElements(drawing.front().Chaines[3]), &fills).masque;
    };
    // files and paths of the catalogue are indexed together, one drawing per index.
    for (int i = 0; i < drawings.files.size(); ++i)
        rest.add(drawings.files.at(i), render(drawings.paths.at(i)));
    // The full field comes from a resource table; its first line goes through the same render as
    // the catalogue drawings.
    const QStringList field = lines(QStringLiteral(":/tables/ChampPlein"));
    ASSERT_FALSE(field.isEmpty());
    rest.add(QStringLiteral("Champ plein (ressource)"), render(field.first()));
    rest.section(QStringLiteral("Registres : pages du volume V1"));
    for (const auto& [name, stream] : members(u.path(QStringLiteral("dessins/V1/V1.img")))) {
        QImage page;
        // Each register stream is decoded only after the GIF89a signature is put in front of it.
        page.loadFromData(QByteArray("GIF89a") + stream, "GIF");
        rest.add(name, page);
    }
    // Only the .gif files of each help folder are shown, one section per folder.
    for (const char* folder : {"aides/aidev", "aides/exercicesv"}) {
        rest.section(QStringLiteral("Aide : ") + QLatin1String(folder));
        for (const QString& f : QDir(u.path(QLatin1String(folder))).entryList({QStringLiteral("*.gif")}, QDir::Files))
            rest.add(f, picture(u.path(QLatin1String(folder)) + u'/' + f));
    }
    // The third sheet gathers drawings, register pages and help pictures.
    save(rest, QStringLiteral("sample-data-3-drawings-registers-help.png"));
}

} // namespace
