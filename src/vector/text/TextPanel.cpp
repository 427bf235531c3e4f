/*
 * Builds the text-format panel and moves its values between the widgets and a
 * textformat::ValeursPanneau. The constructor creates each control, names it, pairs every number
 * edit with an UpDown that holds its range and step, lays the controls out in a grid of rows, tags
 * the captions, and finally shows a default set of values. valeurs reads the controls back into a
 * ValeursPanneau and afficher writes one into them. afficher must set the text colour before
 * calling montrerPolice, which reads that colour to style the sample. activer enables or disables
 * the controls without touching the row holders.
 */
#include "vector/text/TextPanel.h"

#include "vector/model/EditorTexts.h"

#include "pictures/QtColours.h"
#include "language/Translation.h"
#include "text/Numbers.h"
#include "widgets/PictureBox.h"
#include "widgets/RadioGroup.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"
#include "widgets/ReadableColours.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Sets the object name and hands back the same pointer with its own type, so a widget can be
// created, named and stored in one expression.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLineEdit* numberEdit(const char* name, QWidget* parent)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setMaximumWidth(44);
    return edit;
}

// The range and increment live on the UpDown, which is tied to its edit through associate.
UpDown* upDown(const char* name, int minimum, int maximum, int increment, QLineEdit* edit, QWidget* parent)
{
    auto* control = named(new UpDown(parent), name);
    control->setRange(minimum, maximum);
    control->setIncrement(increment);
    control->associate(edit);
    return control;
}

QToolButton* button(const char* name, const QString& text, QWidget* parent, bool checkable = false)
{
    auto* b = named(new QToolButton(parent), name);
    b->setText(text);
    b->setCheckable(checkable);
    return b;
}

// Each row is a plain QWidget with no margins and 2 pixels between widgets; the trailing stretch
// keeps the widgets packed to the left instead of spreading them across the panel's width. activer
// relies on these holders being exactly QWidget.
QWidget* row(std::initializer_list<QWidget*> widgets, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    layout->addStretch(1);
    return holder;
}

// Surrounding spaces are trimmed before conversion, and text that does not read as an integer
// gives 0: " 12 " gives 12, while "" or "abc" gives 0.
int number(const QLineEdit* edit) { return numbers::toIntOr(edit->text().trimmed(), 0); }

} // namespace

