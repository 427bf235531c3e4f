/*
 * Builds the colouring page, which has three scrolled tabs (colours, tinctures, semés), the bottom
 * buttons, and the semé editor beside them. It sends the widgets' events to the ColouringTool's
 * state. Handlers set ModeCouleur, the tolerance, and the light and contrast values that the click
 * code reads. Light and contrast share one slider per tab; m_active records which one the slider
 * drives, and the slider's position is half the stored value. The tincture and semé boards are
 * rebuilt from ColouringBoards' pictures and places. Each sample keeps an unadjusted copy
 * (m_tinctureCopy, m_semeCopy) that every light or contrast change redraws from.
 */
#include "ColouringPage.h"
#include "language/CommonTexts.h"

#include "ColouringArea.h"
#include "ColouringBoards.h"
#include "ColouringTexts.h"
#include "ColouringTool.h"
#include "SemeEditorPanel.h"

#include "common/AppContext.h"
#include "language/Translation.h"
#include "pictures/FurRecolouring.h"
#include "pictures/LightContrast.h"
#include "pictures/PictureLoader.h"
#include "pictures/Pixels.h"
#include "text/FolderListing.h"
#include "text/Names.h"
#include "widgets/ContentWidth.h"
#include "widgets/ColourPickerFrame.h"
#include "widgets/LiteralText.h"
#include "widgets/PageKeys.h"
#include "widgets/PictureBox.h"
#include "widgets/ShapeBox.h"
#include "widgets/ReadableColours.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The same 80 x 60 size as a tincture board cell.
constexpr int kSampleWidth = 80;
constexpr int kSampleHeight = 60;
constexpr ColorRef kSilver = 0xC0C0C0;
constexpr ColorRef kRed = 0x0000FF;

template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QToolButton* toggle(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = named(new QToolButton(parent), name);
    b->setText(caption);
    b->setCheckable(true);
    return b;
}

QSlider* trackBar(const char* name, int low, int high, int position, QWidget* parent)
{
    auto* s = named(new QSlider(Qt::Horizontal, parent), name);
    s->setRange(low, high);
    s->setValue(position);
    return s;
}

// A pink background marks the edit the slider drives; the others are white, with the application's
// text colour.
void colourEdit(QLineEdit* edit, bool active)
{
    edit->setEnabled(active);
    edit->setStyleSheet(readable::styleRules(active ? QColor(0xFE, 0xCD, 0xD0) : QColor(Qt::white),
                                             QApplication::palette(edit).color(QPalette::Text)));
}

// Text numbers of the page's captions.
constexpr int kColoursTab = 929;    // "Couleurs"
constexpr int kSemesTab = 1123;     // "Semés"
constexpr int kTogether = 1124;     // "Ensemble"
constexpr int kTogetherHint = 1125; // "Toutes les zones opaques ou 1 seule zone opaque"
constexpr int kGreyOutline = 1126;  // "Contour grisé"
constexpr int kPicker = 1127;       // "Pipette"
constexpr int kLightRange = 1128;   // "de -50 à +50"
constexpr int kMakeTransparent = 978; // "Rendre transparent"
constexpr int kMakeOpaque = 979;      // "Rendre opaque"

// A swatch of the colour crossed by grey hatching and framed, so that even a
// white one stands out from the page.
QImage hatch(PixelRGB colour)
{
    QImage swatch = pixels::newPicture(40, 24, colour);
    QPainter painter(&swatch);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    // Lines every 6 pixels from x = -24 each cross the full height at 45 degrees, so the whole 40
    // x 24 swatch is hatched, corners included.
    for (int x = -24; x < 40; x += 6)
        painter.drawLine(x, 24, x + 24, 0);
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    painter.drawRect(0, 0, 39, 23);
    return swatch;
}

} // namespace

