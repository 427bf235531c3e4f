/*
 * Routes the pictures of a text browser's pages through the program's picture loader. loadResource
 * resolves a relative address against the page shown and asks pagePicture, which reads local files
 * and data: addresses with the loader and gives the drawn placeholder when the loader refuses
 * them. A null picture, as for the program's own resources, falls back to QTextBrowser's own
 * loading.
 */
#include "PictureBrowser.h"

#include "pictures/PictureLoader.h"
#include "pictures/Pixels.h"

#include <QPainter>
#include <QTextDocument>

namespace {

constexpr int kPlaceholderSide = 24;

bool isProgramResource(const QUrl& url)
{
    // A qrc: address and a scheme-less path starting with ':' both name compiled-in resources.
    return url.scheme() == QLatin1String("qrc") || (url.scheme().isEmpty() && url.path().startsWith(u':'));
}

// The bytes of a data: address ("data:[type][;base64],payload").
QByteArray dataBytes(const QUrl& url)
{
    const QByteArray address = url.path(QUrl::FullyEncoded).toLatin1();
    // The first comma ends the header. The payload after it is percent-decoded, then
    // base64-decoded only when the header ends in ";base64". Without a comma the bytes are empty.
    const qsizetype comma = address.indexOf(',');
    if (comma < 0)
        return {};
    const QByteArray payload = QByteArray::fromPercentEncoding(address.mid(comma + 1));
    return address.left(comma).endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

} // namespace

PictureBrowser::PictureBrowser(QWidget* parent) : QTextBrowser(parent) {}

QVariant PictureBrowser::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource)
        return QTextBrowser::loadResource(type, name);
    // Relative addresses are resolved against the page's source, so an <img> next to a local page
    // finds its file.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    const QImage picture = pagePicture(url);
    return picture.isNull() ? QTextBrowser::loadResource(type, name) : QVariant(picture);
}

QImage refusedPicturePlaceholder()
{
    QImage box = pixels::newPicture(kPlaceholderSide, kPlaceholderSide);
    QPainter painter(&box);
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(0, 0, kPlaceholderSide - 1, kPlaceholderSide - 1);
    painter.setPen(QColor(200, 40, 40));
    painter.drawLine(5, 5, kPlaceholderSide - 6, kPlaceholderSide - 6);
    painter.drawLine(5, kPlaceholderSide - 6, kPlaceholderSide - 6, 5);
    return box;
}

QImage pagePicture(const QUrl& url)
{
    if (isProgramResource(url))
        return {};
    pictures::LoadResult read;
    if (url.isLocalFile())
        read = pictures::loadPicture(url.toLocalFile());
    else if (url.scheme() == QLatin1String("data"))
        read = pictures::loadPictureData(dataBytes(url), QStringLiteral("data"));
    return read.ok() ? read.image : refusedPicturePlaceholder();
}
