// The two first-run packs: made the same on every run within their budget, laid
// only when they changed, and unpacked by a first start into every path the
// program reads.
#include "SampleFixture.h"

#include "app/AddOnPacks.h"
#include "app/AppFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace samplefixture;

// Runs the generator into a program folder and a staging folder; the seconds it took.
double generate(const QString& programDir, const QString& stagingDir)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(VORN_SAMPLEDATA_EXE), {programDir, stagingDir});
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().constData();
    return timer.elapsed() / 1000.0;
}

QByteArray bytesOf(const QString& path) { return testsupport::readFile(path); }

TEST(SamplePacks, TwoRunsGiveIdenticalPacksWithinTheirBudget)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    const double seconds1 = generate(first + QStringLiteral("/Vorn"), first + QStringLiteral("/staging"));
    const double seconds2 = generate(second + QStringLiteral("/Vorn"), second + QStringLiteral("/staging"));
    qint64 total = 0;
    for (const char* pack : {"sources.zip", "rozexemples.zip"}) {
        const QByteArray a = bytesOf(first + QStringLiteral("/staging/") + QLatin1String(pack));
        const QByteArray b = bytesOf(second + QStringLiteral("/staging/") + QLatin1String(pack));
        ASSERT_FALSE(a.isEmpty()) << pack;
        EXPECT_EQ(a, b) << pack << " differs between two runs";
        EXPECT_EQ(a, bytesOf(stagedPack(QLatin1String(pack)))) << pack << " differs from the build's";
        total += a.size();
    }
    RecordProperty("packs_bytes", int(total));
    // How long a run takes is recorded, not judged: speed belongs to the benchmarks.
    RecordProperty("seconds", QString::number(std::max(seconds1, seconds2), 'f', 1).toStdString());
    EXPECT_LT(total, 10 * 1024 * 1024) << "both packs together";

    // Laid into the program folder, where a first start will take them.
    const QString program = first + QStringLiteral("/Vorn");
    const QString sourcesPack = program + QStringLiteral("/sources/sources.zip");
    const QString rozPack = program + QStringLiteral("/rozexemples.zip");
    EXPECT_TRUE(QFileInfo::exists(sourcesPack));
    EXPECT_TRUE(QFileInfo::exists(rozPack));
    // Once a start has unpacked and deleted them, the same packs are not laid again.
    PackReport report;
    installProgramPacks(program, report);
    installFirstRunPack(program + QStringLiteral("/sources"), report);
    ASSERT_EQ(report.extracted.size(), 2) << report.failures.size() << " packs failed";
    generate(program, first + QStringLiteral("/staging"));
    EXPECT_FALSE(QFileInfo::exists(sourcesPack));
    EXPECT_FALSE(QFileInfo::exists(rozPack));
    // A program folder made anew gets them again.
    ASSERT_TRUE(QDir(program).removeRecursively());
    generate(program, first + QStringLiteral("/staging"));
    EXPECT_TRUE(QFileInfo::exists(sourcesPack));
    EXPECT_TRUE(QFileInfo::exists(rozPack));
}

