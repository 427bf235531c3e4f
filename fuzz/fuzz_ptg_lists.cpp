// Hostile document descriptors, filter lists and element lists for their
// readers. Every input must read without a crash or a sanitizer report; a
// descriptor that is accepted holds only what its checks allow and writes back
// into lines that read the same again; a filter list that is accepted writes
// back into lines that read into the same filter set; an element list writes
// back into a text that reads the same list again, and pruning it leaves a list
// that reads.

#include "FuzzSupport.h"

#include "document/filters/FilterList.h"
#include "document/model/PtgDescriptor.h"

#include "records/ElementList.h"
#include "text/Names.h"
#include "pictures/Pixels.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void checkDescriptor(const DescripteurPtg& d)
{
    require(pixels::isAcceptableSize(d.Largeur, d.Hauteur), "the document size is acceptable");
    const std::int32_t count = std::int32_t(d.layers.size());
    for (std::int32_t i = 0; i < count; ++i) {
        const DescribedLayer& layer = d.layers[std::size_t(i)];
        require(isSafeFileName(layer.Nom), "layer names are plain file names");
        require(layer.Genre == u"in" || layer.Genre == u"ex", "layer kinds are known");
        require(pixels::isAcceptableSize(layer.largeur, layer.hauteur), "layer sizes are acceptable");
        require(std::abs(qint64(layer.X)) <= ptgdescriptor::kMaxOffset
                    && std::abs(qint64(layer.Y)) <= ptgdescriptor::kMaxOffset,
                "positions are bounded");
        require(layer.Liens[0] == i, "link 0 is the layer itself");
        for (std::int32_t link : layer.Liens)
            require(link >= -1 && link < count, "links name layers of the document");
    }
}

FilterPictureLists filterPictures()
{
    FilterPictureLists l;
    l.DossierBase = QStringLiteral("/p/");
    l.ListeChampsEcu = {QStringLiteral("/p/s/champsec/chsec01.bmp"), QStringLiteral("/p/s/champsecp/chsec01.bmp")};
    l.ListeChampsArmes = {QStringLiteral("/p/s/champsar/chsar01.bmp")};
    l.ListeFormes = {QStringLiteral("/p/s/formes/ecu01a.bmp")};
    l.ListeTextures = {QStringLiteral("/p/s/textures/t.jpg"), QStringLiteral("/p/s/textures/u.gif")};
    l.IdentifiantsEcus = {QStringLiteral("ecu01")};
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QStringList lines = inputLines(data, size);

    DescripteurPtg descriptor;
    if (ptgdescriptor::read(lines, descriptor)) {
        checkDescriptor(descriptor);
        DescripteurPtg again;
        require(ptgdescriptor::read(ptgdescriptor::lines(descriptor), again), "written descriptors read");
        require(again == descriptor, "written descriptors read the same");
    }

    static const FilterPictureLists pictures = filterPictures();
    for (bool shield : {true, false}) {
        EnsFIL filters;
        if (!LireListeFiltres(shield, lines, pictures, filters))
            continue;
        EnsFIL again;
        require(LireListeFiltres(shield, filterCodeLines(shield, filters), pictures, again),
                "written filter lists read");
        // Arms documents lay no shape: their lists name none.
        EnsFIL expected = filters;
        if (!shield) {
            expected.Formes = 0;
            expected.FormesFichiers.clear();
            expected.FormesIndex.clear();
            expected.FormesIntensites.clear();
        }
        require(again == expected, "written filter lists read the same");
    }

    // An element list is one line of its drawing's header; every line is one.
    for (const QString& line : lines) {
        const LesClics clicks = TexteVersElements(line);
        const LesClics again = TexteVersElements(ElementsVersTexte(clicks));
        if (!clicks.empty()) {
            require(again.size() == clicks.size(), "written element lists read as many records");
            for (std::size_t i = 0; i < clicks.size(); ++i) {
                require(again[i].kind == clicks[i].kind && again[i].value == clicks[i].value
                            && again[i].light == clicks[i].light && again[i].contrast == clicks[i].contrast,
                        "written element records read the same numbers");
                require((std::isnan(clicks[i].x) && std::isnan(again[i].x)) || again[i].x == clicks[i].x,
                        "written points read the same");
            }
        }
        TexteVersElements(ElaguerElements(line));
    }
    return 0;
}
