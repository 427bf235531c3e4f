// A folder change of the file panel on 20 000 files (the file list re-read with
// its mask, sorted by name ignoring case, and the path list rebuilt), against
// QDir::entryList with the same filters and sort.
#include "BenchSupport.h"

#include "filepanel/PanelWidgets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kFiles = 20000;

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<FileList> list;

    Fixture()
    {
        for (int i = 0; i < kFiles; ++i) {
            // Mixed case and a few other types, as a real documents folder holds.
            const QString name = (i % 3 ? QStringLiteral("Blason %1.ptg") : QStringLiteral("blason %1.PTG")).arg(i);
            QFile file(dir.filePath(i % 10 == 9 ? name + QStringLiteral(".bmp") : name));
            file.open(QIODevice::WriteOnly);
        }
        list = std::make_unique<FileList>();
        list->setMask(QStringLiteral("*.ptg"));
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const bool registered = [] {
    bench::registerComparison(
        "panel_folder", 2.0,
        [] {
            Fixture& f = fixture();
            f.list->setDirectory(f.dir.path());
            QStringList paths;
            paths.reserve(f.list->count());
            const QString base = f.dir.path() + u'/';
            for (const QString& name : f.list->names())
                paths.append(base + name);
        },
        [] {
            Fixture& f = fixture();
            const QStringList names = QDir(f.dir.path()).entryList({QStringLiteral("*.ptg")}, QDir::Files,
                                                                   QDir::Name | QDir::IgnoreCase);
            QStringList paths;
            paths.reserve(names.size());
            const QString base = f.dir.path() + u'/';
            for (const QString& name : names)
                paths.append(base + name);
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
