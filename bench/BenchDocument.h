#pragma once

#include "document/model/Document.h"
#include "document/model/DocumentEnvironment.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace bench {

// A new document "docs/Bench.ptg" of that size in the scratch folder, its
// working folders under "temp/". A document the model refuses ends the run.
inline std::unique_ptr<Document> makeDocument(DocumentEnvironment& env, const QTemporaryDir& dir, int width,
                                              int height)
{
    env.DossierTemporaire = dir.filePath("temp/");
    QDir().mkpath(dir.filePath("docs"));
    NewDocumentSettings settings;
    settings.CheminPtg = dir.filePath("docs/Bench.ptg");
    settings.Largeur = width;
    settings.Hauteur = height;
    QString error;
    std::unique_ptr<Document> doc = Document::create(env, settings, &error);
    if (!doc) {
        std::fprintf(stderr, "document: %s\n", qPrintable(error));
        std::abort();
    }
    return doc;
}

} // namespace bench
