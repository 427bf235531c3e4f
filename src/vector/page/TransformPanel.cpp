/*
 * Builds the numeric transformation panel: five checkable groups (position, move, dimensions,
 * scale, rotation), each enabling its own row of edits with up-downs, and an apply button. Ticking
 * a group unticks and disables the groups it excludes without running their handlers. The
 * keep-proportions boxes carry a typed or stepped width or height into the other field.
 * afficherCadre fills the position and size from the frame and keeps the frame's real sides for
 * the ratio; lireParametres turns the ticked groups into a TransfParam, all or nothing. Return in
 * any edit emits appliquer.
 */
#include "vector/page/TransformPanel.h"

#include "common/AppContext.h"
#include "language/Translation.h"
#include "text/Numbers.h"
#include "widgets/KeyFilterInstaller.h"
#include "widgets/NumberBoxHandlers.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace {

// Every edit gets this fixed width; its up-down takes the edit's height.
constexpr int kEditWidth = 44;

// The language-table entries of the captions.
constexpr int kPositionText = 204;
constexpr int kMoveText = 205;
constexpr int kDimensionsText = 206;
constexpr int kScaleText = 207;
constexpr int kRotationText = 131;
constexpr int kApplyText = 796;
constexpr int kWidthShortText = 1008;      // "L :"
constexpr int kHeightShortText = 1009;     // "H :"
constexpr int kKeepProportionsText = 1030; // "conserver prop."
constexpr int kXText = 1031;               // "X :"
constexpr int kYText = 1032;               // "Y :"
constexpr int kAngleText = 1033;           // "Angle :"

// On a parse failure the value is left as it was and false is returned, so the caller can name the
// edit that failed.
bool lireEntier(const QLineEdit* edit, std::int32_t& value)
{
    int v = 0;
    if (!numbers::parseInt(edit->text(), v))
        return false;
    value = v;
    return true;
}

} // namespace

