/*
 * Runs the reframing page for a picture layer or for the whole document: four border up-downs, a
 * step, a margin for finding the content, the kind of added pixels, and the sizes before and
 * after. open resets the borders, opens the image or document module and shows the borders. Every
 * border change goes through storeBorder into m_bords and then PlacerBords, which draws the
 * borders on the active window and refreshes the sizes. module() decides throughout whether the
 * document or the current layer is framed. RECA_Valider asks, checks the size after reframing and
 * reframes, and every way out goes through close.
 */
#include "document/output/ReframingPage.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "document/model/DocumentTexts.h"
#include "language/CommonTexts.h"
#include "language/Translation.h"
#include "text/Numbers.h"
#include "widgets/BorderStepFrame.h"
#include "widgets/PageKeys.h"
#include "widgets/RadioGroup.h"
#include "widgets/UpDown.h"

#include <tuple>

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <type_traits>

namespace {

using commontexts::kInputError;
constexpr int kCreationError = 156;
constexpr int kBordersHint = 231;
constexpr int kMarginHint = 232;
constexpr int kStepHint = 233;
constexpr int kAfter = 271;
constexpr int kMarginLabel = 273;
constexpr int kStepLabel = 277;
constexpr int kKeepChanges = 286;
constexpr int kSizeNow = 621;
constexpr int kShowBorders = 635; // "Afficher"
constexpr int kAddedPixels = 783;
constexpr int kOpaque = 781;      // "opaque"
constexpr int kTransparent = 782; // "transparente"
constexpr int kArmsTitle = 923;

// The borders run from -2000 to 2000 pixels; the margin from 1.
constexpr int kBorderRange = 2000;
constexpr int kStartMargin = 30;
constexpr int kMaxMargin = 2000;
// The combo lists these in order, so an item's index is also its index here.
const int kSteps[] = {1, 2, 3, 10, 50, 100};
constexpr int kStartStep = 1; // the item of 2 pixels

template <class T>
T* named(T* widget, const char* name, int tag, const QString& text)
{
    translation::setNameAndTag(widget, QLatin1String(name), tag);
    if (!text.isEmpty()) {
        // Labels and buttons show the text, and every other widget gets it as its tooltip; an
        // empty text leaves both unchanged.
        if constexpr (std::is_base_of_v<QLabel, T> || std::is_base_of_v<QPushButton, T>)
            widget->setText(text);
        else
            widget->setToolTip(text);
    }
    return widget;
}

QLineEdit* sizeField(const char* name)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    // The box is read-only: the sizes are written only by showSizes.
    e->setReadOnly(true);
    e->setFixedWidth(60);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

ReframingPage::ReframingPage(DocumentCommands& commands, QLabel* moduleTitle, QWidget* parent)
    : QWidget(parent), m_commands(commands), m_title(moduleTitle)
{
    setObjectName(QStringLiteral("p30_D_Reca"));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    build();
}

QString ReframingPage::text(int n) const { return m_commands.context().text(n); }

QAction* ReframingPage::action(const char* name, int tag, void (ReframingPage::*handler)())
{
    auto* a = new QAction(text(tag), this);
    translation::setNameAndTag(a, QLatin1String(name), tag);
    connect(a, &QAction::triggered, this, handler);
    return a;
}

void ReframingPage::build()
{
    // The controls scroll when the side panel is short: the page never makes the
    // panel taller or wider.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);

    tsxh_btsLm = named(new BorderStepFrame, "tsxh_btsLm", kBordersHint, text(kBordersHint));
    tsxh_btsLm->b4h->setRange(kBorderRange, -kBorderRange);
    tsxh_btsLm->b4b->setRange(kBorderRange, -kBorderRange);
    tsxh_btsLm->b4g->setRange(-kBorderRange, kBorderRange);
    tsxh_btsLm->b4d->setRange(-kBorderRange, kBorderRange);
    // The frame starts with the combo's start step, 2 pixels.
    tsxh_btsLm->setIncrement(kSteps[kStartStep]);
    // Each up-down stores its own side; open blocks these signals while it resets them.
    connect(tsxh_btsLm->b4h, &UpDown::positionChanged, this, &ReframingPage::RECA_BordSup);
    connect(tsxh_btsLm->b4b, &UpDown::positionChanged, this, &ReframingPage::RECA_BordInf);
    connect(tsxh_btsLm->b4g, &UpDown::positionChanged, this, &ReframingPage::RECA_BordGau);
    connect(tsxh_btsLm->b4d, &UpDown::positionChanged, this, &ReframingPage::RECA_BordDro);
    layout->addWidget(tsxh_btsLm, 0, Qt::AlignHCenter);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    tsxh_cbMAN = named(new QComboBox, "tsxh_cbMAN", kStepHint, text(kStepHint));
    for (int step : kSteps)
        tsxh_cbMAN->addItem(QString::number(step));
    tsxh_cbMAN->setCurrentIndex(kStartStep);
    connect(tsxh_cbMAN, &QComboBox::currentIndexChanged, this, &ReframingPage::RECA_Increment);
    grid->addWidget(named(new QLabel, "tsxc_lbMAN", kStepLabel, text(kStepLabel)), 0, 0);
    grid->addWidget(tsxh_cbMAN, 0, 1);

    tsxh_edRm = named(new QLineEdit, "tsxh_edRm", kMarginHint, text(kMarginHint));
    tsxh_edRm->setFixedWidth(50);
    up_edRAM = new UpDown;
    up_edRAM->setObjectName(QStringLiteral("up_edRAM"));
    up_edRAM->setRange(1, kMaxMargin);
    up_edRAM->associate(tsxh_edRm);
    up_edRAM->setPosition(kStartMargin);
    // textEdited is not sent for changes made in code, so only typing runs RECA_cbFrange.
    connect(tsxh_edRm, &QLineEdit::textEdited, this, &ReframingPage::RECA_cbFrange);
    // The button shows the borders the margin puts around the content found.
    btDE = named(new QPushButton, "tsxc_btDE", kShowBorders, text(kShowBorders));
    cnRECAfg = action("cnRECAfg", kShowBorders, &ReframingPage::RECA_Frange);
    // The button triggers the action rather than the slot, so both run RECA_Frange the same way.
    connect(btDE, &QPushButton::clicked, cnRECAfg, &QAction::trigger);
    auto* margin = new QHBoxLayout;
    margin->setSpacing(1);
    margin->addWidget(tsxh_edRm);
    margin->addWidget(up_edRAM);
    margin->addSpacing(6);
    margin->addWidget(btDE);
    margin->addStretch(1);
    grid->addWidget(named(new QLabel, "tsxc_lbRm", kMarginLabel, text(kMarginLabel)), 1, 0);
    grid->addLayout(margin, 1, 1);
    layout->addLayout(grid);

    tsxc_rgta = new RadioGroup;
    translation::setNameAndTag(tsxc_rgta, QStringLiteral("tsxc_rgta"), kAddedPixels);
    tsxc_rgta->setTitle(text(kAddedPixels));
    tsxc_rgta->setInRow();
    tsxc_rgta->setItems({text(kOpaque), text(kTransparent)});
    translation::setCaptionTag(tsxc_rgta->itemButtons().at(0), kOpaque);
    translation::setCaptionTag(tsxc_rgta->itemButtons().at(1), kTransparent);
    // Transparent is chosen at the start; RECA_Valider reads index 0 as opaque.
    tsxc_rgta->setItemIndex(1);
    layout->addWidget(tsxc_rgta);

    // The sizes, width before height.
    auto* sizes = new QGridLayout;
    sizes->setVerticalSpacing(2);
    edTALrc = sizeField("edTALrc");
    edTAHrc = sizeField("edTAHrc");
    edTELrc = sizeField("edTELrc");
    edTEHrc = sizeField("edTEHrc");
    // The captions wrap where a language makes them longer than the column.
    for (const auto& [name, tag, row] : {std::tuple{"tsxc_lbTArc", kSizeNow, 0}, std::tuple{"tsxc_lbTErc", kAfter, 1}}) {
        auto* caption = named(new QLabel, name, tag, text(tag));
        caption->setWordWrap(true);
        sizes->addWidget(caption, row, 0);
    }
    sizes->addWidget(edTALrc, 0, 1);
    sizes->addWidget(edTAHrc, 0, 2);
    sizes->addWidget(edTELrc, 1, 1);
    sizes->addWidget(edTEHrc, 1, 2);
    // The empty fourth column takes the spare width, so the size boxes keep their fixed width
    // beside the captions.
    sizes->setColumnStretch(3, 1);
    layout->addLayout(sizes);

    auto* buttons = new QHBoxLayout;
    btAnnuler = named(new QPushButton, "tsxc_btRECAan", commontexts::kCancel, text(commontexts::kCancel));
    btValider = named(new QPushButton, "tsxc_btRECAok", commontexts::kConfirm, text(commontexts::kConfirm));
    pagekeys::markWayOut(btAnnuler);
    connect(btAnnuler, &QPushButton::clicked, this, &ReframingPage::RECA_Annuler);
    // Confirm goes through its action, while Cancel goes straight to its slot.
    cnRECAok = action("cnRECAok", commontexts::kConfirm, &ReframingPage::RECA_Valider);
    connect(btValider, &QPushButton::clicked, cnRECAok, &QAction::trigger);
    buttons->addStretch(1);
    buttons->addWidget(btAnnuler);
    buttons->addWidget(btValider);
    layout->addStretch(1);
    // Below the scrolling controls: the page's way out is always in view.
    outer->addLayout(buttons);
}

TFD* ReframingPage::window() const { return m_commands.DocumentActif(); }

int ReframingPage::module() const { return m_commands.context().flags.ModuleCourant; }

// ---- opening -------------------------------------------------------------------------

void ReframingPage::open(int moduleNumber, const QString& title)
{
    // The borders start again from 0, stepping by the increment shown.
    m_bords = Bords{};
    for (UpDown* u : {tsxh_btsLm->b4h, tsxh_btsLm->b4b, tsxh_btsLm->b4g, tsxh_btsLm->b4d}) {
        // Signals are blocked so the reset does not run storeBorder and PlacerBords four times
        // before the module is open.
        const QSignalBlocker still(u);
        u->setPosition(0);
    }
    RECA_Increment();
    // When the module does not open, the page stops here with the borders already at 0.
    if (!m_commands.mainEnvironment().openModule(moduleNumber, nullptr))
        return;
    if (m_title)
        m_title->setText(title);
    // The borders are shown only once the module is open, since PlacerBords does nothing outside
    // the image and document modules.
    PlacerBords(true);
}

void ReframingPage::RecadrageParametre(const QString& title)
{
    TFD* active = window();
    // The image reframing needs an active window with a current layer; otherwise nothing opens.
    if (!active || !active->document().currentLayer())
        return;
    open(kImageModule, title);
}

void ReframingPage::EC10_RecadrageArmes()
{
    TFD* active = m_commands.documentForCommand();
    if (!active)
        return;
    // A document whose EstEcu is set is refused with the kArmsOnly message, and the page is not
    // opened.
    if (active->document().EstEcu) {
        m_commands.mainEnvironment().dialogs().showMessage(text(documenttexts::kArmsOnly), DialogKind::Information);
        return;
    }
    open(kDocumentModule, text(kArmsTitle));
    // The zoom lays the document out again, with its borders.
    if (TFD* shown = window())
        shown->layOut();
}

void ReframingPage::close()
{
    // The borders are hidden before the module switch, since PlacerBords acts only while the image
    // or document module is current.
    PlacerBords(false);
    m_commands.mainEnvironment().BasculerModules(true, 0);
}

// ---- borders ---------------------------------------------------------------------------

void ReframingPage::PlacerBords(bool visible)
{
    // Other modules (the compositions' page among them) show no borders.
    TFD* active = window();
    if (!active || (module() != kImageModule && module() != kDocumentModule))
        return;
    const Document& doc = active->document();
    // The document module frames the whole document by its Largeur and Hauteur; the image module
    // frames the current layer, with an empty size when there is none.
    if (module() == kDocumentModule) {
        active->PlacerBordsDocument(visible, m_bords);
        showSizes(QSize(doc.Largeur, doc.Hauteur));
    } else {
        active->PlacerBordsImage(visible, m_bords);
        const Insv* layer = doc.currentLayer();
        showSizes(layer ? QSize(layer->width(), layer->height()) : QSize());
    }
}

void ReframingPage::showSizes(QSize now)
{
    // The after size comes from tailleApresRecadrage on the same borders as drawn, so the boxes
    // match the frame shown.
    const QSize after = tailleApresRecadrage(now, m_bords);
    edTAHrc->setText(numbers::formatInt(now.height()));
    edTALrc->setText(numbers::formatInt(now.width()));
    edTEHrc->setText(numbers::formatInt(after.height()));
    edTELrc->setText(numbers::formatInt(after.width()));
}

void ReframingPage::storeBorder(int Bords::*side, const UpDown* from)
{
    // side is a pointer to member: RECA_BordSup passes &Bords::top with b4h, so one routine serves
    // all four up-downs.
    m_bords.*side = from->position();
    PlacerBords(true);
}

void ReframingPage::RECA_BordSup() { storeBorder(&Bords::top, tsxh_btsLm->b4h); }
void ReframingPage::RECA_BordInf() { storeBorder(&Bords::bottom, tsxh_btsLm->b4b); }
void ReframingPage::RECA_BordGau() { storeBorder(&Bords::left, tsxh_btsLm->b4g); }
void ReframingPage::RECA_BordDro() { storeBorder(&Bords::right, tsxh_btsLm->b4d); }

void ReframingPage::RECA_Increment()
{
    // The step starts at the start item's value, 2, before the combo's text is parsed into it.
    int step = kSteps[kStartStep];
    numbers::parseInt(tsxh_cbMAN->currentText(), step);
    tsxh_btsLm->setIncrement(step);
}

void ReframingPage::RECA_cbFrange()
{
    const QString typed = tsxh_edRm->text().trimmed();
    // An empty or "0" margin becomes 1, the lower end of its range; any other text is left to the
    // up-down.
    if (typed.isEmpty() || typed == QLatin1String("0"))
        up_edRAM->setPosition(1);
}

void ReframingPage::RECA_Frange()
{
    TFD* active = window();
    if (!active)
        return;
    Document& doc = active->document();
    Frange fringe;
    if (module() == kDocumentModule) {
        // The content as the document shows it, on white.
        doc.RecomposerImages(false);
        // Each kind of frame searches with its own key: kCleDocument on the document's Fond,
        // kCleImage on the layer's picture.
        fringe = DetecterFrange(doc.Fond, kCleDocument);
    } else if (const Insv* layer = doc.currentLayer()) {
        fringe = DetecterFrange(layer->Image, kCleImage);
    } else {
        // With no current layer in the image module there is nothing to search.
        return;
    }
    const Bords wanted = bordsDepuisFrange(fringe, up_edRAM->position());
    // The up-downs take the values (within their range); each stores its own.
    m_bords = wanted;
    // m_bords is set before the positions, so each storeBorder run by a position change draws the
    // other sides at their wanted values too.
    tsxh_btsLm->b4h->setPosition(wanted.top);
    tsxh_btsLm->b4b->setPosition(wanted.bottom);
    tsxh_btsLm->b4g->setPosition(wanted.left);
    tsxh_btsLm->b4d->setPosition(wanted.right);
    // The values are read back because the up-downs keep them within their range, so m_bords
    // matches what they show.
    m_bords = Bords{tsxh_btsLm->b4h->position(), tsxh_btsLm->b4b->position(), tsxh_btsLm->b4g->position(),
                    tsxh_btsLm->b4d->position()};
    PlacerBords(true);
}

// ---- validation ------------------------------------------------------------------------

void ReframingPage::RECA_Valider()
{
    DialogService& dialogs = m_commands.mainEnvironment().dialogs();
    const DialogButton answer =
        dialogs.ask(text(kKeepChanges), DialogKind::Confirmation,
                    DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
    // Cancel keeps the page open; No, or any answer but Yes, closes it with nothing changed.
    if (answer == DialogButton::Cancel)
        return;
    if (answer != DialogButton::Yes) {
        close();
        return;
    }
    TFD* active = window();
    if (!active) {
        close();
        return;
    }
    Document& doc = active->document();
    // The module current at the moment of confirming decides what is reframed.
    const bool documentFrame = module() == kDocumentModule;
    const Insv* layer = doc.currentLayer();
    if (!documentFrame && !layer) {
        close();
        return;
    }
    // A frame of less than one pixel, or too large to make, is refused before
    // anything is made; the page stays for another try.
    const QSize now = documentFrame ? QSize(doc.Largeur, doc.Hauteur) : QSize(layer->width(), layer->height());
    const QSize after = tailleApresRecadrage(now, m_bords);
    if (after.width() < 1 || after.height() < 1 || !pixels::isAcceptableSize(after.width(), after.height())) {
        dialogs.showMessage(text(kInputError), DialogKind::Warning);
        return;
    }
    QString error;
    // Opaque is item 0; the choice matters only for a layer, since RecadrerDocument is not given
    // it.
    const bool opaque = tsxc_rgta->itemIndex() == 0;
    const bool done = documentFrame ? active->RecadrerDocument(m_bords, &error)
                                    : active->RecadrerImage(doc.ImageCourante, m_bords, opaque, &error);
    if (!done) {
        // The page stays open after a failed reframing, with the reason shown after the error
        // text.
        dialogs.showMessage(text(kCreationError) + QStringLiteral("\r\n") + error, DialogKind::Warning);
        return;
    }
    if (!documentFrame)
        m_commands.mainEnvironment().LibererBitmapsTravail();
    close();
}

void ReframingPage::RECA_Annuler() { close(); }
