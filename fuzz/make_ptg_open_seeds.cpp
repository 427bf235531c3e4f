// Writes the seeds of fuzz_ptg_open into the folder given: small archives as the
// program saves them, and one archive for each hostile case the reader must
// refuse or survive. Run by hand when the archive form changes:
//   build-fuzz/fuzz/make_ptg_open_seeds fuzz/seeds/ptg_open

#include "ZipBytes.h"

#include "document/model/Document.h"
#include "document/model/FvtLines.h"
#include "document/model/PtgMembers.h"
#include "document/model/VectorLayers.h"

#include "records/ElementList.h"
#include "text/Scrambling.h"
#include "text/TextCodec.h"
#include "vector/model/VectorEditorState.h"
#include "vector/model/ZoomView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

zipbytes::Members readArchive(const QString& path)
{
    QFile file(path);
    zipbytes::Members members;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        zipbytes::read(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()), members,
                       std::size_t(1) << 30);
    }
    return members;
}

void writeSeed(const QString& folder, const char* name, const zipbytes::Members& members)
{
    const std::string bytes = zipbytes::write(members);
    QFile file(folder + u'/' + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        std::fprintf(stderr, "cannot write %s\n", name);
    std::printf("%s: %zu bytes\n", name, bytes.size());
}

zipbytes::Member* find(zipbytes::Members& members, const std::string& name)
{
    for (zipbytes::Member& m : members)
        if (m.name == name)
            return &m;
    return nullptr;
}

// A closed square trace of two anchors and more, in drawing units.
Segm square(float half)
{
    Segm trace;
    const PointS corners[] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}, {-half, -half}};
    for (const PointS& p : corners)
        trace.Points.insert(trace.Points.end(), {p, p, p});
    trace.NbPoints = std::int32_t(trace.Points.size());
    trace.NbSegments = 4;
    trace.Ferme = 1;
    return trace;
}

