// Hostile help pages, shown as the editor's help window shows one: the input's
// first byte says how many of the following bytes (times 16) are the page's
// text; the rest is a picture file beside it, named p.gif, that the page names
// first. Properties: every page shows without a crash, a sanitizer report or an
// allocation beyond the limits, whatever pictures it names (beside it, by
// absolute path, as data: addresses); the picture beside it shows as the
// loader reads it or as the placeholder, within the loader's limits.

#include "FuzzSupport.h"

#include "pictures/Pixels.h"
#include "widgets/PictureBrowser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdint>

namespace {

QTemporaryDir* folder = nullptr;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > std::size_t(1) << 20)
        return 0;
    const std::size_t pageBytes = std::min<std::size_t>(size - 1, std::size_t(data[0]) * 16);
    const QByteArray page(reinterpret_cast<const char*>(data + 1), qsizetype(pageBytes));
    const QByteArray picture(reinterpret_cast<const char*>(data + 1 + pageBytes), qsizetype(size - 1 - pageBytes));

    const QString pagePath = QDir(folder->path()).filePath(QStringLiteral("page.html"));
    const QString picturePath = QDir(folder->path()).filePath(QStringLiteral("p.gif"));
    require(writeFile(picturePath, picture), "the picture is written");
    require(writeFile(pagePath, "<html><body><img src=\"p.gif\">" + page), "the page is written");

    PictureBrowser browser;
    browser.resize(400, 300);
    browser.setSource(QUrl::fromLocalFile(pagePath));
    browser.grab(); // the page painted, its pictures laid out

    const QImage shown = pagePicture(QUrl::fromLocalFile(picturePath));
    require(!shown.isNull(), "a picture beside the page shows, read or as the placeholder");
    require(pixels::isAcceptableSize(shown.width(), shown.height()), "the picture shown is within the loader's limits");
    return 0;
}
