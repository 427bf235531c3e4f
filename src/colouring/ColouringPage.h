#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

class ColouringArea;
class ColouringTool;
class PictureBox;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QScrollArea;
class QSlider;
class QTabWidget;
class QToolButton;
class SemeEditorPanel;
class ShapeBox;
class ColourPickerFrame;

// The "Coloriser" page (module page 7): tab "Couleurs" with the colour picker,
// the tincture board and its sample, transparency and opacity with their
// tolerances, "Ensemble", "Contour grisé", the pipette, undo, redo and
// "Valider"; tab "Semés" with the semé board and its sample. Each handler sets
// the tool's state; the tool does the work on the document.
class ColouringPage : public QWidget {
    Q_OBJECT
public:
    ColouringPage(ColouringArea& area, ColouringTool& tool, QWidget* parent = nullptr);

    // ---- handlers -----------------------------------------------------------
    void C_EmauxUnis();
    void C_EmauxImClic(int n);
    void C_EmauxPaletteChg(int index);
    void C_SemesChoixClic(int i);
    void C_EmauxigTrsp();
    void C_EmauxigOpac();
    void C_EmauxTrspTol();
    void C_EmauxOpacTol();
    void C_EmauxTrspglTol();
    void C_EmauxOpacglTol();
    void C_Pipette(bool down);
    void C_Ensemble();
    void C_ContourGris() {}
    // Light and contrast of the tincture sample (light true: the light button).
    void C_EmauxLum(bool down) { pressLightContrast(false, true, down); }
    void C_EmauxCst(bool down) { pressLightContrast(false, false, down); }
    void C_EmauxGlisse(int position) { slide(false, position); }
    void C_EmauxedLKeyUp() { editReturn(false, true); }
    void C_EmauxedCKeyUp() { editReturn(false, false); }
    void C_SemesLum(bool down) { pressLightContrast(true, true, down); }
    void C_SemesCst(bool down) { pressLightContrast(true, false, down); }
    void C_SemesGlisse(int position) { slide(true, position); }
    void C_SemesLumKeyUp() { editReturn(true, true); }
    void C_SemesCstKeyUp() { editReturn(true, false); }

    // ---- boards and samples -------------------------------------------------
    // The tincture board of palette `index` (empty for a palette without its
    // eleven pictures), from the area's tincture files.
    void AfficherPaletteEmaux(int index);
    // The tincture board's cells take these hints, cell n hint n.
    void showTinctureHints(const QStringList& hints);
    // The tincture sample of the picture (index above 10: a fur, tiled 6 x 6).
    void AppliquerEmail(const QString& path, int index);
    void ApercuEmailLumCst();
    void ApercuSemeLumCst();
    // The semé board from the display copies of the user semés.
    void AfficherSemes();
    void ChargerApercuSeme(int i);

    // The tincture files of the board (cells 0..10 then the furs).
    const QStringList& tinctureFiles() const;

    ColourPickerFrame* C_colors = nullptr;
    QTabWidget* pgColoriser = nullptr;
    QComboBox* tsxh_cbPalet = nullptr;
    QScrollArea* scbEmaux = nullptr;
    PictureBox* C_iE = nullptr;
    PictureBox* S_imExm = nullptr;
    PictureBox* tsxh_imTr = nullptr;
    PictureBox* tsxh_imOp = nullptr;
    QLineEdit *C_edTrsp = nullptr, *C_edOpac = nullptr;
    QSlider *tsxh_glTr = nullptr, *tsxh_glOp = nullptr;
    QCheckBox* ckDen = nullptr;
    QCheckBox* tsxw_ckDgr = nullptr;
    QToolButton* btC04 = nullptr;
    QToolButton *C_btLumi = nullptr, *C_btCont = nullptr, *S_btLu = nullptr, *S_btCt = nullptr;
    QSlider *tsxh_tckLC = nullptr, *tsxh_tckLS = nullptr;
    QLineEdit *tsxh_EdLu = nullptr, *tsxh_EdCs = nullptr, *tsxh_SdLum = nullptr, *tsxh_SdCst = nullptr;
    QToolButton *btFG = nullptr, *btFD = nullptr, *btCOULok = nullptr;
    // "Valider": the action btCOULok runs.
    QAction* cnCOULok = nullptr;
    // "Annuler" of the module (the main window binds it to cnMODUan): the
    // pending work of the layer is dropped and the module closes.
    QToolButton* tsxc_btCOULan = nullptr;
    QTabWidget* pgSemes = nullptr;
    // The semé editor, shown instead of the tool's own controls.
    SemeEditorPanel* semePanel = nullptr;
    QScrollArea* semeScroll = nullptr;
    void showSemeEditor(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The caption of a text number in the current language (the French text
    // while the table has none).
    QString text(int entry, const char* fallback) const;
    void buildColoursTab(QWidget* tab);
    void buildSemesTab(QWidget* tab);
    // The light (or contrast) button of tinctures or semés pressed or released.
    void pressLightContrast(bool semes, bool light, bool down);
    void slide(bool semes, int position);
    void editReturn(bool semes, bool light);
    void redrawSample(bool semes);
    int& valueOf(bool semes, bool light);

    ColouringArea& m_area;
    ColouringTool& m_tool;
    QStringList m_semes;
    QList<QWidget*> m_toolOnly;
    QImage m_tinctureCopy, m_semeCopy;
    // The value the shared track bar moves, per sample: 0 none, 1 light, 2 contrast.
    int m_active[2] = {0, 0};
    int m_previousSeme = -1;
};
