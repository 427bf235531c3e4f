/*
 * Builds the file panel's picture output page and carries a picture from preview to file or
 * printer. The constructor builds the controls into the panel's output blocks, registers
 * ExporterImage in the panel's registry and hands the page to the panel. PreparerApercuSortie
 * loads the picture, the preview and the size boxes. The size handlers each take a snapshot of the
 * boxes, let the sortie functions recompute it, and write back only what changed. ImageSortie is
 * what gets output: the plain picture, or the painted preview when a mask is present.
 * ExporterImage checks the inputs, prints or writes, then remembers the folder, lets the picture
 * go and closes the page.
 */
#include "filepanel/OutputPage.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/output/PictureOutput.h"
#include "filepanel/FilePanel.h"
#include "filepanel/FilePanelHost.h"
#include "filepanel/PanelWidgets.h"
#include "language/CommonTexts.h"
#include "language/NameRefusal.h"
#include "language/Translation.h"
#include "pictures/TransparentPart.h"
#include "widgets/RadioGroup.h"
#include "widgets/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>

namespace {

using commontexts::kInputError; // "Erreur de saisie."
// Language text numbers, resolved through text(); only kInputError and kCreationError are used for
// refusals, the rest caption controls built here.
constexpr int kCreationError = 156;
constexpr int kFormatTitle = 1215;
constexpr int kQuality = 111;
constexpr int kMargins = 764;
constexpr int kResolutionRatio = 538;
constexpr int kFullPage = 615;
constexpr int kCentreH = 619;
constexpr int kCentreV = 623;
constexpr int kOrientation = 1175;
constexpr int kPortrait = 1160;  // "Portrait"
constexpr int kLandscape = 1161; // "Paysage"
constexpr int kDefault = 726;
constexpr int kColour = 735;
constexpr int kTransparency = 776;

// The items of the cbP92 combo, in this order; build selects index 9, which is 100.
const int kPercentages[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 140, 160, 200, 250, 300, 350, 400};

// A block the panel does not have gives no layout, so fill then adds nothing.
QLayout* layoutOf(QWidget* block)
{
    return block ? block->layout() : nullptr;
}

} // namespace

OutputPage::OutputPage(FilePanel& panel, MainEnvironment& env, QObject* parent)
    : QObject(parent), m_panel(panel), m_env(env)
{
    // The default chooser shows a modal print dialog over the main window and reports true only
    // when it is accepted.
    choisirImprimante = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, m_env.window());
        return dialog.exec() == QDialog::Accepted;
    };
    build();
    // Rows that name "ExporterImage" in `button` reach the output step through this entry; the
    // registry's call drops the bool result.
    m_panel.registry.add(QStringLiteral("ExporterImage"), [this] { ExporterImage(); });
    m_panel.setOutputPage(this);
}

bool OutputPage::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the colour swatch is consumed here, so it goes no further than the colour dialog.
    if (watched == tsxh_shCoE && event->type() == QEvent::MouseButtonPress) {
        IMPR_ChoixCouleur();
        return true;
    }
    // The layouts give the preview another height: it is fitted again.
    if (event->type() == QEvent::Resize && watched == m_panel.control(QStringLiteral("p20_Minia2"))
        && !ApercuSortie.Image.isNull())
        DisposerApercuSortie(ApercuSortie.Image.width(), ApercuSortie.Image.height());
    // Every other event, including the preview's resize handled above, goes on to the base filter
    // unchanged.
    return QObject::eventFilter(watched, event);
}

QString OutputPage::text(int n) const { return m_env.context().text(n); }

// Null when the panel has no control of that name or it is not a QLineEdit; every caller checks
// for it.
QLineEdit* OutputPage::box(const char* name) const
{
    return qobject_cast<QLineEdit*>(m_panel.control(QLatin1String(name)));
}

