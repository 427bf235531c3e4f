/*
 * Builds the drawing module's side page and drives drawing on a document window through a
 * DrawingOverlays object. OP01_Dessiner checks the current layer, then PreparerDessin opens the
 * module page, takes the work pictures and routes the canvas mouse signals and overlay painting to
 * this module. Each mouse or list handler first checks workingWindow, passes the work to
 * m_overlays, then repaints the document rectangle it returns or rebuilds the overlay rows.
 * DESS_Valider asks whether to keep the work, and closeModule and release undo every hook on the
 * window, which m_window tracks as a QPointer.
 */
#include "document/window/DrawingModule.h"
#include "language/MenuTexts.h"
#include "language/CommonTexts.h"

#include "document/model/Document.h"
#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/model/DocumentTexts.h"
#include "document/window/TFD.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "text/Numbers.h"
#include "language/Translation.h"
#include "widgets/ColourPickerFrame.h"
#include "widgets/LayerRowFrame.h"
#include "widgets/PageKeys.h"
#include "widgets/WaitCursor.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using namespace documenttexts;

// The tools' captions, which are also their hints.
constexpr int kPencilText = 993;             // "Crayon"
constexpr int kLineText = 994;               // "Ligne"
constexpr int kEraserText = 995;             // "Gomme"
constexpr int kCutOutText = 996;             // "Découpe"
constexpr int kPickerText = 1127;            // "Pipette"
// The pen width field's starting text.
constexpr int kDefaultPenWidth = 3;
// The upper clamp that pen() applies to the width.
constexpr int kLargestPen = 200;

// The button follows its action's text, enabled state and checked state, so the actions alone
// drive the page.
QToolButton* buttonFor(QAction* action, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    return button;
}

} // namespace

