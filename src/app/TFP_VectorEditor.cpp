// The vector editor's seams in the main window: its hooks, the file panel's
// drawing thumbnails, the help window, and the document side's commands that
// open the editor over pictures of the active document.
#include "TFP.h"

#include "ModuleSwitch.h"
#include "TransformMenu.h"

#include "ExerciseHelpWindow.h"
#include "LazyPages.h"
#include "AppTexts.h"
#include "MainPages.h"
#include "VectorLayerCommands.h"

#include "catalogues/CatalogueArea.h"
#include "colouring/ColouringArea.h"
#include "colouring/ColouringPage.h"
#include "catalogues/ThumbnailBoard.h"
#include "common/DialogService.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/model/LayerMerge.h"
#include "document/window/TFD.h"
#include "document/model/VectorLayers.h"
#include "filepanel/FilePanel.h"
#include "filepanel/OutputPage.h"
#include "language/MenuTexts.h"
#include "language/Translation.h"
#include "pictures/PictureWriters.h"
#include "records/ElementList.h"
#include "vector/DrawingThumbnails.h"
#include "vector/VectorEditorAlign.h"
#include "vector/EditorToolbox.h"
#include "vector/EditorTransforms.h"
#include "vector/EditorBoards.h"
#include "vector/EditorHost.h"
#include "vector/EditorUndo.h"
#include "vector/VectorEditorArea.h"
#include "vector/VectorEditorPage.h"
#include "vector/VectorEditorText.h"
#include "vector/VectorEditorZoning.h"
#include "vector/VtgFile.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QMenu>
#include <QTabWidget>

#include <cmath>
#include <memory>

namespace {

constexpr int kShieldCannotMerge = 800;   // "L'écu ne peut être fusionné."
constexpr int kTwoAssociated = 627;       // "Au moins deux images doivent être associées."
constexpr int kImportDrawingOperation = 430;
constexpr int kStatusPositionText = 307; // "Position: X: "


} // namespace

