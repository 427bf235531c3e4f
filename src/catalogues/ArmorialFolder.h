#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The folder of an armorial on disk: its text file and its shield and arms
// folders of documents. No widget here.
namespace armorials {

struct ArmorialPaths {
    QString folder;       // the armorials folder + name + "/"
    QString textFile;     // folder + name + ".txt"
    QString shieldsFolder; // folder + "Ecus/" (the language's name)
    QString armsFolder;    // folder + "Armes/"
};
ArmorialPaths armorialPaths(const QString& armorialsFolder, const QString& name, const QString& shieldsFolderName,
                            const QString& armsFolderName);

// Makes the shield and arms folders when missing and writes an empty text
// file. False with the reason when a folder or the file could not be made.
bool createArmorial(const ArmorialPaths& paths, QString* error = nullptr);

// True when deleting the armorial would take nothing but an empty text file
// and empty folders: it may then go without a question.
bool holdsNothing(const ArmorialPaths& paths);

// How many documents (.ptg) the shield and arms folders hold: the ones
// deleting the armorial takes with it.
int documentCount(const ArmorialPaths& paths);

// Deletes the text file and the documents (.ptg) of the shield and arms
// folders, then each folder that is left empty. Never recursive: a file of
// another kind keeps its folder and the armorial folder. False when the text
// file or a document could not be deleted, with that file and the reason in
// `failed`.
struct LeftFile {
    QString path;
    QString reason;
};
bool SupprimerArmorial(const ArmorialPaths& paths, LeftFile* failed = nullptr);

// The composite picture of a document (its member "<name>ap.bmp", read in
// memory) fitted into the box keeping its proportions and centred on white;
// null when the document or its picture cannot be read.
QImage entryPreview(const QString& documentPath, QSize box);

} // namespace armorials
