/*
 * Builds the alignment page of the vector editor and runs its commands. The constructor lays out
 * one tool button per entry of kCommands, each driven by a QAction that carries the entry's tag as
 * its data. It also builds a grid of six coordinate edits, a check box and an "Appliquer" button.
 * creerActionsMenu makes the menu twins of the same entries on the area, without the page. Buttons
 * and twins both end in alignerEspacer, which turns the tag into an operation code, checks that
 * traces are in sight and selected, and commits the result through V_EnregEtape.
 * VectorEditorArea::alignement creates the controller once, after making sure the page exists.
 */
#include "vector/page/VectorEditorAlign.h"
#include "vector/model/EditorTexts.h"

#include "vector/page/AlignIcons.h"
#include "vector/edits/AlignSpace.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/CommonTexts.h"
#include "language/Translation.h"
#include "widgets/KeyFilterInstaller.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using commontexts::kInputError; // "Erreur de saisie."
constexpr int kApply = 796;            // "Appliquer"
constexpr int kPointPosition = 1230;   // "Position des points"
constexpr int kAnchor = 1231;          // "Ancre"
constexpr int kHandle1 = 1232;         // "Poignée 1"
constexpr int kHandle2 = 1233;         // "Poignée 2"
constexpr int kSameHandleMove = 1234;  // "déplacement identique des poignées"

// A button's action, its menu twin, the operation tag both carry (their data)
// and the text of the family and move they name: the button's hint, the
// twin's caption.
struct AlignCommand {
    const char* name;
    const char* twin;
    qint64 tag;
    int text;
};

// The order matters: the button row follows it, `actions` lists the buttons in it, and index
// kProjectionCount is where the spacing group begins.
constexpr AlignCommand kCommands[] = {
    {"ynDAHO", "znDAHOm", 130101, 1200},   // "Projection / Horizontal"
    {"ynDAVE", "znDAVEm", 130202, 1201},   // "Projection / Verticale"
    {"ynDAINH", "znDAINHm", 130303, 1202}, // "Projection / Incliné / Horiz."
    {"ynDAINL", "znDAINLm", 130404, 1203}, // "Projection / Incliné / Perpend."
    {"ynDAINV", "znDAINVm", 130505, 1204}, // "Projection / Incliné / Verti."
    {"ynDEHO", "znDEHOm", 130611, 1205},   // "Alignement et Espacement / Horiz."
    {"ynDEINL", "znDEINLm", 130712, 1206}, // "Alignement et Espacement / Perpend."
    {"ynDEVE", "znDEVEm", 130813, 1207},   // "Alignement et Espacement / Verti."
};
// The first five entries are projections; at k == 5 the constructor puts a separator before the
// spacing buttons.
constexpr int kProjectionCount = 5;

// Shared by the page's buttons and the menu twins, so both carry the same tag as data, which
// alignerEspacer reads back. The caller sets the caption and icon; `owner` parents the action.
QAction* commandAction(QObject* owner, const QString& name, const AlignCommand& c)
{
    auto* action = new QAction(owner);
    action->setObjectName(name);
    action->setData(c.tag);
    action->setProperty("category", QStringLiteral("Dispositions"));
    return action;
}

} // namespace

