/*
 * Edits a copy of the active document's filter set, FiltresPanneau, in tabs for light fields
 * (shield or arms documents), textures, shapes, and the blur and shadow functions.
 * AfficherPanneauFiltres loads the set into the widgets with their handlers silenced, and renders
 * the document once without 3D filters into m_base. Each edit changes FiltresPanneau, mostly
 * through filteredits, and calls ApercuFiltres; a zero-delay timer then runs runPreview, which
 * filters m_base onto the document's background. FILT_Appliquer writes the set into the document,
 * while FILT_Annuler drops it. Picture frames are built on first show and rebuilt for each shield
 * shape.
 */
#include "FiltersPanel.h"
#include "language/CommonTexts.h"

#include "ColouringArea.h"
#include "FilterSetEdits.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/model/Document.h"
#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/filters/FilterList.h"
#include "document/window/TFD.h"
#include "language/LanguageTable.h"
#include "language/Translation.h"
#include "pictures/PictureLoader.h"
#include "pictures/Pixels.h"
#include "text/Names.h"
#include "widgets/ContentWidth.h"
#include "widgets/FieldItemFrame.h"
#include "widgets/PageKeys.h"
#include "widgets/PictureBox.h"
#include "widgets/ShapeBox.h"
#include "widgets/TextItemFrame.h"
#include "widgets/WidgetResources.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <new>

namespace {

constexpr int kFieldPitch = 82;   // light-field and shape frames
constexpr int kTexturePitch = 63; // texture frames
constexpr int kListWidth = 260;   // a list of frames: one frame wide
// runPreview works only while the current module has this number.
constexpr int kFiltersModule = 4;

// Language-table entries of the panel.
constexpr int kLightTab = 333;
constexpr int kContoursTab = 740;
constexpr int kTexturesTab = 742;
constexpr int kFunctionsTab = 743;
constexpr int kShadowTitle = 745;
constexpr int kBlurTitle = 746;
constexpr int kShadowOn = 542;
constexpr int kShadowFading = 551;
constexpr int kBlurOn = 552;
constexpr int kShapeHint = 421;
constexpr int kStrengthLabel = 544; // "Intensité :"
constexpr int kDistanceLabel = 1006; // "Distance :"
constexpr int kWidthLabel = 1007;    // "Largeur :"
constexpr int kRememberFilters = 1240; // "Mémoriser les filtres"
constexpr int kThumbnailsUnreadable = 256; // "Vignettes de filtres illisibles, remplacées par l'image par défaut :"

// The arrows of the compass, north clockwise: name, glyph, place in a 3 x 3 grid.
const struct {
    const char* name;
    const char* glyph;
    int column, row;
} kArrows[8] = {{"flechNN", "\u2191", 1, 0}, {"flechNE", "\u2197", 2, 0}, {"flechEE", "\u2192", 2, 1},
                {"flechSE", "\u2198", 2, 2}, {"flechSS", "\u2193", 1, 2}, {"flechSO", "\u2199", 0, 2},
                {"flechOO", "\u2190", 0, 1}, {"flechNO", "\u2196", 0, 0}};
// Each arrow fills a square of this side, so the compass is three cells, 90 pixels, wide and high.
constexpr int kArrowCell = 30;

// Text that is not a whole number, the empty string included, gives the fallback: "x" with
// fallback 1 gives 1.
int toInt(const QString& text, int fallback)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : fallback;
}

// A thumbnail file, or the stock picture when it does not read (the file and
// the reason noted, one line each).
QImage thumbnailOf(const QString& path, QStringList& unreadable)
{
    // A failed load does not stop the list. The frame shows the stock picture, and the file and
    // its reason join the list that is reported once all frames are built.
    pictures::LoadResult r = pictures::loadPicture(path);
    if (r.ok())
        return r.image;
    unreadable.append(QDir::toNativeSeparators(path) + u'\n' + r.reason);
    return absentPicture();
}

QSlider* trackBar(QWidget* parent, const QString& name, int maximum)
{
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(name);
    // Positions start at 1, so a stored 0 is shown as 1, because the slider clamps values to its
    // range.
    bar->setRange(1, maximum);
    bar->setPageStep(1);
    return bar;
}

void setSilently(QSlider* bar, int value)
{
    // Blocking signals lets the panel show a stored value without running the handlers that would
    // write it back into FiltresPanneau and queue a preview.
    const QSignalBlocker quiet(bar);
    bar->setValue(value);
}

void setSilently(QCheckBox* box, bool checked)
{
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
}

// The rows of a group of the functions tab close together: the tab stands
// whole on a laptop's screen in the larger fonts of a desktop too.
void closeTogether(QGridLayout* rows)
{
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setVerticalSpacing(2);
}

} // namespace