// Every path of the sample data a first start must leave in the program folder.
QStringList expectedPaths()
{
    QStringList paths = {
        "sources/plus/palettes/Palette A/A01-Acier.gif",
        "sources/plus/palettes/Palette A/A11-Sinople.gif",
        "sources/plus_aff/palettes22/Palette A/A01-Acier.jpg",
        "sources/plus_aff/palettes22/Palette A/A11-Sinople.jpg",
        "sources/fourrures/f01-hermine.gif",
        "sources/fourrures/f02-contre-hermine.gif",
        "sources/fourrures/f03-vair.gif",
        "sources/fourrures/f04-contre-vair.gif",
        "sources/fourrures/f05-potence.gif",
        "sources/motifs/yautr.zip",
        "sources/motifs/ysmac.zip",
        "sources/filtres22/champsec/chsec01-haut.gif",
        "sources/filtres22/champsec_aff/chsec01-haut.gif",
        "sources/filtres22/champsar/chsar01-haut.gif",
        "sources/filtres22/champsar_aff/chsar01-haut.gif",
        "sources/filtres22/champsecp/ecfrm01-relief.gif",
        "sources/filtres22/champsecp_aff/ecfrm01-relief.gif",
        "sources/filtres22/formes/ecfrm01-filet.gif",
        "sources/filtres22/formes_aff/ecfrm01-filet.gif",
        "sources/filtres22/formes_pre/ecfrm000-f05.gif",
        "sources/filtres22/textures/parchemin.jpg",
        "sources/filtres22/textures_aff/parchemin.jpg",
        "sources/plus_aff/eecus.zip",
        "sources/plus/eecus.zip",
        "sources/plus_aff/odpos.zip",
        "sources/plus/odpos.zip",
        "sources/vtg/Dessins.txt",
        "dessins/V1/V1.img",
        "dessins/V1/ver.ver",
        "sourcesv/vexdevis.txt",
        "sourcesv/vextexts.txt",
    };
    for (const char* list : {"a03", "a04", "a05", "a06", "a17", "a21", "a22", "a24", "a25", "a26"})
        paths.append(QStringLiteral("dessins/x098_") + QLatin1String(list));
    // The help pages in the eight languages.
    for (const char* language : {"fr", "en", "it", "de", "es", "nl", "pt_PT", "pt_BR"})
        for (const char* folder : {"aides/aidev/", "aides/exercicesv/"})
            paths.append(QLatin1String(folder) + QLatin1String(language) + QStringLiteral("/index.html"));
    // One archive per category and size.
    for (const QString& line : lines(QStringLiteral(":/tables/UINF0002"))) {
        const QString code = line.mid(1, 5);
        const QChar kind = code.at(0);
        QStringList folders;
        if (kind == u'm')
            folders = {"ensemble/meubles/", "ensemble/meubles_gt/", "ensemble/meubles_mt/", "ensemble/meubles_pt/",
                       "ensemble/meubles_tt/"};
        else if (kind == u'p')
            folders = {"ensemble/partitions/"};
        else if (kind == u'z')
            folders = {"ensemble/pieces/"};
        else if (kind == u'o' && code != u"odpos")
            folders = {"ornements/"};
        else if (code == u"ebord")
            folders = {"bordures/"};
        for (const QString& folder : folders) {
            paths.append(QStringLiteral("sources/plus/") + folder + code + QStringLiteral(".zip"));
            if (folder == folders.first())
                paths.append(QStringLiteral("sources/plus_aff/") + folder + code + QStringLiteral(".zip"));
        }
    }
    paths.removeDuplicates();
    return paths;
}

TEST(SamplePacks, FirstStartUnpacksBothPacksAndASecondStartNothing)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/sources")));
    ASSERT_TRUE(QFile::copy(stagedPack(QStringLiteral("sources.zip")), base + QStringLiteral("/sources/sources.zip")));
    ASSERT_TRUE(QFile::copy(stagedPack(QStringLiteral("rozexemples.zip")), base + QStringLiteral("/rozexemples.zip")));

    QStringList afterFirst;
    {
        StartedWindow started(base);
        ASSERT_EQ(started.result, TFP::StartResult::Started);
        for (const ScriptedDialogService::Shown& shown : started.dialogs.shown())
            ADD_FAILURE() << "start-up said: " << shown.text.toStdString();
        // The first start unpacks and deletes both packs.
        EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/sources/sources.zip")));
        EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/rozexemples.zip")));
        // Nothing was set aside, and no further pack waits in sources/ (step 22
        // would unpack it into a folder of its own).
        for (const QString& name : QDir(base + QStringLiteral("/sources")).entryList(QDir::Files))
            EXPECT_FALSE(name.endsWith(QStringLiteral(".zip")) || name.contains(QStringLiteral(".bad"))) << name.toStdString();
        for (const QString& path : expectedPaths())
            EXPECT_TRUE(QFileInfo::exists(base + u'/' + path)) << path.toStdString();
        // The start read what it found: the drawings, the registers' markers, the
        // category lists of the current language.
        AppContext& ctx = started.window->context();
        EXPECT_EQ(ctx.lists.drawingFiles.size(), lines(QStringLiteral(":/tables/UINF0008")).size());
        EXPECT_FALSE(ctx.lists.registerMarkerMissing);
        EXPECT_FALSE(ctx.lists.categories.m.codes.isEmpty());
        EXPECT_FALSE(ctx.lists.categories.e.codes.isEmpty());
        afterFirst = filesUnder(base);
        afterFirst.removeAll(QStringLiteral(".vorn.lock")); // the running copy's lock
    }
    const QFileInfo drawings(base + QStringLiteral("/sources/vtg/Dessins.txt"));
    const QDateTime unpackedAt = drawings.lastModified();
    {
        StartedWindow again(base);
        ASSERT_EQ(again.result, TFP::StartResult::Started);
        EXPECT_TRUE(again.dialogs.shown().isEmpty());
    }
    // A second start unpacks nothing: the same files, the unpacked ones untouched.
    QStringList afterSecond = filesUnder(base);
    afterSecond.removeAll(QStringLiteral(".vorn.lock"));
    for (const QString& f : afterSecond)
        EXPECT_TRUE(afterFirst.contains(f)) << "new after the second start: " << f.toStdString();
    for (const QString& f : afterFirst)
        EXPECT_TRUE(afterSecond.contains(f)) << "gone after the second start: " << f.toStdString();
    EXPECT_EQ(QFileInfo(drawings.filePath()).lastModified(), unpackedAt);
}

} // namespace
