/*
 * Sets up, once per test process, a temporary program folder with the staged sample packs
 * installed by the program's own pack installers. It also supplies small readers the sample-data
 * tests share: archive members, the files under a folder, pictures through the program's loader,
 * the set of colours in a picture, and text lines. Every test calls unpacked() and checks its
 * error before using the folder.
 */
#include "SampleFixture.h"

#include "app/AddOnPacks.h"
#include "archive/SafeZip.h"
#include "pictures/PictureLoader.h"
#include "pictures/Pixels.h"
#include "text/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace samplefixture {

// VORN_SAMPLE_STAGING_DIR is pasted into a string literal at compile time, so the build has to
// define it as a quoted path.
QString stagedPack(const QString& name) { return QStringLiteral(VORN_SAMPLE_STAGING_DIR "/") + name; }

const Unpacked& unpacked()
{
    // The folder is held in a static so that it outlives the lambda. QTemporaryDir removes it when
    // the process ends.
    static std::unique_ptr<QTemporaryDir> dir;
    // A lambda-initialised static runs its body once, even if several tests ask for it.
    static const Unpacked folder = [] {
        dir = std::make_unique<QTemporaryDir>();
        Unpacked u;
        u.base = dir->path();
        const QString sources = u.base + QStringLiteral("/sources");
        QDir().mkpath(sources);
        // If either copy fails, installation is skipped and only the error is filled in. Both
        // packs go into a fresh temporary folder, so no existing file blocks the copy.
        if (!QFile::copy(stagedPack(QStringLiteral("rozexemples.zip")), u.base + QStringLiteral("/rozexemples.zip")) ||
            !QFile::copy(stagedPack(QStringLiteral("sources.zip")), sources + QStringLiteral("/sources.zip"))) {
            u.error = QStringLiteral("the staged packs are missing from " VORN_SAMPLE_STAGING_DIR);
            return u;
        }
        PackReport report;
        // The program packs are installed from the base folder and the first-run pack from
        // sources/, where sources.zip was copied.
        installProgramPacks(u.base, report);
        installFirstRunPack(sources, report);
        u.setAside = report.setAside;
        // Each failure adds one line to error, so error stays empty only when the report lists no
        // failures.
        for (const PackReport::Failure& failure : report.failures)
            u.error += failure.name + QStringLiteral(": problem %1 with ").arg(int(failure.problem)) + failure.subject
                       + u'\n';
        return u;
    }();
    return folder;
}

QList<QPair<QString, QByteArray>> members(const QString& archive)
{
    QList<QPair<QString, QByteArray>> out;
    SafeZip zip;
    // An archive that cannot be opened gives an empty list and does not fail the test here.
    if (!zip.open(archive, SafeZip::OpenMode::ReadOnly))
        return out;
    for (const QString& name : zip.memberNames()) {
        QByteArray bytes;
        zip.read(name, bytes);
        out.append({name, bytes});
    }
    return out;
}

QStringList filesUnder(const QString& folder)
{
    QStringList out;
    // Hidden files are included and subfolders are walked; only files are listed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(folder).relativeFilePath(it.next()));
    // Sorting makes the list independent of the order in which the iterator visits files.
    out.sort();
    return out;
}

QImage picture(const QString& path) { return ChargerImage(path, false).image; }

QSet<QRgb> coloursOf(const QImage& picture)
{
    QSet<QRgb> colours;
    // rowTable gives one pixel pointer per row. qRgb makes each colour opaque, so alpha plays no
    // part in the set.
    const ConstTRGB rows = rowTable(picture);
    for (const PixelRGB* row : rows)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(qRgb(row[x].r, row[x].g, row[x].b));
    return colours;
}

QStringList lines(const QString& path)
{
    QStringList out;
    textfile::readLines(path, out);
    return out;
}

} // namespace samplefixture