UnClic click(std::int32_t kind, std::int32_t value, const QString& name)
{
    UnClic c;
    c.kind = kind;
    c.value = value;
    c.pictureName = name;
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_ptg_open_seeds <folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir dir;
    DocumentEnvironment env;
    env.DossierTemporaire = dir.path() + QStringLiteral("/temp/");

    // A shield of two picture layers.
    NewDocumentSettings settings;
    settings.CheminPtg = dir.path() + QStringLiteral("/Doc.ptg");
    settings.Largeur = 8;
    settings.Hauteur = 6;
    auto doc = Document::create(env, settings);
    doc->AjouterImage(pixels::newPicture(3, 2, FaireRGB(0, 160, 0)), QImage(), nullptr, QStringLiteral("in"),
                      QStringLiteral("Aigle"));
    doc->TexteBlason = QStringLiteral("D'or à l'aigle de sinople");
    doc->EnregistrerDocument(true);
    const zipbytes::Members pictures = readArchive(settings.CheminPtg);
    writeSeed(out, "pictures.ptg", pictures);

    // The same with a vector layer filled with a tincture, a fur and a semé.
    VectorEditorState editor;
    VectorLayers vectors(editor);
    icVTG record;
    record.Epaisseur = 1;
    record.Chaines[4] = QStringLiteral("20!20!-10!-10");
    record.Traces = {square(8)};
    vectors.DessinCalque = {record};
    recomputeScreenPoints(vectors.DessinCalque, ZoomView{});
    vectors.ClicsTravail = {click(clickkinds::kTincture, 3, QStringLiteral("Palette A/A03.bmp")),
                            click(clickkinds::kTincture, 11, QStringLiteral("f01-hermine.bmp§Palette A")),
                            click(clickkinds::kSeme, 0, QStringLiteral("s1.bmp"))};
    vectors.InitialiserElementsVtg(doc.get());
    env.ModeInsertion = DocumentEnvironment::kAppend;
    doc->AjouterImage(vectors.Rendu.couleur, vectors.Rendu.masque, &vectors.DessinCalque, QStringLiteral("in"),
                      QStringLiteral("Lion"));
    doc->EnregistrerDocument(true);
    const zipbytes::Members vector = readArchive(settings.CheminPtg);
    writeSeed(out, "vector.ptg", vector);

    // The descriptor declares a size beyond any budget.
    zipbytes::Members m = pictures;
    find(m, "Doc.tmp")->bytes = "1\r\n16000\r\n16000\r\n" + find(m, "Doc.tmp")->bytes.substr(find(m, "Doc.tmp")->bytes.find("Ecuine"));
    writeSeed(out, "declared_size.ptg", m);

    // A drawing box of 2147483647.
    m = vector;
    {
        const QString line =
            textcodec::decode(QByteArray::fromStdString(find(m, "Doc.fvt")->bytes)).split(QStringLiteral("\r\n")).value(2);
        QString plain = DecoderTexte(line);
        plain.replace(QStringLiteral("20!20!-10!-10"), QStringLiteral("2147483647!2147483647!-10!-10"));
        find(m, "Doc.fvt")->bytes = "\r\n\r\n" + textcodec::encode(CoderChaine(plain)).toStdString() + "\r\n";
    }
    writeSeed(out, "vector_box.ptg", m);

    // An extra member of one gigabyte (zeros), never to be written.
    m = pictures;
    m.push_back({"Docextra.bin", std::string(std::size_t(1000) * 1000 * 1000, '\0'), false});
    writeSeed(out, "extra_gigabyte.ptg", m);

    // A TIFF under a layer name.
    m = pictures;
    find(m, "DocAiglecl.bmp")->bytes = std::string("II*\0\x08\0\0\0\x01\0\x00\x01\x03\0\x01\0\0\0\x03\0\0\0\0\0\0\0", 26);
    writeSeed(out, "tiff_layer.ptg", m);

    // A fill name that leaves its folder.
    m = vector;
    {
        const QString line =
            textcodec::decode(QByteArray::fromStdString(find(m, "Doc.fvt")->bytes)).split(QStringLiteral("\r\n")).value(2);
        QString plain = DecoderTexte(line);
        plain.replace(QStringLiteral("s1.bmp"), QStringLiteral("../../../../etc/passwd"));
        find(m, "Doc.fvt")->bytes = "\r\n\r\n" + textcodec::encode(CoderChaine(plain)).toStdString() + "\r\n";
    }
    writeSeed(out, "fill_dotdot.ptg", m);

    // Two members of one name.
    m = pictures;
    m.push_back(*find(m, "Doc.tmp"));
    writeSeed(out, "duplicate.ptg", m);

    // A filter list naming many absent filters.
    m = pictures;
    {
        std::string fil;
        for (int i = 0; i < 40; ++i)
            fil += "CH50\xA4\\sources\\filtres22\\champsec\\absent" + std::to_string(i) + ".bmp\r\n";
        find(m, "Doc.fil")->bytes = fil;
    }
    writeSeed(out, "absent_filters.ptg", m);

    // The lists at their caps, padded with the line feeds a save does not keep;
    // the drawings list is left as it is (16 MB of line feeds are as many empty
    // lines read, too slow a seed for the fuzzer's time limit).
    m = pictures;
    for (const ptgmembers::ListCap& cap : ptgmembers::listCaps(QStringLiteral("Doc"))) {
        if (cap.member == ptgmembers::drawings(QStringLiteral("Doc")))
            continue;
        std::string& bytes = find(m, cap.member.toStdString())->bytes;
        bytes.append(std::size_t(cap.bytes) - bytes.size(), '\n');
    }
    writeSeed(out, "lists_at_caps.ptg", m);

    // A vector layer of 2020 x 1520 pixels (12 MB) whose element list holds a
    // few hundred fills: the same zone filled again and again among fills of
    // all zones (replayed in bounded time), then each fill of one zone followed
    // by one of all zones (past the replay's budget: refused).
    const auto heavy = [&](const char* name, bool alternating) {
        zipbytes::Members v = vector;
        const QStringList lines =
            textcodec::decode(QByteArray::fromStdString(find(v, "Doc.fvt")->bytes)).split(QStringLiteral("\r\n"));
        EqVTG drawing = fvtlines::drawingOf(lines.value(2));
        drawing.front().Chaines[4] = QStringLiteral("2000!1500!-1000!-750");
        drawing.front().Traces = {square(700)};
        LesClics clicks;
        for (int i = 0; i < 320; ++i) {
            UnClic c = i % 2 == 0 ? click(clickkinds::kTincture, 3, QStringLiteral("Palette A/A03.bmp"))
                                  : click(clickkinds::kColour, 0x010101 * (i % 200), QString());
            c.allZones = i % 2 == 1 && (alternating || i % 128 > 124) ? 1 : 0;
            clicks.push_back(c);
        }
        drawing.front().Chaines[3] = ElementsVersTexte(clicks);
        QString line;
        fvtlines::lineOf(drawing, line);
        find(v, "Doc.fvt")->bytes = "\r\n\r\n" + textcodec::encode(line).toStdString() + "\r\n";
        writeSeed(out, name, v);
    };
    heavy("replay_repeats.ptg", false);
    heavy("replay_alternating.ptg", true);
    return 0;
}
