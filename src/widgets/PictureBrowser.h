#pragma once

#include <QImage>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

// A text browser whose pictures are read by the program's picture loader: the
// pictures of a page (<img>, files of the program folder or data: addresses)
// pass the loader's checks and hold their share of the decode budget, as every
// picture the program shows does; Qt's own readers never decode them. A picture
// the loader refuses shows a small drawn box in its place. Pictures compiled
// into the program (":/…", "qrc:") are the program's own and read as Qt reads them.
class PictureBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit PictureBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
};

// The picture a page shows for a picture that cannot be shown: a 24 x 24 box.
QImage refusedPicturePlaceholder();

// The picture at that address as a page shows it: read by the picture loader,
// or the placeholder when the loader refuses it. Null for the program's own
// pictures (the caller reads them).
QImage pagePicture(const QUrl& url);
