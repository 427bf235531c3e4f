/*
 * Creates and keeps track of the document windows (TFD) in the MDI area. It opens, creates and
 * names documents, adds picture layers to the active one and closes them all with one round of
 * questions. prepareEnvironment fills the shared DocumentEnvironment (temporary folder, language,
 * background work, display filters, archive options) that Document::create and LirePtg are given.
 * The active window comes from m_activated, which subWindowActivated keeps and windowClosing
 * clears. CreerDocument is the single path that turns a Document into a window: it resets the
 * controls, adds and places the subwindow and activates it.
 */
#include "document/window/DocumentCommands.h"

#include "document/window/WindowedWork.h"

#include "document/model/ArchiveReader.h"
#include "document/model/Document.h"
#include "document/model/DocumentTexts.h"
#include "document/window/DocumentHost.h"
#include "document/window/DocumentScrollBox.h"
#include "document/model/LayerRenaming.h"
#include "document/model/MemoryBudget.h"
#include "document/window/TFD.h"
#include "document/model/VectorLayers.h"
#include "document/window/ZoomBar.h"
#include "text/Names.h"
#include "document/window/ZoomLayout.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/LanguageState.h"
#include "pictures/FillPictures.h"
#include "pictures/PictureLoader.h"
#include "text/Numbers.h"
#include "widgets/UpDown.h"
#include "widgets/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {
constexpr int kDrawText = 56;   // "Dessiner"
constexpr int kColourText = 57; // "Colorer l'image"
// The tool mode (cursor number) of moving layers.
constexpr int kMoveTool = 40;
// The cascade of new windows: each one 22 pixels right of the one before.
constexpr int kCascadeStep = 22;
// The first window's left and top offset. With one window open, left = 0 × 22 + 5 = 5.
constexpr int kCascadeFirst = 5;
// A new window's height is the main window's less this, and its bottom edge
// (less a title bar) stays above that line.
constexpr int kBelowMainWindow = 80;
} // namespace

DocumentCommands::DocumentCommands(MainEnvironment& env, QMdiArea* area, VectorEditorState& editor,
                                   QObject* parent)
    : QObject(parent), m_env(env), m_area(area), m_vectorLayers(std::make_unique<VectorLayers>(editor))
{
    setHost(nullptr);
    // The main window places the bar, and owns it from then on.
    m_zoomBar = new ZoomBar;
    // Both actions are owned by this object; CreerDocument sets their texts for each document made
    // outside a macro.
    mpop10 = new QAction(this);
    mpop10->setObjectName(QStringLiteral("mpop10"));
    mpop11 = new QAction(this);
    mpop11->setObjectName(QStringLiteral("mpop11"));
    bindZoom();
    // Documents reach the changed-archive question through this environment callback.
    m_documentEnv.askChangedArchive = [this](const Document& doc) { return askChangedArchive(doc); };
    // Activating a subwindow deactivates the previous document window, activates the new one and
    // updates the status name.
    if (m_area)
        connect(m_area, &QMdiArea::subWindowActivated, this, &DocumentCommands::subWindowActivated);
}

DocumentCommands::~DocumentCommands()
{
    // The bar is deleted here only if no parent took it; once the main window has parented it, Qt
    // deletes it with its parent.
    if (m_zoomBar && !m_zoomBar->parent())
        delete m_zoomBar;
}

AppContext& DocumentCommands::context() { return m_env.context(); }

void DocumentCommands::prepareEnvironment(const QImage& shieldPattern, const QImage& filterProfiles,
                                          const QStringList& filterStrengths,
                                          const QString& currentPalette)
{
    const AppContext& ctx = m_env.context();
    m_documentEnv.DossierTemporaire = ctx.paths.DossierTemporaire;
    m_documentEnv.language = &ctx.language;
    // This object owns the WindowedWork; the environment keeps only a raw pointer to it.
    m_background = std::make_unique<WindowedWork>(m_area, &ctx.language);
    m_documentEnv.background = m_background.get();
    m_documentEnv.display.shieldPattern = shieldPattern;
    m_documentEnv.display.generalFilter.profiles = filterProfiles;
    m_documentEnv.display.generalFilter.strengths = filterStrengths;
    m_vectorLayers->dossiers = FillFolders::of(ctx.paths, currentPalette);
    m_documentEnv.archive.oldFormat = ctx.preferences.oldArchiveFormat;
    m_documentEnv.archive.keepLayerPictures = ctx.preferences.keepLayerPictures;
    m_documentEnv.filterEngine->setDossierBase(ctx.paths.DossierBase);
}

