/*
 * Each fixture builds a 100 x 100 document named "Ops" and lets a test add plain-coloured layers
 * at chosen places, link them in pairs and read back their names. It can also take a byte snapshot
 * of the working folder, so a test can compare the folder before and after an operation.
 * folderBytesOf is static and takes any path, so it can also snapshot a folder the document no
 * longer uses.
 */
#pragma once

#include "DocumentFixture.h"

#include <QDir>
#include <QFile>
#include <QMap>

// A document with plain-coloured layers placed at will, and a byte snapshot of
// its working folder.
struct LayerOpsFixture : DocumentFixture {
    // This initialiser runs after DocumentFixture's constructor has set env.DossierTemporaire,
    // because base classes are built before members, so the document is made in the temporary
    // folder.
    std::unique_ptr<Document> doc = make(QStringLiteral("Ops"), 100, 100);

    int addLayer(int x, int y, int w, int h, PixelRGB colour, const QString& name)
    {
        const int index = doc->AjouterImage(pixels::newPicture(w, h, colour), QImage(), nullptr,
                                            QStringLiteral("in"), name);
        // Slot 0 of Images holds the background, so a layer that was really added has an index of
        // 1 or more.
        EXPECT_GE(index, 1);
        Insv& layer = doc->Images[std::size_t(index)];
        layer.X = x;
        layer.Y = y;
        // Whatever mask AjouterImage gave the layer is replaced here, after the position is set.
        layer.Masque = Trans(w, h, 100);
        return index;
    }
    Insv& at(int index) { return doc->Images[std::size_t(index)]; }
    // Only slot 1 of each layer's Liens is written, and whatever it held before is overwritten.
    void link(int a, int b)
    {
        at(a).Liens[1] = b;
        at(b).Liens[1] = a;
    }

    // Every file of the working folder with its bytes.
    QMap<QString, QByteArray> folderBytes() const { return folderBytesOf(doc->DossierTravail); }
    // QDir::Files lists only plain, non-hidden files directly in the folder. A file that cannot be
    // opened is still entered, with empty bytes.
    static QMap<QString, QByteArray> folderBytesOf(const QString& path)
    {
        QMap<QString, QByteArray> out;
        const QDir folder(path);
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            file.open(QIODevice::ReadOnly);
            out.insert(name, file.readAll());
        }
        return out;
    }
    QStringList layerNames() const
    {
        QStringList out;
        for (const Insv& layer : doc->Images)
            out << layer.Nom;
        return out;
    }
};

// The picture's pixel format must match the layout of PixelRGB, and x and y must lie inside the
// picture.
inline const PixelRGB& pixelOf(const QImage& picture, int x, int y)
{
    return reinterpret_cast<const PixelRGB*>(picture.constScanLine(y))[x];
}
