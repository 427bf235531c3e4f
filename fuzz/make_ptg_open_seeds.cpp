// Writes the seeds of fuzz_ptg_open into the folder given: small archives as the
// program saves them, and one archive for each hostile case the reader must
// refuse or survive. Run by hand when the archive form changes:
//   build-fuzz/fuzz/make_ptg_open_seeds fuzz/seeds/ptg_open

#include "ZipBytes.h"

#include "document/model/Document.h"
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
    return 0;
}