// Relies on the editor page existing, since the scroll area is made a child of its pgVTG and then
// handed to placeVtgPage as page kAlignPage.
AlignController::AlignController(VectorEditorArea& area, MainEnvironment& env)
    : QObject(&area), m_area(area), m_env(env)
{
    VectorEditorPage* page = m_area.editorPage();
    const AppContext& ctx = m_env.context();

    // The page scrolls rather than lengthen the side panel (the window must
    // fit a small screen) or cut its texts short.
    auto* scroll = new QScrollArea(page->pgVTG);
    scroll->setObjectName(QStringLiteral("tsVtgAlignement"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A zero minimum height lets the page shrink to any height, with the scroll bar taking over.
    scroll->setMinimumHeight(0);
    tsVtgAlignement = scroll;
    auto* content = new QWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);

    // The buttons in one row, the five projections apart from the three
    // spacings; each button's hint names its family and its move.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(1);
    for (int k = 0; k < int(std::size(kCommands)); ++k) {
        const AlignCommand& c = kCommands[k];
        const QString name = QLatin1String(c.name);
        QAction* action = commandAction(this, name, c);
        // The icon is chosen by the operation code derived from the tag, the same code
        // alignerEspacer runs.
        action->setIcon(iconeAlignement(alignspace::codeDuTag(c.tag)));
        // The hint is the twin's caption, in the language the menus show.
        action->setText(ctx.text(c.text));
        // Only when the twin already exists on the area: its changed signal copies its text, so a
        // new menu caption reaches the button's hint. Without a twin, the hint keeps the text read
        // here.
        if (QAction* twin = m_area.findChild<QAction*>(QLatin1String(c.twin)))
            connect(twin, &QAction::changed, action, [action, twin] { action->setText(twin->text()); });
        connect(action, &QAction::triggered, this, &AlignController::V_IM00_AlignerEspacer);
        actions.append(action);

        auto* button = new QToolButton(content);
        // "bt" plus the action name without its first two letters, e.g. "ynDAHO" gives "btDAHO".
        button->setObjectName(QStringLiteral("bt") + name.mid(2));
        button->setDefaultAction(action);
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        if (k == kProjectionCount) {
            auto* gap = new QFrame(content);
            gap->setFrameShape(QFrame::VLine);
            gap->setFrameShadow(QFrame::Sunken);
            buttons->addWidget(gap);
        }
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    // "Position des points": the anchor and both handles, x then y.
    auto* position = new QWidget(content);
    auto* grid = new QGridLayout(position);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    auto* heading = new QLabel(ctx.textOr(kPointPosition, "Position des points"), position);
    translation::setNameAndTag(heading, QStringLiteral("tsxc_lbPosition"), kPointPosition);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, 0, 1, -1);
    grid->addWidget(new QLabel(QStringLiteral("X"), position), 1, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Y"), position), 1, 2, Qt::AlignHCenter);
    // Each coordinate edit starts at "0", right-aligned, with the key filter
    // FiltreToucheDecimalSigne.
    const auto edit = [position](const char* name) {
        auto* e = new QLineEdit(QStringLiteral("0"), position);
        e->setObjectName(QLatin1String(name));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(72);
        installKeyFilter(e, FiltreToucheDecimalSigne);
        // An emptied box holds "0".
        connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
            if (text.isEmpty())
                e->setText(QStringLiteral("0"));
        });
        return e;
    };
    epX = edit("epX");
    epY = edit("epY");
    epX1 = edit("epX1");
    epY1 = edit("epY1");
    epX2 = edit("epX2");
    epY2 = edit("epY2");
    const struct {
        const char* name;
        int tag;
        const char* fallback;
        QLineEdit* x;
        QLineEdit* y;
    } rows[] = {
        {"tsxc_lbAncre", kAnchor, "Ancre", epX, epY},
        {"tsxc_lbPoignee1", kHandle1, "Poignée 1", epX1, epY1},
        {"tsxc_lbPoignee2", kHandle2, "Poignée 2", epX2, epY2},
    };
    // Row 0 holds the heading and row 1 the X and Y labels, so the point rows start at 2.
    int line = 2;
    for (const auto& r : rows) {
        auto* label = new QLabel(ctx.textOr(r.tag, r.fallback), position);
        translation::setNameAndTag(label, QLatin1String(r.name), r.tag);
        grid->addWidget(label, line, 0);
        grid->addWidget(r.x, line, 1);
        grid->addWidget(r.y, line, 2);
        ++line;
    }
    tsxc_ckdt = new QCheckBox(ctx.textOr(kSameHandleMove, "déplacement identique des poignées"), position);
    translation::setNameAndTag(tsxc_ckdt, QStringLiteral("tsxc_ckdt"), kSameHandleMove);
    // Ticked by default, so "Appliquer" reads only the anchor edits until the user clears it.
    tsxc_ckdt->setChecked(true);
    grid->addWidget(tsxc_ckdt, line++, 0, 1, -1);
    ynDappli = new QAction(ctx.textOr(kApply, "Appliquer"), this);
    ynDappli->setObjectName(QStringLiteral("ynDappli"));
    connect(ynDappli, &QAction::triggered, this, &AlignController::V_IM00_PositionPoints);
    bt43 = new QPushButton(ynDappli->text(), position);
    bt43->setObjectName(QStringLiteral("bt43"));
    // The button triggers the action, so both routes run V_IM00_PositionPoints once.
    connect(bt43, &QPushButton::clicked, ynDappli, &QAction::trigger);
    grid->addWidget(bt43, line, 0, 1, -1, Qt::AlignLeft);
    grid->setColumnStretch(0, 1);
    layout->addWidget(position);
    layout->addStretch(1);
    scroll->setWidget(content);

    page->placeVtgPage(kAlignPage, tsVtgAlignement);
}

// sender() is the action that fired; on a direct call it is null, and alignerEspacer then does
// nothing.
void AlignController::V_IM00_AlignerEspacer() { alignerEspacer(sender()); }