// ---- windows -------------------------------------------------------------------

TFD* DocumentCommands::DocumentActif() const
{
    // m_activated is preferred, but only while it still has a subwindow in the area. Otherwise the
    // area's current subwindow is used, and if that is not a TFD the result is null.
    if (m_activated && subWindowOf(m_activated))
        return m_activated;
    QMdiSubWindow* sub = m_area ? m_area->currentSubWindow() : nullptr;
    return sub ? qobject_cast<TFD*>(sub->widget()) : nullptr;
}

TFD* DocumentCommands::documentForCommand() const
{
    TFD* window = DocumentActif();
    // With no document, the environment is told so, and the caller still gets null and must check.
    if (!window)
        m_env.reportNoDocument();
    return window;
}

// Both remembered pointers are cleared so that neither outlives its window.
void DocumentCommands::windowClosing(const TFD* window)
{
    if (m_activated == window)
        m_activated = nullptr;
    if (DernierDocumentActif == window)
        DernierDocumentActif = nullptr;
}

void DocumentCommands::showActiveDocumentName()
{
    QMdiSubWindow* sub = subWindowOf(DocumentActif());
    // With no active document or no status panel, the status text is left as it was.
    if (!sub || !m_controls.documentPanel)
        return;
    m_controls.documentPanel->setText(context().text(documenttexts::kStatusDocument) + u' '
                                      + fileNamePart(QDir::toNativeSeparators(sub->windowTitle())));
}

void DocumentCommands::clearStatusFields()
{
    if (m_controls.documentPanel)
        m_controls.documentPanel->setText(context().text(documenttexts::kStatusDocument));
    if (m_controls.positionPanel)
        m_controls.positionPanel->setText(context().text(documenttexts::kStatusPosition));
}

void DocumentCommands::showBlazon(const TFD* active)
{
    // A null window shows an empty blazon text.
    host().showBlazon(active ? active->document().TexteBlason : QString());
}

QList<TFD*> DocumentCommands::documentWindows() const
{
    QList<TFD*> windows;
    if (m_area)
        for (QMdiSubWindow* sub : m_area->subWindowList())
            if (auto* window = qobject_cast<TFD*>(sub->widget()))
                windows.append(window);
    return windows;
}

QMdiSubWindow* DocumentCommands::subWindowOf(const TFD* window) const
{
    // Linear search over the area's subwindows; returns null when the window is not in the area or
    // there is no area.
    if (m_area)
        for (QMdiSubWindow* sub : m_area->subWindowList())
            if (sub->widget() == window)
                return sub;
    return nullptr;
}

void DocumentCommands::subWindowActivated(QMdiSubWindow* sub)
{
    // Null while the main window itself is inactive: the current window stays.
    auto* window = sub ? qobject_cast<TFD*>(sub->widget()) : nullptr;
    if (!window)
        return;
    if (m_activated && m_activated != window)
        m_activated->FormDeactivate();
    m_activated = window;
    window->FormActivate();
    showActiveDocumentName();
}