// Creates the page's controls and puts them into the panel's blocks. Handlers are wired only to
// controls that were found, and IMPR_CouleurParDef runs at the end so the swatch has its colour
// from the start.
void OutputPage::build()
{
    auto line = [](const char* name, const QString& value) {
        auto* e = new QLineEdit(value);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    // Captions come from the language table when it is applied (the widgets carry
    // their text numbers); those known now are set at once.
    auto label = [this](const char* name, int n) {
        auto* l = new QLabel(text(n));
        translation::setNameAndTag(l, QLatin1String(name), n);
        return l;
    };
    // The caption is set only when the language table already has a text for it; otherwise the
    // widget keeps its empty caption until the table is applied through its tag.
    auto tagged = [this](auto* widget, const char* name, int n) {
        translation::setNameAndTag(widget, QLatin1String(name), n);
        if (!text(n).isEmpty())
            widget->setText(text(n));
        return widget;
    };
    auto fill = [this](const char* block, QWidget* content) {
        if (QLayout* l = layoutOf(m_panel.control(QLatin1String(block))))
            l->addWidget(content);
    };

    // Format and quality (saving only).
    tsxc_EnrFo = new RadioGroup;
    translation::setNameAndTag(tsxc_EnrFo, QStringLiteral("tsxc_EnrFo"), kFormatTitle);
    tsxc_EnrFo->setTitle(text(kFormatTitle));
    tsxc_EnrFo->setInRow();
    // Item indices 0, 1 and 2 are the three formats; format(), the filters in IMPR_ChoixFormat and
    // the preference records all depend on this order.
    tsxc_EnrFo->setItems({QStringLiteral(".BMP"), QStringLiteral(".JPG"), QStringLiteral(".GIF")});
    // The page starts on the first format, which is not JPG, so the quality controls start
    // disabled to match what IMPR_ChoixFormat would set.
    tsxc_EnrFo->setItemIndex(0);
    connect(tsxc_EnrFo, &RadioGroup::clicked, this, [this] { IMPR_ChoixFormat(); });
    tkbJPG = new QSlider(Qt::Horizontal);
    tkbJPG->setObjectName(QStringLiteral("tkbJPG"));
    // Quality runs from 10 to 100 and starts at 85; lbvJPG shows the same value until
    // IMPR_Compression copies the slider.
    tkbJPG->setRange(10, 100);
    tkbJPG->setValue(85);
    tkbJPG->setEnabled(false);
    lbvJPG = new QLabel(QStringLiteral("85"));
    lbvJPG->setObjectName(QStringLiteral("lbvJPG"));
    // IMPR_ChoixFormat finds this label again by its name, tsxc_lb209, to enable it along with the
    // slider.
    QLabel* qualityLabel = label("tsxc_lb209", kQuality);
    qualityLabel->setEnabled(false);
    connect(tkbJPG, &QSlider::valueChanged, this, [this] { IMPR_Compression(); });
    auto* quality = new QWidget;
    auto* qualityRow = new QHBoxLayout(quality);
    qualityRow->setContentsMargins(0, 0, 0, 0);
    qualityRow->addWidget(qualityLabel);
    qualityRow->addWidget(tkbJPG, 1);
    qualityRow->addWidget(lbvJPG);
    qualityRow->addWidget(new QLabel(QStringLiteral("%")));
    fill("p30_GestENRG1", tsxc_EnrFo);
    fill("p30_GestENRG1", quality);

    // Print settings: margins (top, bottom, left, right), the resolution factor,
    // then the placement.
    ed_MIH = line("ed_MIH", QStringLiteral("100"));
    ed_MIB = line("ed_MIB", QStringLiteral("100"));
    ed_MIG = line("ed_MIG", QStringLiteral("100"));
    ed_MID = line("ed_MID", QStringLiteral("100"));
    // The resolution factor: at output it must be a whole number of at least 1, and the output
    // size multiplied by it must still be a valid size.
    edCM = line("edCM", QStringLiteral("3"));
    edCM->setMaximumWidth(50);
    auto* margins = new QWidget;
    auto* marginRow = new QHBoxLayout(margins);
    marginRow->setContentsMargins(0, 0, 0, 0);
    marginRow->addWidget(label("tsxc_lbMarges", kMargins));
    // The four margin boxes, in the order top, bottom, left, right, which is the order
    // ExporterImage reads them into PrintValues.
    for (QLineEdit* e : {ed_MIH, ed_MIB, ed_MIG, ed_MID}) {
        e->setMaximumWidth(50);
        marginRow->addWidget(e);
    }
    marginRow->addStretch(1);
    fill("p30_GestENIM1", margins);
    auto* factor = new QWidget;
    auto* factorRow = new QHBoxLayout(factor);
    factorRow->setContentsMargins(0, 0, 0, 0);
    QLabel* factorLabel = label("tsxc_lbCM", kResolutionRatio);
    factorLabel->setWordWrap(true);
    factorRow->addWidget(factorLabel, 1);
    factorRow->addWidget(edCM);
    fill("p30_GestENIM2", factor);
    tsxc_ckPP = tagged(new QCheckBox, "tsxc_ckPP", kFullPage);
    tsxc_ckCenH = tagged(new QCheckBox, "tsxc_ckCenH", kCentreH);
    tsxc_ckCenV = tagged(new QCheckBox, "tsxc_ckCenV", kCentreV);
    tsxc_rgOrient = new RadioGroup;
    translation::setNameAndTag(tsxc_rgOrient, QStringLiteral("tsxc_rgOrient"), kOrientation);
    tsxc_rgOrient->setTitle(text(kOrientation));
    tsxc_rgOrient->setInRow();
    tsxc_rgOrient->setItems({text(kPortrait), text(kLandscape)});
    // Each radio button carries its own caption tag, so applying the language table retitles both
    // items and not only the group's title.
    translation::setCaptionTag(tsxc_rgOrient->itemButtons().at(0), kPortrait);
    translation::setCaptionTag(tsxc_rgOrient->itemButtons().at(1), kLandscape);
    // Portrait is the default; ExporterImage asks for landscape only when index 1 is chosen.
    tsxc_rgOrient->setItemIndex(0);
    auto* placement = new QWidget;
    auto* placementGrid = new QGridLayout(placement);
    placementGrid->setContentsMargins(0, 0, 0, 0);
    placementGrid->addWidget(tsxc_ckPP, 0, 0);
    placementGrid->addWidget(tsxc_ckCenH, 1, 0);
    placementGrid->addWidget(tsxc_ckCenV, 2, 0);
    placementGrid->addWidget(tsxc_rgOrient, 0, 1, 3, 1);
    fill("p30_GestENIM3", placement);
    if (QLineEdit* b = ed_MIB)
        connect(b, &QLineEdit::textEdited, this, [this] { IMPR_HautKeyUp(); });
    if (QLineEdit* d = ed_MID)
        connect(d, &QLineEdit::textEdited, this, [this] { IMPR_LargKeyUp(); });

    // Transparency colour (a selected image).
    tsxh_shCoE = new QLabel;
    tsxh_shCoE->setObjectName(QStringLiteral("tsxh_shCoE"));
    tsxh_shCoE->setFixedSize(40, 20);
    tsxh_shCoE->setAutoFillBackground(true);
    tsxh_shCoE->setFrameShape(QFrame::Box);
    btDefaut = tagged(new QPushButton, "tsxc_btDefaut", kDefault);
    connect(btDefaut, &QPushButton::clicked, this, [this] { IMPR_CouleurParDef(); });
    // A press on the colour shape opens the colour dialog.
    tsxh_shCoE->setCursor(Qt::PointingHandCursor);
    // The event filter turns a press on the swatch into IMPR_ChoixCouleur.
    tsxh_shCoE->installEventFilter(this);
    auto* transparency = new QWidget;
    auto* h = new QHBoxLayout(transparency);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(label("tsxc_lbTransp", kTransparency));
    h->addSpacing(8);
    h->addWidget(label("tsxc_lbCoE", kColour));
    h->addWidget(tsxh_shCoE);
    h->addWidget(btDefaut);
    h->addStretch(1);
    fill("p30_GestENRG2", transparency);
    if (QWidget* preview = m_panel.control(QStringLiteral("p20_Minia2"))) {
        // The preview follows its room; its picture never asks for more.
        preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        preview->installEventFilter(this);
    }
    IMPR_CouleurParDef();

    // The size boxes the panel made.
    if (auto* percent = qobject_cast<QComboBox*>(m_panel.control(QStringLiteral("cbP92")))) {
        percent->clear();
        for (int p : kPercentages)
            percent->addItem(QString::number(p));
        // Index 9 of kPercentages is 100, so the output starts at the source size.
        percent->setCurrentIndex(9);
        connect(percent, &QComboBox::activated, this, [this] { IMPR_Pourcentage(); });
    }
    // The source sizes are filled only by PreparerApercuSortie and are read back through
    // sourceSize, so the user cannot edit them.
    for (const char* name : {"edTAL2", "edTAH2"})
        if (QLineEdit* e = box(name))
            e->setReadOnly(true);
    if (QLineEdit* e = box("edTEH2"))
        connect(e, &QLineEdit::textEdited, this, [this] {
            // IMPR_HautKeyUp writes its result first; a fresh snapshot is then passed to
            // ANEX_CtrlZeroEI, which is told which box was edited.
            IMPR_HautKeyUp();
            sortie::OutputBoxes b = boxes();
            sortie::ANEX_CtrlZeroEI(sourceSize(), sortie::OutputBox::Height, b);
            setBoxes(b);
        });
    if (QLineEdit* e = box("edTEL2"))
        connect(e, &QLineEdit::textEdited, this, [this] {
            IMPR_LargKeyUp();
            sortie::OutputBoxes b = boxes();
            sortie::ANEX_CtrlZeroEI(sourceSize(), sortie::OutputBox::Width, b);
            setBoxes(b);
        });
    if (QLineEdit* e = box("edP92"))
        connect(e, &QLineEdit::textEdited, this, [this] {
            sortie::OutputBoxes b = boxes();
            sortie::ANEX_CtrlZeroEI(sourceSize(), sortie::OutputBox::Percent, b);
            setBoxes(b);
        });
}

sortie::OutputBoxes OutputPage::boxes() const
{
    // A box the panel lacks leaves its field at the OutputBoxes default.
    sortie::OutputBoxes b;
    if (QLineEdit* e = box("edTEL2"))
        b.edTEL2 = e->text();
    if (QLineEdit* e = box("edTEH2"))
        b.edTEH2 = e->text();
    if (QLineEdit* e = box("edP92"))
        b.edP92 = e->text();
    return b;
}

void OutputPage::setBoxes(const sortie::OutputBoxes& b)
{
    // Only boxes whose text changed are set, so the cursor of the one typed in stays.
    auto set = [this](const char* name, const QString& value) {
        if (QLineEdit* e = box(name); e && e->text() != value)
            e->setText(value);
    };
    set("edTEL2", b.edTEL2);
    set("edTEH2", b.edTEH2);
    set("edP92", b.edP92);
}

QSize OutputPage::sourceSize() const
{
    // Both sides start at 0, so a missing source box gives a zero side.
    int w = 0, h = 0;
    if (QLineEdit* e = box("edTAL2"))
        sortie::wholeNumber(e->text(), w);
    if (QLineEdit* e = box("edTAH2"))
        sortie::wholeNumber(e->text(), h);
    return QSize(w, h);
}

bool OutputPage::printing() const
{
    using enum FileOperation;
    // The four print operations choose the print path in ExporterImage; any other operation saves
    // a file.
    return isAmong(m_panel.currentOperation(), {PrintDocument, PrintLayer, PrintText, PrintDrawing});
}

bool OutputPage::fromVectorEditor() const
{
    using enum FileOperation;
    // These operations come from the vector editor, which moves the preference record used for the
    // folder forward by 6.
    return isAmong(m_panel.currentOperation(), {SaveTextPicture, SaveDrawingPicture, PrintText, PrintDrawing});
}

// The clamp keeps a stray index, such as -1 when no item is selected, within the three formats
// that the filters and records are indexed by.
int OutputPage::format() const { return std::clamp(tsxc_EnrFo->itemIndex(), 0, 2); }

void OutputPage::PreparerApercuSortie(const QString& proposedName, const QImage& picture, const Trans& mask)
{
    ApercuSortie.Image = pixels::toSystemPicture(picture);
    // A mask of any other size than the picture is dropped, so no transparent part is painted.
    ApercuSortie.Masque = mask.width() == picture.width() && mask.height() == picture.height() ? mask : Trans();
    // ImageSortie is set to the plain picture before ColorerFondApercu, which replaces it with the
    // painted picture when a mask is kept.
    ImageSortie = ApercuSortie.Image;
    // An empty proposed name leaves the name box as it is.
    if (m_panel.edNF && !proposedName.isEmpty())
        m_panel.edNF->setText(proposedName);
    ColorerFondApercu();
    DisposerApercuSortie(picture.width(), picture.height());
    // Source and output boxes both start at the picture's size; IMPR_Pourcentage then recomputes
    // the output sizes from the combo's percentage.
    for (const char* name : {"edTAH2", "edTEH2"})
        if (QLineEdit* e = box(name))
            e->setText(QString::number(picture.height()));
    for (const char* name : {"edTAL2", "edTEL2"})
        if (QLineEdit* e = box(name))
            e->setText(QString::number(picture.width()));
    IMPR_Pourcentage();
}

void OutputPage::DisposerApercuSortie(int width, int height)
{
    auto* preview = qobject_cast<QLabel*>(m_panel.control(QStringLiteral("p20_Minia2")));
    // Nothing is drawn without the label or with a non-positive size, for example while no picture
    // is loaded.
    if (!preview || width <= 0 || height <= 0)
        return;
    // The painted preview, when there is one, is shown instead of the plain picture.
    const QImage& shown = m_preview.isNull() ? ApercuSortie.Image : m_preview;
    // The picture is fitted, keeping its aspect, into the label less 20 pixels each way, or into
    // 200×150 when the label has no size yet. For example, 1000×500 in a 320×220 label gives a
    // room of 300×200 and a scaled size of 300×150.
    const QSize room = preview->size().isEmpty() ? QSize(200, 150) : preview->size() - QSize(20, 20);
    preview->setAlignment(Qt::AlignCenter);
    preview->setPixmap(QPixmap::fromImage(pixels::scaledSmooth(
        shown, QSize(width, height).scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio))));
}

