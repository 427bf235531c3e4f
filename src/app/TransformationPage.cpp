/*
 * Builds a grid of five option rows, each holding a tick and number fields with up-downs, plus two
 * keep-proportions boxes and an Apply button, and keeps a TransformationOptions value in step with
 * the ticks. Ticking an option stores it, and showOptions mirrors m_options back onto the ticks,
 * the fields and the button. The first typed key sets SaisieTransformation, and after that
 * RemplirTransformation stops overwriting the size and position fields from the current layer.
 * Apply passes the field texts and the options to the model's TRSF_Appliquer; depending on the
 * outcome, the page then calls the host's declined or refills itself.
 */
#include "TransformationPage.h"

#include "TransformPagesHost.h"

#include "document/model/Document.h"
#include "document/model/TransformCommands.h"

#include "common/DialogService.h"
#include "language/Translation.h"
#include "text/Numbers.h"
#include "widgets/KeyFilterInstaller.h"
#include "widgets/NumberFields.h"
#include "widgets/UpDown.h"
#include "widgets/WaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QMap>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kPosition = 204;   // "Position"
constexpr int kMove = 205;       // "Déplacement : +..."
constexpr int kDimensions = 206; // "Dimensions"
constexpr int kScale = 207;      // "Echelle"
constexpr int kRotation = 131;   // "Rotation"
constexpr int kKeep = 647;       // "conserver proportions"
constexpr int kApply = 796;      // "Appliquer"

QCheckBox* tickBox(const char* name, int tag, QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    translation::setNameAndTag(box, QLatin1String(name), tag);
    return box;
}

} // namespace