DrawingModule::DrawingModule(DocumentCommands& commands, QWidget* parent) : QWidget(parent), m_commands(commands)
{
    setObjectName(QStringLiteral("p30_DessBO"));
    // The side panel keeps its size: the page never widens nor lengthens it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The controls scroll when the panel is short.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    // The content is stretched to the scroller's width, and a vertical scroll bar appears only
    // when the panel is shorter than the controls.
    scroller->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);

    // Each action is owned by the module and named, so that it can be found by its object name.
    const auto action = [this](const char* name, const QString& caption) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    hcaAJO = action("hcaAJO", QStringLiteral("+"));
    hcaPAV = action("hcaPAV", QStringLiteral("▲"));
    hcaPAR = action("hcaPAR", QStringLiteral("▼"));
    hcaSUP = action("hcaSUP", QStringLiteral("×"));
    connect(hcaAJO, &QAction::triggered, this, &DrawingModule::DESS_AjoutEx);
    connect(hcaPAV, &QAction::triggered, this, &DrawingModule::DESS_PlanAvantEx);
    connect(hcaPAR, &QAction::triggered, this, &DrawingModule::DESS_PlanArriereEx);
    connect(hcaSUP, &QAction::triggered, this, &DrawingModule::DESS_SupprimerEx);
    auto* listButtons = new QHBoxLayout;
    for (QAction* a : {hcaAJO, hcaPAV, hcaPAR, hcaSUP})
        listButtons->addWidget(buttonFor(a, this));
    listButtons->addStretch(1);
    layout->addLayout(listButtons);

    // The list is not resizable: the holder's fixed size, set in AfficherCalquesDessin, decides
    // when it scrolls. The minimum height shows four rows.
    ScbiP = new QScrollArea(this);
    ScbiP->setObjectName(QStringLiteral("ScbiP"));
    ScbiP->setWidgetResizable(false);
    ScbiP->setMinimumHeight(4 * LayerRowFrame::kRowSpacing + 4);
    layout->addWidget(ScbiP, 1);

    // The tools: the number is the action name's characters 4 to 6.
    auto* tools = new QHBoxLayout;
    // One tool at a time: the tool in hand chosen again stays in hand.
    auto* toolGroup = new QActionGroup(this);
    // Position i in this table gives tool number overlays::kPencil + i, so reordering it changes
    // which caption names which tool.
    const struct {
        int text;
        const char16_t* french;
    } captions[] = {{kPencilText, u"Crayon"}, {kLineText, u"Ligne"},       {kEraserText, u"Gomme"},
                    {kPickerText, u"Pipette"}, {kCutOutText, u"Découpe"}};
    // The 5 is the number of entries in captions.
    for (int i = 0; i < 5; ++i) {
        // The name is "hde" plus a three-digit number that name.mid(3, 3) reads back, for example
        // "hde702" gives 702. This holds only while tool numbers have three digits.
        const QString name = QStringLiteral("hde%1").arg(overlays::kPencil + i);
        const QString caption = text(captions[i].text, captions[i].french);
        QAction* a = action(name.toLatin1().constData(), caption);
        // The language gives the tool its hint (the "h" of its name); the
        // button shows the same words as its caption.
        translation::setTag(a, captions[i].text);
        a->setToolTip(caption);
        // When the translation changes the tooltip, the caption is copied from it. setText emits
        // changed again, but the second time text equals the tooltip, so the loop stops.
        connect(a, &QAction::changed, a, [a] {
            if (!a->toolTip().isEmpty() && a->text() != a->toolTip())
                a->setText(a->toolTip());
        });
        // Checkable actions in a QActionGroup, which is exclusive by default, keep exactly one
        // tool checked.
        a->setCheckable(true);
        toolGroup->addAction(a);
        // The tool number is read back from the name, so it always matches what DESS_TraiterOuts
        // compares.
        const int tool = name.mid(3, 3).toInt();
        connect(a, &QAction::triggered, this, [this, tool] { DESS_TraiterOuts(tool); });
        hde.push_back(a);
        tools->addWidget(buttonFor(a, this));
    }
    tools->addStretch(1);
    layout->addLayout(tools);

    auto* penRow = new QHBoxLayout;
    tsxh_SzCT = new QLineEdit(QString::number(kDefaultPenWidth), this);
    tsxh_SzCT->setObjectName(QStringLiteral("tsxh_SzCT"));
    tsxh_SzCT->setMaximumWidth(50);
    tsxc_ckDin = new QCheckBox(text(menutexts::kInvertSelection, u"Inverser la sélection"), this);
    translation::setNameAndTag(tsxc_ckDin, QStringLiteral("tsxc_ckDin"), menutexts::kInvertSelection);
    penRow->addWidget(tsxh_SzCT);
    penRow->addWidget(tsxc_ckDin);
    penRow->addStretch(1);
    layout->addLayout(penRow);

    D_colors = new ColourPickerFrame(this);
    D_colors->setObjectName(QStringLiteral("D_colors"));
    // The colour frame starts at black.
    D_colors->DefinirCouleur(0x000000);
    layout->addWidget(D_colors);

    cnDESSok = action("cnDESSok", text(commontexts::kConfirm, u"Valider"));
    translation::setTag(cnDESSok, commontexts::kConfirm);
    connect(cnDESSok, &QAction::triggered, this, &DrawingModule::DESS_Valider);
    // "Valider" is the module's way out: it asks whether the work is kept.
    QToolButton* validate = buttonFor(cnDESSok, this);
    validate->setObjectName(QStringLiteral("cnDESSok_bt"));
    pagekeys::markWayOut(validate);
    // The content is set after all its controls are added, so the scroller sizes it with its full
    // layout.
    scroller->setWidget(content);
    outer->addWidget(scroller);
    // Below the scrolling controls: the module's way out is always in view.
    outer->addWidget(validate);
}

DrawingModule::~DrawingModule()
{
    // The window's mouse and painting must not call a module that is gone.
    if (m_window) {
        // The window drops the painting callback that captures this module and takes its own mouse
        // handling back.
        m_window->moduleOverlay = nullptr;
        m_window->setMouseAttached(true);
    }
}

QString DrawingModule::text(int n, const char16_t* french) const
{
    // The text comes from the application's language when it has text n; the French text is the
    // fallback.
    return documenttexts::text(&m_commands.context().language, n, french);
}

DrawingOverlays::Pen DrawingModule::pen() const
{
    DrawingOverlays::Pen p;
    // Text that is not a number gives 1, and the result is clamped to 1..200: "0" gives 1, "500"
    // gives 200, "abc" gives 1.
    p.width = std::clamp(numbers::toIntOr(tsxh_SzCT->text(), 1), 1, kLargestPen);
    p.colour = D_colors->couleurRGB();
    return p;
}