void OutputPage::IMPR_ChoixFormat()
{
    // The preference record is k + item + 2; for example, JPG from the vector editor gives 6 + 1 +
    // 2 = 9, and BMP from a document gives 2.
    const int k = fromVectorEditor() ? 6 : 0;
    const int item = format();
    static const char* const filters[] = {"Fichiers BMP|*.bmp", "Fichiers JPG|*.jpg", "Fichiers GIF|*.gif"};
    ExtensionSortie = sortie::ExtensionSortie(sortie::OutputFormat(item));
    if (m_panel.fcbGC) {
        m_panel.fcbGC->setFilter(QLatin1String(filters[item]));
        // The list shows the files of the format chosen, and only those.
        if (m_panel.flDO)
            m_panel.flDO->setMask(m_panel.fcbGC->mask());
    }
    // Each format starts in its own export folder of the preferences.
    const auto& records = m_env.context().preferences.DossiersPreferences;
    const elmDOS& record = records[std::size_t(k + item + 2)];
    // The record's own folder wins when it exists on disk, otherwise its effective folder is used;
    // the folder list moves there only if that folder exists.
    const QString folder = QFileInfo(record.DossierPropre).isDir() ? record.DossierPropre : record.DossierEffectif;
    if (m_panel.dlDO && !folder.isEmpty() && QFileInfo(folder).isDir())
        m_panel.dlDO->setDirectory(folder);
    if (m_panel.doDO && m_panel.dlDO)
        m_panel.doDO->setText(m_panel.dlDO->directory());
    // Only JPG, item 1, takes a quality, so the slider, its value and its label follow it.
    const bool jpeg = item == 1;
    tkbJPG->setEnabled(jpeg);
    lbvJPG->setEnabled(jpeg);
    if (QWidget* label = m_panel.control(QStringLiteral("tsxc_lb209")))
        label->setEnabled(jpeg);
    if (!m_panel.edNF)
        return;
    // An existing name loses its extension, presumably because the format adds it on output. An
    // empty name gets the document's default output name, except for the vector editor's
    // operations, which keep it empty.
    const QString name = m_panel.edNF->text();
    if (!name.isEmpty())
        m_panel.edNF->setText(sortie::nameWithoutExtension(name));
    else if (!fromVectorEditor())
        m_panel.edNF->setText(
            sortie::defaultDocumentOutputName(m_panel.host().cheminDocument(), m_panel.host().vueDocument(),
                                              m_env.context().textOr(commontexts::kViewWord, "vue")));
}

