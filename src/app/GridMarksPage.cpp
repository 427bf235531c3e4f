/*
 * Builds the grid and marks page as two group boxes. The grid box holds the show and general
 * boxes, divisions, colour swatch, four margins, magnetism and a default button. The marks box
 * holds the show and magnetism boxes, a colour swatch, a delete button and a scroll box of mark
 * rows. AfficherGrille fills the grid controls from a GridSettings, and traduire captions every
 * control. ReconstruireReperes replaces the mark list. makeVisibleRows and makeRows then create
 * MarkFrame rows only for the positions in view, tracking them in m_slots, and announce each new
 * batch through rowsMade. m_marks, m_slots, m_textes and m_rows are shared by these methods, and
 * m_slots must be as long as m_marks before makeRows runs.
 */
#include "GridMarksPage.h"
#include "language/MenuTexts.h"

#include "language/LanguageState.h"
#include "widgets/MarkFrame.h"
#include "widgets/NumberFields.h"
#include "widgets/ShapeBox.h"
#include "language/Translation.h"
#include "widgets/UpDown.h"
#include "widgets/ReadableColours.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using numberfields::numberEdit;
using numberfields::numberPair;

// Texts of the page.
constexpr int kShowGrid = 107;        // "Afficher!Afficher ou masquer la grille"
constexpr int kGeneralGrid = 227;     // "Générale!Grille utilisée pour tous les dessins"
constexpr int kDefault = 712;         // "Par défaut"
constexpr int kDivisions = 133;       // "Divisions"
constexpr int kColour = 730;          // "Couleur"
constexpr int kMargins = 764;         // "Marges :"
constexpr int kMagnetism = 639;       // "Magnétisme"
constexpr int kShowMarks = 635;       // "Afficher"
constexpr int kDeleteMarks = 629;     // "Supprimer les repères"
constexpr int kMarks = 1393;          // "Repères"
constexpr int kLeft = 1389, kRight = 1390, kTop = 1391, kBottom = 1392;

constexpr ColorRef kGreyedEdit = 0x808080;
constexpr ColorRef kDefaultMarkColour = 0xFF0000; // blue

// The label gets only an object name and a tag through translation::setNameAndTag; no text is set
// here.
QLabel* textLabel(const QString& name, qint64 tag)
{
    auto* label = new QLabel;
    translation::setNameAndTag(label, name, tag);
    return label;
}

// The brush holds the colour shown, the pen draws a grey outline, and the pointing hand cursor
// marks the swatch as clickable.
ShapeBox* colourShape(const char* name, ColorRef colour)
{
    auto* shape = new ShapeBox;
    shape->setObjectName(QLatin1String(name));
    shape->setFixedSize(40, 20);
    shape->setBrushColour(colour);
    shape->setPenColour(0x808080);
    shape->setCursor(Qt::PointingHandCursor);
    return shape;
}

// When the text splits into a caption and a hint, the caption is shown and the hint becomes the
// tooltip. When the caption part is empty, the hint is shown as the caption and the tooltip is
// cleared, so the same words never appear twice.
void setCaptionAndHint(QWidget* widget, const QString& text)
{
    QString caption, hint;
    translation::splitCaptionAndHint(text, caption, hint);
    translation::setCaption(widget, caption.isEmpty() ? hint : caption);
    widget->setToolTip(caption.isEmpty() ? QString() : hint);
}

} // namespace

