#pragma once

#include "language/CommonTexts.h"

#include "OpenFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class BackgroundWork;

// The processing of the file-management tab's selection (TraiterFichiersGestion),
// apart from its widgets: copies, moves, preview extraction and deletion.

// Language-table entries of the tab.
namespace filemanagement {
using commontexts::kClose;
inline constexpr int kConfirmText = 429;      // "Effectuer l'opération ?"
inline constexpr int kDoneText = 431;         // "Opération effectuée."
inline constexpr int kSelectFirstText = 899;  // "Sélectionnez les fichiers avant…"
inline constexpr int kReplaceText = 902;      // "Remplacer les fichiers existants ?"
// The closing message when some files failed or were left alone; the files follow.
inline constexpr int kNotDoneText = 1057;
inline constexpr int kBadFolderText = 1255;     // "Le nom du dossier est incorrect."
inline constexpr int kMissingFolderText = 1256; // "Le dossier %s n'existe pas."
inline constexpr int kCreateFolderText = 1257;  // "Souhaitez-vous le créer ?"
// The questions name the operation and the files.
inline constexpr int kDeleteQuestionText = 40; // "Supprimer %1 ?"
inline constexpr int kMoveQuestionText = 41;   // "Déplacer %1 dans le dossier %2 ?"
inline constexpr int kCopyQuestionText = 42;   // "Copier %1 dans le dossier %2 ?"
inline constexpr int kFileCountText = 43;      // "%1 fichiers : %2"
// The files open in the program, refused; each is followed by what holds it.
inline constexpr int kOpenFilesText = 46;      // "Ces fichiers sont ouverts dans le programme…"
inline constexpr int kDocumentWindowText = 47; // "Fenêtre de document"
inline constexpr int kArmorialText = 48;       // "Armorial en cours"
inline constexpr int kDrawingEditorText = 1378; // "Éditeur de dessins"
// The closing message of a processing the user stopped.
inline constexpr int kStoppedText = 49;        // "Arrêté : %1 fichiers traités sur %2…"
// The progress window's caption, per operation.
using commontexts::kDelete; // "Supprimer"
inline constexpr int kMoveText = 1250;         // "Déplacer"
using commontexts::kCopy;
inline constexpr int kCopyPreviewsText = 1253; // "Copie des aperçus"
} // namespace filemanagement

struct FileManagementRequest {
    int mode = 1;         // 1 copy or move, 2 previews out of documents, 3 delete
    int second = 2;       // mode 1: 1 moves, 2 copies
    int operation = 999;  // 150, 204 or 999
    QString sourceFolder;
    QStringList selected; // file names in the source folder
    QString destination;  // the text of the destination box
    bool bmpPreviews = false; // mode 2: "ap.bmp" members and ".bmp" files
    // The files the program holds open: a source that would go (delete, move)
    // and a target that would be replaced are refused.
    QList<OpenFile> openFiles;
};

// What the processing asks and tells; an unset question is answered No.
// `processed` runs once the files were processed, before the closing message
// (the lists shown are read again there). The files are processed through
// `work` (its progress window shows "n / N" and can stop them between two
// files), on the calling thread when there is none.
struct FileManagementDialogs {
    std::function<bool(const QString& text)> confirm;
    std::function<void(const QString& text)> inform;
    std::function<QString(int entry)> text;
    std::function<void()> processed;
    BackgroundWork* work = nullptr;
};

struct FileManagementOutcome {
    bool processed = false;      // files were processed (the Cancel button reads "Fermer")
    bool refreshLibrary = false; // the personal library's folders are to be re-read (LI00_BibleDos)
    QStringList failed;          // files whose copy, move, extraction or deletion failed
    QStringList skipped;         // files left alone (source and target one file, no preview, open)
    QStringList refused;         // of those, the files open in the program
    int handled = 0;             // files processed (well or not) before the end or the stop
    bool stopped = false;        // the user stopped the processing
    QString closingMessage;
};

FileManagementOutcome TraiterFichiersGestion(const FileManagementRequest& request,
                                             const FileManagementDialogs& dialogs);

// The selection as a question names it: one file by its name; up to four by
// their count and names; more by their count, the first three names and how
// many more.
QString namedFiles(const QStringList& names, const std::function<QString(int entry)>& text);

// True when both paths name one existing file (one canonical path, or one device
// and inode).
bool isSameFile(const QString& a, const QString& b);
