#pragma once

#include "document/model/Document.h"

#include "pictures/PictureLoader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// A working base in a temporary folder and a document made in it.
struct DocumentFixture {
    QTemporaryDir dir;
    DocumentEnvironment env;

    DocumentFixture() { env.DossierTemporaire = dir.path() + QStringLiteral("/temp/"); }

    std::unique_ptr<Document> make(const QString& name = QStringLiteral("Lion"), int width = 8,
                                   int height = 6, bool shield = true, bool withBackground = true)
    {
        NewDocumentSettings settings;
        settings.CheminPtg = dir.path() + QStringLiteral("/docs/") + name + QStringLiteral(".ptg");
        settings.Largeur = width;
        settings.Hauteur = height;
        settings.EstEcu = shield;
        settings.withBackground = withBackground;
        QString error;
        std::unique_ptr<Document> doc = Document::create(env, settings, &error);
        EXPECT_TRUE(doc) << error.toStdString();
        return doc;
    }

    // A picture of the working folder, or a null picture.
    static QImage workPicture(const Document& doc, const QString& fileName)
    {
        return pictures::loadPicture(doc.DossierTravail + fileName).image;
    }
};