ColouringPage::ColouringPage(ColouringArea& area, ColouringTool& tool, QWidget* parent)
    : QWidget(parent), m_area(area), m_tool(tool)
{
    setObjectName(QStringLiteral("p70_Coloriser"));
    // The page takes the side panel's height and scrolls down; the panel is as
    // wide as its controls, so that none is cut at the side.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    pgColoriser = named(new QTabWidget(this), "pgColoriser");
    // The semé editor stands beside the colouring controls it colours with.
    auto* work = new QHBoxLayout;
    work->addWidget(pgColoriser);
    layout->addLayout(work, 1);
    auto* colours = named(new QWidget, "tsCouleurs");
    auto* tinctures = named(new QWidget, "tsEmaux");
    auto* semes = named(new QWidget, "tsSemes");
    // The side panel is short: the controls stand on three tabs, each of which
    // shows them whole on a laptop's screen and scrolls only on a shorter one.
    const std::pair<QWidget*, int> tabs[] = {
        {colours, kColoursTab}, {tinctures, colouringtexts::kTincturesTab}, {semes, kSemesTab}};
    for (auto [content, caption] : tabs) {
        auto* scroll = new QScrollArea;
        // Each scroll area is named "scb" plus its content's name, such as "scbtsCouleurs", and
        // its caption is tagged so a language change can retitle it.
        scroll->setObjectName(QStringLiteral("scb") + content->objectName());
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(content);
        pgColoriser->addTab(scroll, m_area.context().text(caption));
        translation::setCaptionTag(scroll, caption);
    }
    buildColoursTab(colours);
    buildTincturesTab(tinctures);
    buildSemesTab(semes);
    // Each tab scrolls down, never sideways: the page is as wide as its controls.
    for (int tab = 0; tab < pgColoriser->count(); ++tab)
        contentwidth::follow(qobject_cast<QScrollArea*>(pgColoriser->widget(tab)));

    auto* bottom = new QHBoxLayout;
    btFG = named(new QToolButton(this), "btFG");
    btFG->setText(QStringLiteral("<"));
    btFD = named(new QToolButton(this), "btFD");
    btFD->setText(QStringLiteral(">"));
    btCOULok = named(new QToolButton(this), "btCOULok");
    btCOULok->setText(text(commontexts::kConfirm, "Valider"));
    translation::setCaptionTag(btCOULok, commontexts::kConfirm);
    tsxc_btCOULan = new QToolButton(this);
    translation::setNameAndTag(tsxc_btCOULan, QStringLiteral("tsxc_btCOULan"), commontexts::kCancel);
    tsxc_btCOULan->setText(text(commontexts::kCancel, "Annuler"));
    pagekeys::markWayOut(tsxc_btCOULan);
    bottom->addWidget(btFG);
    bottom->addWidget(btFD);
    bottom->addStretch();
    bottom->addWidget(btCOULok);
    bottom->addWidget(tsxc_btCOULan);
    layout->addLayout(bottom);
    // The editor widens the side panel while it shows, so that its work picture
    // has room beside the motifs and the colouring tabs; on a short screen it
    // scrolls down.
    semePanel = new SemeEditorPanel(m_area, m_tool);
    semeScroll = new QScrollArea(this);
    semeScroll->setObjectName(QStringLiteral("scbSemeEditeur"));
    semeScroll->setWidgetResizable(true);
    semeScroll->setFrameShape(QFrame::NoFrame);
    semeScroll->setWidget(semePanel);
    contentwidth::follow(semeScroll);
    semeScroll->hide();
    // While the editor shows, however it comes and goes, the layer list steps
    // aside for its work picture.
    semeScroll->installEventFilter(this);
    work->addWidget(semeScroll, 1);
    layout->addWidget(semePanel->actionsBar);
    semePanel->actionsBar->hide();
    connect(semePanel, &SemeEditorPanel::semesChanged, this, [this] { AfficherSemes(); });
    // The widgets gathered here come from the build functions above, so this must follow them;
    // showSemeEditor hides them all while the editor shows.
    m_toolOnly += {tsxh_imTr, tsxh_imOp, C_edTrsp, C_edOpac, tsxh_glTr, tsxh_glOp,
                   ckDen,     tsxw_ckDgr, btC04,   btFG,     btFD,     btCOULok, tsxc_btCOULan};
    connect(btFG, &QToolButton::clicked, &m_tool, &ColouringTool::C_ImagePrec);
    connect(btFD, &QToolButton::clicked, &m_tool, &ColouringTool::C_ImageSuiv);
    // "Valider" runs its action, which commits the colouring.
    cnCOULok = new QAction(btCOULok->text(), this);
    translation::setNameAndTag(cnCOULok, QStringLiteral("cnCOULok"), commontexts::kConfirm);
    connect(btCOULok, &QToolButton::clicked, cnCOULok, &QAction::trigger);
    connect(cnCOULok, &QAction::triggered, &m_tool, &ColouringTool::C_Valider);

    // The tool reads the plain colour and the palette name through these callbacks when a click
    // needs them.
    m_tool.plainColour = [this] { return C_colors->couleurRGB(); };
    m_tool.currentPalette = [this] { return tsxh_cbPalet->currentText(); };
    connect(&m_tool, &ColouringTool::colourPicked, this, [this](PixelRGB c) {
        // The colour is packed as 0xRRGGBB: (255, 128, 0) gives 0xFF8000.
        C_colors->DefinirCouleur(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
    });
    connect(&m_tool, &ColouringTool::pipetteReleased, this, [this] {
        // Blocked so that unchecking does not fire C_Pipette, which would set the colour mode
        // again.
        const QSignalBlocker quiet(btC04);
        btC04->setChecked(false);
    });
}

QString ColouringPage::text(int entry, const char* fallback) const
{
    const QString t = m_area.context().text(entry);
    // An empty language entry falls back to the French caption.
    return t.isEmpty() ? QString::fromUtf8(fallback) : t;
}

void ColouringPage::buildColoursTab(QWidget* tab)
{
    // The colour picker, then what a click makes transparent or opaque, then
    // how a click takes its zone.
    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setVerticalSpacing(4);
    C_colors = named(new ColourPickerFrame(tab), "C_colors");
    grid->addWidget(C_colors, 0, 0, 1, 4);
    connect(C_colors, &ColourPickerFrame::colourChanged, this, [this] { C_EmauxUnis(); });

    // "Make transparent" and "make opaque": a swatch the user clicks, its
    // caption beside it, the zone's tolerance under the caption.
    tsxh_imTr = named(new PictureBox(tab), "tsxh_imTr");
    tsxh_imTr->setPicture(hatch(CouleursCles::red));
    tsxh_imOp = named(new PictureBox(tab), "tsxh_imOp");
    tsxh_imOp->setPicture(hatch(CouleursCles::white));
    for (PictureBox* swatch : {tsxh_imTr, tsxh_imOp})
        swatch->setFixedSize(40, 24);
    translation::setHintTag(tsxh_imTr, kMakeTransparent, m_area.context().language.TextesLangue);
    translation::setHintTag(tsxh_imOp, kMakeOpaque, m_area.context().language.TextesLangue);
    // Both tolerances start at 10, the sliders' starting position.
    C_edTrsp = named(new QLineEdit(QStringLiteral("10"), tab), "C_edTrsp");
    C_edOpac = named(new QLineEdit(QStringLiteral("10"), tab), "C_edOpac");
    for (QLineEdit* e : {C_edTrsp, C_edOpac})
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    tsxh_glTr = trackBar("tsxh_glTr", 0, 20, 10, tab);
    tsxh_glOp = trackBar("tsxh_glOp", 0, 20, 10, tab);
    const auto caption = [&](int entry, const char* french) {
        auto* label = new QLabel(text(entry, french), tab);
        translation::setCaptionTag(label, entry);
        m_toolOnly.append(label); // the semé editor has no zones to make transparent
        return label;
    };
    grid->addWidget(tsxh_imTr, 1, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(caption(kMakeTransparent, "Rendre transparent"), 1, 1, 1, 3);
    grid->addWidget(C_edTrsp, 2, 1);
    grid->addWidget(tsxh_glTr, 2, 2, 1, 2);
    grid->addWidget(tsxh_imOp, 3, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(caption(kMakeOpaque, "Rendre opaque"), 3, 1, 1, 3);
    grid->addWidget(C_edOpac, 4, 1);
    grid->addWidget(tsxh_glOp, 4, 2, 1, 2);
    connect(tsxh_imTr, &PictureBox::clicked, this, &ColouringPage::C_EmauxigTrsp);
    connect(tsxh_imOp, &PictureBox::clicked, this, &ColouringPage::C_EmauxigOpac);
    connect(C_edTrsp, &QLineEdit::textEdited, this, &ColouringPage::C_EmauxTrspTol);
    connect(C_edOpac, &QLineEdit::textEdited, this, &ColouringPage::C_EmauxOpacTol);
    connect(tsxh_glTr, &QSlider::valueChanged, this, &ColouringPage::C_EmauxTrspglTol);
    connect(tsxh_glOp, &QSlider::valueChanged, this, &ColouringPage::C_EmauxOpacglTol);

    ckDen = named(new QCheckBox(text(kTogether, "Ensemble"), tab), "ckDen");
    ckDen->setToolTip(text(kTogetherHint, "Toutes les zones opaques ou 1 seule zone opaque"));
    translation::setCaptionTag(ckDen, kTogether);
    translation::setHintTag(ckDen, kTogetherHint);
    // The checkbox starts from the tool's state, not the other way round.
    ckDen->setChecked(m_tool.state.ToutesZones);
    tsxw_ckDgr = named(new QCheckBox(text(kGreyOutline, "Contour grisé"), tab), "tsxw_ckDgr");
    translation::setCaptionTag(tsxw_ckDgr, kGreyOutline);
    btC04 = toggle("btC04", text(kPicker, "Pipette"), tab);
    translation::setCaptionTag(btC04, kPicker);
    auto* clicks = new QHBoxLayout;
    clicks->addWidget(ckDen);
    clicks->addWidget(tsxw_ckDgr);
    clicks->addStretch();
    clicks->addWidget(btC04);
    grid->addLayout(clicks, 5, 0, 1, 4);
    connect(ckDen, &QCheckBox::toggled, this, &ColouringPage::C_Ensemble);
    connect(tsxw_ckDgr, &QCheckBox::toggled, this, [this](bool on) { m_tool.state.contourGrise = on; });
    connect(btC04, &QToolButton::toggled, this, &ColouringPage::C_Pipette);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(6, 1);
}

void ColouringPage::buildTincturesTab(QWidget* tab)
{
    // The palette and the sample of the tincture chosen, the palette's
    // tinctures and furs, the light and contrast of the tincture.
    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setVerticalSpacing(4);
    tsxh_cbPalet = named(new QComboBox(tab), "tsxh_cbPalet");
    grid->addWidget(tsxh_cbPalet, 0, 0, 1, 2, Qt::AlignTop);
    // activated fires only on the user's choice, not when the code sets the index.
    connect(tsxh_cbPalet, &QComboBox::activated, this, &ColouringPage::C_EmauxPaletteChg);
    C_iE = named(new PictureBox(tab), "C_iE");
    C_iE->setFixedSize(kSampleWidth, kSampleHeight);
    C_iE->setStretch(true);
    grid->addWidget(C_iE, 0, 2, 1, 2, Qt::AlignRight);

    scbEmaux = named(new QScrollArea(tab), "scbEmaux");
    scbEmaux->setWidget(new QWidget);
    scbEmaux->setWidgetResizable(false);
    // Room for three cells across with a scroll bar, and two rows.
    scbEmaux->setMinimumSize(3 * 88 + 26, 2 * 66 + 8);
    grid->addWidget(scbEmaux, 1, 0, 1, 4);
    grid->setRowStretch(1, 1);

    C_btLumi = toggle("C_btLumi", QStringLiteral("L"), tab);
    C_btCont = toggle("C_btCont", QStringLiteral("C"), tab);
    tsxh_tckLC = trackBar("tsxh_tckLC", -50, 50, 0, tab);
    // The slider stays disabled until L or C is pressed.
    tsxh_tckLC->setEnabled(false);
    tsxh_EdLu = named(new QLineEdit(QStringLiteral("0"), tab), "tsxh_EdLu");
    tsxh_EdCs = named(new QLineEdit(QStringLiteral("0"), tab), "tsxh_EdCs");
    for (QLineEdit* e : {tsxh_EdLu, tsxh_EdCs}) {
        e->setToolTip(text(kLightRange, "de -50 à +50"));
        translation::setHintTag(e, kLightRange);
        colourEdit(e, false);
        // The filter catches Return and Enter, which apply the typed value.
        e->installEventFilter(this);
    }
    auto* light = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{C_btLumi, tsxh_EdLu, C_btCont, tsxh_EdCs})
        light->addWidget(w);
    grid->addLayout(light, 2, 0, 1, 4);
    grid->addWidget(tsxh_tckLC, 3, 0, 1, 4);
    connect(C_btLumi, &QToolButton::toggled, this, &ColouringPage::C_EmauxLum);
    connect(C_btCont, &QToolButton::toggled, this, &ColouringPage::C_EmauxCst);
}

void ColouringPage::buildSemesTab(QWidget* tab)
{
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* top = new QHBoxLayout;
    S_imExm = named(new PictureBox(tab), "S_imExm");
    S_imExm->setFixedSize(120, 120);
    top->addWidget(S_imExm);
    auto* controls = new QGridLayout;
    S_btLu = toggle("S_btLu", QStringLiteral("L"), tab);
    S_btCt = toggle("S_btCt", QStringLiteral("C"), tab);
    tsxh_SdLum = named(new QLineEdit(QStringLiteral("0"), tab), "tsxh_SdLum");
    tsxh_SdCst = named(new QLineEdit(QStringLiteral("0"), tab), "tsxh_SdCst");
    for (QLineEdit* e : {tsxh_SdLum, tsxh_SdCst}) {
        e->setToolTip(text(kLightRange, "de -50 à +50"));
        translation::setHintTag(e, kLightRange);
        colourEdit(e, false);
        e->installEventFilter(this);
    }
    tsxh_tckLS = trackBar("tsxh_tckLS", -50, 50, 0, tab);
    tsxh_tckLS->setEnabled(false);
    controls->addWidget(S_btLu, 0, 0);
    controls->addWidget(tsxh_SdLum, 0, 1);
    controls->addWidget(S_btCt, 1, 0);
    controls->addWidget(tsxh_SdCst, 1, 1);
    controls->addWidget(tsxh_tckLS, 2, 0, 1, 2);
    top->addLayout(controls);
    layout->addLayout(top);
    connect(S_btLu, &QToolButton::toggled, this, &ColouringPage::C_SemesLum);
    connect(S_btCt, &QToolButton::toggled, this, &ColouringPage::C_SemesCst);
    pgSemes = named(new QTabWidget(tab), "pgSemes");
    // Two rows of semés; the board scrolls to the others.
    pgSemes->setMinimumHeight(190);
    layout->addWidget(pgSemes, 1);
}

// ---- handlers ------------------------------------------------------------------

void ColouringPage::C_EmauxUnis() { m_tool.setMode(colourmodes::kColour); }

void ColouringPage::C_EmauxImClic(int n)
{
    // Indexes outside the palette's file list are ignored, and the mode is left as it was.
    if (n < 0 || n >= tinctureFiles().size())
        return;
    m_tool.setMode(colourmodes::kTincture);
    ColouringState& s = m_tool.state;
    s.IndexEmail = n;
    s.FichierEmail = tinctureFiles()[n];
    {
        // Blocked so that resetting the slider does not run slide.
        const QSignalBlocker quiet(tsxh_tckLC);
        tsxh_tckLC->setValue(0);
    }
    s.LumiereEmail = s.ContrasteEmail = 0;
    tsxh_EdLu->setText(QStringLiteral("0"));
    tsxh_EdCs->setText(QStringLiteral("0"));
    AppliquerEmail(s.FichierEmail, n);
}

void ColouringPage::C_EmauxPaletteChg(int index)
{
    m_area.AfficherPaletteEmaux(index);
    m_area.paletteShown = index;
}

void ColouringPage::C_SemesChoixClic(int i)
{
    if (i < 0 || i >= m_semes.size())
        return;
    m_tool.setMode(colourmodes::kSeme);
    // No frame carries m_previousSeme's name while it is -1, so the first choice recolours only
    // the new frame.
    if (auto* previous = pgSemes->findChild<ShapeBox*>(QStringLiteral("shpm%1").arg(m_previousSeme)))
        previous->setPenColour(kSilver);
    if (auto* chosen = pgSemes->findChild<ShapeBox*>(QStringLiteral("shpm%1").arg(i)))
        chosen->setPenColour(kRed);
    m_previousSeme = i;
    semePanel->chosenSeme = m_semes[i];
    {
        const QSignalBlocker quiet(tsxh_tckLS);
        tsxh_tckLS->setValue(0);
    }
    ColouringState& s = m_tool.state;
    s.CheminSeme = joinPath(m_area.semesFolder(), m_semes[i]);
    s.LumiereSeme = s.ContrasteSeme = 0;
    tsxh_SdLum->setText(QStringLiteral("0"));
    tsxh_SdCst->setText(QStringLiteral("0"));
    ChargerApercuSeme(i);
}

void ColouringPage::showSemeEditor(bool shown)
{
    // Hidden while the editor shows and shown again when it closes.
    for (QWidget* w : m_toolOnly)
        w->setVisible(!shown);
    semeScroll->setVisible(shown);
    semePanel->actionsBar->setVisible(shown);
    if (shown)
        semePanel->DimensionnerSeme();
}

void ColouringPage::C_EmauxigTrsp() { m_tool.setMode(colourmodes::kTransparent); }
void ColouringPage::C_EmauxigOpac() { m_tool.setMode(colourmodes::kOpaque); }

void ColouringPage::C_EmauxTrspTol()
{
    // An empty edit becomes "0", and toInt gives 0 for text that is not a number. The slider keeps
    // its value within 0 to 20, and when its value changes it writes the clamped number back:
    // typing 35 then shows 20.
    if (C_edTrsp->text().isEmpty())
        C_edTrsp->setText(QStringLiteral("0"));
    tsxh_glTr->setValue(C_edTrsp->text().toInt());
}

void ColouringPage::C_EmauxOpacTol()
{
    if (C_edOpac->text().isEmpty())
        C_edOpac->setText(QStringLiteral("0"));
    tsxh_glOp->setValue(C_edOpac->text().toInt());
}

void ColouringPage::C_EmauxTrspglTol()
{
    C_edTrsp->setText(QString::number(tsxh_glTr->value()));
    // The tolerance reaches the state only while the transparent mode is current.
    if (m_tool.state.ModeCouleur == colourmodes::kTransparent)
        m_tool.state.ToleranceZone = tsxh_glTr->value();
}

void ColouringPage::C_EmauxOpacglTol()
{
    C_edOpac->setText(QString::number(tsxh_glOp->value()));
    if (m_tool.state.ModeCouleur == colourmodes::kOpaque)
        m_tool.state.ToleranceZone = tsxh_glOp->value();
}

void ColouringPage::C_Pipette(bool down)
{
    // Releasing the pipette returns the tool to the plain colour mode.
    m_tool.setMode(down ? colourmodes::kPipette : colourmodes::kColour);
}

void ColouringPage::C_Ensemble() { m_tool.state.ToutesZones = ckDen->isChecked(); }

// ---- light and contrast --------------------------------------------------------------

int& ColouringPage::valueOf(bool semes, bool light)
{
    ColouringState& s = m_tool.state;
    if (semes)
        return light ? s.LumiereSeme : s.ContrasteSeme;
    return light ? s.LumiereEmail : s.ContrasteEmail;
}

void ColouringPage::pressLightContrast(bool semes, bool light, bool down)
{
    QSlider* bar = semes ? tsxh_tckLS : tsxh_tckLC;
    // The edit the button drives, the other edit of the same tab, and the other button, picked by
    // tab and by light or contrast.
    QLineEdit* own = semes ? (light ? tsxh_SdLum : tsxh_SdCst) : (light ? tsxh_EdLu : tsxh_EdCs);
    QLineEdit* other = semes ? (light ? tsxh_SdCst : tsxh_SdLum) : (light ? tsxh_EdCs : tsxh_EdLu);
    QToolButton* otherButton = semes ? (light ? S_btCt : S_btLu) : (light ? C_btCont : C_btLumi);
    // One entry per tab: 0 nothing active, 1 light, 2 contrast.
    int& active = m_active[semes ? 1 : 0];
    if (down) {
        {
            // Blocked so that the other button's release branch does not disable the slider just
            // enabled.
            const QSignalBlocker quiet(otherButton);
            otherButton->setChecked(false);
        }
        {
            const QSignalBlocker quiet(bar);
            bar->setEnabled(true);
            // The slider shows half the stored value: a stored 40 puts it at 20. Blocked so the
            // move does not call slide.
            bar->setValue(valueOf(semes, light) / 2);
        }
        // The earlier connection is removed first, so slide runs once per move however often the
        // buttons are pressed.
        disconnect(bar, &QSlider::valueChanged, this, nullptr);
        connect(bar, &QSlider::valueChanged, this, [this, semes](int p) { slide(semes, p); });
        colourEdit(own, true);
        colourEdit(other, false);
        active = light ? 1 : 2;
    } else if (active == (light ? 1 : 2)) {
        bar->setEnabled(false);
        colourEdit(own, false);
        active = 0;
    }
}

void ColouringPage::slide(bool semes, int position)
{
    const int active = m_active[semes ? 1 : 0];
    if (active == 0)
        return;
    const bool light = active == 1;
    QLineEdit* edit = semes ? (light ? tsxh_SdLum : tsxh_SdCst) : (light ? tsxh_EdLu : tsxh_EdCs);
    edit->setText(QString::number(position));
    // Position 20 stores 40, so the slider's -50 to 50 covers -100 to 100.
    valueOf(semes, light) = position * 2;
    redrawSample(semes);
}

void ColouringPage::editReturn(bool semes, bool light)
{
    QLineEdit* edit = semes ? (light ? tsxh_SdLum : tsxh_SdCst) : (light ? tsxh_EdLu : tsxh_EdCs);
    QSlider* bar = semes ? tsxh_tckLS : tsxh_tckLC;
    bool ok = false;
    const int typed = edit->text().trimmed().toInt(&ok);
    // Text that is not a number counts as 0, and the rest is clamped: "80" shows 50 and stores
    // 100.
    const int position = std::clamp(ok ? typed : 0, -50, 50);
    edit->setText(QString::number(position));
    {
        const QSignalBlocker quiet(bar);
        bar->setValue(position);
    }
    valueOf(semes, light) = position * 2;
    redrawSample(semes);
}

bool ColouringPage::eventFilter(QObject* watched, QEvent* event)
{
    // Whatever shows or hides the editor, the layer list follows it.
    if (watched == semeScroll && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_area.host().layerListAside(event->type() == QEvent::Show);
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == tsxh_EdLu)
                C_EmauxedLKeyUp();
            else if (watched == tsxh_EdCs)
                C_EmauxedCKeyUp();
            else if (watched == tsxh_SdLum)
                C_SemesLumKeyUp();
            else if (watched == tsxh_SdCst)
                C_SemesCstKeyUp();
        }
    }
    // The event is never consumed, so the edits still receive their keys.
    return QWidget::eventFilter(watched, event);
}