TextPanel::TextPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("p30_VtgsMEF"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);

    // Said while the current trace's text is longer than the trace and cut off.
    lbTexteLong = named(new QLabel(this), "tsxc_lbTexteLong"); // its words: the tag below
    lbTexteLong->setWordWrap(true);
    readable::setTextColour(lbTexteLong, QColor(0xb0, 0, 0));
    // Stays hidden until the editor finds the current trace's text cut off.
    lbTexteLong->hide();
    grid->addWidget(lbTexteLong, 0, 0, 1, 2);

    labFonte = named(new QLabel(QStringLiteral("AaBb"), this), "labFonte");
    lbNP = named(new QLabel(this), "lbNP");
    // Plain text, so a font name containing markup is shown literally instead of being rendered as
    // rich text.
    lbNP->setTextFormat(Qt::PlainText); // a font name read from a drawing
    btPolice = button("btPolice", QStringLiteral("…"), this);
    edTail = numberEdit("edTail", this);
    updP = upDown("updP", 2, 300, 1, edTail, this);
    tsxh_CoP = named(new ShapeBox(this), "tsxh_CoP");
    tsxh_CoP->setFixedSize(20, 20);
    grid->addWidget(row({labFonte, lbNP, btPolice}, this), 1, 0, 1, 2);
    grid->addWidget(row({edTail, updP, tsxh_CoP}, this), 2, 0, 1, 2);

    tsxc_ckMoi = named(new QCheckBox(QStringLiteral("motif"), this), "tsxc_ckMoi");
    tsxh_cbMotifV = named(new QComboBox(this), "tsxh_cbMotifV");
    tsxh_cbMotifV->setMaximumWidth(90);
    imgVtgMotif = named(new PictureBox(this), "imgVtgMotif");
    imgVtgMotif->setFixedSize(50, 30);
    grid->addWidget(row({tsxc_ckMoi, tsxh_cbMotifV, imgVtgMotif}, this), 3, 0, 1, 2);

    edBord = numberEdit("edBord", this);
    updE = upDown("updE", 0, 30, 1, edBord, this);
    tsxh_CoB = named(new ShapeBox(this), "tsxh_CoB");
    tsxh_CoB->setFixedSize(20, 20);
    edIncl = numberEdit("edIncl", this);
    updI = upDown("updI", -90, 90, 1, edIncl, this);
    grid->addWidget(row({edBord, updE, tsxh_CoB, edIncl, updI}, this), 4, 0, 1, 2);

    tsxc_ckFix = named(new QCheckBox(QStringLiteral("angle fixe"), this), "tsxc_ckFix");
    edFixe = numberEdit("edFixe", this);
    updF = upDown("updF", -90, 90, 1, edFixe, this);
    edEspa = numberEdit("edEspa", this);
    updC = upDown("updC", -100, 200, 1, edEspa, this);
    grid->addWidget(row({tsxc_ckFix, edFixe, updF, edEspa, updC}, this), 5, 0, 1, 2);

    tsxc_ckMag = named(new QCheckBox(QStringLiteral("marge gauche"), this), "tsxc_ckMag");
    edMarg = numberEdit("edMarg", this);
    updM = upDown("updM", 0, 500, 5, edMarg, this);
    grid->addWidget(row({tsxc_ckMag, edMarg, updM}, this), 6, 0, 1, 2);

    tsxc_ckEsp = named(new QCheckBox(QStringLiteral("espaces"), this), "tsxc_ckEsp");
    edEsps = numberEdit("edEsps", this);
    updS = upDown("updS", -30, 200, 1, edEsps, this);
    grid->addWidget(row({tsxc_ckEsp, edEsps, updS}, this), 7, 0, 1, 2);

    edGra = numberEdit("edGra", this);
    updG = upDown("updG", 100, 900, 100, edGra, this);
    edWPo = numberEdit("edWPo", this);
    updW = upDown("updW", 0, 200, 2, edWPo, this);
    grid->addWidget(row({edGra, updG, edWPo, updW}, this), 8, 0, 1, 2);

    btalga = button("btalga", QStringLiteral("⇤"), this, true);
    btalce = button("btalce", QStringLiteral("↔"), this, true);
    btaldr = button("btaldr", QStringLiteral("⇥"), this, true);
    // A QButtonGroup is exclusive by default, so checking one alignment button unchecks the other
    // two. valeurs and afficher rely on at most one being checked.
    auto* alignments = new QButtonGroup(this);
    for (QToolButton* b : {btalga, btalce, btaldr})
        alignments->addButton(b);
    bttext = button("bttext", QStringLiteral("T"), this, true);
    btinv = button("btinv", QStringLiteral("⇄"), this);
    grid->addWidget(row({btalga, btalce, btaldr, bttext, btinv}, this), 9, 0, 1, 2);

    tsxc_rgPos = named(new RadioGroup(this), "tsxc_rgPos");
    tsxc_rgPos->setTitle(QStringLiteral("Position sur la courbe"));
    tsxc_rgPos->setItems({QStringLiteral("haute"), QStringLiteral("centrée"), QStringLiteral("basse")});
    tsxc_rgPos->setInRow();
    grid->addWidget(tsxc_rgPos, 10, 0, 1, 2);
    // The long caption wraps in a label beside the box.
    tsxc_ckmf = named(new QCheckBox(this), "tsxc_ckmf");
    tsxc_labMef = named(new QLabel(QStringLiteral("Mise en forme identique pour tous les tracés"), this), "tsxc_labMef");
    tsxc_labMef->setWordWrap(true);
    tsxc_labMef->setBuddy(tsxc_ckmf);
    auto* sameLook = new QHBoxLayout;
    sameLook->addWidget(tsxc_ckmf);
    sameLook->addWidget(tsxc_labMef, 1);
    grid->addLayout(sameLook, 11, 0, 1, 2);

    cb_MT = named(new QComboBox(this), "cb_MT");
    cb_MT->setMaximumWidth(150);
    btO2A = button("btO2A", QStringLiteral("+"), this);
    btSupprB = button("btSupprB", QStringLiteral("−"), this);
    btUtilB = button("btUtilB", QStringLiteral("✓"), this);
    grid->addWidget(row({cb_MT, btO2A, btSupprB, btUtilB}, this), 12, 0, 1, 2);
    cb_DE = named(new QComboBox(this), "cb_DE");
    cb_DE->setMaximumWidth(150);
    btO2M = button("btO2M", QStringLiteral("✓"), this);
    grid->addWidget(row({cb_DE, btO2M}, this), 13, 0, 1, 2);

    // The captions follow the interface language.
    translation::setTag(tsxc_ckMoi, 1421);
    translation::setTag(tsxc_ckFix, 1087);
    translation::setTag(tsxc_ckMag, 1088);
    translation::setTag(tsxc_ckEsp, 1089);
    translation::setTag(tsxc_labMef, 1090);
    translation::setTag(tsxc_rgPos, 1091);
    translation::setTag(lbTexteLong, editortexts::kTextTooLong);
    // Showing default values here means one alignment button and one position are already checked
    // before the editor supplies a trace's format.
    afficher(textformat::ValeursPanneau{});
}

