#pragma once

#include "DocumentFixture.h"

#include "pictures/FillFixtures.h"
#include "document/model/ArchiveReader.h"
#include "document/model/VectorLayers.h"
#include "document/model/WorkingFolders.h"
#include "vector/model/VectorEditorState.h"

#include "archive/SafeZip.h"
#include "common/ScriptedDialogService.h"

#include <QByteArray>
#include <QDirIterator>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include <sys/stat.h>
#include <zip.h>

// Documents saved and read back in a temporary folder, with palettes and furs
// for their vector layers.
struct ArchiveFixture : DocumentFixture {
    ScriptedDialogService dialogs;
    PtgReadSettings settings;
    FillFixture fills;
    VectorEditorState editor;
    VectorLayers vectors{editor};

    ArchiveFixture()
    {
        QDir().mkpath(docs());
        vectors.dossiers = fills.folders;
    }

    // A shield "Lion" of 8 x 6 with a green layer "Aigle" of 3 x 2, saved.
    std::unique_ptr<Document> savedTwoLayers()
    {
        auto doc = make(QStringLiteral("Lion"), 8, 6);
        doc->AjouterImage(pixels::newPicture(3, 2, FaireRGB(0, 160, 0)), QImage(), nullptr, QStringLiteral("in"),
                          QStringLiteral("Aigle"));
        EXPECT_TRUE(doc->EnregistrerDocument(true));
        return doc;
    }

    std::unique_ptr<Document> read(const QString& path) { return LirePtg(env, path, settings, vectors, dialogs); }

    // Adds a vector layer as the program makes one: the drawing given its first
    // element list, rendered, and added with its two pictures.
    int addVectorLayer(Document& doc, const EqVTG& drawing, const LesClics& clicks, const QString& name)
    {
        vectors.DessinCalque = drawing;
        vectors.ClicsTravail = clicks;
        vectors.InitialiserElementsVtg(&doc);
        const int saved = env.ModeInsertion;
        env.ModeInsertion = DocumentEnvironment::kAppend;
        const int index = doc.AjouterImage(vectors.Rendu.couleur, vectors.Rendu.masque, &vectors.DessinCalque,
                                           QStringLiteral("in"), name);
        env.ModeInsertion = saved;
        return index;
    }

    QString docs() const { return dir.path() + QStringLiteral("/docs/"); }

    // Closes the document (its working folder goes) and reads its archive again.
    std::unique_ptr<Document> reopen(std::unique_ptr<Document>& doc)
    {
        const QString path = doc->CheminPtg;
        close(doc);
        return read(path);
    }
    void close(std::unique_ptr<Document>& doc)
    {
        SupprimerDossierTravail(env.DossierTemporaire, doc->NomDocument);
        doc.reset();
    }

    // Every file under the temporary folder, relative to it.
    QStringList allFiles() const
    {
        QStringList files;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(dir.path()).relativeFilePath(it.next()));
        files.sort();
        return files;
    }
};

// The members of an archive, in order, with their bytes.
using Members = std::vector<std::pair<QString, QByteArray>>;

inline Members readMembers(const QString& path)
{
    Members out;
    SafeZip zip;
    if (!zip.open(path, SafeZip::OpenMode::ReadOnly))
        return out;
    for (const QString& name : zip.memberNames()) {
        QByteArray bytes;
        zip.read(name, bytes);
        out.emplace_back(name, bytes);
    }
    return out;
}

inline QByteArray* member(Members& members, const QString& name)
{
    for (auto& [n, bytes] : members)
        if (n == name)
            return &bytes;
    return nullptr;
}

// Writes an archive as given, names included (through libzip itself, so that
// names the system never writes can be made). A member named in `links` is
// stored as a symbolic link whose target is its bytes.
inline bool writeRawArchive(const QString& path, const Members& members, const QStringList& links = {})
{
    QFile::remove(path);
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za)
        return false;
    std::vector<QByteArray> kept;
    kept.reserve(members.size());
    for (const auto& [name, bytes] : members) {
        kept.push_back(bytes);
        zip_source_t* source = zip_source_buffer(za, kept.back().constData(), zip_uint64_t(kept.back().size()), 0);
        const zip_int64_t index = zip_file_add(za, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(za);
            return false;
        }
        if (links.contains(name))
            zip_file_set_external_attributes(za, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    return zip_close(za) == 0;
}