void TFP::bindVectorEditor()
{
    VectorEditorArea& editor = *m_vector;
    hooks.V_RafraichirVue = [this] { m_vector->V_RafraichirVue(); };
    hooks.V_DessinerGrille = [this] { m_vector->V_DessinerGrille(); };
    hooks.V_EnregEtape = [this](int operation, bool record) { m_vector->V_EnregEtape(operation, record); };
    hooks.refreshEditorSurface = [this] {
        m_vector->V_RedimensionnerVue();
        m_vector->V_RafraichirVue();
    };
    // The .vtg board of the file panel: each file's first drawing fitted in its cell.
    m_filePanel->hooks.drawingThumbnail = [](const QString& path) {
        QString text;
        if (!readVtgFileText(path, text))
            return QImage();
        return V_DessinerVignette(text, kDrawingFileCell, kDrawingFileCell);
    };

    // What the editor asks of the window and of the areas beside it. While the
    // editor's page is the active module the keys, the modifiers and the wheel
    // are the editor's; back on the document page the document's menus and
    // keys return. The document-element mode ends when the editor's page takes
    // the drawing back, and when the editor is left.
    class WindowEditorHost final : public EditorHost {
    public:
        explicit WindowEditorHost(TFP& window) : w(window) {}
        void showHelpPage(const QString& path, int page) override
        {
            if (!w.m_faidex)
                return;
            w.m_faidex->naviguer(path);
            m_helpPage = page;
        }
        void hideHelpPage() override
        {
            if (w.m_faidex)
                w.m_faidex->hide();
            m_helpPage = -1;
        }
        int helpPageShown() const override { return w.m_faidex && w.m_faidex->isVisible() ? m_helpPage : -1; }
        void OuvrirDocumentBase(const QString& name) override { w.OuvrirDocumentBase(name); }
        void showEditorPage() override
        {
            w.m_pages->pgGESTION->setCurrentIndex(MainPages::kVectorEditorPage);
            w.m_modules->showPanelPart("p00_MiniatG", false);
            w.m_ctx.flags.ModeVectoriel = true;
            w.m_documents->vectorLayers().ModeElementsDocument = false;
        }
        void showDocumentPage() override
        {
            w.m_pages->pgGESTION->setCurrentIndex(0);
            w.m_ctx.flags.ModeVectoriel = false;
            w.m_documents->vectorLayers().ModeElementsDocument = false;
            w.m_ctx.flags.GroupeMenus = QStringLiteral("d");
            w.m_modules->AfficherGroupeMenu(w.m_ctx.flags.GroupeMenus);
        }
        void showPointerPosition(PointS drawing) override
        {
            if (QLabel* panel = w.m_documents->controls().positionPanel)
                panel->setText(w.m_ctx.text(kStatusPositionText) + QString::number(std::lround(drawing.x))
                               + QStringLiteral(" - Y: ") + QString::number(std::lround(drawing.y)));
        }
        void BloquerInterface(bool enable) override { w.m_modules->BloquerInterface(enable); }
        void ActiverActionsAutor(bool enable) override { w.m_modules->ActiverActionsAutor(enable); }
        int ToucheMaj() const override { return w.m_keyboard.FacteurMaj; }
        int ToucheCtrl() const override { return w.m_keyboard.FacteurCtrl; }
        int ToucheAlt() const override { return w.m_keyboard.FacteurAlt; }
        void relacherTouches() override
        {
            w.m_keyboard.FacteurMaj = w.m_keyboard.FacteurCtrl = w.m_keyboard.FacteurAlt = 1;
        }
        bool modeElementsDocument() const override { return w.m_documents->vectorLayers().ModeElementsDocument; }
        void proposerNomFichier(const QString& name) override { w.m_filePanel->proposeName(name); }
        QString NomFichierLibre(const QString& folder, const QString& base, const QString& mask) override
        {
            return w.m_filePanel->NomFichierLibre(folder, base, mask);
        }
        // The drawing image goes to the output page; the name box gets the
        // first free numbered name of the output folder.
        void sortieDessin(int code, const QImage& picture, const QString& base) override
        {
            w.m_outputPage->PreparerApercuSortie(base, picture, Trans());
            w.ConfigurerGestion(code);
            w.m_filePanel->proposeName(w.m_filePanel->NomFichierLibre(QString(), base, QString()));
        }
        bool documentActif() const override { return w.m_documents->DocumentActif() != nullptr; }
        bool ajouterImageDocument(const QString& path) override { return w.m_documents->InsererImageFichier(path); }
        bool ajouterDessinDocument(const EqVTG& drawing) override
        {
            TFD* active = w.m_documents->DocumentActif();
            if (!active || drawing.empty())
                return false;
            VectorLayers& layers = w.m_documents->vectorLayers();
            layers.DessinCalque = CopierVtg(drawing);
            layers.ClicsTravail = TexteVersElements(drawing.front().Chaines[3]);
            layers.InitialiserElementsVtg(&active->document());
            return w.m_vectorCommands->AjouterImageVtg();
        }
        void ChercherMotVtg(const QString& word) override { w.m_catalogues->ChercherMotVtg(word); }
        void pageBuilt() override { w.wireBuiltEditorPage(); }

    private:
        TFP& w;
        int m_helpPage = -1;
    };
    editor.setHost(std::make_unique<WindowEditorHost>(*this));

    // The editor's tools: cursors, the keys and wheel, and the tool commands'
    // menu twins in the drawing group.
    editor.cursorTable = &m_cursors;
    MainKeyboard::Editor& keys = m_keyboard.editor;
    keys.zoom = [this] { return double(m_vector->state().ZoomVtg); };
    keys.transforming = [this] { return m_vector->state().TransfLibreActive; };
    keys.handCursor = [this](bool hand) { m_vector->tools().V_ToucheEspace(hand); };
    keys.modifiersChanged = [this] { m_vector->tools().V_ToucheModificatrice(); };
    keys.V_DeplacerAuClavier = [this](double dx, double dy) { m_vector->tools().V_DeplacerAuClavier(dx, dy); };
    keys.moveDrawing = [this](int dx, int dy) { m_vector->tools().V_DeplacerDessinRoulette(dx, dy); };
    keys.V_ED01_Annuler = [this] { m_vector->undo().V_ED01_Annuler(); };
    keys.V_ED02_Refaire = [this] { m_vector->undo().V_ED02_Refaire(); };
    QMenu* drawingGroup = m_menus->group(QStringLiteral("u_DEv"));
    // The buttons' own actions follow the language with the others (their
    // captions are the buttons' hints).
    m_menus->ACT.append(editor.tools().actionsDessin);
    for (QAction* twin : editor.tools().actionsDessinMenu) {
        if (drawingGroup)
            drawingGroup->addAction(twin);
        m_menus->ACT.append(twin);
    }

    // The transformation menu and the trace menu; the panel's "Appliquer"
    // action stays off the menus.
    keys.V_TF10_TransfParam = [this] { m_vector->transforms().V_TF10_TransfParam(); };
    keys.V_TR03_TtSelect = [this] { m_vector->transforms().V_TR03_TtSelect(); };
    const auto addEditorActions = [this](const char* groupName, const QList<QAction*>& actions) {
        QMenu* menu = m_menus->group(QLatin1String(groupName));
        for (QAction* action : actions) {
            if (menu && action->objectName().startsWith(QLatin1String("un")))
                menu->addAction(action);
            m_menus->ACT.append(action);
        }
    };
    addEditorActions("u_TFv", editor.transforms().actionsTransf);
    addEditorActions("u_TRv", editor.transforms().actionsTraces);

    QMenu* creation = m_menus->group(QStringLiteral("d_TC"));
    connect(m_menus->addItem(creation, "mnTC01", 1111), &QAction::triggered, this, &TFP::TC01_Acces);
    connect(m_menus->addItem(creation, "mnTC02", 1112), &QAction::triggered, this, &TFP::TC02_CreerSurSelection);
    connect(m_menus->addItem(creation, "mnTC03", 1113), &QAction::triggered, this, &TFP::TC03_CreerSurVisibles);
    connect(m_menus->addItem(creation, "mnTC04", 1114), &QAction::triggered, this, &TFP::TC04_CreerSurAssociees);
    connect(m_menus->addItem(creation, "mnTC05", 1115), &QAction::triggered, this, &TFP::TC05_CreerSurDessin);
    connect(m_menus->addItem(creation, "mnTC06", 1116), &QAction::triggered, this, &TFP::TC06_VtgExtAjout);
    QMenu* help = m_menus->group(QStringLiteral("u_ADv"));
    connect(m_menus->addItem(help, "mnVAD01", 1117), &QAction::triggered, &m_vector->boards(), &EditorBoards::V_AD01_Rubriques);
    connect(m_menus->addItem(help, "mnVAD05", 1118), &QAction::triggered, &m_vector->boards(), &EditorBoards::V_AD05_Exercices);
    connect(m_menus->addItem(help, "mnVAD04", 1119), &QAction::triggered, &m_vector->boards(), &EditorBoards::V_AD04_Details);
    connect(m_menus->addItem(help, "mnVAF07", 1120), &QAction::triggered, &m_vector->boards(), &EditorBoards::V_AF07_Raccourcis);
    connect(m_menus->addItem(help, "mnVAF20", 1121), &QAction::triggered, &m_vector->boards(), &EditorBoards::V_AF20_Disp);
    connect(m_menus->addItem(help, "mnVAF20L", 1122), &QAction::triggered, &m_vector->boards(), &EditorBoards::V_AF20_Listes);

    // Texts along traces and zoning: their menu commands make the editor's
    // page when it is not made yet; their hooks are given as it is made.
    QMenu* textMenu = m_menus->group(QStringLiteral("u_TXv"));
    const auto addTextCommand = [this, textMenu](const char* name, int text, void (TextController::*command)()) {
        connect(m_menus->addItem(textMenu, name, text), &QAction::triggered, this,
                [this, command] { (m_vector->texts().*command)(); });
    };
    addTextCommand("mnVTX01", 1094, &TextController::V_TX01_InversSens);
    addTextCommand("mnVTX02", 1093, &TextController::V_TX02M_AffMsq);
    addTextCommand("mnVTX10", 1095, &TextController::V_TX10_AjoutB);
    addTextCommand("mnVTX11", 1096, &TextController::V_TX11_SupprB);
    addTextCommand("mnVTX12", 1097, &TextController::V_TX12_UtiliserB);
    addTextCommand("mnVTXPol", 1092, &TextController::V_TEXT_ChxPolice);
    QMenu* exports = m_menus->group(QStringLiteral("u_IEv"));
    connect(m_menus->addItem(exports, "mnVIE03", menutexts::kSaveTextPicture), &QAction::triggered, this,
            [this] { m_vector->texts().V_IE03_TextEnrg(); });
    connect(m_menus->addItem(exports, "mnVIE04", menutexts::kPrintTextPicture), &QAction::triggered, this,
            [this] { m_vector->texts().V_IE04_TextImpr(); });
    connect(m_menus->addItem(m_menus->group(QStringLiteral("u_IEv")), "mnVIE10", 1086), &QAction::triggered, this,
            [this] { m_vector->zoning().V_IE10_Zonage(); });
    bindDrawingFiles();

    // Alignment: the buttons' menu twins under the position group.
    QMenu* positions = m_menus->group(QStringLiteral("u_Pos"));
    for (QAction* twin : AlignController::creerActionsMenu(editor)) {
        if (positions)
            positions->addAction(twin);
        m_menus->ACT.append(twin);
    }
}