FiltersPanel::FiltersPanel(MainEnvironment& env, DocumentCommands& documents, ColouringArea& area, QWidget* parent)
    : QWidget(parent), m_env(env), m_documents(documents), m_area(area), m_pictures(area.filterPictures),
      m_filtresValides(area.FiltresValides)
{
    setObjectName(QStringLiteral("FiltersPanel"));
    // The side panel keeps its own height: the lists scroll inside it. It
    // widens to the panel's controls.
    setMinimumHeight(1);
    // A single-shot timer with zero interval: calls to ApercuFiltres made before control returns
    // to the event loop restart it, and they end in one runPreview. A slider's valueChanged and
    // its release in the same pass are an example.
    m_previewTimer.setSingleShot(true);
    m_previewTimer.setInterval(0);
    connect(&m_previewTimer, &QTimer::timeout, this, &FiltersPanel::runPreview);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgFiltres = new QTabWidget(this);
    pgFiltres->setObjectName(QStringLiteral("pgFiltres"));
    pgFiltres->setTabPosition(QTabWidget::South);
    layout->addWidget(pgFiltres, 1);

    // The light tab (tsxc_ongLE) is made by buildLightTab and the functions tab (tsxc_ongFC) by
    // buildFunctionsTab, so both must run before the addTab calls below.
    buildLightTab();
    tsxc_ongLA = new QWidget;
    tsxc_ongLA->setObjectName(QStringLiteral("tsxc_ongLA"));
    scb_LA = scrollList(tsxc_ongLA, QStringLiteral("scb_LA"));
    tsxc_ongTE = new QWidget;
    tsxc_ongTE->setObjectName(QStringLiteral("tsxc_ongTE"));
    scb_TE = scrollList(tsxc_ongTE, QStringLiteral("scb_TE"));

    // The shapes tab holds the shield-shape combo box and the shape preview; scrollList puts its
    // list below them, because the tab already has a layout.
    tsxc_ongCO = new QWidget;
    tsxc_ongCO->setObjectName(QStringLiteral("tsxc_ongCO"));
    auto* coLayout = new QVBoxLayout(tsxc_ongCO);
    tsxh_cbECO = new QComboBox(tsxc_ongCO);
    tsxh_cbECO->setObjectName(QStringLiteral("tsxh_cbECO"));
    coLayout->addWidget(tsxh_cbECO);
    im_CO = new PictureBox(tsxc_ongCO);
    im_CO->setObjectName(QStringLiteral("im_CO"));
    im_CO->setFixedSize(60, 77);
    im_CO->setStretch(true);
    coLayout->addWidget(im_CO, 0, Qt::AlignHCenter);
    scb_CO = scrollList(tsxc_ongCO, QStringLiteral("scb_CO"));
    connect(tsxh_cbECO, &QComboBox::currentIndexChanged, this, &FiltersPanel::FILT_ChoixContour);

    buildFunctionsTab();

    // Both light tabs carry the same caption, and AfficherPanneauFiltres shows only the one that
    // fits the document's kind.
    pgFiltres->addTab(tsxc_ongLE, text(kLightTab, "Luminosité"));
    pgFiltres->addTab(tsxc_ongLA, text(kLightTab, "Luminosité"));
    pgFiltres->addTab(tsxc_ongTE, text(kTexturesTab, "Textures"));
    pgFiltres->addTab(tsxc_ongCO, text(kContoursTab, "Contours"));
    pgFiltres->addTab(tsxc_ongFC, text(kFunctionsTab, "Fonctions"));
    // The tabs read in the language chosen later too.
    translation::setCaptionTag(tsxc_ongLE, kLightTab);
    translation::setCaptionTag(tsxc_ongLA, kLightTab);
    translation::setCaptionTag(tsxc_ongTE, kTexturesTab);
    translation::setCaptionTag(tsxc_ongCO, kContoursTab);
    translation::setCaptionTag(tsxc_ongFC, kFunctionsTab);

    // This comes last because buildButtons adds its row to the panel's layout made above, so the
    // row sits below the tabs.
    buildButtons();
}

// The width comes from the minimum size hint, so the panel is only as wide as its controls need;
// the height comes from the usual hint.
QSize FiltersPanel::sizeHint() const { return {minimumSizeHint().width(), QWidget::sizeHint().height()}; }

void FiltersPanel::buildButtons()
{
    cnFILTok = new QAction(text(commontexts::kConfirm, "Valider"), this);
    translation::setNameAndTag(cnFILTok, QStringLiteral("cnFILTok"), commontexts::kConfirm);
    cnFILTan = new QAction(text(commontexts::kCancel, "Annuler"), this);
    translation::setNameAndTag(cnFILTan, QStringLiteral("cnFILTan"), commontexts::kCancel);
    // "v": the caption's text number, then the hint's on four digits.
    vnOPBL = new QAction(text(commontexts::kSave, "Enregistrer"), this);
    vnOPBL->setToolTip(text(kRememberFilters, "Mémoriser les filtres"));
    // The tag packs the caption's entry and the hint's entry: a caption entry 7, say, with hint
    // 1240 gives 7 * 10000 + 1240 = 71240.
    translation::setNameAndTag(vnOPBL, QStringLiteral("vnOPBL"), qint64(commontexts::kSave) * 10000 + kRememberFilters);

    tsxc_btFILTok = new QPushButton(cnFILTok->text(), this);
    translation::setNameAndTag(tsxc_btFILTok, QStringLiteral("tsxc_btFILTok"), commontexts::kConfirm);
    tsxc_btFILTan = new QPushButton(cnFILTan->text(), this);
    translation::setNameAndTag(tsxc_btFILTan, QStringLiteral("tsxc_btFILTan"), commontexts::kCancel);
    pagekeys::markWayOut(tsxc_btFILTan);
    ckFiltMem = new QCheckBox(vnOPBL->text(), this);
    ckFiltMem->setObjectName(QStringLiteral("ckFiltMem"));
    ckFiltMem->setToolTip(vnOPBL->toolTip());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tsxc_btFILTok);
    buttons->addWidget(tsxc_btFILTan);
    buttons->addStretch(1);
    buttons->addWidget(ckFiltMem);
    // The cast holds because the constructor gave the panel a QVBoxLayout before calling this.
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);

    // The buttons and the box only trigger the actions, so validating, cancelling and remembering
    // each run through their action's handler alone.
    connect(tsxc_btFILTok, &QPushButton::clicked, cnFILTok, &QAction::trigger);
    connect(tsxc_btFILTan, &QPushButton::clicked, cnFILTan, &QAction::trigger);
    connect(ckFiltMem, &QCheckBox::clicked, vnOPBL, &QAction::trigger);
    connect(cnFILTok, &QAction::triggered, this, &FiltersPanel::FILT_Appliquer);
    connect(cnFILTan, &QAction::triggered, this, &FiltersPanel::FILT_Annuler);
    connect(vnOPBL, &QAction::triggered, this, &FiltersPanel::FILT_Bloquer);
    // The box shows its action's caption and hint in every language.
    connect(vnOPBL, &QAction::changed, ckFiltMem, [this] {
        ckFiltMem->setText(vnOPBL->text());
        ckFiltMem->setToolTip(vnOPBL->toolTip());
    });
}

QString FiltersPanel::text(int entry, const char* fallback) const { return m_env.context().textOr(entry, fallback); }

QLabel* FiltersPanel::captionLabel(int entry, const char* fallback, QWidget* parent) const
{
    auto* label = new QLabel(text(entry, fallback), parent);
    translation::setCaptionTag(label, entry);
    return label;
}