// Takes ownership of the document, and returns the new window, which is owned by its subwindow.
TFD* DocumentCommands::CreerDocument(std::unique_ptr<Document> document, const QString& caption)
{
    const DocumentControls& c = m_controls;
    const bool macro = m_documentEnv.MacroEnCours;

    // The grid and the marks of the new window are not shown.
    for (QCheckBox* box : {c.ckGRL, c.ckRep})
        if (box) {
            // The blocker keeps unchecking the box from firing its toggled handlers.
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        }
    if (c.p30_DessBO1)
        c.p30_DessBO1->show();

    // The zoom controls show the new scale without laying anything out.
    const int percent = zoom::roundedPercent(document->Echelle);
    {
        const QSignalBlocker quietBox(m_zoomBar->edZoom);
        const QSignalBlocker quietBar(m_zoomBar->tsxh_tkF0);
        m_zoomBar->updZ->setPosition(percent);
        m_zoomBar->tsxh_tkF0->setValue(percent);
    }

    auto* window = new TFD(*this, std::move(document), nullptr);
    const Document& doc = window->document();
    zoomShownFor = window;
    QMdiSubWindow* sub = m_area->addSubWindow(window);
    // Closing the subwindow deletes it together with its TFD.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(caption);
    // A save under another name renames the window: the status bar follows.
    connect(sub, &QWidget::windowTitleChanged, this, [this, window] {
        if (DocumentActif() == window)
            showActiveDocumentName();
    });
    sub->setMinimumSize(TFD::kMinimumWidth, TFD::kMinimumHeight);

    // Inside a macro there is no text update, no key release and no cascade; the window is only
    // maximized below.
    if (!macro) {
        mpop10->setText(context().text(kDrawText));
        mpop11->setText(context().text(kColourText));
        context().keys.release(Qt::Key_Shift);
        context().keys.release(Qt::Key_Control);
        cascade(sub, doc);
    }

    // While OuvrirPtg is reading a file, the blazon is not cleared here.
    if (!LecturePtgEnCours)
        showBlazon(nullptr);
    // The size up-downs take the new document's width and height.
    for (auto [upDown, value] : {std::pair{c.upedL, doc.Largeur}, std::pair{c.upedH, doc.Hauteur}})
        if (upDown)
            upDown->setPosition(value);
    // A document again: its transformation page may be shown. Showing a tab
    // while the current page's tab is hidden would make it current: the page
    // shown stays.
    if (c.pgParams && c.tsxc_3TRF) {
        const int current = c.pgParams->currentIndex();
        c.pgParams->setTabVisible(c.pgParams->indexOf(c.tsxc_3TRF), true);
        c.pgParams->setCurrentIndex(current);
    }

    // Activating the subwindow triggers subWindowActivated, which activates the TFD and shows its
    // name in the status bar.
    sub->showMaximized();
    m_area->setActiveSubWindow(sub);
    return window;
}

// Placement sketch: with the main window 900 high and three windows open, left = 2 × 22 + 5 = 49,
// top starts at 49 and height = 820. With frame margins of 30 top, 4 bottom and 4 left and right,
// the client height is 786. A 400×600 document gives a client width of round(786 / 600 × 400) =
// 524, so width = 532.
void DocumentCommands::cascade(QMdiSubWindow* sub, const Document& doc)
{
    const int mainHeight = m_env.window()->height();
    const int count = int(m_area->subWindowList().size());
    const int left = (count - 1) * kCascadeStep + kCascadeFirst;
    int top = left;
    const int height = mainHeight - kBelowMainWindow;
    // The client area (inside the frame and title bar) keeps the document's shape.
    sub->ensurePolished();
    const QMargins frame = sub->contentsMargins();
    const int clientHeight = height - frame.top() - frame.bottom();
    // A document with zero height gives a client width of 0, so the width ends up at
    // TFD::kMinimumWidth.
    const int clientWidth = doc.Hauteur > 0 ? numbers::roundToInt(double(clientHeight) / doc.Hauteur * doc.Largeur) : 0;
    const int width = clientWidth + frame.left() + frame.right();
    // Since height is mainHeight − 80, the loop continues while top > 22. For example, top goes 49
    // → 27 → 5 and stops there.
    while (top + height - kCascadeStep > mainHeight - kBelowMainWindow)
        top -= kCascadeStep;
    sub->setGeometry(left, top, std::max(width, TFD::kMinimumWidth), height);
}