TransformPanel::TransformPanel(const AppContext& ctx, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("p30_Vtgs13"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    int row = 0;

    // The caption comes from the language table by its tag, with the French text as the fallback.
    const auto box = [&](const char* name, int tag, const char* caption) {
        auto* b = new QCheckBox(ctx.textOr(tag, caption), this);
        translation::setNameAndTag(b, QLatin1String(name), tag);
        return b;
    };
    const auto label = [&](const QString& text) { return new QLabel(text, this); };
    // The range bounds the up-down attached to the edit; the edit is returned and the up-down goes
    // out through the reference.
    const auto edit = [&](const char* name, UpDown*& upDown, const char* upDownName, int minimum, int maximum) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(kEditWidth);
        upDown = new UpDown(this);
        upDown->setObjectName(QLatin1String(upDownName));
        upDown->setRange(minimum, maximum);
        upDown->setFixedHeight(e->sizeHint().height());
        upDown->associate(e);
        return e;
    };
    // One group: its box (with a second box on its right) above a row of
    // label, edit, up-down pairs and a unit.
    // A group of one field keeps it on the row of its box.
    const auto group = [&](Groupe& g, QCheckBox* b, QCheckBox* extra,
                           std::initializer_list<std::pair<int, std::pair<QLineEdit*, UpDown*>>> fields,
                           const QString& unit) {
        g.box = b;
        // The grid has seven columns. A one-field group such as rotation puts its box over columns
        // 0 to 2 and its label, edit, up-down and unit at 3 to 6 on the same row. A two-field
        // group gets a row of its own with the fields at 0 to 5 and the unit at 6.
        const bool oneRow = fields.size() == 1;
        grid->addWidget(b, row, 0, 1, extra || oneRow ? 3 : 7);
        if (extra)
            grid->addWidget(extra, row, 3, 1, 4);
        if (!oneRow)
            ++row;
        int column = oneRow ? 3 : 0;
        for (const auto& [caption, field] : fields) {
            QLabel* l = label(QString());
            translation::setCaptionTag(l, caption, ctx.language.TextesLangue);
            grid->addWidget(l, row, column++, Qt::AlignRight);
            grid->addWidget(field.first, row, column++);
            grid->addWidget(field.second, row, column++);
            // Only these widgets follow the group's tick. The group's box and the keep-proportions
            // box stay enabled, so an unticked group can still be ticked.
            g.controls << l << field.first << field.second;
        }
        if (!unit.isEmpty()) {
            QLabel* u = label(unit);
            grid->addWidget(u, row, column);
            g.controls << u;
        }
        // The first edit takes the focus when the group is ticked.
        g.first = fields.begin()->second.first;
        ++row;
    };

    tsxc_c1v = box("tsxc_c1v", kPositionText, "Position");
    tsxc_c2v = box("tsxc_c2v", kMoveText, "Déplacement : +...");
    tsxc_c3v = box("tsxc_c3v", kDimensionsText, "Dimensions");
    tsxc_c4v = box("tsxc_c4v", kScaleText, "Echelle");
    tsxc_c5v = box("tsxc_c5v", kRotationText, "Rotation");
    // The short caption keeps the panel narrow.
    for (QCheckBox** keep : {&tsxc_cp3v, &tsxc_cp4v}) {
        *keep = new QCheckBox(this);
        translation::setCaptionTag(*keep, kKeepProportionsText, ctx.language.TextesLangue);
    }
    tsxc_cp3v->setObjectName(QStringLiteral("tsxc_cp3v"));
    tsxc_cp4v->setObjectName(QStringLiteral("tsxc_cp4v"));
    e1xv = edit("e1xv", ud1xv, "ud1xv", -1000, 1000);
    e1yv = edit("e1yv", ud1yv, "ud1yv", -1000, 1000);
    e2xv = edit("e2xv", ud2xv, "ud2xv", -1000, 1000);
    e2yv = edit("e2yv", ud2yv, "ud2yv", -1000, 1000);
    e3xv = edit("e3xv", ud3xv, "ud3xv", 1, 3000);
    e3yv = edit("e3yv", ud3yv, "ud3yv", 1, 3000);
    e4xv = edit("e4xv", ud4xv, "ud4xv", 1, 1000);
    e4yv = edit("e4yv", ud4yv, "ud4yv", 1, 1000);
    // The angle's up-down runs from −90 to 90. Typed text is read by lireParametres as any
    // decimal.
    e5av = edit("e5av", ud5av, "ud5av", -90, 90);

    group(m_position, tsxc_c1v, nullptr, {{kXText, {e1xv, ud1xv}}, {kYText, {e1yv, ud1yv}}}, QString());
    group(m_deplacement, tsxc_c2v, nullptr, {{kXText, {e2xv, ud2xv}}, {kYText, {e2yv, ud2yv}}}, QString());
    group(m_dimensions, tsxc_c3v, tsxc_cp3v, {{kWidthShortText, {e3xv, ud3xv}}, {kHeightShortText, {e3yv, ud3yv}}},
          QString());
    group(m_echelle, tsxc_c4v, tsxc_cp4v, {{kWidthShortText, {e4xv, ud4xv}}, {kHeightShortText, {e4yv, ud4yv}}},
          QStringLiteral("%"));
    group(m_rotation, tsxc_c5v, nullptr, {{kAngleText, {e5av, ud5av}}}, QStringLiteral("°"));

    btOKv = new QPushButton(ctx.textOr(kApplyText, "Appliquer"), this);
    btOKv->setObjectName(QStringLiteral("btOKv"));
    translation::setCaptionTag(btOKv, kApplyText);
    // The button spans all seven columns. The stretch on the row below it keeps the groups at the
    // top, and the stretch on column 6 keeps the fields at their width.
    grid->addWidget(btOKv, row++, 0, 1, 7);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(6, 1);

    // Defaults: the scale ticked at 100 %, both proportions kept.
    for (QLineEdit* e : {e1xv, e1yv, e2xv, e2yv, e5av})
        e->setText(QStringLiteral("0"));
    for (QLineEdit* e : {e3xv, e3yv})
        e->setText(QStringLiteral("1"));
    for (QLineEdit* e : {e4xv, e4yv})
        e->setText(QStringLiteral("100"));
    tsxc_c4v->setChecked(true);
    tsxc_cp3v->setChecked(true);
    tsxc_cp4v->setChecked(true);
    // With the defaults, only the scale group starts enabled.
    for (const Groupe* g : {&m_position, &m_deplacement, &m_dimensions, &m_echelle, &m_rotation})
        activerGroupe(*g, g->box->isChecked());

    // Typing filters, then Return (a filter installed later runs first).
    for (QLineEdit* e : {e1xv, e1yv, e2xv, e2yv})
        installKeyFilter(e, &FiltreToucheNombre);
    // Position and move take the integer filter and the angle the signed decimal one. Sizes and
    // scales get only the panel's own filter.
    installKeyFilter(e5av, &FiltreToucheDecimalSigne);
    for (QLineEdit* e : {e1xv, e1yv, e2xv, e2yv, e3xv, e3yv, e4xv, e4yv, e5av})
        e->installEventFilter(this);
    // An emptied edit shows "0", or "1" for a size or a scale (0 too).
    for (QLineEdit* e : {e1xv, e1yv, e2xv, e2yv, e5av})
        connect(e, &QLineEdit::textChanged, this, [e] { numberboxes::ANEX_CtrlZeroR0(e); });
    for (QLineEdit* e : {e3xv, e3yv, e4xv, e4yv})
        connect(e, &QLineEdit::textChanged, this, [e] { numberboxes::ANEX_CtrlZeroR1(e); });

    // clicked fires only on a user click, not on setChecked, so the default ticks above and the
    // unticking in exclure do not run these handlers.
    connect(tsxc_c1v, &QCheckBox::clicked, this, &TransformPanel::V_TR00_ChxPosit);
    connect(tsxc_c2v, &QCheckBox::clicked, this, &TransformPanel::V_TR00_ChxDepla);
    connect(tsxc_c3v, &QCheckBox::clicked, this, &TransformPanel::V_TR00_ChxDimen);
    connect(tsxc_c4v, &QCheckBox::clicked, this, &TransformPanel::V_TR00_ChxEchel);
    connect(tsxc_c5v, &QCheckBox::clicked, this, &TransformPanel::V_TR00_ChxRotat);

    // Proportions while typing (V_TR00_DimXKeyUp ... EchYKeyUp).
    connect(e3xv, &QLineEdit::textEdited, this, [this] { dimensionTapee(e3xv, e3yv, LargeurCadre, HauteurCadre); });
    connect(e3yv, &QLineEdit::textEdited, this, [this] { dimensionTapee(e3yv, e3xv, HauteurCadre, LargeurCadre); });
    const auto copyScale = [this](QLineEdit* from, QLineEdit* to) {
        if (tsxc_cp4v->isChecked() && !from->text().isEmpty())
            to->setText(from->text());
    };
    // The scale keeps proportions by copying the same percentage into the other field.
    connect(e4xv, &QLineEdit::textEdited, this, [=, this] { copyScale(e4xv, e4yv); });
    connect(e4yv, &QLineEdit::textEdited, this, [=, this] { copyScale(e4yv, e4xv); });
    // Proportions with the up-downs (V_TRSF_DimUpXChangingEx ... EchUpYChangingEx):
    // the new value goes into the other field unchanged.
    const auto follow = [this](UpDown* from, QLineEdit* to, QCheckBox* keep) {
        connect(from, &UpDown::stepped, this, [from, to, keep] {
            if (keep->isChecked())
                to->setText(numbers::formatInt(from->position()));
        });
    };
    follow(ud3xv, e3yv, tsxc_cp3v);
    follow(ud3yv, e3xv, tsxc_cp3v);
    follow(ud4xv, e4yv, tsxc_cp4v);
    follow(ud4yv, e4xv, tsxc_cp4v);
}