void TFP::wireBuiltEditorPage()
{
    // Made by code that needs it before it was shown: it goes in its place now.
    m_lazyPages->build(m_pages->pgGESTION, MainPages::kVectorEditorPage);
    TextController* texts = &m_vector->texts();
    // The patterns of the texts are the plain tinctures of the colouring page's palette.
    texts->cheminMotif = [this](int index) {
        return m_colouring ? m_colouring->tinctureFiles.value(index) : QString();
    };
    // The text image goes to the output page and the file panel, named after
    // the drawing or "Texte extrait" numbered to a free name.
    texts->sortieTexte = [this](int code, const QImage& picture, const QString& name) {
        const QString proposed = name.isEmpty()
                                     ? m_filePanel->NomFichierLibre(QString(), QStringLiteral("Texte extrait"), QString())
                                     : name;
        m_outputPage->PreparerApercuSortie(proposed, picture, Trans());
        ConfigurerGestion(code);
        if (m_filePanel->edNF)
            m_filePanel->proposeName(proposed);
    };
    m_vector->zoning().cursorTable = &m_cursors;
    // The index words the catalogues loaded go in the page's word combo.
    m_catalogues->cbVNDXn = m_vector->cbVNDXn;
    m_catalogues->remplirMotsVtg();
    // The text panel's patterns: the plain tinctures of the palette shown.
    if (m_colouring)
        m_colouring->fillTinctureCombo(QStringLiteral("tsxh_cbMotifV"), QStringLiteral("imgVtgMotif"));
}