void OutputPage::IMPR_Compression() { lbvJPG->setText(QString::number(tkbJPG->value())); }

void OutputPage::IMPR_HautKeyUp()
{
    // Snapshot the boxes, let the sortie rule recompute them from the source size, and write back
    // only the boxes that changed; IMPR_LargKeyUp and IMPR_Nbpourc work the same way.
    sortie::OutputBoxes b = boxes();
    sortie::IMPR_HautKeyUp(sourceSize(), b);
    setBoxes(b);
}

void OutputPage::IMPR_LargKeyUp()
{
    sortie::OutputBoxes b = boxes();
    sortie::IMPR_LargKeyUp(sourceSize(), b);
    setBoxes(b);
}

void OutputPage::IMPR_Nbpourc()
{
    sortie::OutputBoxes b = boxes();
    sortie::IMPR_Nbpourc(sourceSize(), b);
    setBoxes(b);
}

void OutputPage::IMPR_Pourcentage()
{
    auto* percent = qobject_cast<QComboBox*>(m_panel.control(QStringLiteral("cbP92")));
    // With no item selected there is no percentage, and the sizes are left as they are.
    if (!percent || percent->currentIndex() < 0)
        return;
    sortie::OutputBoxes b = boxes();
    // The combo's choice is copied into edP92 and then worked through as if it had been typed
    // there.
    b.edP92 = percent->currentText();
    sortie::IMPR_Nbpourc(sourceSize(), b);
    setBoxes(b);
}

