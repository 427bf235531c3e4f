/*
 * Builds the editor's alignment page and hands its commands to the alignspace functions. Eight
 * commands, five projections followed by three spacings, each become an action carrying a numeric
 * tag, plus a tool button. Triggering any of them, or its menu twin from creerActionsMenu, reaches
 * alignerEspacer. That method turns the tag into a code, runs V_AlignerEspacer on the area's state
 * and commits the result as a step. The position panel reads the anchor and, unless the handles
 * move alike, both handles from six edit boxes, and commits V_PositionnerPoints the same way.
 */
#include "VectorEditorAlign.h"

#include "AlignIcons.h"
#include "AlignSpace.h"
#include "EditorCanvas.h"
#include "VectorEditorArea.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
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

// Numbers of program texts: the constructor looks them up with textOr, using the French fallback
// written beside each, and the message paths use text.
constexpr int kInputError = 161;       // "Erreur de saisie."
constexpr int kApply = 796;            // "Appliquer"
constexpr int kPointPosition = 1230;   // "Position des points"
constexpr int kAnchor = 1231;          // "Ancre"
constexpr int kHandle1 = 1232;         // "Poignée 1"
constexpr int kHandle2 = 1233;         // "Poignée 2"
constexpr int kSameHandleMove = 1234;  // "déplacement identique des poignées"

// name becomes the action's object name, tag its data (turned into a code by codeDuTag), and hint
// its caption.
struct AlignCommand {
    const char* name;
    qint64 tag;
    const char* hint;
};

// Order matters: the first kProjectionCount entries are the projections, and a separator goes
// before the entry at that index.
constexpr AlignCommand kCommands[] = {
    {"ynDAHO", 130101, "Projection / Horizontal"},
    {"ynDAVE", 130202, "Projection / Verticale"},
    {"ynDAINH", 130303, "Projection / Incliné / Horiz."},
    {"ynDAINL", 130404, "Projection / Incliné / Perpend."},
    {"ynDAINV", 130505, "Projection / Incliné / Verti."},
    {"ynDEHO", 130611, "Alignement et Espacement / Horiz."},
    {"ynDEINL", 130712, "Alignement et Espacement / Perpend."},
    {"ynDEVE", 130813, "Alignement et Espacement / Verti."},
};
constexpr int kProjectionCount = 5;

// The action is parented to `owner`, captioned with the hint, carries the tag as data, and has its
// "category" property set to "Dispositions".
QAction* commandAction(QObject* owner, const QString& name, const AlignCommand& c)
{
    auto* action = new QAction(QString::fromUtf8(c.hint), owner);
    action->setObjectName(name);
    action->setData(c.tag);
    action->setProperty("category", QStringLiteral("Dispositions"));
    return action;
}

} // namespace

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
    // k counts positions so that the separator lands just before the first spacing button (k ==
    // 5).
    for (int k = 0; k < int(std::size(kCommands)); ++k) {
        const AlignCommand& c = kCommands[k];
        const QString name = QLatin1String(c.name);
        QAction* action = commandAction(this, name, c);
        action->setIcon(iconeAlignement(alignspace::codeDuTag(c.tag)));
        // Every button's action goes to the same slot, which finds its command through sender().
        connect(action, &QAction::triggered, this, &AlignController::V_IM00_AlignerEspacer);
        actions.append(action);

        auto* button = new QToolButton(content);
        // Button names drop the two-letter prefix; for example, ynDAHO gives btDAHO.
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
    // Each box starts at "0", is at most 72 pixels wide and has the decimal-and-sign key filter
    // installed.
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
    // Checked at start, so only the anchor's two boxes are read until it is cleared.
    tsxc_ckdt->setChecked(true);
    grid->addWidget(tsxc_ckdt, line++, 0, 1, -1);
    ynDappli = new QAction(ctx.textOr(kApply, "Appliquer"), this);
    ynDappli->setObjectName(QStringLiteral("ynDappli"));
    connect(ynDappli, &QAction::triggered, this, &AlignController::V_IM00_PositionPoints);
    // The button only triggers the action, so both go through V_IM00_PositionPoints; it takes the
    // action's text.
    bt43 = new QPushButton(ynDappli->text(), position);
    bt43->setObjectName(QStringLiteral("bt43"));
    connect(bt43, &QPushButton::clicked, ynDappli, &QAction::trigger);
    grid->addWidget(bt43, line, 0, 1, -1, Qt::AlignLeft);
    grid->setColumnStretch(0, 1);
    layout->addWidget(position);
    layout->addStretch(1);
    scroll->setWidget(content);

    // The scroll area is put on the side panel as the alignment page.
    page->placeVtgPage(kAlignPage, tsVtgAlignement);
}