void ColouringPage::redrawSample(bool semes)
{
    if (semes)
        ApercuSemeLumCst();
    else
        ApercuEmailLumCst();
}

// ---- boards and samples ----------------------------------------------------------------

const QStringList& ColouringPage::tinctureFiles() const { return m_area.tinctureFiles; }

void ColouringPage::AfficherPaletteEmaux(int index)
{
    QWidget* board = scbEmaux->widget();
    // Only the board's direct children, the bevels and pictures of the previous palette, are
    // deleted.
    qDeleteAll(board->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    scbEmaux->verticalScrollBar()->setValue(0);
    const QStringList& files = tinctureFiles();
    if (index < 0 || index >= m_area.paletteNames.size() || files.isEmpty()) {
        board->resize(0, 0);
        return;
    }
    // The palette folder ends in '/', as ColouringBoards also makes it.
    const QString folder = joinPath(m_area.context().paths.palettes, m_area.paletteNames[index]) + u'/';
    const QVector<QImage> cells = tinctureBoardPictures(folder, m_area.furs);
    // A palette without exactly eleven pictures gives no cells and an empty board.
    if (cells.isEmpty()) {
        board->resize(0, 0);
        return;
    }
    int bottom = 0;
    for (int n = 0; n < cells.size(); ++n) {
        const TinctureCellPlace place = tinctureCellPlace(n);
        auto* bevel = new QFrame(board);
        bevel->setObjectName(QStringLiteral("bv%1").arg(n));
        bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
        bevel->setGeometry(place.frame);
        auto* image = new PictureBox(board);
        image->setObjectName(QStringLiteral("zz%1").arg(n));
        image->setGeometry(place.image);
        image->setPicture(cells[n]);
        // The index lets showTinctureHints find each cell's hint.
        image->setProperty("index", n);
        connect(image, &PictureBox::clicked, this, [this, n] { C_EmauxImClic(n); });
        // Children added to a board that is already shown stay hidden until shown.
        bevel->show();
        image->show();
        // For 13 cells the last frame (n = 12) starts at y 266 and ends at 329, so the board is
        // 331 high.
        bottom = std::max(bottom, place.frame.bottom() + 2);
    }
    board->resize(3 * 88 + 8, bottom);
    showTinctureHints(m_area.tinctureHints());
}

void ColouringPage::showTinctureHints(const QStringList& hints)
{
    for (PictureBox* image : scbEmaux->widget()->findChildren<PictureBox*>(Qt::FindDirectChildrenOnly)) {
        const QVariant index = image->property("index");
        if (index.isValid())
            image->setToolTip(hints.value(index.toInt()));
    }
}

void ColouringPage::AppliquerEmail(const QString& path, int index)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const pictures::LoadResult loaded = pictures::loadPicture(path);
    QImage sample;
    if (loaded.ok()) {
        const QImage picture = pixels::toSystemPicture(loaded.image);
        // A plain tincture is drawn unscaled. A fur is tiled over six samples each way, recoloured
        // from the palette chosen in the combo, and shrunk like a board cell.
        if (index < 11) {
            sample = pixels::newPicture(kSampleWidth, kSampleHeight);
            pixels::drawOnto(sample, picture);
        } else {
            sample = pixels::newPicture(6 * kSampleWidth, 6 * kSampleHeight);
            pixels::tileOnto(sample, picture);
            const QString palette =
                joinPath(m_area.context().paths.palettes, tsxh_cbPalet->currentText()) + u'/';
            FurTinctureLists lists;
            lists.elements = paletteElementNames(palette);
            RecolorerFourrure(sample, 1, furLetterCode(path), palette, lists);
        }
        sample = pixels::scaledNearest(sample, QSize(kSampleWidth, kSampleHeight));
    }
    // The unadjusted sample is kept for light and contrast redraws; a file that fails to load
    // leaves it null.
    m_tinctureCopy = sample;
    C_iE->setPicture(sample);
    QApplication::restoreOverrideCursor();
}

