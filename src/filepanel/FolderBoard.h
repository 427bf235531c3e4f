#pragma once

#include "BoardHandlers.h"

#include <QObject>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class PreviewBoard;
namespace thumbnails {
class ThumbnailArchive;
}

// The file panel's board of thumbnails (scbOUV) for the files of its list: what
// the board shows for a folder, what its cells do in the current operation, and
// the folder's thumbnail archive kept in line once the board is complete.
class FolderBoard : public QObject {
    Q_OBJECT
public:
    // What the board asks of the file panel; an unset hook is skipped.
    struct Hooks {
        // Yes/No question; true for Yes.
        std::function<bool(const QString& text)> confirm;
        std::function<QString(int entry)> text;  // language-table texts
    };

    explicit FolderBoard(PreviewBoard* board, QObject* parent = nullptr);
    ~FolderBoard() override;

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    // The mask of the pictures a thumbnail archive covers (text 398).
    void setArchiveMask(const QString& mask) { m_archiveMask = mask; }

    // AfficherPlancheDossier: lays out the board for these files of the folder and
    // returns at once; thumbnails follow. Documents show their previews; pictures
    // come from the folder's first .ptb when it has one. With show false (the
    // "Afficher Miniatures" box unchecked) the board is left empty and disabled.
    void AfficherPlancheDossier(const QString& folder, const QStringList& paths, int operation, bool documents,
                                bool show);
    // The vector editor's board of drawings: the same cells, named by file name.
    // Each file is read once, on the board's workers, within the decode budget
    // the picture boards share: its thumbnail and whether it reads as a drawing
    // come from that one reading. A drawing too large to draw within the budget,
    // or a file that cannot be read, shows the stock picture.
    void AfficherPlancheDessins(const QString& folder, const QStringList& paths, int operation, bool show);
    // The drawings of the last drawing board, in list order: each file's name
    // and its full path.
    QStringList NomsDessins;
    QStringList CheminsDessins;
    // Whether drawing n reads as a drawing with a trace. The validations of the
    // drawing operations ask it of the list's selection: known from the board's
    // reading of the file once its thumbnail is made, else that file alone is
    // read now.
    bool dessinValide(int n) const;
    // EncadrerMiniature: frames the cell of the list's selection (-1: none).
    void EncadrerMiniature(int selection, bool scrollToIt);

    // CheminImageCliquee: the path of the cell last pressed.
    QString CheminImageCliquee() const { return m_pressedPath; }
    BoardHandlers handlers() const { return m_handlers; }
    PreviewBoard* board() const;
    // AP00_SuppImage for the cell last pressed.
    void AP00_SuppImage();

signals:
    // A cell clicked in an operation whose click selects its file
    // (AP00_SelImagePlanche), or adds it to the selection or takes it out
    // (AP99_SelImagePlanche).
    void cellSelected(int n);
    void cellToggled(int n);
    // A cell double-clicked in an operation whose double click validates.
    void cellDoubleClicked(BoardDoubleClick kind, const QString& path);
    // The popup deleted the file of the cell last pressed.
    void fileDeleted();
    // The fourth panel of the status bar: text 439 "Images:" and the count.
    void imageCountChanged(const QString& text);
    // The board is complete and the folder's .ptb was brought in line.
    void boardComplete();

private:
    // Drops the frame, the archive and the cells' handlers of the last board;
    // false (the board left empty) when the board is not to be shown.
    bool restart(const QString& folder, int operation, bool documents, bool show);
    void onComplete();
    QString text(int entry, const char* fallback) const;

    QPointer<PreviewBoard> m_board;
    Hooks m_hooks;
    QString m_archiveMask;
    QString m_folder;
    bool m_documents = false;
    BoardHandlers m_handlers;
    QString m_pressedPath;
    std::shared_ptr<thumbnails::ThumbnailArchive> m_archive;
    // What the readings of the last drawing board found, by path.
    struct DrawingChecks;
    std::shared_ptr<DrawingChecks> m_drawingChecks;
};