void TFP::bindEditorEntries()
{
    VectorEditorEntries& entries = m_vectorCommands->editorEntries;
    // The editor's mode string is the letter of the menu groups it works under.
    entries.setEditorMode = [this](const QString& mode) { m_ctx.flags.GroupeMenus = mode; };
    // The work panel comes forward with the editor's page: the canvas then has
    // its laid-out size when the new drawing and its centre are made from it.
    entries.showWorkPanel = [this] {
        VectorEditorPage* page = m_vector->editorPage();
        page->p30_Vgts1->hide();
        page->p00_VtgsG->show();
        m_vector->host().showEditorPage();
    };
    entries.V_NouveauDessin = [this] { m_vector->V_NouveauDessin(); };
    entries.AfficherGroupeMenu = [this](const QString& group) { m_modules->AfficherGroupeMenu(group); };
    entries.setZoomUpDown = [this](int position) { m_vector->editorPage()->updZv->setPosition(position); };
    entries.V_FusionnerDessin = [this](bool addSelection, bool withColours, bool withBackground) {
        m_vector->V_FusionnerDessin(addSelection, withColours, withBackground);
    };
    entries.V_EffacerTravail = [this] { m_vector->V_EffacerTravail(); };
    entries.showDrawingSettings = [this](const icVTG& header) { m_vector->showHeaderSettings(header, true); };
    entries.showEditorPage = [this] {
        m_vector->host().showEditorPage();
    };
    entries.V_EnregEtape = [this](int code, bool record) { m_vector->V_EnregEtape(code, record); };
    // The gesture in progress ends as the editor's own double click ends it.
    entries.V_IMDV_DblClic = [this] { m_vector->tools().V_IMDV_DblClic(); };
    entries.V_DessinerVignette = [](const QString& text, int width, int height) {
        return V_DessinerVignette(text, width, height);
    };
    // The libraries panel's drawings board draws its thumbnails with the
    // editor's renderer and adds a clicked drawing as a vector layer.
    m_catalogues->V_DessinerVignette = [](const QString& text) {
        return V_DessinerVignette(text, thumbnailboard::cellSize().width(), thumbnailboard::cellSize().height());
    };
    m_catalogues->E_VtgIntAjout = [this](const QString& text, const QString& name) {
        m_vectorCommands->E_VtgIntAjout(text, name);
    };
}