TFD* DocumentCommands::NouveauDocument(const QString& path, int width, int height, bool shield, QString* error)
{
    // A large document takes a second or more to make.
    const WaitCursor busy;
    NewDocumentSettings settings;
    settings.CheminPtg = path;
    settings.Largeur = width;
    settings.Hauteur = height;
    settings.EstEcu = shield;
    // Documents made by a macro get no background.
    settings.withBackground = !m_documentEnv.MacroEnCours;
    settings.Grille = gridShown(m_controls);
    const DocumentControls& c = m_controls;
    // The general filter indexes are set only when its box is checked; otherwise they stay as
    // NewDocumentSettings has them.
    if (c.tsxc_ckFGN && c.tsxc_ckFGN->isChecked()) {
        settings.IndexFiltreGeneralN = c.cbNPHG ? c.cbNPHG->currentIndex() : 0;
        settings.IndexFiltreGeneralA = c.cbAPHG ? c.cbAPHG->currentIndex() : 0;
    }
    // The initial scale depends on the main window's height and the document's height.
    settings.Echelle = Document::initialScale(m_env.window()->height(), height);
    std::unique_ptr<Document> document = Document::create(m_documentEnv, settings, error);
    // Creation failure returns null, with error handed to Document::create; no window is made.
    if (!document)
        return nullptr;
    return CreerDocument(std::move(document), path);
}

bool DocumentCommands::NommerDocument(const QString& path)
{
    TFD* window = DocumentActif();
    // Fails without an active document or when setPath refuses the path; only on success does the
    // window become DernierDocumentActif.
    if (!window || !window->document().setPath(path))
        return false;
    DernierDocumentActif = window;
    return true;
}

bool DocumentCommands::InsererImageFichier(const QString& path)
{
    TFD* window = DocumentActif();
    if (!window)
        return false;
    const pictures::LoadResult loaded = ChargerImage(path, false);
    if (!loaded.ok()) {
        // The loader's own texts end where the file is named.
        QStringList texts;
        for (const int n : loaded.messageTexts)
            texts.append(context().text(n));
        m_env.dialogs().showMessage(texts.isEmpty() ? loaded.reason : texts.join(QLatin1Char(' ')) + path,
                                    DialogKind::Warning);
        return false;
    }
    return appendPictureLayer(*window, loaded.image, nomCalqueDeFichier(path), false);
}

bool DocumentCommands::AjouterImageCatalogue(const QImage& picture, const QString& label)
{
    TFD* window = DocumentActif();
    if (!window)
        return false;
    return appendPictureLayer(*window, picture, label, true);
}

bool DocumentCommands::appendPictureLayer(TFD& window, const QImage& picture, const QString& name,
                                          bool fromCatalogue)
{
    Document& doc = window.document();
    DialogService& dialogs = m_env.dialogs();
    // The new layer's three pictures and mask must fit the document's budget.
    QString why;
    // The budget is checked before anything changes, so a refusal leaves the document untouched.
    if (!memorybudget::fitsNewLayer(doc, picture.width(), picture.height(), &why)) {
        dialogs.showMessage(why, DialogKind::Warning);
        return false;
    }
    // Appended above the others, whatever the insertion mode of the moment. A
    // catalogue picture is a layer of the program's own ("in"), a picture file
    // one from outside ("ex", keyed on the transparent colour); either is named
    // unique among the layers.
    const int mode = m_documentEnv.ModeInsertion;
    // The mode is restored right after the add and before the result is checked, so a failed add
    // leaves it unchanged too.
    m_documentEnv.ModeInsertion = DocumentEnvironment::kAppend;
    const int slot = fromCatalogue
                         ? doc.AjouterImageSource(picture, name, nullptr, QStringLiteral("in"), &why)
                         : doc.AjouterImage(picture, QImage(), nullptr, QStringLiteral("ex"), name, &why);
    m_documentEnv.ModeInsertion = mode;
    if (slot < 0) {
        // A failure with no reason shows the layer name as the message.
        dialogs.showMessage(why.isEmpty() ? name : why, DialogKind::Warning);
        return false;
    }
    doc.Modifie = 1;
    // A reason left after a successful add is still shown, and the layer is kept.
    if (!why.isEmpty())
        dialogs.showMessage(why, DialogKind::Warning);
    // After an add, the tool switches to moving layers, then the picture, the layer menu, the
    // document's layer list and the memory display are refreshed.
    host().setToolMode(kMoveTool);
    window.redraw();
    window.RemplirMenuImages();
    host().AfficherImagesDocument();
    m_env.AfficherMemoire();
    return true;
}