TransformationPage::TransformationPage(TransformPagesHost& host, QWidget* parent) : QWidget(parent), m_host(host)
{
    using namespace numberfields;
    using namespace trsfranges;
    setObjectName(QStringLiteral("pnTransformation"));
    // The side panel keeps its width: the page never widens it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);

    tsxc_c1e = tickBox("tsxc_c1e", kPosition, this);
    tsxc_c2e = tickBox("tsxc_c2e", kMove, this);
    tsxc_c3e = tickBox("tsxc_c3e", kDimensions, this);
    tsxc_c4e = tickBox("tsxc_c4e", kScale, this);
    tsxc_c5e = tickBox("tsxc_c5e", kRotation, this);
    // Both proportions boxes share the text tag kKeep.
    tsxc_cp3e = tickBox("tsxc_cp3e", kKeep, this);
    tsxc_cp4e = tickBox("tsxc_cp4e", kKeep, this);
    // m_ticks is indexed by option number in this order: position, move, size, scale, rotation.
    // tick, showOptions and the focus table in tick all use that order.
    m_ticks = {tsxc_c1e, tsxc_c2e, tsxc_c3e, tsxc_c4e, tsxc_c5e};

    e1xe = numberEdit("e1xe", this);
    upe1xe = upDownFor("upe1xe", e1xe, kPositionMin, kPositionMax, 0, this);
    e1ye = numberEdit("e1ye", this);
    upe1ye = upDownFor("upe1ye", e1ye, kPositionMin, kPositionMax, 0, this);
    e2xe = numberEdit("e2xe", this);
    upe2xe = upDownFor("upe2xe", e2xe, kPositionMin, kPositionMax, 0, this);
    e2ye = numberEdit("e2ye", this);
    upe2ye = upDownFor("upe2ye", e2ye, kPositionMin, kPositionMax, 0, this);
    e3xe = numberEdit("e3xe", this);
    upe3xe = upDownFor("upe3xe", e3xe, kSizeMin, kSizeMax, 1, this);
    e3ye = numberEdit("e3ye", this);
    upe3ye = upDownFor("upe3ye", e3ye, kSizeMin, kSizeMax, 1, this);
    e4xe = numberEdit("e4xe", this);
    upe4xe = upDownFor("upe4xe", e4xe, kScaleMin, kScaleMax, 100, this);
    e4ye = numberEdit("e4ye", this);
    upe4ye = upDownFor("upe4ye", e4ye, kScaleMin, kScaleMax, 100, this);
    e5ae = numberEdit("e5ae", this);
    upe5ae = upDownFor("upe5ae", e5ae, kAngleMin, kAngleMax, 0, this);

    // Each row puts its tick in column 0 and its x and y fields in columns 1 and 2; the rotation
    // row has a degree label in place of a y field.
    const QList<QList<QWidget*>> rows = {
        {tsxc_c1e, numberPair(e1xe, upe1xe), numberPair(e1ye, upe1ye)},
        {tsxc_c2e, numberPair(e2xe, upe2xe), numberPair(e2ye, upe2ye)},
        {tsxc_c3e, numberPair(e3xe, upe3xe), numberPair(e3ye, upe3ye)},
        {tsxc_c4e, numberPair(e4xe, upe4xe), numberPair(e4ye, upe4ye)},
        {tsxc_c5e, numberPair(e5ae, upe5ae), new QLabel(QStringLiteral("°"), this)},
    };
    // The proportions boxes stand under their sizes, the whole width theirs:
    // their caption is long in several languages.
    const QMap<QWidget*, QCheckBox*> keeps = {{tsxc_c3e, tsxc_cp3e}, {tsxc_c4e, tsxc_cp4e}};
    int line = 0;
    for (const QList<QWidget*>& row : rows) {
        for (int c = 0; c < row.size(); ++c)
            grid->addWidget(row[c], line, c);
        ++line;
        // keeps.value gives null for rows outside the map. The rows therefore land on grid rows 0
        // to 6: size on 2 with its keep box on 3, scale on 4 with its box on 5, rotation on 6. The
        // button then takes row 7.
        if (QCheckBox* keep = keeps.value(row.first()))
            grid->addWidget(keep, line++, 1, 1, -1);
    }
    // The button runs the action "Appliquer" and shows its caption.
    cnTRAP = new QAction(this);
    translation::setNameAndTag(cnTRAP, QStringLiteral("cnTRAP"), kApply);
    btOkT = new QPushButton(this);
    translation::setNameAndTag(btOkT, QStringLiteral("btOkT"), kApply);
    // Whenever the action changes, the button copies its text, so the button's caption follows
    // cnTRAP.
    connect(cnTRAP, &QAction::changed, btOkT, [this] { btOkT->setText(cnTRAP->text()); });
    grid->addWidget(btOkT, line, 0);
    // Column 3 and the row below the button take the spare space, which keeps the controls packed
    // at the top left.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(line + 1, 1);

    // Proportions are kept by default.
    tsxc_cp3e->setChecked(true);
    tsxc_cp4e->setChecked(true);
    // Each tick's click calls tick with that tick's option index.
    for (int option = 0; option < trsf::kOptionCount; ++option)
        connect(m_ticks[std::size_t(option)], &QCheckBox::clicked, this, [this, option] { tick(option); });
    for (QLineEdit* edit : {e1xe, e1ye, e2xe, e2ye})
        installKeyFilter(edit, FiltreToucheNombre);
    for (QLineEdit* edit : {e3xe, e3ye, e4xe, e4ye})
        installKeyFilter(edit, FiltreToucheEntier);
    installKeyFilter(e5ae, FiltreToucheDecimalSigne);
    for (QLineEdit* edit : {e1xe, e1ye, e2xe, e2ye, e3xe, e3ye, e4xe, e4ye, e5ae}) {
        // textEdited fires only on user edits and not on setText, so partner fields written by
        // edited do not call edited again.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { edited(edit); });
        // Enter in any field applies.
        connect(edit, &QLineEdit::returnPressed, cnTRAP, &QAction::trigger);
    }
    // The arrows of the size and scale up-downs copy the number into the partner.
    const auto copyArrow = [this](UpDown* from, QLineEdit* to, QCheckBox* keep) {
        // An arrow step copies the new number unchanged into the partner only while that pair's
        // keep box is checked. Typing a size is different: it derives the partner from the
        // reference size.
        connect(from, &UpDown::stepped, this, [this, from, to, keep] {
            if (keep->isChecked())
                to->setText(QString::number(from->position()));
        });
    };
    copyArrow(upe3xe, e3ye, tsxc_cp3e);
    copyArrow(upe3ye, e3xe, tsxc_cp3e);
    copyArrow(upe4xe, e4ye, tsxc_cp4e);
    copyArrow(upe4ye, e4xe, tsxc_cp4e);
    // The button and Enter both go through cnTRAP, so every route runs the same apply.
    connect(btOkT, &QPushButton::clicked, cnTRAP, &QAction::trigger);
    connect(cnTRAP, &QAction::triggered, this, &TransformationPage::TRSF_Appliquer);
    // Starts with the ticks, fields and button matching the initial m_options.
    showOptions();
}

void TransformationPage::tick(int option)
{
    // The click's state goes into m_options; showOptions then rewrites every tick and enabled
    // state from m_options.
    m_options.set(option, m_ticks[std::size_t(option)]->isChecked());
    showOptions();
    // Only a newly ticked option moves the focus: its first field gets it, with the text selected
    // so it can be typed over.
    if (m_options.ticked(option)) {
        QLineEdit* first[] = {e1xe, e2xe, e3xe, e4xe, e5ae};
        first[option]->setFocus();
        first[option]->selectAll();
    }
}