TFD* DrawingModule::workWindow() const
{
    // Null once the window is destroyed, since QPointer clears itself.
    return m_window.data();
}

TFD* DrawingModule::workingWindow() const
{
    TFD* w = m_window.data();
    // The module may only act when its window is still alive, is the active document and is the
    // one its overlays were begun for.
    if (!w || m_commands.DocumentActif() != w || !m_overlays.isFor(w->document()))
        return nullptr;
    // The module page must also still be the current module, or the overlays are left alone.
    if (m_commands.context().flags.ModuleCourant != modules::kDrawing)
        return nullptr;
    return w;
}

// ---- opening and closing -------------------------------------------------------

void DrawingModule::OP01_Dessiner()
{
    // With no document for the command, nothing opens and no message is shown.
    TFD* w = m_commands.documentForCommand();
    if (!w)
        return;
    Document& doc = w->document();
    const Insv* layer = doc.currentLayer();
    if (!layer)
        return;
    DialogService& dialogs = m_commands.mainEnvironment().dialogs();
    // The checks run in order and the first that fails shows its message and stops: vector layer,
    // hidden layer, shield image 0, then missing files.
    if (layer->isVector()) {
        dialogs.showMessage(text(kNotForVtg, u"Cette fonction ne s'applique pas aux images VTG."),
                            DialogKind::Information);
        return;
    }
    if (!layer->Visible) {
        dialogs.showMessage(text(kLayerNotVisible, u"Image sélectionnée non visible !"), DialogKind::Information);
        return;
    }
    if (doc.EstEcu && doc.ImageCourante == 0) {
        dialogs.showMessage(text(kShieldNotTransformed, u"L'image ECU ne peut être transformée."),
                            DialogKind::Information);
        return;
    }
    // Both stored pictures must exist as files under the work folder, whose path is joined to each
    // name by plain concatenation. An empty name is refused as damaged.
    for (const QString& file : {layer->FichierCl, layer->FichierSv})
        if (file.isEmpty() || !QFileInfo(doc.DossierTravail + file).isFile()) {
            dialogs.showMessage(text(kFileLabel, u"Fichier : ") + layer->Nom
                                    + text(kDamaged, u" abîmé ou format incorrect."),
                                DialogKind::Warning);
            return;
        }
    PreparerDessin(w);
}

bool DrawingModule::PreparerDessin(TFD* w)
{
    MainEnvironment& env = m_commands.mainEnvironment();
    // The lambda returns an empty string on success, or a short text naming what failed. The
    // environment runs it when the page opens, and its result is what PreparerDessin returns.
    return env.openModule(kModulePage, [this, w, &env]() -> QString {
        AppContext& ctx = m_commands.context();
        // A module left open on another window lets that one go first.
        if (m_window)
            release();
        env.setModuleTitle(text(kDrawingTitle, u"DESSIN ET DECOUPE"));
        ctx.flags.ModeCouleur = overlays::kLine;
        // When the work pictures cannot be made, m_window is not yet set, so no hook on the window
        // has been made.
        if (!env.CreerBitmapsTravail())
            return QStringLiteral("work pictures");
        // These copies of the work pictures are what ComposerCalquesDessin composes into.
        m_cl = ctx.ImageTravail.coloured;
        m_sv = ctx.ImageTravail.workingLines;
        m_window = w;
        m_overlays.drawingName = text(kDrawingOverlay, u"calque dessin");
        m_overlays.cutName = text(kCutOverlay, u"calque de suppression");
        // The overlays are begun for this document before the handlers are connected, so
        // workingWindow accepts the first mouse event.
        m_overlays.begin(w->document());
        w->canvasPress.connect(w->ImFond, &DocumentCanvas::mousePressed, this,
                               [this](QMouseEvent* e) { DESS_MouseDown(e); });
        w->canvasMove.connect(w->ImFond, &DocumentCanvas::mouseMoved, this,
                              [this](QMouseEvent* e) { DESS_MouseMove(e); });
        w->canvasRelease.connect(w->ImFond, &DocumentCanvas::mouseReleased, this,
                                 [this](QMouseEvent* e) { DESS_MouseUp(e); });
        // The window calls this while painting; the destructor and release clear it again.
        w->moduleOverlay = [this](QPainter& painter) { paintGuides(painter); };
        DESS_TraiterOuts(overlays::kPencil);
        // The document is fitted to the screen before the first drawing overlay is added and the
        // list is shown.
        m_commands.ZOOM_TailleEcran();
        AjouterCalqueDessin(QStringLiteral("d"));
        AfficherCalquesDessin();
        return QString();
    });
}