bool DocumentCommands::OuvrirPtg(const QString& path)
{
    // The override cursor is restored on both the failure and the success return.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_env.AfficherMemoire();
    PtgReadSettings settings;
    const DocumentControls& c = m_controls;
    settings.grid = gridShown(m_controls);
    settings.keepGeneralFilter = c.tsxc_ckFGN && c.tsxc_ckFGN->isChecked();
    settings.generalFilterN = c.cbNPHG ? c.cbNPHG->currentIndex() : 0;
    settings.generalFilterA = c.cbAPHG ? c.cbAPHG->currentIndex() : 0;
    settings.filterPictures = host().filterPictures();
    settings.rememberedFilters = host().rememberedFilters();
    std::unique_ptr<Document> document = LirePtg(m_documentEnv, path, settings, *m_vectorLayers, m_env.dialogs());
    if (!document) {
        QApplication::restoreOverrideCursor();
        return false;
    }
    // The flag is set only around CreerDocument, so that the blazon is not cleared during the
    // read.
    LecturePtgEnCours = true;
    TFD* window = CreerDocument(std::move(document), path);
    LecturePtgEnCours = false;
    // A document read is shown whole in the scroll box.
    Document& doc = window->document();
    // The scale from the read is replaced by one that fits the whole document in the scroll box.
    // The zoom controls and the layout follow from it.
    doc.Echelle = zoom::fitDocumentScale(QSize(doc.Largeur, doc.Hauteur), window->ScriM->size());
    showZoomOf(window);
    window->layOut();
    host().AfficherImagesDocument();
    QApplication::restoreOverrideCursor();
    return true;
}

void DocumentCommands::FI05_OuvrirPTG()
{
    // A document read is shown whole: the panel's open lays it out without sliding.
    m_documentEnv.ZoomSansGlissement = true;
    host().configureOpening();
}

void DocumentCommands::FI00_OuverturePTGdepuisAnciens(const QString& path)
{
    host().openRecentFile(path);
}

bool DocumentCommands::closeAllDocuments()
{
    // ActivationHistoryOrder lists the most recently active window last; after the reverse it is
    // asked first.
    QList<QMdiSubWindow*> subs = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    std::reverse(subs.begin(), subs.end());
    // Every question first: a Cancel anywhere keeps every window as it was.
    QList<TFD*> discarded;
    for (QMdiSubWindow* sub : subs) {
        auto* window = qobject_cast<TFD*>(sub->widget());
        if (!window)
            continue;
        const TFD::CloseAnswer answer = window->askBeforeClosing();
        // Keep stops at once, before any window has been closed or changed.
        if (answer == TFD::CloseAnswer::Keep)
            return false;
        if (answer == TFD::CloseAnswer::Discard)
            discarded.append(window);
    }
    // Windows answered Discard lose their changed flags, so their close does not count them as
    // changed.
    for (TFD* window : discarded) {
        window->document().Modifie = 0;
        window->document().ModifieVue = 0;
    }
    for (QMdiSubWindow* sub : subs) {
        if (auto* window = qobject_cast<TFD*>(sub->widget()))
            window->setCloseAnswered(true);
        // A refused close stops here; the windows already closed stay closed.
        if (!sub->close())
            return false;
    }
    return true;
}

bool DocumentCommands::DocumentDejaOuvert(const QString& path) const
{
    // Only what fileNamePart returns is compared, not the full paths, so two paths with the same
    // file-name part count as the same document.
    const QString name = fileNamePart(path);
    for (TFD* window : documentWindows())
        if (fileNamePart(window->document().CheminPtg) == name)
            return true;
    return false;
}