void OutputPage::IMPR_ChoixCouleur()
{
    ColorRef colour = RGBVersCouleur(couleurTransparence);
    // A cancelled dialog keeps the current colour and leaves the preview untouched.
    if (!m_env.dialogs().chooseColour(colour))
        return;
    couleurTransparence = CouleurVersRGB(colour);
    ColorerFondApercu();
}

void OutputPage::IMPR_CouleurParDef()
{
    couleurTransparence = CouleursCles::red;
    ColorerFondApercu();
}

void OutputPage::ColorerFondApercu()
{
    // The swatch always shows the current colour, with or without a mask.
    QPalette palette = tsxh_shCoE->palette();
    palette.setColor(QPalette::Window, QColor(couleurTransparence.r, couleurTransparence.g, couleurTransparence.b));
    tsxh_shCoE->setPalette(palette);
    // Without a mask there is nothing to paint: the painted preview is cleared and ImageSortie
    // keeps the plain picture.
    if (ApercuSortie.Masque.isEmpty()) {
        m_preview = QImage();
        return;
    }
    m_preview = pixels::paintTransparentPart(ApercuSortie.Image, ApercuSortie.Masque, couleurTransparence);
    // For a selected image the painted preview is what is written.
    ImageSortie = m_preview;
    DisposerApercuSortie(m_preview.width(), m_preview.height());
}