GridMarksPage::GridMarksPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnGrilleReperes"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    // The general grid.
    p30_DessGrille = new QGroupBox(this);
    p30_DessGrille->setObjectName(QStringLiteral("p30_DessGrille"));
    auto* grid = new QGridLayout(p30_DessGrille);
    ckGRL = new QCheckBox(p30_DessGrille);
    ckGRL->setObjectName(QStringLiteral("ckGRL"));
    ckGGN = new QCheckBox(p30_DessGrille);
    ckGGN->setObjectName(QStringLiteral("ckGGN"));
    btGrDef = new QPushButton(p30_DessGrille);
    btGrDef->setObjectName(QStringLiteral("btGrDef"));
    grid->addWidget(ckGRL, 0, 0, 1, 2);
    grid->addWidget(ckGGN, 0, 2, 1, 2);
    auto* reset = new QHBoxLayout;
    reset->addStretch(1);
    reset->addWidget(btGrDef);

    edGril = numberEdit("edGril", p30_DessGrille);
    upGril = numberfields::upDownFor("upGril", edGril, 2, 99, 8, p30_DessGrille);
    xCoG = colourShape("xCoG", 0x00FF0100);
    grid->addWidget(textLabel(QStringLiteral("tsxc_lbGril"), kDivisions), 1, 0);
    grid->addWidget(numberPair(edGril, upGril), 1, 1);
    grid->addWidget(textLabel(QStringLiteral("tsxc_lbCoG"), kColour), 1, 2);
    grid->addWidget(xCoG, 1, 3);

    grid->addWidget(textLabel(QStringLiteral("tsxc_lbMarges"), kMargins), 2, 0, 1, 4);
    // One entry per margin drives the loop below; editField and upDownField point at the page's
    // own member pointers, so the loop fills those members.
    struct Margin {
        const char* edit;
        const char* upDown;
        const char* label;
        qint64 tag;
        int position;
        QLineEdit** editField;
        UpDown** upDownField;
    };
    const Margin margins[] = {
        {"edGauc", "UpGauc", "tsxc_lbGauc", kLeft, 9, &edGauc, &UpGauc},
        {"edDroi", "UpDroi", "tsxc_lbDroi", kRight, 9, &edDroi, &UpDroi},
        {"edHaut", "UpHaut", "tsxc_lbHaut", kTop, 11, &edHaut, &UpHaut},
        {"edBass", "UpBass", "tsxc_lbBass", kBottom, 129, &edBass, &UpBass},
    };
    // m / 2 picks grid row 3 or 4 and (m % 2) * 2 picks the label column 0 or 2, with the field
    // one column to its right. For example, left (m 0) goes to row 3, columns 0-1; bottom (m 3)
    // goes to row 4, columns 2-3.
    for (int m = 0; m < 4; ++m) {
        const Margin& margin = margins[m];
        *margin.editField = numberEdit(margin.edit, p30_DessGrille);
        *margin.upDownField =
            numberfields::upDownFor(margin.upDown, *margin.editField, 0, 2000, margin.position, p30_DessGrille);
        grid->addWidget(textLabel(QLatin1String(margin.label), margin.tag), 3 + m / 2, (m % 2) * 2);
        grid->addWidget(numberPair(*margin.editField, *margin.upDownField), 3 + m / 2, (m % 2) * 2 + 1);
    }
    ckMagnG = new QCheckBox(p30_DessGrille);
    ckMagnG->setObjectName(QStringLiteral("ckMagnG"));
    grid->addWidget(ckMagnG, 5, 0, 1, 2);
    // Row 5 puts magnetism under the left half and the default button, pushed right by its
    // stretch, under the right half.
    grid->addLayout(reset, 5, 2, 1, 2);
    // Only column 3 stretches, so extra width goes to the rightmost fields and not between labels
    // and their fields.
    grid->setColumnStretch(3, 1);
    layout->addWidget(p30_DessGrille);

    // The reference marks.
    gbReperes = new QGroupBox(this);
    gbReperes->setObjectName(QStringLiteral("gbReperes"));
    auto* marks = new QVBoxLayout(gbReperes);
    auto* controls = new QHBoxLayout;
    ckRep = new QCheckBox(gbReperes);
    ckRep->setObjectName(QStringLiteral("ckRep"));
    ckMagn = new QCheckBox(gbReperes);
    ckMagn->setObjectName(QStringLiteral("ckMagn"));
    xCoR = colourShape("xCoR", kDefaultMarkColour);
    bt_SRp = new QPushButton(gbReperes);
    bt_SRp->setObjectName(QStringLiteral("bt_SRp"));
    controls->addWidget(ckRep);
    controls->addWidget(ckMagn);
    controls->addWidget(xCoR);
    controls->addStretch(1);
    marks->addLayout(controls);
    auto* deletion = new QHBoxLayout;
    deletion->addStretch(1);
    deletion->addWidget(bt_SRp);
    marks->addLayout(deletion);

    ScbrE = new QScrollArea(gbReperes);
    ScbrE->setObjectName(QStringLiteral("ScbrE"));
    ScbrE->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box's minimum height leaves room for four rows plus a small border.
    ScbrE->setMinimumHeight(4 * MarkFrame::kRowSpacing + 4);
    m_rowsHolder = new QWidget;
    m_rowsHolder->setObjectName(QStringLiteral("ScbrERows"));
    // The holder is one row wide plus two pixels; its height of 2 holds an empty list until
    // ReconstruireReperes sizes it to the mark count.
    m_rowsHolder->setFixedSize(MarkFrame::kWidth + 2, 2);
    ScbrE->setWidget(m_rowsHolder);
    // Rows are made as the box shows them: when it scrolls or grows.
    connect(ScbrE->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { makeVisibleRows(); });
    // rangeChanged fires when the holder's height changes or the box resizes, so rows newly
    // brought into view by a rebuild or by growth get made as well.
    connect(ScbrE->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { makeVisibleRows(); });
    marks->addWidget(ScbrE, 1);
    layout->addWidget(gbReperes, 1);
}

void GridMarksPage::traduire(const LanguageState& texts)
{
    p30_DessGrille->setTitle(texts.text(menutexts::kGrid));
    gbReperes->setTitle(texts.text(kMarks));
    setCaptionAndHint(ckGRL, texts.text(kShowGrid));
    setCaptionAndHint(ckGGN, texts.text(kGeneralGrid));
    btGrDef->setText(texts.text(kDefault));
    ckMagnG->setText(texts.text(kMagnetism));
    ckRep->setText(texts.text(kShowMarks));
    ckMagn->setText(texts.text(kMagnetism));
    bt_SRp->setText(texts.text(kDeleteMarks));
    xCoG->setToolTip(texts.text(kColour));
    xCoR->setToolTip(texts.text(kColour));
    // The texts are kept for rows made later. Rows already made are retranslated at once, since
    // makeRows never revisits them.
    m_textes = texts.TextesLangue;
    for (MarkFrame* row : m_rows)
        row->Traduire(texts.TextesLangue);
}