QScrollArea* FiltersPanel::scrollList(QWidget* tab, const QString& name)
{
    auto* box = new QScrollArea(tab);
    box->setObjectName(name);
    // The scroll area is not resizable: the content keeps the fixed size that makeFrames gives it,
    // and the box scrolls that content.
    box->setWidgetResizable(false);
    // As wide as the frames it lists and its scroll bar: the side panel widens to
    // it rather than cut the frames' boxes.
    box->setMinimumWidth(kListWidth + box->verticalScrollBar()->sizeHint().width() + 2 * box->frameWidth());
    // The light and texture tabs get their layout here. The shapes tab already has one, and its
    // list goes below the combo box and the preview.
    if (!tab->layout())
        new QVBoxLayout(tab);
    tab->layout()->addWidget(box);
    return box;
}

void FiltersPanel::buildLightTab()
{
    tsxc_ongLE = new QWidget;
    tsxc_ongLE->setObjectName(QStringLiteral("tsxc_ongLE"));
    auto* l = new QVBoxLayout(tsxc_ongLE);
    tsxh_cbECH = new QComboBox(tsxc_ongLE);
    tsxh_cbECH->setObjectName(QStringLiteral("tsxh_cbECH"));
    tsxh_cbECH->setToolTip(text(kShapeHint, "Forme de l'écu"));
    translation::setHintTag(tsxh_cbECH, kShapeHint);
    l->addWidget(tsxh_cbECH);
    scb_LE = scrollList(tsxc_ongLE, QStringLiteral("scb_LE"));
    // Choosing a shield shape lists that shape's light fields again and rebuilds their frames.
    connect(tsxh_cbECH, &QComboBox::currentIndexChanged, this, &FiltersPanel::FILT_ChoixLumEcu);
}

void FiltersPanel::buildFunctionsTab()
{
    // The tab scrolls when the side panel is short.
    tsxc_ongFC = new QWidget;
    tsxc_ongFC->setObjectName(QStringLiteral("tsxc_ongFC"));
    auto* scroller = new QScrollArea(tsxc_ongFC);
    scroller->setObjectName(QStringLiteral("scb_FC"));
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* tabLayout = new QVBoxLayout(tsxc_ongFC);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->addWidget(scroller);
    auto* functions = new QWidget;
    scroller->setWidget(functions);
    auto* l = new QVBoxLayout(functions);
    // Close together, so that the tab stands whole on a laptop's screen.
    l->setContentsMargins(2, 2, 2, 2);
    l->setSpacing(4);

    // Shadow: switches, strength, distance and the compass of its direction.
    auto* shadow = new QGroupBox(text(kShadowTitle, "OMBRE"), functions);
    translation::setCaptionTag(shadow, kShadowTitle);
    auto* sl = new QGridLayout(shadow);
    closeTogether(sl);
    tsxc_ckOM = new QCheckBox(text(kShadowOn, "Activer le filtre Ombre"), shadow);
    translation::setNameAndTag(tsxc_ckOM, QStringLiteral("tsxc_ckOM"), kShadowOn);
    tsxc_ckOD = new QCheckBox(text(kShadowFading, "Ombre dégressive"), shadow);
    translation::setNameAndTag(tsxc_ckOD, QStringLiteral("tsxc_ckOD"), kShadowFading);
    // Shadow strength runs from 1 to 8 and distance from 1 to 20; below, blur strength and width
    // run from 1 to 8 each.
    gsOMintN = trackBar(shadow, QStringLiteral("gsOMintN"), 8);
    gsOMdisN = trackBar(shadow, QStringLiteral("gsOMdisN"), 20);
    // The labels mirror the slider values; AfficherPanneauFiltres and the value handlers keep them
    // in step.
    lbOMint = new QLabel(QStringLiteral("1"), shadow);
    lbOMint->setObjectName(QStringLiteral("lbOMint"));
    lbOMdis = new QLabel(QStringLiteral("1"), shadow);
    lbOMdis->setObjectName(QStringLiteral("lbOMdis"));
    sl->addWidget(tsxc_ckOM, 0, 0, 1, 2);
    sl->addWidget(tsxc_ckOD, 1, 0, 1, 2);
    sl->addWidget(captionLabel(kStrengthLabel, "Intensité :", shadow), 2, 0);
    sl->addWidget(gsOMintN, 2, 1);
    sl->addWidget(lbOMint, 2, 2);
    sl->addWidget(captionLabel(kDistanceLabel, "Distance :", shadow), 3, 0);
    sl->addWidget(gsOMdisN, 3, 1);
    sl->addWidget(lbOMdis, 3, 2);
    auto* compass = new QWidget(shadow);
    compass->setObjectName(QStringLiteral("compass"));
    compass->setFixedSize(3 * kArrowCell, 3 * kArrowCell);
    lbMarqueur = new QLabel(compass);
    lbMarqueur->setObjectName(QStringLiteral("lbMarqueur"));
    lbMarqueur->setStyleSheet(QStringLiteral("border: 2px solid red;"));
    // The marker draws a red square over the chosen arrow and lets clicks pass through to the
    // arrow under it.
    lbMarqueur->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbMarqueur->resize(kArrowCell, kArrowCell);
    for (int i = 0; i < 8; ++i) {
        auto* arrow = new QToolButton(compass);
        arrow->setObjectName(QLatin1String(kArrows[i].name));
        // Directions are numbered 1 to 8 in kArrows' order, and showDirection finds the arrow of a
        // direction d at fleches[d - 1].
        arrow->setProperty("Tag", i + 1);
        arrow->setText(QString::fromUtf8(kArrows[i].glyph));
        arrow->setAutoRaise(true);
        arrow->setGeometry(kArrows[i].column * kArrowCell, kArrows[i].row * kArrowCell, kArrowCell, kArrowCell);
        connect(arrow, &QToolButton::clicked, this, [this, i] { FILT_OmbreFleche(i + 1); });
        fleches[i] = arrow;
    }
    // Raised once the arrows exist, since the buttons created after the marker would otherwise
    // cover it.
    lbMarqueur->raise();
    sl->addWidget(compass, 4, 0, 1, 3, Qt::AlignHCenter);
    l->addWidget(shadow);

    // Blur: switch, strength and width.
    auto* blur = new QGroupBox(text(kBlurTitle, "FLOU"), functions);
    translation::setCaptionTag(blur, kBlurTitle);
    auto* bl = new QGridLayout(blur);
    closeTogether(bl);
    tsxc_ckFL = new QCheckBox(text(kBlurOn, "Activer le filtre Flou"), blur);
    translation::setNameAndTag(tsxc_ckFL, QStringLiteral("tsxc_ckFL"), kBlurOn);
    gsFLintN = trackBar(blur, QStringLiteral("gsFLintN"), 8);
    gsFLdisN = trackBar(blur, QStringLiteral("gsFLdisN"), 8);
    lbFLint = new QLabel(QStringLiteral("1"), blur);
    lbFLint->setObjectName(QStringLiteral("lbFLint"));
    lbFLdis = new QLabel(QStringLiteral("1"), blur);
    lbFLdis->setObjectName(QStringLiteral("lbFLdis"));
    bl->addWidget(tsxc_ckFL, 0, 0, 1, 3);
    bl->addWidget(captionLabel(kStrengthLabel, "Intensité :", blur), 1, 0);
    bl->addWidget(gsFLintN, 1, 1);
    bl->addWidget(lbFLint, 1, 2);
    bl->addWidget(captionLabel(kWidthLabel, "Largeur :", blur), 2, 0);
    bl->addWidget(gsFLdisN, 2, 1);
    bl->addWidget(lbFLdis, 2, 2);
    l->addWidget(blur);
    l->addStretch(1);

    connect(tsxc_ckFL, &QCheckBox::clicked, this, &FiltersPanel::FILT_Flouactif);
    // A slider change writes the set and its label, then calls the MU handler, which previews only
    // while the filter is on. The release also calls that handler, and the timer merges both calls
    // into one preview.
    connect(gsFLintN, &QSlider::valueChanged, this, &FiltersPanel::FILT_FlouIntens2);
    connect(gsFLdisN, &QSlider::valueChanged, this, &FiltersPanel::FILT_FlouDist2);
    connect(gsFLintN, &QSlider::sliderReleased, this, &FiltersPanel::FILT_FlouMU);
    connect(gsFLdisN, &QSlider::sliderReleased, this, &FiltersPanel::FILT_FlouMU);
    connect(tsxc_ckOM, &QCheckBox::clicked, this, &FiltersPanel::FILT_Ombreactif);
    connect(tsxc_ckOD, &QCheckBox::clicked, this, &FiltersPanel::FILT_OmbreDactif);
    connect(gsOMintN, &QSlider::valueChanged, this, &FiltersPanel::FILT_OmbreIntens2);
    connect(gsOMdisN, &QSlider::valueChanged, this, &FiltersPanel::FILT_OmbreDist2);
    connect(gsOMintN, &QSlider::sliderReleased, this, &FiltersPanel::FILT_OmbreMU);
    connect(gsOMdisN, &QSlider::sliderReleased, this, &FiltersPanel::FILT_OmbreMU);
    // The tab scrolls down, never sideways: the panel is as wide as its controls,
    // known once they are all there.
    contentwidth::follow(scroller);
}

