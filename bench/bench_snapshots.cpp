// Memorising the composition of a document of 1080 x 840 with 10 layers,
// against a full save followed by a plain copy of its working folder.
#include "BenchDocument.h"
#include "BenchSupport.h"

#include "document/model/CompositionSnapshots.h"
#include "document/model/Document.h"
#include "document/model/WorkingFolders.h"
#include "pictures/Pixels.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 840;
constexpr int kLayers = 10;

struct Fixture {
    QTemporaryDir dir;
    DocumentEnvironment env;
    std::unique_ptr<Document> doc;

    Fixture()
    {
        doc = bench::makeDocument(env, dir, kWidth, kHeight);
        for (int i = 1; i < kLayers; ++i)
            doc->AjouterImage(pixels::newPicture(300 + 60 * i, 200 + 50 * i,
                                                 FaireRGB(std::uint8_t(20 * i), 90, 160)),
                              QImage(), nullptr, QStringLiteral("ex"), QStringLiteral("Piece%1").arg(i));
        doc->EnregistrerDocument(true);
    }

    // Back to a single composition, so each run memorises from the same state.
    void reset()
    {
        snapshots::purge(*doc);
        doc->Modifie = 0;
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    // Each run starts from one composition again; that purge is not timed, nor
    // is the making of the document before the first run.
    bench::registerComparison(
        "memorise", 1.5,
        [] {
            if (!snapshots::memorise(*fixture().doc))
                std::abort();
        },
        [] {
            Fixture& f = fixture();
            f.doc->EnregistrerDocument(true);
            const QString from = f.doc->folderOfComposition(0);
            const QString to = f.doc->folderOfComposition(1);
            QDir().mkpath(to);
            for (const QString& name : QDir(from).entryList(QDir::Files))
                QFile::copy(from + name, to + name);
        },
        [] { fixture().reset(); });
    return bench::runBenchmarks(argc, argv);
}
