#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The processing of the file-management tab's selection (TraiterFichiersGestion),
// apart from its widgets: copies, moves, preview extraction and deletion.

// Language-table entries of the tab.
namespace filemanagement {
inline constexpr int kCloseText = 5;          // "Fermer"
inline constexpr int kConfirmText = 429;      // "Effectuer l'opération ?"
inline constexpr int kDoneText = 431;         // "Opération effectuée."
inline constexpr int kSelectFirstText = 899;  // "Sélectionnez les fichiers avant…"
inline constexpr int kReplaceText = 902;      // "Remplacer les fichiers existants ?"
// The closing message when some files failed or were left alone; the files follow.
inline constexpr int kNotDoneText = 1057;
inline constexpr int kBadFolderText = 1255;     // "Le nom du dossier est incorrect."
inline constexpr int kMissingFolderText = 1256; // "Le dossier %s n'existe pas."
inline constexpr int kCreateFolderText = 1257;  // "Souhaitez-vous le créer ?"
} // namespace filemanagement

struct FileManagementRequest {
    int mode = 1;         // 1 copy or move, 2 previews out of documents, 3 delete
    int second = 2;       // mode 1: 1 moves, 2 copies
    int operation = 999;  // 150, 204 or 999
    QString sourceFolder;
    QStringList selected; // file names in the source folder
    QString destination;  // the text of the destination box
    bool bmpPreviews = false; // mode 2: "ap.bmp" members and ".bmp" files
};

// What the processing asks and tells; an unset question is answered No.
// `processed` runs once the files were processed, before the closing message
// (the lists shown are read again there).
struct FileManagementDialogs {
    std::function<bool(const QString& text)> confirm;
    std::function<void(const QString& text)> inform;
    std::function<QString(int entry)> text;
    std::function<void()> processed;
};

struct FileManagementOutcome {
    bool processed = false;      // files were processed (the Cancel button reads "Fermer")
    bool refreshLibrary = false; // the personal library's folders are to be re-read (LI00_BibleDos)
    QStringList failed;          // files whose copy, move, extraction or deletion failed
    QStringList skipped;         // files left alone (source and target one file, no preview)
    QString closingMessage;
};

FileManagementOutcome TraiterFichiersGestion(const FileManagementRequest& request,
                                             const FileManagementDialogs& dialogs);

// True when both paths name one existing file (one canonical path, or one device
// and inode).
bool isSameFile(const QString& a, const QString& b);