// setText here does not emit textEdited, so the proportion handlers stay quiet. The sides kept
// below are the frame's own and serve as the ratio in dimensionTapee.
void TransformPanel::afficherCadre(const CadreAffiche& shown)
{
    e1xv->setText(numbers::formatInt(shown.x));
    e1yv->setText(numbers::formatInt(shown.y));
    e3xv->setText(numbers::formatInt(shown.largeur));
    e3yv->setText(numbers::formatInt(shown.hauteur));
    LargeurCadre = shown.largeurCadre;
    HauteurCadre = shown.hauteurCadre;
}

bool TransformPanel::lireParametres(PointS centre, TransfParam& param, QLineEdit** fautif) const
{
    // Works on a copy: param changes only when every ticked group reads, and the fields of
    // unticked groups keep the caller's values.
    TransfParam read = param;
    read.position = tsxc_c1v->isChecked();
    read.deplacement = tsxc_c2v->isChecked();
    read.dimensions = tsxc_c3v->isChecked();
    read.echelle = tsxc_c4v->isChecked();
    read.rotation = tsxc_c5v->isChecked();
    const auto refuse = [fautif](QLineEdit* e) {
        if (fautif)
            *fautif = e;
        return false;
    };
    if (read.position) {
        std::int32_t x = 0, y = 0;
        if (!lireEntier(e1xv, x))
            return refuse(e1xv);
        if (!lireEntier(e1yv, y))
            return refuse(e1yv);
        // The typed position is taken from the centre: x 10 with centre.x 400 gives X 410.
        read.X = float(x) + centre.x;
        read.Y = float(y) + centre.y;
    }
    if (read.deplacement) {
        if (!lireEntier(e2xv, read.Dx))
            return refuse(e2xv);
        if (!lireEntier(e2yv, read.Dy))
            return refuse(e2yv);
    }
    if (read.dimensions) {
        if (!lireEntier(e3xv, read.Largeur))
            return refuse(e3xv);
        if (!lireEntier(e3yv, read.Hauteur))
            return refuse(e3yv);
    }
    if (read.echelle) {
        if (!lireEntier(e4xv, read.Sx))
            return refuse(e4xv);
        if (!lireEntier(e4yv, read.Sy))
            return refuse(e4yv);
    }
    if (read.rotation) {
        double angle = 0;
        // A value that is finite as a double but not as a float is refused too: 1e300 parses, yet
        // float(1e300) is infinite.
        if (!numbers::parseDouble(e5av->text(), angle) || !std::isfinite(float(angle)))
            return refuse(e5av);
        read.Angle = float(angle);
    }
    param = read;
    return true;
}