// The twins are parented to the area and built from the same table, so their tags equal the
// buttons'. Triggering one calls area.alignement(), which builds the page and controller on first
// use, then runs the shared path with the twin as the source.
QList<QAction*> AlignController::creerActionsMenu(VectorEditorArea& area)
{
    QList<QAction*> twins;
    for (const AlignCommand& c : kCommands) {
        QAction* twin = commandAction(&area, QLatin1String(c.twin), c);
        // A "z" action's caption is the text its tag's first four digits number.
        translation::setTag(twin, c.text);
        QObject::connect(twin, &QAction::triggered, &area, [&area, twin] { area.alignement().alignerEspacer(twin); });
        twins.append(twin);
    }
    return twins;
}

void AlignController::alignerEspacer(const QObject* source)
{
    // A source that is not a QAction, a tag that does not convert to an integer, or a tag whose
    // code is negative all end the command silently.
    const auto* action = qobject_cast<const QAction*>(source);
    if (!action)
        return;
    bool ok = false;
    const qint64 tag = action->data().toLongLong(&ok);
    const int code = ok ? alignspace::codeDuTag(tag) : -1;
    if (code < 0)
        return;
    // "Nothing selected" means no selected anchors and no selected traces. pointsInSight reports a
    // drawing without traces, traces out of sight, or an empty selection, checking them in that
    // order.
    if (!pointsInSight(m_area.state().AncresSelect.empty() && m_area.state().TracesSelect.isEmpty()))
        return;
    const alignspace::Resultat resultat = alignspace::V_AlignerEspacer(m_area.state(), code);
    // The message is shown even when no step follows, e.g. an operation that had nothing to
    // change.
    if (resultat.message != 0)
        m_env.dialogs().showMessage(m_env.context().text(resultat.message), DialogKind::Information);
    // Operation 0 means nothing to commit: no step and no repaint.
    if (resultat.engagement.operation == 0)
        return;
    m_area.V_EnregEtape(resultat.engagement.operation, resultat.engagement.enregistrer);
    // The arrow keys go back to the drawing.
    if (resultat.engagement.enregistrer)
        m_area.editorPage()->imDV->setFocus();
}

bool AlignController::pointsInSight(bool nothingSelected)
{
    if (!m_area.aDesTraces()) {
        m_area.signaler(editortexts::kNoTraceYet);
        return false;
    }
    // refuseTracesOutOfSight shows its own message naming the menu item, so nothing more is said
    // here.
    if (m_area.refuseTracesOutOfSight())
        return false;
    if (nothingSelected) {
        m_area.signaler(editortexts::kSelectFirst);
        return false;
    }
    return true;
}

void AlignController::V_IM00_PositionPoints()
{
    // The points are placed where the boxes say: without points chosen in
    // sight, the user is told what to do first.
    if (!pointsInSight(alignspace::pointsSelectionnes(m_area.state()).empty()))
        return;
    // With `identique` ticked only epX and epY are read, two fields; otherwise all six. The handle
    // members of `place` are then left unread.
    alignspace::Position place;
    place.identique = tsxc_ckdt->isChecked();
    struct Field {
        QLineEdit* edit;
        float* value;
    };
    std::vector<Field> fields = {{epX, &place.ancre.x}, {epY, &place.ancre.y}};
    if (!place.identique)
        fields.insert(fields.end(), {{epX1, &place.entree.x}, {epY1, &place.entree.y},
                                     {epX2, &place.sortie.x}, {epY2, &place.sortie.y}});
    // The first field that fails to parse stops everything: the error is shown and the focus and
    // selection go to that field. Fields before it may already have been written into `place`, but
    // `place` is dropped and nothing moves.
    for (const Field& f : fields)
        if (!alignspace::lireCoordonnee(f.edit->text(), *f.value)) {
            m_env.dialogs().showMessage(m_env.context().text(kInputError), DialogKind::Error);
            f.edit->setFocus();
            f.edit->selectAll();
            return;
        }
    // The same commit rule as alignerEspacer: operation 0 records nothing. A committed placement
    // gives the focus back to the drawing.
    const Engagement e = alignspace::V_PositionnerPoints(m_area.state(), place);
    if (e.operation == 0)
        return;
    m_area.V_EnregEtape(e.operation, e.enregistrer);
    m_area.editorPage()->imDV->setFocus();
}

// editorPage() comes first so the constructor finds pgVTG. The controller, a QObject child of the
// area, is made once and reused.
AlignController& VectorEditorArea::alignement()
{
    editorPage();
    if (!m_alignement)
        m_alignement = new AlignController(*this, m_env);
    return *m_alignement;
}