// ---- frames ------------------------------------------------------------------

QScrollArea* FiltersPanel::boxOf(const QString& prefix) const
{
    // Any prefix other than LE, LA or CO, including TE, means the texture list; thumbnailsOf below
    // follows the same rule.
    if (prefix == u"LE")
        return scb_LE;
    if (prefix == u"LA")
        return scb_LA;
    if (prefix == u"CO")
        return scb_CO;
    return scb_TE;
}

const QStringList& FiltersPanel::thumbnailsOf(const QString& prefix) const
{
    if (prefix == u"LE")
        return m_pictures.VignettesChampsEcu;
    if (prefix == u"LA")
        return m_pictures.VignettesChampsArmes;
    if (prefix == u"CO")
        return m_pictures.VignettesFormes;
    return m_pictures.VignettesTextures;
}

void FiltersPanel::clearFrames(QScrollArea* box)
{
    // Scrolled back to the top first, so the new content does not open at the old offset.
    box->verticalScrollBar()->setValue(0);
    // The old content is deleted later, from the event loop, rather than at once, because a
    // handler may still be running inside it.
    if (QWidget* old = box->takeWidget())
        old->deleteLater();
}

QString FiltersPanel::pictureCaption(const QString& path) const
{
    return filterPictureName(m_env.context().language, QFileInfo(path).completeBaseName());
}

QStringList FiltersPanel::makeFrames(const QString& prefix)
{
    QScrollArea* box = boxOf(prefix);
    // The box stays hidden while its content is swapped, and is shown again once the new content
    // is set.
    box->hide();
    clearFrames(box);
    const QStringList& thumbnails = thumbnailsOf(prefix);
    QStringList unreadable;
    auto* content = new QWidget;
    // The content height is one pitch per frame plus 4 pixels, and frame i sits at i * 82 + 2. For
    // example, 10 thumbnails give 824 pixels.
    content->setFixedSize(kListWidth, int(thumbnails.size()) * kFieldPitch + 4);
    for (int i = 0; i < thumbnails.size(); ++i) {
        auto* frame = new FieldItemFrame(content);
        // The name is the prefix plus the index, e.g. "LE3": frames(), frameNamed and
        // FILT_AUselect read the group and number back from it. The Tag keeps the index into the
        // thumbnail list.
        frame->setObjectName(prefix + QString::number(i));
        frame->setProperty("Tag", i);
        frame->move(0, i * kFieldPitch + 2);
        frame->tsxh_ckCHAM->setText(pictureCaption(thumbnails[i]));
        frame->tsxh_ckCHAM->resize(168, 20);
        frame->imCHAM->setPicture(thumbnailOf(thumbnails[i], unreadable));
        // A frame starts unselected, with its slider disabled and its mark hidden, until
        // setFrameSelected selects it.
        frame->tsxh_tkCHAMN->setEnabled(false);
        frame->shCHAM->hide();
        for (QObject* part : {static_cast<QObject*>(frame->tsxh_ckCHAM), static_cast<QObject*>(frame->imCHAM),
                              static_cast<QObject*>(frame->tsxh_tkCHAMN)})
            part->setProperty("frame", frame->objectName());
        connect(frame, &FieldItemFrame::toggledByUser, this, [this, frame] { FILT_AUselect(frame); });
        connect(frame->tsxh_tkCHAMN, &QSlider::valueChanged, this, [this, frame] { FILT_AUintens2(frame); });
    }
    box->setWidget(content);
    box->show();
    return unreadable;
}

