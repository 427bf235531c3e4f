// Hostile filter models: the input is a models file ("Models.txt"), read as
// the models page reads it. Each line is cut into its kind, its thumbnail name
// and its codes; the codes are read into a filter set for a shield and for arms
// documents, as trying the model does, and the set is applied to a small
// picture by the filter engine (its filter pictures made in memory).
// Properties: every line reads and applies without a crash, a sanitizer report
// or a hang; a line made from a model's fields gives them back; the filter
// lines a set writes read back into a set that writes the same lines; the
// engine gives a picture of the picture's size.

#include "FuzzSupport.h"

#include "colouring/FilterModels.h"
#include "document/filters/FilterEngine.h"
#include "document/filters/FilterList.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace {

FilterPictureLists pictureLists()
{
    const QString base = QStringLiteral("/fuzz");
    const QString filters = base + QStringLiteral("/sources/filtres22/");
    FilterPictureLists lists;
    lists.DossierBase = base;
    lists.ListeChampsEcu = {filters + "champsec/chsec01.gif", filters + "champsec/chsec02.gif"};
    lists.ListeChampsArmes = {filters + "champsar/chsar01.gif"};
    lists.ListeFormes = {filters + "formes/ecuaa01.gif", filters + "formes/ecubb02.gif"};
    lists.IdentifiantsEcus = {QStringLiteral("ecuaa"), QStringLiteral("ecubb")};
    lists.ListeTextures = {filters + "textures/tex01.jpg", filters + "textures/tex02.gif"};
    return lists;
}

// Every filter picture: a small gradient with a dark corner, whatever its file.
QImage filterPicture(const QString&)
{
    QImage picture(12, 10, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, x + y < 4 ? qRgb(0, 0, 0) : qRgb(20 * x, 25 * y, 128));
    return picture;
}

QImage documentPicture()
{
    QImage picture(24, 20, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x / 4 + y / 4) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return picture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    static const FilterPictureLists lists = pictureLists();
    static FilterEngine engine(QStringLiteral("/fuzz"));
    static const bool configured = [] {
        engine.setThreadCount(1);
        engine.setLoader(filterPicture);
        return true;
    }();
    (void)configured;
    static const QImage picture = documentPicture();

    const QStringList lines = inputLines(data, size);
    QStringList models;
    for (const QString& line : lines) {
        const QString thumbnail = filtermodels::thumbnailOf(line);
        const QStringList codes = filtermodels::codesOf(line);
        filtermodels::isBareThumbnail(thumbnail);
        const bool shield = filtermodels::fitsDocument(line, true);
        require(!(shield && filtermodels::fitsDocument(line, false)), "a model fits one kind of document");
        if (!thumbnail.contains(u'%') && thumbnail.endsWith(QStringLiteral(".jpg"))) {
            const QString name = thumbnail.chopped(4);
            const QString made = filtermodels::makeLine(shield, name, codes);
            require(filtermodels::thumbnailOf(made) == thumbnail, "a line made gives its thumbnail back");
            require(filtermodels::codesOf(made) == codes, "a line made gives its codes back");
            filtermodels::replaceOrAppend(models, name, made);
        }
        for (const bool shieldDocument : {true, false}) {
            EnsFIL filters;
            QStringList absent;
            LireListeFiltres(shieldDocument, codes, lists, filters, &absent);
            const QStringList written = filterCodeLines(shieldDocument, filters);
            EnsFIL again;
            LireListeFiltres(shieldDocument, written, lists, again);
            require(filterCodeLines(shieldDocument, again) == written, "the lines a set writes read back");
            const FilterRun run = engine.AppliquerFiltres(shieldDocument, filters, picture);
            require(run.picture.size() == picture.size(), "the filtered picture has the picture's size");
        }
    }
    return 0;
}