void OutputPage::refuse(int textNumber, const QString& detail)
{
    QString message = text(textNumber);
    if (!detail.isEmpty())
        message += QStringLiteral("\r\n") + detail;
    m_env.dialogs().showMessage(message, DialogKind::Warning);
}

bool OutputPage::ExporterImage()
{
    int width = 0, height = 0;
    const sortie::OutputBoxes b = boxes();
    // Output width and height must be whole numbers forming a valid output size, and a picture
    // must be loaded; otherwise an input error is shown and the page stays open.
    if (ImageSortie.isNull() || !sortie::wholeNumber(b.edTEL2, width) || !sortie::wholeNumber(b.edTEH2, height)
        || !sortie::isOutputSize(width, height)) {
        refuse(kInputError);
        return false;
    }
    if (printing()) {
        sortie::PrintValues v;
        const QSize source = sourceSize();
        v.sourceWidth = source.width();
        v.sourceHeight = source.height();
        v.outputWidth = width;
        v.outputHeight = height;
        const bool numbers = sortie::wholeNumber(edCM->text(), v.factor) && sortie::wholeNumber(ed_MIH->text(), v.top)
            && sortie::wholeNumber(ed_MIB->text(), v.bottom) && sortie::wholeNumber(ed_MIG->text(), v.left)
            && sortie::wholeNumber(ed_MID->text(), v.right);
        // The product is taken in qint64 so that a large factor cannot overflow an int; for
        // example, 2000×1500 with a factor of 3 is checked as 6000×4500.
        if (!numbers || v.factor < 1 || !sortie::isOutputSize(qint64(width) * v.factor, qint64(height) * v.factor)) {
            refuse(kInputError);
            return false;
        }
        v.centreH = tsxc_ckCenH->isChecked();
        v.centreV = tsxc_ckCenV->isChecked();
        v.fullPage = tsxc_ckPP->isChecked();
        QPrinter printer(QPrinter::HighResolution);
        // The orientation is set on the printer before the dialog, so the dialog opens with it.
        sortie::preparerImprimante(printer, tsxc_rgOrient->itemIndex() == 1);
        // With no chooser, or when the dialog is cancelled, the step ends silently and the page
        // stays.
        if (!choisirImprimante || !choisirImprimante(printer))
            return false;
        // The wait cursor is scoped to the lambda, so it is gone before any refusal message
        // appears.
        const sortie::OutputResult r = [&] {
            const WaitCursor busy;
            return sortie::imprimerImage(printer, ImageSortie, v);
        }();
        if (!r.ok()) {
            // A bad size counts as an input error; any other failure is a creation error carrying
            // the printer's reason.
            refuse(r.status == sortie::OutputStatus::BadSize ? kInputError : kCreationError, r.reason);
            return false;
        }
    } else {
        const QString name = m_panel.edNF ? m_panel.edNF->text() : QString();
        const QString folder = m_panel.dlDO ? m_panel.dlDO->directory() : QString();
        const QString path = sortie::outputPath(folder, name, sortie::OutputFormat(format()));
        // An empty path from outputPath, for example for an unusable name, is an input error.
        if (path.isEmpty()) {
            refuse(kInputError);
            return false;
        }
        // The picture's file name with its extension, as the file system holds it.
        if (const QString why = namerefusal::tooLong(&m_env.context().language, {QFileInfo(path).fileName()});
            !why.isEmpty()) {
            m_env.dialogs().showMessage(why, DialogKind::Warning);
            return false;
        }
        // DossierSortie is set before the replace question, so it keeps the folder even when the
        // user declines.
        DossierSortie = folder;
        // An existing file is overwritten only after the panel's confirmation; declining ends the
        // step without a message.
        if (QFileInfo::exists(path) && !m_panel.confirmReplace(path))
            return false;
        const sortie::OutputResult r = [&] {
            const WaitCursor busy;
            return sortie::exporterImage(ImageSortie, width, height, sortie::OutputFormat(format()), tkbJPG->value(),
                                         path);
        }();
        if (!r.ok()) {
            // A write failure is a creation error; every other failure is an input error. Both
            // show the path, and the reason after " : " when there is one.
            refuse(r.status == sortie::OutputStatus::WriteFailed ? kCreationError : kInputError,
                   path + (r.reason.isEmpty() ? QString() : QStringLiteral(" : ") + r.reason));
            return false;
        }
    }
    // Only a successful output reaches here: the folder is remembered for the format used, the
    // picture is let go and the file list is reread so it shows the new file.
    rememberFolder();
    release();
    if (m_panel.flDO)
        m_panel.flDO->reread();
    // The panel's own close: the vector editor's page opens again for its
    // operations, the module panel closes for the others.
    if (!m_panel.registry.run(m_panel.boundCancel))
        m_env.BasculerModules(true, 0);
    return true;
}

void OutputPage::rememberFolder()
{
    if (!m_panel.dlDO)
        return;
    // This is the same record that IMPR_ChoixFormat reads, chosen by the format at output time;
    // only its effective folder changes, for example "/x/out" is stored as "/x/out/".
    const int k = fromVectorEditor() ? 6 : 0;
    auto& record = m_env.context().preferences.DossiersPreferences[std::size_t(k + format() + 2)];
    QString folder = m_panel.dlDO->directory();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    record.DossierEffectif = folder;
}

void OutputPage::release()
{
    // All three pictures are cleared, so a later ExporterImage refuses with an input error until a
    // new picture is prepared.
    ImageSortie = QImage();
    ApercuSortie = Imfd();
    m_preview = QImage();
}
