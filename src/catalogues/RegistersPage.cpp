/*
 * A register search page. The user types words or picks them from a word list, and a search turns
 * them into codes with the index and collects the matching entries. The current slice of results
 * is shown as clickable page thumbnails in a grid, with the texts of one entry below.
 * RegisterPaging decides the slice and whether the page buttons are enabled; every new search,
 * page or per-page count clears the grid and rebuilds it. Event filters run a search on Return in
 * the text box, keep requete in step with it, and turn a press on a thumbnail into showing that
 * entry's texts.
 */
#include "RegistersPage.h"
#include "language/CommonTexts.h"

#include "language/Translation.h"
#include "widgets/PageKeys.h"
#include "widgets/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// The size every page picture is stretched to.
constexpr int kImageWidth = 95;
constexpr int kImageHeight = 110;
constexpr int kImagesPerRow = 6;
// cbNombDz: results per page; the last item shows every result.
const int kPerPage[] = {4, 8, 12, 16, 24};
// Item 2 is 12 per page, which matches RegisterPaging's default.
constexpr int kStartPerPageItem = 2;
// Captions.
constexpr int kAllText = 1037;    // "Tous"
// Each number is an index into the texts given to showCaptions; when the text there is empty, the
// French words are used.
constexpr int kSearchText = 1041; // "Rech."
constexpr int kClearText = 1042;  // "Raz"
constexpr int kTitleText = 943;   // "REGISTRES DE D'QUELVARD"
// What a search that finds nothing says.
constexpr int kNothingFound = 234; // "Aucune entrée des registres ne répond à « %1 »."
constexpr int kNothingTyped = 235; // "Tapez un ou plusieurs mots à chercher dans les registres."

QToolButton* actionButton(QAction* action, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    // The button is named after its action with "_bt".
    button->setObjectName(action->objectName() + QStringLiteral("_bt"));
    return button;
}

} // namespace

RegistersPage::RegistersPage(const registers::RegisterIndex& index, QWidget* parent)
    : QWidget(parent), m_index(index)
{
    setObjectName(QStringLiteral("p30_QELV"));
    auto* layout = new QVBoxLayout(this);

    lbTitle = new QLabel(this); // its words: the tag below
    lbTitle->setObjectName(QStringLiteral("lbQELVtitre"));
    translation::setCaptionTag(lbTitle, kTitleText);
    lbTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = lbTitle->font();
    titleFont.setBold(true);
    lbTitle->setFont(titleFont);
    layout->addWidget(lbTitle);

    auto* top = new QHBoxLayout;
    memDhz = new QPlainTextEdit(this);
    memDhz->setObjectName(QStringLiteral("memDhz"));
    memDhz->setFixedHeight(48);
    // Key events reach the editor itself and mouse events reach its viewport, so both are
    // filtered.
    memDhz->installEventFilter(this);
    memDhz->viewport()->installEventFilter(this);
    top->addWidget(memDhz, 1);
    cbMotsDz = new QComboBox(this);
    cbMotsDz->setObjectName(QStringLiteral("cbMotsDz"));
    cbMotsDz->setMinimumContentsLength(16);
    top->addWidget(cbMotsDz);
    // The leading spaces are set again by showCaptions.
    h_RCHEX2 = new QAction(QStringLiteral(" Rech."), this);
    h_RCHEX2->setObjectName(QStringLiteral("h_RCHEX2"));
    QToolButton* search = actionButton(h_RCHEX2, this);
    translation::setCaptionTag(search, kSearchText);
    translation::setHintTag(search, kSearchText);
    top->addWidget(search);
    h_INDEX2 = new QAction(QStringLiteral("  Raz"), this);
    h_INDEX2->setObjectName(QStringLiteral("h_INDEX2"));
    QToolButton* clear = actionButton(h_INDEX2, this);
    translation::setCaptionTag(clear, kClearText);
    translation::setHintTag(clear, kClearText);
    top->addWidget(clear);
    layout->addLayout(top);

    auto* pages = new QHBoxLayout;
    cbNombDz = new QComboBox(this);
    cbNombDz->setObjectName(QStringLiteral("cbNombDz"));
    for (const int n : kPerPage)
        cbNombDz->addItem(QString::number(n), n);
    // Its data is 0, which choosePerPage reads as every result.
    cbNombDz->addItem(QStringLiteral("Tous"), 0);
    cbNombDz->setCurrentIndex(kStartPerPageItem);
    // Paging starts in step with the combo's first item.
    paging.perPageChoice = kPerPage[kStartPerPageItem];
    pages->addWidget(cbNombDz);
    h_DEXP = new QAction(QStringLiteral("<"), this);
    h_DEXP->setObjectName(QStringLiteral("h_DEXP"));
    pages->addWidget(actionButton(h_DEXP, this));
    h_DEXS = new QAction(QStringLiteral(">"), this);
    h_DEXS->setObjectName(QStringLiteral("h_DEXS"));
    pages->addWidget(actionButton(h_DEXS, this));
    pages->addStretch(1);
    cnQELVfe = new QPushButton(QStringLiteral("Fermer"), this);
    translation::setCaptionTag(cnQELVfe, commontexts::kClose);
    cnQELVfe->setObjectName(QStringLiteral("cnQELVfe"));
    pagekeys::markWayOut(cnQELVfe);
    pages->addWidget(cnQELVfe);
    layout->addLayout(pages);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scbQELV"));
    scroll->setWidgetResizable(true);
    zoneD = new QWidget(scroll);
    zoneD->setObjectName(QStringLiteral("zoneD"));
    m_grid = new QGridLayout(zoneD);
    m_grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_grid->setSpacing(6);
    scroll->setWidget(zoneD);
    layout->addWidget(scroll, 1);

    for (QLabel** label : {&lbQELV1, &lbQELV2, &lbQELV3}) {
        *label = new QLabel(this);
        (*label)->setTextFormat(Qt::PlainText);
        (*label)->setWordWrap(true);
        (*label)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(*label);
    }
    lbQELV1->setObjectName(QStringLiteral("lbQELV1"));
    lbQELV2->setObjectName(QStringLiteral("lbQELV2"));
    lbQELV3->setObjectName(QStringLiteral("lbQELV3"));
    QFont bold = lbQELV1->font();
    bold.setBold(true);
    lbQELV1->setFont(bold);

    connect(h_RCHEX2, &QAction::triggered, this, [this] { QELV_Recherche(); });
    connect(h_INDEX2, &QAction::triggered, this, [this] { QELV_Initialiser(); });
    connect(h_DEXP, &QAction::triggered, this, [this] { QELV_PagePrec(); });
    connect(h_DEXS, &QAction::triggered, this, [this] { QELV_PageSuiv(); });
    connect(cnQELVfe, &QPushButton::clicked, this, [this] { QELV_Fermer(); });
    // activated fires only on a user choice, so the items added by setWords insert nothing.
    connect(cbMotsDz, &QComboBox::activated, this, [this](int item) { QELV_ChoixListe(item); });
    connect(cbNombDz, &QComboBox::activated, this, [this](int item) { QELV_NbImages(item); });
    connect(memDhz, &QPlainTextEdit::textChanged, this, [this] { updateClearButton(); });
    updatePageButtons();
    updateClearButton();
    // With an empty list, every text falls back to its French words.
    showCaptions({}); // the French words until a language is given
}