void DrawingModule::closeModule()
{
    // The module's hold on the window and its copies of the work pictures go before the
    // environment frees the pictures.
    release();
    m_commands.mainEnvironment().LibererBitmapsTravail();
    m_commands.mainEnvironment().BasculerModules(true, 0);
}

void DrawingModule::release()
{
    m_overlays.end();
    // Only the pointers go: the row widgets die with their holder on the next line.
    m_rows.clear();
    // takeWidget hands the holder back without deleting it; deleting it destroys every row.
    delete ScbiP->takeWidget();
    m_cl = QImage();
    m_sv = QImage();
    // m_window is nulled before the window redraws, so workingWindow already returns null during
    // that redraw.
    TFD* w = m_window.data();
    m_window = nullptr;
    if (w) {
        w->moduleOverlay = nullptr;
        w->setMouseAttached(true);
        w->redraw();
    }
}

bool DrawingModule::releasedElsewhere()
{
    // The module page was left by another way (another module, its close button):
    // the overlays go and the window takes its own mouse tools back.
    if (!m_window || m_commands.context().flags.ModuleCourant == modules::kDrawing)
        return false;
    release();
    return true;
}

// ---- the overlay list ------------------------------------------------------------

int DrawingModule::AjouterCalqueDessin(const QString& kind)
{
    // The wait cursor stays up for the whole add and goes when busy leaves scope.
    WaitCursor busy;
    return m_overlays.AjouterCalqueDessin(kind);
}

void DrawingModule::DESS_AjoutEx()
{
    if (!workingWindow())
        return;
    AjouterCalqueDessin(QStringLiteral("d"));
    AfficherCalquesDessin();
}

void DrawingModule::DESS_PlanAvantEx()
{
    if (workingWindow() && m_overlays.DESS_PlanAvantEx())
        AfficherCalquesDessin();
}

void DrawingModule::DESS_PlanArriereEx()
{
    if (workingWindow() && m_overlays.DESS_PlanArriereEx())
        AfficherCalquesDessin();
}

void DrawingModule::DESS_SupprimerEx()
{
    // With fewer than two overlays nothing is asked or removed, so the last overlay is never
    // removed.
    if (!workingWindow() || m_overlays.CalquesDessin.size() < 2)
        return;
    DialogService& dialogs = m_commands.mainEnvironment().dialogs();
    if (dialogs.ask(text(kRemoveLayer, u"Supprimer l'image sélectionnée ?"), DialogKind::Confirmation,
                    DialogButton::Yes | DialogButton::No)
        != DialogButton::Yes)
        return;
    if (m_overlays.removeCurrent())
        AfficherCalquesDessin();
}

void DrawingModule::DESS_ChoixCalq(int k)
{
    // The rows show the choice even when no working window remains; only the overlays need the
    // window.
    for (LayerRowFrame* row : m_rows) {
        if (row->identifier() == k)
            row->Selectionner();
        else
            row->Deselectionner();
    }
    if (workingWindow() && m_overlays.DESS_ChoixCalq(k))
        ComposerCalquesDessin();
    updateListButtons();
}

void DrawingModule::DESS_CalqActiver(int k, bool active)
{
    if (workingWindow() && m_overlays.DESS_CalqActiver(k, active))
        ComposerCalquesDessin();
}