// sender() is the action that fired; alignerEspacer ignores any other sender through its cast.
void AlignController::V_IM00_AlignerEspacer() { alignerEspacer(sender()); }

QList<QAction*> AlignController::creerActionsMenu(VectorEditorArea& area)
{
    QList<QAction*> twins;
    for (const AlignCommand& c : kCommands) {
        // Each twin is named after its command with the first letter turned to 'z' and 'm'
        // appended (ynDAHO becomes znDAHOm). It is owned by the area and calls the area's
        // controller, which alignement() makes if needed.
        QString twinName = QLatin1String(c.name);
        twinName[0] = u'z';
        QAction* twin = commandAction(&area, twinName + u'm', c);
        QObject::connect(twin, &QAction::triggered, &area, [&area, twin] { area.alignement().alignerEspacer(twin); });
        twins.append(twin);
    }
    return twins;
}

void AlignController::alignerEspacer(const QObject* source)
{
    // Anything other than an action, an action whose data is not a number, or a tag with no code
    // (codeDuTag below zero) does nothing.
    const auto* action = qobject_cast<const QAction*>(source);
    if (!action)
        return;
    bool ok = false;
    const qint64 tag = action->data().toLongLong(&ok);
    const int code = ok ? alignspace::codeDuTag(tag) : -1;
    if (code < 0)
        return;
    // A message number other than 0 is shown as information even when nothing is committed;
    // operation 0 means there is no step to commit.
    const alignspace::Resultat resultat = alignspace::V_AlignerEspacer(m_area.state(), code);
    if (resultat.message != 0)
        m_env.dialogs().showMessage(m_env.context().text(resultat.message), DialogKind::Information);
    if (resultat.engagement.operation == 0)
        return;
    // enregistrer tells V_EnregEtape whether the step is recorded.
    m_area.V_EnregEtape(resultat.engagement.operation, resultat.engagement.enregistrer);
    // The arrow keys go back to the drawing.
    if (resultat.engagement.enregistrer)
        m_area.editorPage()->imDV->setFocus();
}

void AlignController::V_IM00_PositionPoints()
{
    alignspace::Position place;
    place.identique = tsxc_ckdt->isChecked();
    struct Field {
        QLineEdit* edit;
        float* value;
    };
    // With identique only the anchor's two boxes are read; otherwise the handle boxes follow in
    // the order x1, y1, x2, y2.
    std::vector<Field> fields = {{epX, &place.ancre.x}, {epY, &place.ancre.y}};
    if (!place.identique)
        fields.insert(fields.end(), {{epX1, &place.entree.x}, {epY1, &place.entree.y},
                                     {epX2, &place.sortie.x}, {epY2, &place.sortie.y}});
    // The first box lireCoordonnee rejects stops the command: an error is shown and that box is
    // focused with its text selected, so nothing moves while any value is bad.
    for (const Field& f : fields)
        if (!alignspace::lireCoordonnee(f.edit->text(), *f.value)) {
            m_env.dialogs().showMessage(m_env.context().text(kInputError), DialogKind::Error);
            f.edit->setFocus();
            f.edit->selectAll();
            return;
        }
    const Engagement e = alignspace::V_PositionnerPoints(m_area.state(), place);
    if (e.operation == 0)
        return;
    // Unlike alignerEspacer, this returns the focus to the drawing after every committed step,
    // whether recorded or not.
    m_area.V_EnregEtape(e.operation, e.enregistrer);
    m_area.editorPage()->imDV->setFocus();
}

AlignController& VectorEditorArea::alignement()
{
    editorPage();
    // Made once, then kept in m_alignement; the controller's QObject parent is the area.
    if (!m_alignement)
        m_alignement = new AlignController(*this, m_env);
    return *m_alignement;
}