QStringList FiltersPanel::makeTextureFrames()
{
    clearFrames(scb_TE);
    QStringList unreadable;
    const QStringList& thumbnails = m_pictures.VignettesTextures;
    auto* content = new QWidget;
    content->setFixedSize(kListWidth, int(thumbnails.size()) * kTexturePitch + 4);
    for (int i = 0; i < thumbnails.size(); ++i) {
        auto* frame = new TextItemFrame(content);
        frame->setObjectName(QStringLiteral("TE") + QString::number(i));
        frame->setProperty("Tag", i);
        frame->move(0, i * kTexturePitch + 2);
        frame->setCaption(pictureCaption(thumbnails[i]));
        frame->imTEXT->setPicture(thumbnailOf(thumbnails[i], unreadable));
        frame->tkTEXTN->setEnabled(false);
        frame->shTEXT->hide();
        connect(frame->ckTEXT, &QCheckBox::clicked, this, [this, frame] { FILT_TXselect(frame); });
        // A click on the picture flips the box silently and then handles it like a click on the
        // box, so FILT_TXselect runs once either way.
        connect(frame->imTEXT, &PictureBox::clicked, this, [this, frame] {
            setSilently(frame->ckTEXT, !frame->ckTEXT->isChecked());
            FILT_TXselect(frame);
        });
        connect(frame->tkTEXTN, &QSlider::valueChanged, this, [this, frame] { FILT_TXintens2(frame); });
    }
    scb_TE->setWidget(content);
    // The new frames are all unselected, so no texture frame counts as chosen.
    m_textureSelected = -1;
    return unreadable;
}

void FiltersPanel::framesOutdated()
{
    // A hidden panel rebuilds at its next show event, while a visible one rebuilds at once.
    m_framesMade = false;
    if (isVisible())
        makeFramesWhenFirstShown();
}

void FiltersPanel::makeFramesWhenFirstShown()
{
    if (m_framesMade)
        return;
    // Frames are built at most once until framesOutdated clears this flag again.
    m_framesMade = true;
    const QStringList unreadable = buildFrames();
    // All unreadable thumbnails are reported together in one warning, each file followed by its
    // reason.
    if (!unreadable.isEmpty())
        m_env.dialogs().showMessage(text(kThumbnailsUnreadable, "Filter thumbnails that could not be read, replaced "
                                                                "by the stock picture:")
                                        + u'\n' + unreadable.join(u'\n'),
                                    DialogKind::Warning);
}

void FiltersPanel::showEvent(QShowEvent* event)
{
    makeFramesWhenFirstShown();
    QWidget::showEvent(event);
}

QStringList FiltersPanel::buildFrames()
{
    m_framesMade = true;
    // The texture list, the shape list and both light-field lists are rebuilt, then the shape
    // preview when the catalogue has one. Files that did not read are gathered from all of them.
    QStringList unreadable = makeTextureFrames();
    unreadable += makeFrames(QStringLiteral("CO"));
    unreadable += makeFrames(QStringLiteral("LE"));
    unreadable += makeFrames(QStringLiteral("LA"));
    if (!m_pictures.apercu.isEmpty())
        im_CO->setPicture(thumbnailOf(m_pictures.apercu, unreadable));
    return unreadable;
}

void FiltersPanel::followLanguage()
{
    // Only captions change here: the frames keep their selection, and each finds its thumbnail
    // again through its Tag.
    for (const QString& prefix : {QStringLiteral("CO"), QStringLiteral("LE"), QStringLiteral("LA")}) {
        const QStringList& thumbnails = thumbnailsOf(prefix);
        for (FieldItemFrame* frame : frames(prefix))
            frame->tsxh_ckCHAM->setText(pictureCaption(thumbnails.value(frame->property("Tag").toInt())));
    }
    for (TextItemFrame* frame : textureFrames())
        frame->setCaption(pictureCaption(m_pictures.VignettesTextures.value(frame->property("Tag").toInt())));
}

void FiltersPanel::fillShieldShapes(const QStringList& names)
{
    for (QComboBox* combo : {tsxh_cbECH, tsxh_cbECO}) {
        const QSignalBlocker quiet(combo);
        combo->clear();
        // A shape that has no name in names shows its five-character code instead.
        for (qsizetype i = 0; i < m_pictures.IdentifiantsEcus.size(); ++i)
            combo->addItem(names.value(i, m_pictures.IdentifiantsEcus[i]));
        // Signals are blocked, so setting the index does not list pictures again; an index of -1
        // leaves the box with no choice shown.
        combo->setCurrentIndex(m_pictures.shieldShape);
    }
}

QList<FieldItemFrame*> FiltersPanel::frames(const QString& prefix) const
{
    QList<FieldItemFrame*> out;
    if (QWidget* content = boxOf(prefix)->widget())
        for (int i = 0;; ++i) {
            // Frames are looked up by name from index 0 upward and the search stops at the first
            // missing one, so the list comes in index order.
            auto* f = content->findChild<FieldItemFrame*>(prefix + QString::number(i), Qt::FindDirectChildrenOnly);
            if (!f)
                break;
            out.append(f);
        }
    return out;
}

QList<TextItemFrame*> FiltersPanel::textureFrames() const
{
    QList<TextItemFrame*> out;
    if (QWidget* content = scb_TE->widget())
        for (int i = 0;; ++i) {
            auto* f = content->findChild<TextItemFrame*>(QStringLiteral("TE") + QString::number(i),
                                                    Qt::FindDirectChildrenOnly);
            if (!f)
                break;
            out.append(f);
        }
    return out;
}