void DrawingModule::AfficherCalquesDessin()
{
    // The old row pointers are cleared here; their widgets go when setWidget replaces the holder
    // below.
    m_rows.clear();
    const int last = m_overlays.DernierCalqueDessin();
    auto* holder = new QWidget;
    // The holder is sized exactly for last + 1 rows; with last = 2 it is 3 × kRowSpacing + 2 high.
    holder->setFixedSize(LayerRowFrame::kWidth + 2, (last + 1) * LayerRowFrame::kRowSpacing + 2);
    for (int r = 0; r <= last; ++r) {
        // The top overlay shows first: with last = 2, row 0 shows overlay 2 and row 2 shows
        // overlay 0. The fn names follow screen order, not overlay index.
        const int k = last - r;
        const Ensv& overlay = m_overlays.CalquesDessin[std::size_t(k)];
        auto* row = new LayerRowFrame(holder);
        row->setObjectName(QStringLiteral("fn%1").arg(r));
        row->move(1, r * LayerRowFrame::kRowSpacing + 1);
        row->Remplir(k, overlay.name, 0, 1, false, overlay.active != 0, overlay.current != 0);
        row->Traduire(m_commands.context().language.TextesLangue);
        connect(row, &LayerRowFrame::rowClicked, this, [this](int identifier) { DESS_ChoixCalq(identifier); });
        // The checkbox's k is captured when the row is made, so the list must be rebuilt whenever
        // the overlays are reordered.
        connect(row->cxCALQ, &QCheckBox::clicked, this, [this, k](bool on) { DESS_CalqActiver(k, on); });
        m_rows.push_back(row);
    }
    ScbiP->setWidget(holder);
    updateListButtons();
    ComposerCalquesDessin();
}

void DrawingModule::updateListButtons()
{
    const int current = m_overlays.CalqueDessinCourant;
    const int last = m_overlays.DernierCalqueDessin();
    // A current index of -1 or past the end disables all three buttons. With one overlay (last =
    // 0, current 0), all three are off as well.
    const bool chosen = current >= 0 && current <= last;
    hcaPAV->setEnabled(chosen && current < last);
    hcaPAR->setEnabled(chosen && current > 0);
    hcaSUP->setEnabled(chosen && last >= 1);
}

void DrawingModule::ComposerCalquesDessin()
{
    if (TFD* w = workingWindow())
        ::ComposerCalquesDessin(w->document(), m_overlays, m_cl, m_sv);
}

// ---- the tools -------------------------------------------------------------------

void DrawingModule::DESS_TraiterOuts(int tool)
{
    // Checking by the name's number lets a tool chosen from code, such as the pencil at opening,
    // show on its button too.
    for (QAction* a : hde)
        a->setChecked(a->objectName().mid(3, 3).toInt() == tool);
    const bool mustAdd = m_overlays.DESS_TraiterOuts(tool);
    if (TFD* w = m_window.data())
        w->setToolCursor(m_overlays.cursor);
    if (mustAdd) {
        // A drawing overlay was added: the pencil never paints on a cut one.
        m_commands.mainEnvironment().dialogs().showMessage(
            text(kMustDrawOnDrawingOverlay,
                 u"Vous devez créer ou sélectionner un calque de type \"dessin\" pour pouvoir dessiner."),
            DialogKind::Information);
        AfficherCalquesDessin();
    }
}

void DrawingModule::showPicked()
{
    // A colour is shown only while the pick tool is in use.
    if (m_overlays.tool != overlays::kPickColour || !m_overlays.drawing)
        return;
    const PixelRGB p = m_overlays.picked;
    // Packs 0xRRGGBB: r 255, g 128, b 0 gives 0xFF8000.
    D_colors->DefinirCouleur(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b);
}

void DrawingModule::updateCanvas(const QRect& documentRect)
{
    TFD* w = m_window.data();
    if (!w || documentRect.isEmpty())
        return;
    const double scale = 1.0 / w->documentRatio();
    // With a document ratio of 2, the document rectangle (10, 10, 5, 5) becomes (4, 4, 6, 6) on
    // screen. The extra pixels on each side cover rounding.
    const QRect onScreen(int(std::floor(documentRect.left() * scale)) - 1,
                         int(std::floor(documentRect.top() * scale)) - 1,
                         int(std::ceil(documentRect.width() * scale)) + 3,
                         int(std::ceil(documentRect.height() * scale)) + 3);
    w->ImFond->update(onScreen);
}

void DrawingModule::DESS_MouseDown(QMouseEvent* event)
{
    // When the page was left another way, the module lets go and the event goes to the window's
    // own tool, so the press is not lost.
    if (TFD* own = m_window.data(); own && releasedElsewhere()) {
        own->FOND_MDown(event);
        return;
    }
    TFD* w = workingWindow();
    if (!w || event->button() != Qt::LeftButton)
        return;
    Document& doc = w->document();
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    // A press can add an overlay, for example drawing on a cut overlay, and then the list is
    // rebuilt.
    const int overlaysBefore = int(m_overlays.CalquesDessin.size());
    const QRect touched = m_overlays.DESS_MouseDown(doc, w->toDocument(event->position().toPoint()), pen(), shift,
                                                    doc.Echelle, doc.Fond);
    if (int(m_overlays.CalquesDessin.size()) != overlaysBefore)
        AfficherCalquesDessin();
    showPicked();
    updateCanvas(touched);
    // These tools draw guides across the canvas, so the whole canvas is repainted, not only the
    // touched rectangle.
    if (m_overlays.tool == overlays::kCutPolygon || m_overlays.tool == overlays::kLine)
        w->ImFond->update();
}