textformat::ValeursPanneau TextPanel::valeurs() const
{
    textformat::ValeursPanneau v;
    v.police = lbNP->text();
    v.taille = number(edTail);
    v.style = style;
    v.couleur = tsxh_CoP->brushColour();
    v.motifActif = tsxc_ckMoi->isChecked();
    v.motifIndex = tsxh_cbMotifV->currentIndex();
    v.bord = number(edBord);
    v.couleurBord = tsxh_CoB->brushColour();
    v.inclinaison = number(edIncl);
    v.angleFixeActif = tsxc_ckFix->isChecked();
    v.angleFixe = number(edFixe);
    v.espacement = number(edEspa);
    v.margeActive = tsxc_ckMag->isChecked();
    v.marge = number(edMarg);
    v.espacesActifs = tsxc_ckEsp->isChecked();
    v.valeurEspaces = number(edEsps);
    v.graisse = number(edGra);
    v.largeur = number(edWPo);
    // Left gives -1 and right gives 1. Centre, or no button checked at all, gives 0.
    v.alignement = btalga->isChecked() ? -1 : btaldr->isChecked() ? 1 : 0;
    // The radio items are ordered high, centred, low, so subtracting 1 maps their indices 0, 1, 2
    // onto the positions -1, 0, 1. For example, "basse" at index 2 gives 1.
    v.position = tsxc_rgPos->itemIndex() - 1;
    return v;
}

void TextPanel::afficher(const textformat::ValeursPanneau& v)
{
    style = v.style;
    updP->setPosition(v.taille);
    // The size edit is also written directly, not only through its UpDown's position.
    edTail->setText(numbers::formatInt(v.taille));
    tsxh_CoP->setBrushColour(v.couleur);
    tsxc_ckMoi->setChecked(v.motifActif);
    // An index at or beyond the combo's count leaves no pattern selected. With 5 patterns listed,
    // index 7 becomes -1.
    tsxh_cbMotifV->setCurrentIndex(v.motifIndex < tsxh_cbMotifV->count() ? v.motifIndex : -1);
    updE->setPosition(v.bord);
    tsxh_CoB->setBrushColour(v.couleurBord);
    updI->setPosition(v.inclinaison);
    tsxc_ckFix->setChecked(v.angleFixeActif);
    updF->setPosition(v.angleFixe);
    updC->setPosition(v.espacement);
    tsxc_ckMag->setChecked(v.margeActive);
    updM->setPosition(v.marge);
    tsxc_ckEsp->setChecked(v.espacesActifs);
    updS->setPosition(v.valeurEspaces);
    updG->setPosition(v.graisse);
    updW->setPosition(v.largeur);
    (v.alignement < 0 ? btalga : v.alignement > 0 ? btaldr : btalce)->setChecked(true);
    tsxc_rgPos->setItemIndex(v.position + 1);
    // Only the family changes. The label's current font supplies everything else, and
    // montrerPolice then fixes the pixel size.
    QFont sample = labFonte->font();
    sample.setFamily(v.police);
    montrerPolice(sample);
    // montrerPolice has just put the font's family() in lbNP. The stored name is written over it
    // so that valeurs, which reads lbNP, returns the name exactly as it was given.
    lbNP->setText(v.police);
}

void TextPanel::montrerPolice(const QFont& font)
{
    QFont sample = font;
    // Always 18 pixels, whatever the text's size, so the sample fits the panel.
    sample.setPixelSize(18);
    labFonte->setFont(sample);
    // The sample shows the text's own colour, on a ground it reads on whatever
    // the desktop's palette (black letters vanished on a dark one).
    const QColor ink = toQColor(tsxh_CoP->brushColour());
    QPalette palette = labFonte->palette();
    // The ground is the opposite of the ink: black behind light ink, white behind dark ink.
    palette.setColor(QPalette::Window, readable::isLight(ink) ? QColor(Qt::black) : QColor(Qt::white));
    palette.setColor(QPalette::WindowText, ink);
    // Without autoFillBackground the label does not paint its Window colour, and the chosen ground
    // would not show.
    labFonte->setAutoFillBackground(true);
    labFonte->setPalette(palette);
    lbNP->setText(font.family());
}

void TextPanel::activer(bool on)
{
    // The rows holding the controls stay enabled: the controls themselves change.
    for (QWidget* child : findChildren<QWidget*>()) {
        // Only instances of exactly QWidget are skipped; subclasses such as QLabel or QToolButton
        // have their own metaObject and go on. Disabling a holder would disable every control
        // inside it, whatever each control's own state.
        if (child->metaObject() == &QWidget::staticMetaObject)
            continue;
        // Even when the panel is switched off, the buttons that add to the personal texts and use
        // a motto stay enabled.
        child->setEnabled(on || child == btO2A || child == btO2M);
    }
}