void ColouringPage::ApercuEmailLumCst()
{
    // Each redraw adjusts a fresh copy, so adjustments never build on one another.
    QImage sample = m_tinctureCopy.copy();
    C_AppLumCst(sample, m_tool.state.LumiereEmail, m_tool.state.ContrasteEmail);
    C_iE->setPicture(sample);
}

void ColouringPage::ApercuSemeLumCst()
{
    QImage sample = m_semeCopy.copy();
    C_AppLumCst(sample, m_tool.state.LumiereSeme, m_tool.state.ContrasteSeme);
    S_imExm->setPicture(sample);
}

void ColouringPage::AfficherSemes()
{
    // removeTab does not delete the page, so each page is deleted here.
    while (pgSemes->count() > 0) {
        QWidget* page = pgSemes->widget(0);
        pgSemes->removeTab(0);
        delete page;
    }
    // The frames are recreated, so no semé is marked as chosen any more.
    m_previousSeme = -1;
    m_semes = sortedEntryNames(m_area.semesFolder(), false);
    // The board shows the 120 x 120 display copies, not the semé files themselves.
    const QString displayFolder = m_area.context().paths.semesPersAff;
    const int tabs = semeTabCount(int(m_semes.size()));
    for (int t = 0; t < tabs; ++t) {
        const QString caption = semeTabCaption(t);
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("scbb") + caption);
        auto* holder = new QWidget;
        holder->setAutoFillBackground(true);
        holder->setStyleSheet(readable::styleRules(Qt::white, QApplication::palette(holder).color(QPalette::WindowText)));
        const int first = t * kSemesPerTab;
        // With 30 semés, tab 2 holds semés 28 and 29.
        const int last = std::min(int(m_semes.size()), first + kSemesPerTab) - 1;
        for (int i = first; i <= last; ++i) {
            const QRect place = semeFramePlace(i);
            auto* frame = new ShapeBox(holder);
            frame->setObjectName(QStringLiteral("shpm%1").arg(i));
            frame->setGeometry(place);
            frame->setPenColour(kSilver);
            auto* image = new PictureBox(holder);
            image->setObjectName(QStringLiteral("zs%1").arg(i));
            // The picture sits 2 pixels inside its frame, 116 x 116.
            image->setGeometry(place.adjusted(2, 2, -2, -2));
            image->setPicture(pictures::loadPicture(joinPath(displayFolder, m_semes[i])).image);
            connect(image, &PictureBox::clicked, this, [this, i] { C_SemesChoixClic(i); });
        }
        // Sized for two rows of seven, whatever the tab holds.
        holder->resize(7 * 122, 2 * 120);
        scroll->setWidget(holder);
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("tbSM") + caption);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll);
        pgSemes->addTab(page, caption);
    }
}

void ColouringPage::ChargerApercuSeme(int i)
{
    if (i < 0 || i >= m_semes.size())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The sample is read from the display copy, the same picture as the board shows.
    m_semeCopy = pixels::toSystemPicture(
        pictures::loadPicture(joinPath(m_area.context().paths.semesPersAff, m_semes[i])).image);
    S_imExm->setPicture(m_semeCopy);
    QApplication::restoreOverrideCursor();
}
