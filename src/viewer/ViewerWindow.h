#pragma once

#include "GlossaryIndex.h"
#include "IndexChanges.h"
#include "IndexEditor.h"
#include "PictureCache.h"
#include "ViewerData.h"
#include "ViewerPaths.h"
#include "ViewerTexts.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QTimer;
class QToolButton;
class DialogService;

namespace pellimar {

class BoardPanel;
class ShieldImagePanel;
class ShieldThumbnail;

// The viewer's main window. The shield library is shown one shield at a time
// (IMAGE), as a board of thumbnails (PLANCHE), or as the board of the shields whose
// blazon holds the glossary word chosen in the list (GLOSSAIRE). A timer builds the
// glossary index about a second after the window opens.
class ViewerWindow : public QMainWindow, private IndexEditorHost {
    Q_OBJECT
public:
    enum Page { PageImage = 0, PagePlanche = 1, PageGlossaire = 2 };

    // The texts are those of the language chosen in Vorn (French when none is given).
    ViewerWindow(const ViewerPaths& paths, DialogService& dialogs, ViewerTexts texts = {}, QWidget* parent = nullptr);
    ~ViewerWindow() override;

    // The data part of the window's creation: reads the library and sets the window's
    // first state. Returns false, after showing why, when a data file is missing:
    // the program then ends.
    bool FormCreate();

    // State, for the program's own checks.
    int EcuCourant() const { return m_ecuCourant; }
    int PremierPlanche() const { return m_premierPlanche; }
    int PremierRecherche() const { return m_premierRecherche; }
    int NbRenvois() const { return m_nbRenvois; }
    bool IndexEnCours() const { return m_indexEnCours; }
    const ShieldLibrary& library() const { return m_library; }
    const QStringList& MotsIndex() const { return m_motsIndex; }
    const GlossaryIndex& index() const { return m_index; }
    const IndexChanges& changes() const { return m_changes; }
    const PictureCache& pictures() const { return m_pictures; }
    int currentPage() const;

    // Handlers of the window's controls.
    void OngChange(int page);
    void lst_BLClick(int row);
    void lst_MDClick(int row);
    void cb_Nim_PLChange(int item);
    void cb_Nim_MDChange(int item);
    void SelectionImage(ShieldThumbnail* thumbnail);
    void SelectionImageR(ShieldThumbnail* thumbnail);
    void MemoImageSel(ShieldThumbnail* thumbnail);
    void Img_dbclic();
    void TimFPTimer();
    void acPrecExecute();
    void acSuivExecute();
    IndexEditor* acIndexExecute();
    void FichierQuitter();

    void AfficherImage();
    void AfficherPlancheEcus();
    void AfficherRecherche();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // IndexEditorHost
    QString text(int n, const char* french) const override { return m_texts(n, french); }
    QStringList glossaryWords() const override;
    IndexChanges& indexChanges() override { return m_changes; }
    void rebuildIndex(const QStringList& words) override;

    void buildWidgets();
    void buildIndexUnderProgress(bool loadWordFile);
    void fillGlossaryList();
    // Shows a page and sets the controls that go with it (hints, lists, combos).
    void showPage(int page);
    void applyPageControls(int page);
    void redrawPage(int page);
    void selectShieldInList(int shield);
    void showShieldText(int shield);
    QImage shieldPicture(int shield);
    int pageSize(int page) const;
    bool EnregistrerModificationsIndex();

    ViewerPaths m_paths;
    DialogService& m_dialogs;
    ViewerTexts m_texts;
    ShieldLibrary m_library;
    QStringList m_motsIndex;
    GlossaryIndex m_index;
    IndexChanges m_changes;
    PictureCache m_pictures;

    int m_ecuCourant = 0;
    int m_premierPlanche = 0;
    int m_premierRecherche = 0;
    int m_nbRenvois = 0;
    bool m_chargerAuDemarrage = false;
    bool m_indexEnCours = false;
    bool m_startTimerBound = false;
    QElapsedTimer m_createdAt;
    QList<QPointer<IndexEditor>> m_editors;

    QAction* acPrec = nullptr;
    QAction* acSuiv = nullptr;
    QAction* acIndex = nullptr;
    QToolButton* bt_prec = nullptr;
    QToolButton* bt_suiv = nullptr;
    QToolButton* bt_Idx = nullptr;
    QComboBox* cb_Nim_PL = nullptr;
    QComboBox* cb_Nim_MD = nullptr;
    QLabel* clic_sur_img = nullptr;
    QListWidget* lst_BL = nullptr;
    QListWidget* lst_MD = nullptr;
    QLabel* lbnom = nullptr;
    QPlainTextEdit* Mem_blason = nullptr;
    QTabWidget* Ong = nullptr;
    ShieldImagePanel* pong_Img = nullptr;
    BoardPanel* pong_Pla = nullptr;
    BoardPanel* pong_Rch = nullptr;
    QTimer* TimFP = nullptr;
};

} // namespace pellimar
