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

// The folder, made once before anything is measured.
struct Folder {
    QTemporaryDir dir;

    Folder()
    {
        for (int i = 0; i < kFiles; ++i) {
            // Mixed case and a few other types, as a real documents folder holds.
            const QString name = (i % 3 ? QStringLiteral("Blason %1.ptg") : QStringLiteral("blason %1.PTG")).arg(i);
            QFile file(dir.filePath(i % 10 == 9 ? name + QStringLiteral(".bmp") : name));
            file.open(QIODevice::WriteOnly);
        }
    }
};

Folder& folder()
{
    static Folder f;
    return f;
}

// The panel's file list (a widget: made once the application exists).
FileList& fileList()
{
    static std::unique_ptr<FileList> list = [] {
        auto made = std::make_unique<FileList>();
        made->setMask(QStringLiteral("*.ptg"));
        return made;
    }();
    return *list;
}

const bool registered = [] {
    folder();
    bench::registerComparison(
        "panel_folder", 2.0,
        [] {
            FileList& list = fileList();
            list.setDirectory(folder().dir.path());
            QStringList paths;
            paths.reserve(list.count());
            const QString base = folder().dir.path() + u'/';
            for (const QString& name : list.names())
                paths.append(base + name);
        },
        [] {
            const QString path = folder().dir.path();
            const QStringList names = QDir(path).entryList({QStringLiteral("*.ptg")}, QDir::Files,
                                                                   QDir::Name | QDir::IgnoreCase);
            QStringList paths;
            paths.reserve(names.size());
            const QString base = path + u'/';
            for (const QString& name : names)
                paths.append(base + name);
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