FieldItemFrame* FiltersPanel::frameNamed(const QString& name) const
{
    // The first two characters of the name pick the list: "CO5" is looked up in the shapes box.
    QWidget* content = boxOf(name.left(2))->widget();
    return content ? content->findChild<FieldItemFrame*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

void FiltersPanel::setFrameSelected(FieldItemFrame* frame, bool selected, int intensity)
{
    setSilently(frame->tsxh_ckCHAM, selected);
    frame->tsxh_tkCHAMN->setEnabled(selected);
    frame->shCHAM->setVisible(selected);
    // Unselecting leaves the slider's value as it is. Selecting sets the given intensity on the
    // slider and then shows, in the edit box, the value the slider kept within its range.
    if (selected) {
        setSilently(frame->tsxh_tkCHAMN, intensity);
        frame->tsxh_edCHAM->setText(QString::number(frame->tsxh_tkCHAMN->value()));
    }
}

void FiltersPanel::setTextureSelected(TextItemFrame* frame, bool selected, int intensity)
{
    setSilently(frame->ckTEXT, selected);
    frame->tkTEXTN->setEnabled(selected);
    frame->shTEXT->setVisible(selected);
    if (selected) {
        setSilently(frame->tkTEXTN, intensity);
        frame->tkTEXTChange();
    }
}

// ---- shield shapes -----------------------------------------------------------

void FiltersPanel::FILT_ChoixLumEcu(int index)
{
    // The catalogue is listed again for the chosen shape, and the shield light-field frames are
    // rebuilt from it.
    ListerFichiersFiltres(m_pictures, index);
    makeFrames(QStringLiteral("LE"));
}

void FiltersPanel::FILT_ChoixContour(int index)
{
    ListerFichiersFiltres(m_pictures, index);
    makeFrames(QStringLiteral("CO"));
    QStringList unreadable;
    // The preview shows the shape's preview picture, or nothing when the shape has none.
    im_CO->setPicture(m_pictures.apercu.isEmpty() ? QImage() : thumbnailOf(m_pictures.apercu, unreadable));
}

// ---- opening -----------------------------------------------------------------

bool FiltersPanel::hasActiveDocument() const { return m_documents.DocumentActif() != nullptr; }

void FiltersPanel::AfficherPanneauFiltres()
{
    TFD* window = m_documents.DocumentActif();
    // Without an active document the panel keeps its previous state.
    if (!window)
        return;
    // The document is remembered so that runPreview draws only on the document m_base was rendered
    // from.
    m_document = window;
    // The frames must exist before the set's choices can be marked on them.
    makeFramesWhenFirstShown();
    const Document& doc = window->document();
    // The panel edits a copy of the set, and the document keeps its own until FILT_Appliquer.
    FiltresPanneau = doc.Filtres;
    const EnsFIL& set = FiltresPanneau;
    const bool shield = doc.EstEcu;

    // Shield documents offer shield light fields and shapes, while other documents offer arms
    // light fields.
    pgFiltres->setTabVisible(pgFiltres->indexOf(tsxc_ongLE), shield);
    pgFiltres->setTabVisible(pgFiltres->indexOf(tsxc_ongCO), shield);
    pgFiltres->setTabVisible(pgFiltres->indexOf(tsxc_ongLA), !shield);
    // All four lists reopen at the top and enabled.
    for (QScrollArea* box : {scb_LE, scb_LA, scb_TE, scb_CO}) {
        box->verticalScrollBar()->setValue(0);
        box->setEnabled(true);
    }

    // Blur and shadow, their handlers silent.
    setSilently(tsxc_ckFL, set.Flou);
    setSilently(gsFLintN, set.FlouIntensite);
    setSilently(gsFLdisN, set.FlouLargeur);
    setSilently(tsxc_ckOM, set.Ombre);
    setSilently(tsxc_ckOD, set.OmbreDegressive);
    setSilently(gsOMintN, set.OmbreIntensite);
    setSilently(gsOMdisN, set.OmbreDistance);
    // The labels read the sliders after their values are set, so a stored value outside a slider's
    // range shows as the slider clamped it.
    lbFLint->setText(QString::number(gsFLintN->value()));
    lbFLdis->setText(QString::number(gsFLdisN->value()));
    lbOMint->setText(QString::number(gsOMintN->value()));
    lbOMdis->setText(QString::number(gsOMdisN->value()));

    // The shield shape of the shapes chosen comes first: the shield light fields
    // depend on it too.
    if (shield && set.Formes && !set.FormesFichiers.isEmpty()) {
        // The first stored shape decides the shield shape: the first five characters of its file
        // name are the shape code. A name not among all shape pictures is reported absent and
        // leaves the shape unchanged. The code of another listed shape lists the catalogue again
        // and rebuilds the light-field and shape frames.
        const QString name = fileNamePart(set.FormesFichiers.front());
        const bool listed = std::any_of(m_pictures.ListeFormes.begin(), m_pictures.ListeFormes.end(),
                                        [&](const QString& path) { return fileNamePart(path) == name; });
        const int shape = int(m_pictures.IdentifiantsEcus.indexOf(name.left(5)));
        if (!listed)
            reportAbsent({set.FormesFichiers.front()});
        else if (shape >= 0 && shape != m_pictures.shieldShape) {
            ListerFichiersFiltres(m_pictures, shape);
            // Both combo boxes show the shape, with signals blocked so their handlers do not
            // rebuild a second time.
            for (QComboBox* combo : {tsxh_cbECH, tsxh_cbECO}) {
                const QSignalBlocker quiet(combo);
                combo->setCurrentIndex(shape);
            }
            makeFrames(QStringLiteral("LE"));
            FILT_ChoixContour(shape);
        }
    }

    // Every frame is cleared first, so choices left by an earlier document do not stay marked.
    for (const QString& prefix : {QStringLiteral("LE"), QStringLiteral("LA"), QStringLiteral("CO")})
        for (FieldItemFrame* frame : frames(prefix))
            setFrameSelected(frame, false, 0);
    for (TextItemFrame* frame : textureFrames())
        setTextureSelected(frame, false, 0);

    // Light fields of the document's kind.
    const QString prefix = shield ? QStringLiteral("LE") : QStringLiteral("LA");
    // Light-field identifiers are frame numbers, so id "3" with prefix "LE" finds frame "LE3".
    // Identifiers with no frame are skipped, and a strength that does not read as a number becomes
    // 1.
    const QStringList& ids = shield ? set.ChampsEcuIndex : set.ChampsArmesIndex;
    const QStringList& strengths = shield ? set.ChampsEcuIntensites : set.ChampsArmesIntensites;
    for (qsizetype i = 0; i < ids.size(); ++i)
        if (FieldItemFrame* frame = frameNamed(prefix + ids[i])) {
            setFrameSelected(frame, true, toInt(strengths.value(i), 1));
            // Each selected frame scrolls its list to itself, so the list ends on the last one.
            boxOf(prefix)->verticalScrollBar()->setValue(frame->y() - 2);
        }

    // Shapes, by their file names among the shield shape's.
    if (shield && set.Formes)
        for (qsizetype i = 0; i < set.FormesFichiers.size(); ++i) {
            // Shapes are matched by file name, because frame numbers are positions in
            // NomsFormesEcu, the current shape's list.
            const qsizetype at = m_pictures.NomsFormesEcu.indexOf(fileNamePart(set.FormesFichiers[i]));
            if (FieldItemFrame* frame = at < 0 ? nullptr : frameNamed(QStringLiteral("CO") + QString::number(at))) {
                setFrameSelected(frame, true, toInt(set.FormesIntensites.value(i), 1));
                scb_CO->verticalScrollBar()->setValue(frame->y() - 2);
            }
        }

    // This is reset before the lookup, so a texture index beyond the frames leaves no texture
    // chosen.
    m_textureSelected = -1;
    if (set.Texture) {
        const QList<TextItemFrame*> textures = textureFrames();
        if (set.TextureIndex >= 0 && set.TextureIndex < textures.size()) {
            setTextureSelected(textures[set.TextureIndex], true, set.TextureIntensite);
            m_textureSelected = set.TextureIndex;
        }
    }
    // The compass marker moves to the set's shadow direction.
    showDirection(set.OmbreDirection);

    // The picture previews filter: the document without its 3D filters.
    Document& rendered = window->document();
    // The 3D-filter display switch is off only for this render, and it is restored afterwards,
    // also when memory runs short.
    DisplaySettings& display = m_documents.environment().display;
    const bool shown = display.show3DFilters;
    display.show3DFilters = false;
    // The document's own composite is left as it was: the panel renders into
    // it and takes its rendering back out.
    try {
        // The current composite is kept, the document is rendered into it, that rendering is
        // copied as the base, and the kept picture is drawn back.
        const QImage composite = rendered.Composite.copy();
        rendered.RendreComposite(2);
        m_base = rendered.Composite.copy();
        pixels::drawOnto(rendered.Composite, composite);
    } catch (const std::bad_alloc&) {
        // A null base makes runPreview return without filtering.
        m_base = QImage(); // no preview then
    }
    display.show3DFilters = shown;
    ApercuFiltres();
}

// ---- previews ----------------------------------------------------------------

void FiltersPanel::ApercuFiltres() { m_previewTimer.start(); }

void FiltersPanel::runPreview()
{
    // Only while the panel is open on the document it rendered.
    TFD* window = m_documents.DocumentActif();
    // This drops a preview queued after the panel was released, after another document became
    // active or after another module was opened.
    if (!window || window != m_document || m_base.isNull()
        || m_env.context().flags.ModuleCourant != kFiltersModule)
        return;
    Document& doc = window->document();
    FilterRun run;
    try {
        // Each preview filters m_base with the panel's set, for the document's kind.
        run = m_documents.environment().filterEngine->AppliquerFiltres(doc.EstEcu, FiltresPanneau, m_base);
    } catch (const std::bad_alloc&) {
        // A preview that does not fit leaves the document's picture as it was.
        return;
    }
    // Counts the previews that ran; a run that failed for lack of memory returned above and is not
    // counted.
    ++m_previewsRun;
    // The filtered picture is drawn over the document's background and that widget is repainted;
    // an empty result or background changes nothing.
    if (!run.picture.isNull() && !doc.Fond.isNull()) {
        pixels::drawOnto(doc.Fond, run.picture);
        window->ImFond->update();
    }
    reportAbsent(run.failed);
}

void FiltersPanel::reportAbsent(const QStringList& files)
{
    // Files already in m_reported are skipped, so the warning names only files not reported before
    // by this panel.
    QStringList fresh;
    for (const QString& file : files)
        if (!m_reported.contains(file)) {
            m_reported.insert(file);
            fresh.append(file);
        }
    if (!fresh.isEmpty())
        m_env.dialogs().showMessage(filtersAbsentMessage(&m_env.context().language, fresh), DialogKind::Warning);
}

// ---- light fields and shapes -------------------------------------------------

void FiltersPanel::FILT_AUselect(FieldItemFrame* frame)
{
    // The box's new state decides: the frame shows it, with its slider's current value as
    // intensity.
    const bool selected = frame->tsxh_ckCHAM->isChecked();
    setFrameSelected(frame, selected, frame->tsxh_tkCHAMN->value());
    const QString name = frame->objectName();
    const QString group = name.left(2);
    // The frame name gives the group and, from its third character, the identifier: "LE12" gives
    // group "LE" and id "12".
    const QString id = name.mid(2, 5);
    const QStringList& thumbnails = thumbnailsOf(group);
    const int tag = frame->property("Tag").toInt();
    if (tag >= 0 && tag < thumbnails.size()) {
        // The thumbnail's stored file is the key the set keeps; a Tag outside the thumbnail list
        // leaves the set unchanged.
        const QString file = storedFileOfThumbnail(thumbnails[tag], m_pictures.DossierBase);
        if (selected)
            filteredits::selectPicture(FiltresPanneau, group, id, file, frame->tsxh_tkCHAMN->value());
        else
            filteredits::unselectPicture(FiltresPanneau, group, file);
    }
    ApercuFiltres();
}

void FiltersPanel::FILT_AUintens2(FieldItemFrame* frame)
{
    // The value shows in the edit box and becomes the intensity of the file's entry, when the set
    // holds that file.
    const int position = frame->tsxh_tkCHAMN->value();
    frame->tsxh_edCHAM->setText(QString::number(position));
    const QString group = frame->objectName().left(2);
    const QStringList& thumbnails = thumbnailsOf(group);
    const int tag = frame->property("Tag").toInt();
    if (tag >= 0 && tag < thumbnails.size())
        filteredits::setPictureIntensity(FiltresPanneau, group,
                                         storedFileOfThumbnail(thumbnails[tag], m_pictures.DossierBase), position);
    ApercuFiltres();
}

// ---- textures ----------------------------------------------------------------

void FiltersPanel::FILT_TXselect(TextItemFrame* frame)
{
    const int index = frame->property("Tag").toInt();
    const bool selected = frame->ckTEXT->isChecked();
    setTextureSelected(frame, selected, frame->tkTEXTN->value());
    // Only one texture can be chosen, so choosing one unmarks the frame chosen before. Unchecking,
    // or an index outside ListeTextures, removes the texture from the set.
    if (selected && index >= 0 && index < m_pictures.ListeTextures.size()) {
        filteredits::selectTexture(FiltresPanneau, index,
                                   storedFilterFile(m_pictures.ListeTextures[index], m_pictures.DossierBase),
                                   frame->tkTEXTN->value());
        const QList<TextItemFrame*> textures = textureFrames();
        if (m_textureSelected >= 0 && m_textureSelected != index && m_textureSelected < textures.size())
            setTextureSelected(textures[m_textureSelected], false, 0);
        m_textureSelected = index;
    } else {
        setTextureSelected(frame, false, 0);
        filteredits::unselectTexture(FiltresPanneau);
        m_textureSelected = -1;
    }
    ApercuFiltres();
}

void FiltersPanel::FILT_TXintens2(TextItemFrame* frame)
{
    frame->tkTEXTChange();
    // Only the texture in use takes the slider's value; moving another frame's slider leaves the
    // set unchanged.
    if (frame->property("Tag").toInt() == FiltresPanneau.TextureIndex && FiltresPanneau.Texture)
        FiltresPanneau.TextureIntensite = frame->tkTEXTN->value();
    ApercuFiltres();
}

// ---- blur and shadow ---------------------------------------------------------

void FiltersPanel::FILT_Flouactif()
{
    // Switching blur on or off always previews, since either change alters the picture.
    FiltresPanneau.Flou = tsxc_ckFL->isChecked();
    ApercuFiltres();
}

void FiltersPanel::FILT_FlouIntens2()
{
    FiltresPanneau.FlouIntensite = gsFLintN->value();
    lbFLint->setText(QString::number(gsFLintN->value()));
    FILT_FlouMU();
}

void FiltersPanel::FILT_FlouDist2()
{
    FiltresPanneau.FlouLargeur = gsFLdisN->value();
    lbFLdis->setText(QString::number(gsFLdisN->value()));
    FILT_FlouMU();
}

void FiltersPanel::FILT_FlouMU()
{
    // While blur is off its settings change nothing shown, so no preview is run; FILT_OmbreMU does
    // the same for the shadow.
    if (FiltresPanneau.Flou)
        ApercuFiltres();
}

void FiltersPanel::FILT_Ombreactif()
{
    FiltresPanneau.Ombre = tsxc_ckOM->isChecked();
    ApercuFiltres();
}

void FiltersPanel::FILT_OmbreDactif()
{
    FiltresPanneau.OmbreDegressive = tsxc_ckOD->isChecked();
    FILT_OmbreMU();
}

void FiltersPanel::FILT_OmbreIntens2()
{
    FiltresPanneau.OmbreIntensite = gsOMintN->value();
    lbOMint->setText(QString::number(gsOMintN->value()));
    FILT_OmbreMU();
}

void FiltersPanel::FILT_OmbreDist2()
{
    FiltresPanneau.OmbreDistance = gsOMdisN->value();
    lbOMdis->setText(QString::number(gsOMdisN->value()));
    FILT_OmbreMU();
}

void FiltersPanel::FILT_OmbreMU()
{
    if (FiltresPanneau.Ombre)
        ApercuFiltres();
}

void FiltersPanel::FILT_OmbreFleche(int direction)
{
    // The direction, 1 to 8, is stored and the marker moved to it, with a preview only while the
    // shadow is on.
    FiltresPanneau.OmbreDirection = direction;
    showDirection(direction);
    FILT_OmbreMU();
}

void FiltersPanel::showDirection(int direction)
{
    // Out-of-range values, 0 for example, show direction 4, as describeFilterSet also does.
    if (direction < 1 || direction > 8)
        direction = 4;
    // The marker takes the arrow button's position, since both are children of the compass.
    lbMarqueur->move(fleches[direction - 1]->pos());
}

// ---- validation --------------------------------------------------------------

void FiltersPanel::release()
{
    // The timer is stopped and the base and document dropped, so a late runPreview finds no base
    // and draws nothing.
    m_previewTimer.stop();
    m_base = QImage();
    m_document = nullptr;
}

void FiltersPanel::FILT_Annuler()
{
    // The set edited is dropped; closing the module draws the document again
    // with its own filters, over the last preview.
    release();
    m_env.BANN_Modules();
}

void FiltersPanel::FILT_Appliquer()
{
    // No queued preview runs while the set is being written.
    m_previewTimer.stop();
    TFD* window = m_documents.DocumentActif();
    if (window) {
        Document& doc = window->document();
        // The document and the area's validated set both take the panel's set, and the document is
        // marked modified.
        doc.Filtres = FiltresPanneau;
        m_filtresValides = FiltresPanneau;
        doc.Modifie = 1;
        // The list of the set validated, as the engine writes it: the last
        // preview's lines may come from another render.
        doc.ListeFil = filterCodeLines(doc.EstEcu, FiltresPanneau);
        // The engine's list of codes applied by previews is emptied.
        m_documents.environment().filterEngine->CodesFiltresAppliques.clear();
    }
    // The 3D filters are shown: the box is checked without its handler.
    m_documents.environment().display.show3DFilters = true;
    if (QCheckBox* box = m_documents.controls().ckFilt3D)
        setSilently(box, true);
    // The host is told the 3D display switch changed, before the panel releases the document.
    m_area.host().shown3DChanged();
    release();
    m_env.BasculerModules(true, 0);
    // Shows the first page of the parameter tabs, when that control exists.
    if (QTabWidget* params = m_documents.controls().pgParams)
        params->setCurrentIndex(0);
}