void TFP::TC01_Acces()
{
    if (!m_documents->documentForCommand())
        return;
    m_modules->AfficherGroupeMenu(QStringLiteral("u"));
    m_ctx.flags.GroupeMenus = QStringLiteral("u");
    m_vector->V_OuvrirEditeur();
}

bool TFP::ouvrirEditeurSurImage()
{
    m_vector->state().TraceEnCreation = -1;
    m_vector->V_NouveauDessin();
    m_modules->AfficherGroupeMenu(QStringLiteral("u"));
    m_ctx.flags.GroupeMenus = QStringLiteral("u");
    return m_vector->boards().V_EditerSurImage();
}

bool TFP::TC02_CreerSurSelection()
{
    TFD* active = m_documents->documentForCommand();
    if (!active)
        return false;
    Document& doc = active->document();
    if (doc.ImageCourante <= 0 || !doc.currentLayer())
        return false;
    const QString path = QDir(m_ctx.paths.temp).filePath(mergedOutlineFileName());
    QString why;
    if (!pictures::writeBmp(path, doc.currentLayer()->Image, &why)) {
        m_dialogs->showMessage(m_ctx.text(apptexts::kCannotWriteFile) + u' ' + path, DialogKind::Error);
        return false;
    }
    return ouvrirEditeurSurImage();
}

bool TFP::TC03_CreerSurVisibles()
{
    TFD* active = m_documents->documentForCommand();
    if (!active)
        return false;
    Document& doc = active->document();
    if (doc.DerniereImage() <= 1) {
        m_dialogs->showMessage(m_ctx.text(kShieldCannotMerge), DialogKind::Information);
        return false;
    }
    int visible = 0;
    for (int i = 1; i <= doc.DerniereImage(); ++i)
        visible += doc.Images[std::size_t(i)].Visible ? 1 : 0;
    if (visible <= 1)
        return false;
    QString why;
    if (FusionnerImages(doc, mergemodes::kVisibleForDrawing, &why) != MergeResult::Merged) {
        if (!why.isEmpty())
            m_dialogs->showMessage(why, DialogKind::Error);
        return false;
    }
    return ouvrirEditeurSurImage();
}

bool TFP::TC04_CreerSurAssociees()
{
    TFD* active = m_documents->documentForCommand();
    if (!active)
        return false;
    Document& doc = active->document();
    const Insv* current = doc.ImageCourante > 0 ? doc.currentLayer() : nullptr;
    if (!current) {
        m_dialogs->showMessage(m_ctx.text(kShieldCannotMerge), DialogKind::Information);
        return false;
    }
    int associated = 0;
    for (const std::int32_t link : current->Liens)
        associated += link != -1 ? 1 : 0;
    if (associated < 2) {
        m_dialogs->showMessage(m_ctx.text(kTwoAssociated), DialogKind::Information);
        return false;
    }
    QString why;
    if (FusionnerImages(doc, mergemodes::kAssociatedForDrawing, &why) != MergeResult::Merged) {
        if (!why.isEmpty())
            m_dialogs->showMessage(why, DialogKind::Error);
        return false;
    }
    return ouvrirEditeurSurImage();
}

bool TFP::TC05_CreerSurDessin()
{
    TFD* active = m_documents->documentForCommand();
    if (!active)
        return false;
    Document& doc = active->document();
    // The arms as the document renders them (the picture a copy of the arms
    // puts on the clipboard), at the document's size.
    const QImage arms = doc.Composite;
    if (arms.isNull())
        return false;
    const QString path = QDir(m_ctx.paths.temp).filePath(mergedOutlineFileName());
    QString why;
    if (!pictures::writeBmp(path, arms, &why)) {
        m_dialogs->showMessage(m_ctx.text(apptexts::kCannotWriteFile) + u' ' + path, DialogKind::Error);
        return false;
    }
    return ouvrirEditeurSurImage();
}

void TFP::TC06_VtgExtAjout()
{
    if (!m_documents->documentForCommand())
        return;
    m_ctx.flags.CodeOperationGestion = kImportDrawingOperation;
    ConfigurerGestion(kImportDrawingOperation);
}
