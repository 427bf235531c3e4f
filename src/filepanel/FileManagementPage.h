#pragma once

#include "FileManagementJob.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
class QHideEvent;

// The file-management page (GESTION): a source block (drive, folders, files with
// multiple selection, filter) and a destination block (drive, folders, files, the
// destination box), the buttons that copy, move and delete the source selection,
// and the box that selects every file. The processing is TraiterFichiersGestion;
// the page re-reads its lists and hands the rest to the file panel through hooks.
class FileManagementPage : public QWidget {
    Q_OBJECT
public:
    // What the page asks of the file panel and the main window; unset hooks are
    // skipped (a question unset is answered No).
    struct Hooks {
        std::function<bool(const QString& text)> confirm;
        std::function<void(const QString& text)> inform;
        std::function<QString(int entry)> text;
        // The path list and the board of the source folder (AP00_ChangeDoss).
        std::function<void()> sourceFolderChanged;
        // EncadrerMiniature for the selection of flDO.
        std::function<void(int selection)> frameSelection;
        // LI00_BibleDos: the personal library's folder list re-read.
        std::function<void()> refreshLibraryFolders;
        // GEST_AffMiniatures: "Afficher Miniatures" clicked.
        std::function<void(bool checked)> showThumbnails;
        // GEST_Annuler: back to the modules (BasculerModules with 1 and 0).
        std::function<void()> cancel;
        // GEST_Select: the source folder chosen for operation 326.
        std::function<void(const QString& folder)> folderChosen;
    };

    explicit FileManagementPage(QWidget* parent = nullptr);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    // The operation showing the page: 150, 204 or 999.
    void setOperation(int operation) { m_operation = operation; }
    int operation() const { return m_operation; }
    void setSourceFolder(const QString& folder);
    void setDestinationFolder(const QString& folder);
    QString sourceFolder() const { return m_sourceFolder; }
    QString destinationFolder() const { return m_destinationFolder; }
    // Entry 0 of "Format et taille" (tsxc_rgFTA) gives JPEG previews, others BMP.
    void setPreviewFormat(int entry) { m_previewFormat = entry; }
    // GestionVisible: 1 while the page shows.
    int GestionVisible() const { return m_visible; }

    // Handlers of the page's actions and controls.
    void BCOP_GestionCopier();
    void GEST_Deplacer();
    void GEST_Supprimer();
    void GEST_MemeDoss();
    void GEST_TousFich();
    void GEST_DOchange();
    void GEST_DDchange();
    void GEST_FLDOchange();
    void GEST_FLDDchange();
    void GEST_FiltresChange();
    void GEST_dcDOclic();
    void GEST_dcDDclic();
    void GEST_Select();
    void GEST_Annuler();

    // The controls, named as the page names them.
    QComboBox* dcDO = nullptr;
    QListWidget* dlDO = nullptr;
    QListWidget* flDO = nullptr;
    QComboBox* fcbGC = nullptr;
    QLabel* lbnbDO = nullptr;
    QComboBox* dcDD = nullptr;
    QListWidget* dlDD = nullptr;
    QListWidget* flDD = nullptr;
    QLabel* lbnbDD = nullptr;
    QLineEdit* tsxh_edGC = nullptr;
    QPushButton* btMm = nullptr;
    QPushButton* btDep = nullptr;
    QPushButton* btCop = nullptr;
    QPushButton* btSup = nullptr;
    QPushButton* btAGe = nullptr;
    QCheckBox* tsxc_ckTs = nullptr;
    QCheckBox* tsxc_ckAm = nullptr;

signals:
    void visibilityChanged(int GestionVisible);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void TraiterFichiersGestion(int mode, int second);
    void readSource();
    void readDestination();
    void fillDrives(QComboBox* box);
    void checkDrive(QComboBox* box);
    QString text(int entry) const;
    QString filterMask() const;

    Hooks m_hooks;
    int m_operation = 999;
    int m_previewFormat = 0;
    int m_visible = 0;
    QString m_sourceFolder;
    QString m_destinationFolder;
};

// FI00_edTRSP7: the destination box takes letters and digits, key by key.
void FI00_edTRSP7(QLineEdit* edit);