void DrawingModule::DESS_MouseMove(QMouseEvent* event)
{
    if (TFD* own = m_window.data(); own && releasedElsewhere()) {
        own->FOND_MMove(event);
        return;
    }
    TFD* w = workingWindow();
    if (!w)
        return;
    Document& doc = w->document();
    // The cursor is set on the window only when a move changes it.
    const int cursorBefore = m_overlays.cursor;
    const QRect touched = m_overlays.DESS_MouseMove(doc, w->toDocument(event->position().toPoint()), pen(),
                                                    event->modifiers().testFlag(Qt::ShiftModifier), doc.Echelle,
                                                    doc.Fond);
    if (m_overlays.cursor != cursorBefore)
        w->setToolCursor(m_overlays.cursor);
    showPicked();
    updateCanvas(touched);
}

void DrawingModule::DESS_MouseUp(QMouseEvent* event)
{
    if (TFD* own = m_window.data(); own && releasedElsewhere()) {
        own->FOND_MUp(event);
        return;
    }
    TFD* w = workingWindow();
    if (!w || event->button() != Qt::LeftButton)
        return;
    const bool recompose = m_overlays.DESS_MouseUp(w->document(), w->toDocument(event->position().toPoint()), pen(),
                                                   event->modifiers().testFlag(Qt::ShiftModifier),
                                                   tsxc_ckDin->isChecked());
    if (recompose)
        ComposerCalquesDessin();
    w->setToolCursor(m_overlays.cursor);
    // The whole canvas is repainted, clearing any guide left from the press or the moves.
    w->ImFond->update();
}

void DrawingModule::paintGuides(QPainter& painter) const
{
    const TFD* w = m_window.data();
    const auto segments = m_overlays.guideSegments();
    if (!w || segments.empty())
        return;
    const double scale = 1.0 / w->documentRatio();
    const auto screen = [scale](QPoint p) {
        // Guide points go from document to screen coordinates, truncated toward zero.
        return QPoint(int(std::trunc(p.x() * scale)), int(std::trunc(p.y() * scale)));
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A dotted line that inverts what lies below shows on any colour.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    // Cut polygons get a dotted guide; the other tools get a solid one.
    painter.setPen(QPen(Qt::black, 1, m_overlays.tool == overlays::kCutPolygon ? Qt::DotLine : Qt::SolidLine));
    for (const auto& [from, to] : segments)
        painter.drawLine(screen(from), screen(to));
    // The composition mode and pen go back for whatever the window paints next.
    painter.restore();
}

// ---- validation --------------------------------------------------------------------

void DrawingModule::DESS_Valider()
{
    TFD* w = workingWindow();
    // When the window is gone or no longer active, the module closes without asking.
    if (!w) {
        closeModule();
        return;
    }
    // Nothing drawn or cut: nothing to keep, and no question.
    if (!m_overlays.carriesWork()) {
        closeModule();
        return;
    }
    DialogService& dialogs = m_commands.mainEnvironment().dialogs();
    const DialogButton answer = dialogs.ask(text(kKeepChanges, u"Conserver les modifications apportées ?"),
                                            DialogKind::Confirmation,
                                            DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
    // Cancel, or a dialog closed without an answer, leaves the module open with its work.
    if (answer == DialogButton::Cancel || answer == DialogButton::None)
        return;
    if (answer == DialogButton::Yes) {
        WaitCursor busy;
        QString why;
        // When the write fails, the reason is shown and the module stays open, so the overlays are
        // not lost.
        if (!::DESS_Valider(w->document(), m_overlays, &why)) {
            dialogs.showMessage(text(kCannotWriteFile, u"Impossible d'écrire le fichier : ") + why,
                                DialogKind::Warning);
            return;
        }
    }
    // Reached after "No", or after a successful write.
    closeModule();
}