void TransformPanel::activerGroupe(const Groupe& g, bool on)
{
    for (QWidget* w : g.controls)
        w->setEnabled(on);
}

// Each group given is unticked and its controls disabled.
void TransformPanel::exclure(std::initializer_list<const Groupe*> others)
{
    for (const Groupe* g : others) {
        // Unchecked without running its own handler: no cascade.
        const QSignalBlocker block(g->box);
        g->box->setChecked(false);
        activerGroupe(*g, false);
    }
}

// Unticking a group disables only its own controls and touches no other group. Ticking it clears
// the groups it excludes, then focuses and selects its first edit so that typing replaces the
// value.
void TransformPanel::choisir(const Groupe& g, std::initializer_list<const Groupe*> excluded)
{
    const bool on = g.box->isChecked();
    if (on)
        exclure(excluded);
    activerGroupe(g, on);
    if (on) {
        g.first->setFocus();
        g.first->selectAll();
    }
}

// Position and move exclude each other and rotation, dimensions and scale likewise, and rotation
// excludes all four. So position with dimensions can be ticked together, but rotation only alone.
void TransformPanel::V_TR00_ChxPosit() { choisir(m_position, {&m_deplacement, &m_rotation}); }
void TransformPanel::V_TR00_ChxDepla() { choisir(m_deplacement, {&m_position, &m_rotation}); }
void TransformPanel::V_TR00_ChxDimen() { choisir(m_dimensions, {&m_echelle, &m_rotation}); }
void TransformPanel::V_TR00_ChxEchel() { choisir(m_echelle, {&m_dimensions, &m_rotation}); }
void TransformPanel::V_TR00_ChxRotat()
{
    choisir(m_rotation, {&m_position, &m_deplacement, &m_dimensions, &m_echelle});
}

// Only the dimensions' keep box matters here. The typed side and the other side are the frame's
// real extents from afficherCadre.
void TransformPanel::dimensionTapee(QLineEdit* typed, QLineEdit* other, float typedSide, float otherSide)
{
    if (!tsxc_cp3v->isChecked() || typed->text().isEmpty())
        return;
    int value = 0;
    // A frame without extent on the typed side (a flat line) gives no ratio:
    // the other field stays as it is.
    if (!numbers::parseInt(typed->text(), value) || typedSide == 0.0f)
        return;
    // A frame 200 wide and 100 high, with 50 typed as the width, gives 50 × 100 / 200 = 25, and
    // the height field gets truncToInt(25) + 1.
    const double scaled = double(value) * double(otherSide) / double(typedSide);
    // The bound keeps the value well inside the int range before it is converted.
    if (!std::isfinite(scaled) || std::abs(scaled) > 1e9)
        return;
    other->setText(numbers::formatInt(numbers::truncToInt(scaled) + 1));
}

// Return or Enter in any watched edit emits appliquer and is consumed, so the edit never sees it.
// Every other event goes on to the base filter.
bool TransformPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit appliquer();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