void TransformationPage::showOptions()
{
    const std::array<std::vector<QWidget*>, trsf::kOptionCount> fieldsOf = {{
        {e1xe, e1ye, upe1xe, upe1ye},
        {e2xe, e2ye, upe2xe, upe2ye},
        {e3xe, e3ye, upe3xe, upe3ye, tsxc_cp3e},
        {e4xe, e4ye, upe4xe, upe4ye, tsxc_cp4e},
        {e5ae, upe5ae},
    }};
    for (int option = 0; option < trsf::kOptionCount; ++option) {
        const bool on = m_options.ticked(option);
        m_ticks[std::size_t(option)]->setChecked(on);
        for (QWidget* w : fieldsOf[std::size_t(option)])
            w->setEnabled(on);
    }
    // Apply is enabled only while the options count at least one action.
    btOkT->setEnabled(m_options.CompteurActionsTransformation() > 0);
}

void TransformationPage::edited(QLineEdit* edit)
{
    // Writes made by RemplirTransformation are ignored.
    if (m_filling)
        return;
    // From the first key on, RemplirTransformation leaves the fields as the user typed them.
    SaisieTransformation = 1;
    // An emptied field shows 0 instead of staying blank.
    if (edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
    int value = 0;
    // Text that does not parse leaves the partner fields as they are.
    if (!numbers::parseInt(edit->text(), value))
        return;
    // With size proportions kept, proportionalSize derives the other size from the typed value and
    // the reference width and height taken from the layer; the reference arguments are swapped
    // when the height is typed.
    if (tsxc_cp3e->isChecked()) {
        if (edit == e3xe)
            e3ye->setText(QString::number(proportionalSize(value, LargeurReference, HauteurReference)));
        else if (edit == e3ye)
            e3xe->setText(QString::number(proportionalSize(value, HauteurReference, LargeurReference)));
    }
    // Scale proportions copy the text itself, so x and y hold the same percent.
    if (tsxc_cp4e->isChecked()) {
        if (edit == e4xe)
            e4ye->setText(edit->text());
        else if (edit == e4ye)
            e4xe->setText(edit->text());
    }
}

TransformationFields TransformationPage::fields() const
{
    // The texts are passed on as typed; nothing is parsed here.
    TransformationFields f;
    f.e1xe = e1xe->text();
    f.e1ye = e1ye->text();
    f.e2xe = e2xe->text();
    f.e2ye = e2ye->text();
    f.e3xe = e3xe->text();
    f.e3ye = e3ye->text();
    f.e4xe = e4xe->text();
    f.e4ye = e4ye->text();
    f.e5ae = e5ae->text();
    return f;
}

void TransformationPage::RemplirTransformation()
{
    Document* doc = m_host.activeDocument();
    // Without an active document, even the enabled state stays as it was.
    if (!doc)
        return;
    const Insv* layer = doc->currentLayer();
    // The page works only on a plane above the background (ImageCourante 1 or more) that has a
    // current layer.
    const bool usable = doc->ImageCourante >= 1 && layer;
    setEnabled(usable);
    btOkT->setEnabled(usable && m_options.CompteurActionsTransformation() > 0);
    // Once typing has begun, only the enabled states follow the layer. Move, scale and angle
    // fields are never filled from it.
    if (!usable || SaisieTransformation != 0)
        return;
    m_filling = true;
    // The reference size is the layer's size at fill time; edited derives kept proportions from
    // it.
    LargeurReference = layer->width();
    HauteurReference = layer->height();
    e3xe->setText(QString::number(layer->width()));
    e3ye->setText(QString::number(layer->height()));
    e1xe->setText(QString::number(layer->X));
    e1ye->setText(QString::number(layer->Y));
    m_filling = false;
}

void TransformationPage::TRSF_Appliquer()
{
    Document* doc = m_host.documentForCommand();
    // When no document is open, documentForCommand tells the user; without dialogs nothing is
    // applied either.
    if (!doc || !dialogs)
        return;
    // The work shows the hourglass; its question, the arrow.
    const WaitCursor busy;
    // The options, the field texts, the dialogs, the vector layers and SaisieTransformation all go
    // to the model's function, which asks the user and applies.
    const ApplyOutcome outcome = ::TRSF_Appliquer(doc, m_options, fields(), *dialogs, vectors, SaisieTransformation);
    if (outcome == ApplyOutcome::Declined)
        m_host.declined();
    if (outcome == ApplyOutcome::Applied)
        RemplirTransformation();
}