// Only the show box, divisions, colour and the four margins are set; ckGGN and ckMagnG are left as
// they are.
void GridMarksPage::AfficherGrille(const GridSettings& grid)
{
    ckGRL->setChecked(grid.shown);
    upGril->setPosition(grid.subdivisions);
    xCoG->setBrushColour(grid.colour);
    UpGauc->setPosition(grid.left);
    UpDroi->setPosition(grid.right);
    UpHaut->setPosition(grid.top);
    UpBass->setPosition(grid.bottom);
}

void GridMarksPage::ReconstruireReperes(const EnsREP& general, const EnsREP* documentMarks,
                                        const QStringList& textes)
{
    // The old rows go once their own handlers are done: a row's click may be
    // what rebuilds them.
    for (MarkFrame* row : m_rows) {
        // Hiding first makes the old rows vanish at once, while deleteLater waits for the event
        // loop.
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    // General marks come first, then the document's. A mark's index in m_marks is its row
    // position.
    m_marks = general;
    if (documentMarks)
        m_marks.insert(m_marks.end(), documentMarks->begin(), documentMarks->end());
    m_textes = textes;
    // Every slot starts null, so every position is made afresh and none points at a row being
    // deleted.
    m_slots.assign(m_marks.size(), nullptr);
    // The holder height is count times kRowSpacing plus 2, so the scroll range covers every mark
    // before its row exists. For example, 1000 marks give a scroll range for 1000 rows while only
    // a screenful is built.
    m_rowsHolder->setFixedHeight(int(m_marks.size()) * MarkFrame::kRowSpacing + 2);
    // Resizing the holder may also fire rangeChanged and call makeVisibleRows again; makeRows
    // skips rows already made, so nothing is built twice.
    makeVisibleRows();
}

void GridMarksPage::makeVisibleRows()
{
    // A page not laid out yet has no height: a screenful of rows at least.
    constexpr int kFewestRows = 40;
    const int top = ScbrE->verticalScrollBar()->value();
    // The larger of the viewport and box heights is used, because either can still be small before
    // layout.
    const int height = std::max(ScbrE->viewport()->height(), ScbrE->height());
    const int first = top / MarkFrame::kRowSpacing;
    // first is the row at the scroll offset, and last is the row past the bottom edge, but at
    // least 40 rows on. For example, a top 5 rows down with a view 3 rows high gives first 5 and
    // last max(45, 9) = 45.
    makeRows(first, std::max(first + kFewestRows, (top + height) / MarkFrame::kRowSpacing + 1));
}

void GridMarksPage::makeRows(int first, int last)
{
    // The range is clamped to the list. With no marks, last becomes -1 and the loop makes nothing,
    // which also keeps a scroll before any rebuild from indexing m_slots.
    first = std::max(first, 0);
    last = std::min(last, int(m_marks.size()) - 1);
    QList<MarkFrame*> made;
    for (int at = first; at <= last; ++at) {
        // Positions already made are skipped, so the repeated calls from scrolling create each row
        // only once.
        if (m_slots[std::size_t(at)])
            continue;
        const ElemREP& mark = m_marks[std::size_t(at)];
        auto* row = new MarkFrame(m_rowsHolder);
        row->Traduire(m_textes);
        // The one-pixel offset, with the holder's two extra pixels, leaves a pixel above the first
        // row and below the last.
        row->move(0, at * MarkFrame::kRowSpacing + 1);
        row->setObjectName(mark.Nom);
        row->tsxh_gen->setChecked(mark.General != 0);
        row->tsxh_vis->setChecked(mark.Selectionne != 0);
        row->tsxh_afm->setChecked(mark.Affiche != 0);
        row->tsxh_sup->setChecked(mark.ASupprimer != 0);
        // A mark with Vertical zero is horizontal: its Y goes on upt and the left field is greyed.
        // A vertical mark shows X on upl and greys the top field.
        const bool horizontal = !mark.Vertical;
        QLineEdit* unused = horizontal ? row->tsxh_l : row->tsxh_t;
        if (horizontal)
            row->upt->setPosition(mark.Y);
        else
            row->upl->setPosition(mark.X);
        readable::setBackground(unused, toQColor(kGreyedEdit), QPalette::Base);
        // All four position controls are disabled, so the positions only display and cannot be
        // edited from a row.
        for (QWidget* position : {static_cast<QWidget*>(row->upt), static_cast<QWidget*>(row->tsxh_t),
                                  static_cast<QWidget*>(row->upl), static_cast<QWidget*>(row->tsxh_l)})
            position->setEnabled(false);
        row->show();
        // The row goes into its slot, into m_rows in making order, and into this batch.
        m_slots[std::size_t(at)] = row;
        m_rows.append(row);
        made.append(row);
    }
    // The signal goes out only when something was made, so binders never receive an empty list.
    if (!made.isEmpty())
        emit rowsMade(made);
}