void RegistersPage::setWords(const QStringList& words)
{
    cbMotsDz->clear();
    cbMotsDz->addItems(words);
    // No word is shown as chosen after the list is refilled.
    cbMotsDz->setCurrentIndex(-1);
}

bool RegistersPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == memDhz || watched == memDhz->viewport()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return runs the search and is consumed, so it never adds a new line to the query.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                QELV_Recherche();
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease) {
            // The text is copied once the key or mouse button is released.
            requete = memDhz->toPlainText();
        }
        return QWidget::eventFilter(watched, event);
    }
    // Only thumbnails carry "tag"; a press on one shows that entry's texts.
    if (event->type() == QEvent::MouseButtonPress) {
        const QVariant tag = watched->property("tag");
        if (tag.isValid()) {
            QELV_ClicImage(tag.toInt());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RegistersPage::showCaptions(const QStringList& texts)
{
    const auto text = [&texts](int n, const char* french) {
        // value gives an empty string for a number past the end of the list.
        const QString own = texts.value(n);
        return own.isEmpty() ? QString::fromUtf8(french) : own;
    };
    h_RCHEX2->setText(u' ' + text(kSearchText, "Rech."));
    h_INDEX2->setText(QStringLiteral("  ") + text(kClearText, "Raz"));
    cnQELVfe->setText(text(commontexts::kClose, "Fermer"));
    // The last item is always "Tous".
    cbNombDz->setItemText(cbNombDz->count() - 1, text(kAllText, "Tous"));
    lbTitle->setText(text(kTitleText, "REGISTRES DE D'QUELVARD"));
    m_nothingFound = text(kNothingFound, "Aucune entrée des registres ne répond à « %1 ».");
    m_nothingTyped = text(kNothingTyped, "Tapez un ou plusieurs mots à chercher dans les registres.");
}

void RegistersPage::QELV_Recherche()
{
    WaitCursor wait;
    try {
        // The grid is cleared before anything else, so an old result never stays on show.
        QELV_RAZzoneD();
        ResultatsRegistres.clear();
        CodesRequete.clear();
        requete = memDhz->toPlainText();
        // Empty text makes no search and leaves zero results.
        if (!requete.isEmpty()) {
            CodesRequete = m_index.DecouperRequete(requete).codes;
            // A query with no known word finds nothing, rather than every entry.
            if (!CodesRequete.isEmpty())
                ResultatsRegistres = m_index.ChercherRegistres(CodesRequete);
        }
        paging.afterSearch(int(ResultatsRegistres.size()));
        updatePageButtons();
        if (paging.empty()) {
            // Nothing found says so, with the words that were looked for.
            showEntryTexts(-1);
            const QString words = requete.simplified();
            lbQELV1->setText(words.isEmpty() ? m_nothingTyped
                                             : QString(m_nothingFound).replace(QStringLiteral("%1"), words));
            updateClearButton();
            return;
        }
        QELV_AffichImages(paging.first, paging.last);
        // The texts of the first result are shown.
        showEntryTexts(ResultatsRegistres.front());
        updateClearButton();
    } catch (const std::exception&) {
        // A failed search leaves no results and both page buttons disabled.
        ResultatsRegistres.clear();
        paging.afterSearch(0);
        updatePageButtons();
        updateClearButton();
    }
}

void RegistersPage::QELV_ChoixListe(int item)
{
    if (item < 0 || item >= cbMotsDz->count())
        return;
    memDhz->moveCursor(QTextCursor::End);
    // The space that follows the word separates it from the next one, since a space ends a query
    // word.
    memDhz->insertPlainText(cbMotsDz->itemText(item) + u' ');
    requete = memDhz->toPlainText();
    memDhz->setFocus();
}

void RegistersPage::QELV_NbImages(int item)
{
    if (item < 0 || item >= cbNombDz->count())
        return;
    // The item's data is the number per page, and choosePerPage goes back to the first page.
    paging.choosePerPage(cbNombDz->itemData(item).toInt());
    updatePageButtons();
    QELV_AffichImages(paging.first, paging.last);
}

void RegistersPage::QELV_PagePrec()
{
    paging.previous();
    updatePageButtons();
    QELV_AffichImages(paging.first, paging.last);
}

void RegistersPage::QELV_PageSuiv()
{
    paging.next();
    updatePageButtons();
    QELV_AffichImages(paging.first, paging.last);
}

void RegistersPage::QELV_ClicImage(int entry) { showEntryTexts(entry); }

void RegistersPage::QELV_RAZzoneD()
{
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        // Deleting the widget removes each thumbnail before its layout item is freed.
        delete item->widget();
        delete item;
    }
}

void RegistersPage::QELV_Initialiser()
{
    memDhz->clear();
    requete.clear();
    QELV_RAZzoneD();
    ResultatsRegistres.clear();
    CodesRequete.clear();
    // With zero results, both page buttons are disabled.
    paging.afterSearch(0);
    updatePageButtons();
    showEntryTexts(-1);
    updateClearButton();
}

void RegistersPage::QELV_Fermer()
{
    QELV_Initialiser();
    // The page is cleared before closing is asked for.
    emit closeAsked();
}

std::vector<int> RegistersPage::shownEntries() const
{
    std::vector<int> entries;
    for (int n = 0; n < m_grid->count(); ++n)
        if (QWidget* w = m_grid->itemAt(n)->widget())
            entries.push_back(w->property("tag").toInt());
    return entries;
}

void RegistersPage::QELV_AffichImages(int first, int last)
{
    QELV_RAZzoneD();
    // r stays within the results, even when last goes past them.
    for (int r = std::max(first, 0); r <= last && r < int(ResultatsRegistres.size()); ++r) {
        const int entry = ResultatsRegistres[std::size_t(r)];
        auto* image = new QLabel(zoneD);
        image->setObjectName(QStringLiteral("imQELV%1").arg(entry));
        image->setFixedSize(kImageWidth, kImageHeight);
        image->setFrameShape(QFrame::Box);
        image->setProperty("tag", entry);
        image->setToolTip(QString::number(entry));
        image->setCursor(Qt::PointingHandCursor);
        // The picture is stretched to 95 by 110, ignoring its proportions. When it cannot be read,
        // the framed label stays empty but can still be clicked.
        const QImage page = m_index.ExtraireImageRegistre(entry);
        if (!page.isNull())
            image->setPixmap(QPixmap::fromImage(
                page.scaled(kImageWidth, kImageHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        image->installEventFilter(this);
        const int n = r - first;
        // Six per row: the eighth thumbnail (n = 7) goes to row 1, column 1.
        m_grid->addWidget(image, n / kImagesPerRow, n % kImagesPerRow);
        // A label added to a parent that is already visible stays hidden until shown.
        image->show();
    }
}

void RegistersPage::showEntryTexts(int entry)
{
    const registers::RegisterLists& lists = m_index.lists();
    // element gives empty text for -1 or an entry past a list, which clears that label.
    lbQELV1->setText(registers::RegisterIndex::element(lists.texts, entry));
    lbQELV2->setText(registers::RegisterIndex::element(lists.titles, entry));
    lbQELV3->setText(registers::RegisterIndex::element(lists.notes, entry));
}

void RegistersPage::updatePageButtons()
{
    h_DEXP->setEnabled(paging.previousEnabled);
    h_DEXS->setEnabled(paging.nextEnabled);
}

// Clear waits for something to clear: words typed, entries found or what a
// search said.
void RegistersPage::updateClearButton()
{
    h_INDEX2->setEnabled(!memDhz->toPlainText().isEmpty() || !ResultatsRegistres.empty()
                         || !lbQELV1->text().isEmpty());
}
