/*
 * Builds the viewer's main window: a left panel with the navigation buttons, one board-size combo
 * per board and the shield and word lists, and a right panel with the name and blazon band above
 * the IMAGE, PLANCHE and GLOSSAIRE tabs. FormCreate must follow construction: it checks the data
 * files, loads the library, sets the first state and starts TimFP, whose first late enough tick
 * builds the glossary index under a progress window. The handlers share m_ecuCourant,
 * m_premierPlanche, m_premierRecherche and m_nbRenvois; each updates them, then redraws through
 * one of the Afficher methods. Closing offers to save the index changes the editors collected,
 * then closes the editors.
 */
#include "ViewerWindow.h"

#include "widgets/LiteralText.h"
#include "widgets/ProgramIcon.h"
#include "widgets/ScreenFit.h"

#include "BoardPanel.h"
#include "HqmPicture.h"
#include "Paging.h"
#include "ProgressWindow.h"
#include "ShieldThumbnail.h"

#include "common/DialogService.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace pellimar {
namespace {

using namespace viewertexts;
// "28 images": four rows of seven.
constexpr int kDefaultItem = 2;
// TimFPTimer waits until more than this many milliseconds have passed since FormCreate; with the
// timer's 1000 ms interval, the first tick already passes.
constexpr int kStartDelayMs = 20;

// The handlers turn item i into i + 2 board rows, so the default item 2 gives four rows.
QComboBox* imagesCombo(const char* name, const ViewerTexts& texts, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setToolTip(texts(kPicturesPerBoard, "Images par planche"));
    const QString pictures = texts(kPictures, "images");
    // The two spaces before 6 give the one-digit count the width of the two-digit ones.
    combo->addItems({QStringLiteral("  6 ") + pictures, QStringLiteral("15 ") + pictures,
                     QStringLiteral("28 ") + pictures, QStringLiteral("45 ") + pictures});
    combo->setCurrentIndex(kDefaultItem);
    return combo;
}

// The button takes its icon, tooltip and triggering from the action, so applyPageControls changes
// the hints on the actions alone.
QToolButton* toolButton(QAction* action, const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    return button;
}

// Signals are blocked so that moving the selection from code does not run lst_BLClick or
// lst_MDClick, which would reset the board start; a row outside the list leaves the selection as
// it is.
void selectRow(QListWidget* list, int row)
{
    const QSignalBlocker blocker(list);
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row);
}

} // namespace

// Only the widgets are built here; the data is read by FormCreate.
ViewerWindow::ViewerWindow(const ViewerPaths& paths, DialogService& dialogs, ViewerTexts texts, QWidget* parent)
    : QMainWindow(parent)
    , m_paths(paths)
    , m_dialogs(dialogs)
    , m_texts(std::move(texts))
    , m_pictures(LireHqm)
{
    setObjectName(QStringLiteral("FP"));
    setWindowTitle(m_texts(kTitle, "MORVANEL - Bibliothèque d'écus - Glossaire imagé"));
    buildWidgets();
    // The smallest window holds the panels' own smallest widths.
    setMinimumSize(minimumSizeHint().expandedTo(QSize(400, 320)));
    setWindowIcon(programicon::icon(programicon::Program::Pellimar));
    screenfit::centreWindow(this, QSize(1196, 679));
}

ViewerWindow::~ViewerWindow() = default;

void ViewerWindow::buildWidgets()
{
    // The actions get no text; applyPageControls sets their tooltips for the page shown.
    acPrec = new QAction(style()->standardIcon(QStyle::SP_ArrowLeft), QString(), this);
    acPrec->setObjectName(QStringLiteral("acPrec"));
    acSuiv = new QAction(style()->standardIcon(QStyle::SP_ArrowRight), QString(), this);
    acSuiv->setObjectName(QStringLiteral("acSuiv"));
    acIndex = new QAction(m_texts(kIndex, "Index"), this);
    acIndex->setObjectName(QStringLiteral("acIndex"));
    acIndex->setToolTip(m_texts(kEditIndex, "Modifier l'index"));
    // The editor of the index words has no visible control: the action is reached
    // by its shortcut.
    acIndex->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    acIndex->setShortcutContext(Qt::WindowShortcut);
    // A shortcut fires only for an action added to a visible widget; bt_Idx is hidden, so the
    // action is added to the window itself.
    addAction(acIndex);
    connect(acPrec, &QAction::triggered, this, &ViewerWindow::acPrecExecute);
    connect(acSuiv, &QAction::triggered, this, &ViewerWindow::acSuivExecute);
    connect(acIndex, &QAction::triggered, this, [this] { acIndexExecute(); });

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    // Neither panel can be dragged down to zero width.
    splitter->setChildrenCollapsible(false);

    // Left panel: navigation, board size, and the list of shields or of words.
    auto* left = new QWidget(splitter);
    left->setObjectName(QStringLiteral("pnl_gauche"));
    left->setMinimumWidth(200);
    left->setMaximumWidth(360);
    bt_prec = toolButton(acPrec, "bt_prec", left);
    bt_suiv = toolButton(acSuiv, "bt_suiv", left);
    bt_Idx = toolButton(acIndex, "bt_Idx", left);
    bt_Idx->hide();
    // Two combos, one per board; applyPageControls shows at most one of them.
    cb_Nim_PL = imagesCombo("cb_Nim_PL", m_texts, left);
    cb_Nim_MD = imagesCombo("cb_Nim_MD", m_texts, left);
    clic_sur_img = new QLabel(m_texts(kClickShowsBlazon, "Clic sur l'image affiche le blason"), left);
    clic_sur_img->setObjectName(QStringLiteral("clic_sur_img"));
    clic_sur_img->setWordWrap(true);
    lst_BL = new QListWidget(left);
    lst_BL->setObjectName(QStringLiteral("lst_BL"));
    lst_MD = new QListWidget(left);
    lst_MD->setObjectName(QStringLiteral("lst_MD"));

    auto* tools = new QHBoxLayout;
    tools->setSpacing(2);
    tools->addWidget(bt_prec);
    tools->addWidget(bt_suiv);
    tools->addWidget(bt_Idx);
    tools->addSpacing(6);
    // Only one of the two combos is visible at a time, and it takes the remaining width of the
    // row.
    tools->addWidget(cb_Nim_PL, 1);
    tools->addWidget(cb_Nim_MD, 1);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(4, 4, 4, 4);
    leftLayout->addLayout(tools);
    leftLayout->addWidget(clic_sur_img);
    leftLayout->addWidget(lst_BL, 1);
    leftLayout->addWidget(lst_MD, 1);

    // Right panel: the name and blazon band above the three pages.
    auto* right = new QWidget(splitter);
    right->setObjectName(QStringLiteral("pnl_droit"));
    lbnom = new QLabel(right);
    // Plain text, so a shield name holding markup characters shows as written.
    lbnom->setTextFormat(Qt::PlainText);
    lbnom->setObjectName(QStringLiteral("lbnom"));
    lbnom->setWordWrap(true);
    lbnom->setFixedWidth(200);
    lbnom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont nameFont = lbnom->font();
    nameFont.setBold(true);
    lbnom->setFont(nameFont);
    Mem_blason = new QPlainTextEdit(right);
    Mem_blason->setObjectName(QStringLiteral("Mem_blason"));
    Mem_blason->setReadOnly(true);
    Mem_blason->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Mem_blason->setFixedHeight(64);
    // A blazon stays readable at the window's smallest size: room for about
    // thirty characters of the window's font.
    Mem_blason->setMinimumWidth(Mem_blason->fontMetrics().averageCharWidth() * 30 +
                                Mem_blason->verticalScrollBar()->sizeHint().width());
    auto* band = new QHBoxLayout;
    band->addWidget(lbnom);
    band->addWidget(Mem_blason, 1);

    Ong = new QTabWidget(right);
    Ong->setObjectName(QStringLiteral("Ong"));
    // The pages get no parent here; addTab reparents them. The tab order must match the Page enum,
    // since currentIndex is compared with its values.
    pong_Img = new ShieldImagePanel;
    pong_Img->setObjectName(QStringLiteral("pong_Img"));
    pong_Pla = new BoardPanel;
    pong_Pla->setObjectName(QStringLiteral("pong_Pla"));
    pong_Rch = new BoardPanel;
    pong_Rch->setObjectName(QStringLiteral("pong_Rch"));
    Ong->addTab(pong_Img, m_texts(kPictureTab, "IMAGE"));
    Ong->addTab(pong_Pla, m_texts(kBoardTab, "PLANCHE"));
    Ong->addTab(pong_Rch, m_texts(kGlossaryTab, "GLOSSAIRE"));

    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(4, 4, 4, 4);
    rightLayout->addLayout(band);
    rightLayout->addWidget(Ong, 1);

    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // 200 + 996 = 1196, the width the constructor passes to centreWindow.
    splitter->setSizes({200, 996});
    setCentralWidget(splitter);

    // showPage blocks this signal, so OngChange runs only when the user changes tabs.
    connect(Ong, &QTabWidget::currentChanged, this, &ViewerWindow::OngChange);
    // activated is emitted only on a user's choice, not on setCurrentIndex, so FormCreate sets the
    // board rows itself.
    connect(cb_Nim_PL, &QComboBox::activated, this, &ViewerWindow::cb_Nim_PLChange);
    connect(cb_Nim_MD, &QComboBox::activated, this, &ViewerWindow::cb_Nim_MDChange);
    // A click on an item, or a move of the selection by the keyboard, chooses it.
    connect(lst_BL, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lst_BLClick(lst_BL->row(item)); });
    // During a mouse press the row changes before itemClicked is emitted; the button test keeps a
    // click to one call while the keyboard still chooses.
    connect(lst_BL, &QListWidget::currentRowChanged, this, [this](int row) {
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            lst_BLClick(row);
    });
    connect(lst_MD, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lst_MDClick(lst_MD->row(item)); });
    connect(lst_MD, &QListWidget::currentRowChanged, this, [this](int row) {
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            lst_MDClick(row);
    });
    // A double-click on the IMAGE page's picture goes back to the board.
    connect(pong_Img->image(), &ShieldThumbnail::doubleClicked, this, &ViewerWindow::Img_dbclic);

    TimFP = new QTimer(this);
    TimFP->setObjectName(QStringLiteral("TimFP"));
    TimFP->setInterval(1000);
    connect(TimFP, &QTimer::timeout, this, &ViewerWindow::TimFPTimer);
}

bool ViewerWindow::FormCreate()
{
    // Index changes from an earlier run of FormCreate are dropped.
    m_changes = {};
    const QString missing = missingDataFileMessage(m_paths, m_texts);
    if (!missing.isEmpty()) {
        m_dialogs.showMessage(missing);
        return false;
    }
    // The timer's index build reads the word file only while this is set; rebuildIndex clears it.
    m_chargerAuDemarrage = true;

    QString error;
    // The names are loaded even on failure, but the window does not go on.
    if (!loadShieldLibrary(m_paths, m_library, &error)) {
        m_dialogs.showMessage(m_texts(kFileUnreadable, "Le fichier \"%1\" est illisible : ")
                                  .arg(QStringLiteral("sourcecus\\ecus.txt"))
                              + error + QStringLiteral("\n\n") + m_texts(kCannotProceed, "Traitement impossible"));
        return false;
    }
    lst_BL->clear();
    lst_BL->addItems(m_library.NomsEcus);

    // The window's first state: the PLANCHE page, four rows on both boards.
    m_ecuCourant = 0;
    m_premierPlanche = 0;
    m_premierRecherche = 0;
    m_nbRenvois = 0;
    m_indexEnCours = false;
    // setCurrentIndex emits no activated signal, so the rows are set below: item 2 + 2 = 4 rows.
    cb_Nim_PL->setCurrentIndex(kDefaultItem);
    cb_Nim_MD->setCurrentIndex(kDefaultItem);
    pong_Pla->setRows(kDefaultItem + 2);
    pong_Rch->setRows(kDefaultItem + 2);
    // Blocks OngChange, so the pages are drawn explicitly below.
    showPage(PagePlanche);
    selectRow(lst_BL, 0);
    // The word list is still empty here, so this selects nothing until fillGlossaryList runs.
    selectRow(lst_MD, 0);
    AfficherImage();
    // Drawing the board selects its first thumbnail, which fills the name and blazon band.
    AfficherPlancheEcus();
    lbnom->setText(m_library.name(0));

    // A valid m_createdAt also lets resizeEvent redraw from now on.
    m_createdAt.start();
    m_startTimerBound = true;
    TimFP->start();
    return true;
}

int ViewerWindow::currentPage() const { return Ong->currentIndex(); }

// IMAGE and PLANCHE both use the PLANCHE board's rows; with four rows the board holds the 28
// pictures of the combo's default item.
int ViewerWindow::pageSize(int page) const
{
    return boardCapacity(page == PageGlossaire ? pong_Rch->rows() : pong_Pla->rows());
}

QImage ViewerWindow::shieldPicture(int shield)
{
    // A shield outside the library gives a null image.
    if (shield < 0 || shield >= m_library.count())
        return {};
    return m_pictures.picture(m_paths.picturePath(m_library.NomsEcus.at(shield)));
}

void ViewerWindow::selectShieldInList(int shield) { selectRow(lst_BL, shield); }

void ViewerWindow::showShieldText(int shield)
{
    Mem_blason->setPlainText(m_library.blazon(shield));
    lbnom->setText(m_library.name(shield));
}

// --- Pages -----------------------------------------------------------------

void ViewerWindow::AfficherImage()
{
    ShieldThumbnail* image = pong_Img->image();
    // An empty library clears the picture and the blazon but leaves the name label as it is.
    if (m_library.count() == 0) {
        image->setPicture({});
        Mem_blason->clear();
        return;
    }
    image->setPicture(shieldPicture(m_ecuCourant));
    showShieldText(m_ecuCourant);
}

void ViewerWindow::AfficherPlancheEcus()
{
    pong_Pla->clearBoard();
    // m is the number of cells to fill, from the board start, the board's capacity and the
    // library's size; cell k holds shield m_premierPlanche + k.
    const int m = boardCount(m_premierPlanche, pong_Pla->grid().capacity(), m_library.count());
    for (int k = 0; k < m; ++k) {
        const int shield = m_premierPlanche + k;
        ShieldThumbnail* thumbnail = pong_Pla->addThumbnail(k, QStringLiteral("imP"));
        thumbnail->setPicture(shieldPicture(shield));
        thumbnail->setToolTip(literalToolTip(m_library.name(shield)));
        thumbnail->setShield(shield);
        // The thumbnail pointer is captured, so each thumbnail's click reports itself.
        connect(thumbnail, &ShieldThumbnail::clicked, this, [this, thumbnail] { SelectionImage(thumbnail); });
        connect(thumbnail, &ShieldThumbnail::doubleClicked, this,
                [this, thumbnail] { MemoImageSel(thumbnail); });
    }
    // Framing the first thumbnail also moves the list selection to the board start and shows that
    // shield's text.
    if (m > 0)
        SelectionImage(pong_Pla->thumbnails().constFirst());
    update();
}

void ViewerWindow::AfficherRecherche()
{
    pong_Rch->clearBoard();
    // The postings of the word selected in lst_MD; the reference points into m_index and is only
    // used during this call.
    const std::vector<int>& postings = m_index.postings(lst_MD->currentRow());
    // Kept so that acSuivExecute can bound the next board start.
    m_nbRenvois = int(postings.size());
    const int m = boardCount(m_premierRecherche, pong_Rch->grid().capacity(), m_nbRenvois);
    for (int k = 0; k < m; ++k) {
        const int j = m_premierRecherche + k;
        const int shield = postings[size_t(j)];
        ShieldThumbnail* thumbnail = pong_Rch->addThumbnail(k, QStringLiteral("imR"));
        thumbnail->setPicture(shieldPicture(shield));
        thumbnail->setToolTip(literalToolTip(m_library.name(shield)));
        thumbnail->setShield(shield);
        // The posting position lets SelectionImageR find the cell: with a board start of 28,
        // posting 30 is cell 2.
        thumbnail->setPosting(j);
        // Only a click is connected here: a double-click on a GLOSSAIRE thumbnail does not open
        // the IMAGE page.
        connect(thumbnail, &ShieldThumbnail::clicked, this, [this, thumbnail] { SelectionImageR(thumbnail); });
    }
    if (m > 0)
        SelectionImageR(pong_Rch->thumbnails().constFirst());
    update();
}

void ViewerWindow::SelectionImage(ShieldThumbnail* thumbnail)
{
    const int shield = thumbnail->shield();
    // The cell is the shield less the board start: with a board start of 28, shield 31 is framed
    // in cell 3. m_ecuCourant is left unchanged.
    pong_Pla->frameCell(shield - m_premierPlanche, thumbnail->toolTip());
    selectShieldInList(shield);
    showShieldText(shield);
}

void ViewerWindow::SelectionImageR(ShieldThumbnail* thumbnail)
{
    // Only the blazon changes; the name label keeps the word.
    pong_Rch->frameCell(thumbnail->posting() - m_premierRecherche, thumbnail->toolTip());
    Mem_blason->setPlainText(m_library.blazon(thumbnail->shield()));
}

void ViewerWindow::MemoImageSel(ShieldThumbnail* thumbnail)
{
    // A double-click on a board thumbnail makes its shield current and shows it alone.
    m_ecuCourant = thumbnail->shield();
    selectShieldInList(m_ecuCourant);
    showPage(PageImage);
    AfficherImage();
}

void ViewerWindow::Img_dbclic()
{
    showPage(PagePlanche);
    // The board is redrawn from the current shield only when that shield is not on the board
    // shown; otherwise the board and its framed cell stay.
    if (outsideBoard(m_ecuCourant, m_premierPlanche, pageSize(PagePlanche))) {
        m_premierPlanche = m_ecuCourant;
        AfficherPlancheEcus();
    }
}

void ViewerWindow::showPage(int page)
{
    {
        // The blocker keeps OngChange from redrawing; the inner braces release it before
        // applyPageControls.
        const QSignalBlocker blocker(Ong);
        Ong->setCurrentIndex(page);
    }
    applyPageControls(page);
}

void ViewerWindow::applyPageControls(int page)
{
    const bool image = page == PageImage;
    const bool glossary = page == PageGlossaire;
    // On IMAGE the arrows step one shield; on the other pages they step a whole board.
    acPrec->setToolTip(image ? m_texts(kShieldPrevious, "Ecu précédent") : m_texts(kBoardPrevious, "Planche précédente"));
    acSuiv->setToolTip(image ? m_texts(kShieldNext, "Ecu suivant") : m_texts(kBoardNext, "Planche suivante"));
    cb_Nim_PL->setVisible(page == PagePlanche);
    cb_Nim_MD->setVisible(glossary);
    clic_sur_img->setVisible(!image);
    // lst_MD shows on GLOSSAIRE only, lst_BL on the other two pages.
    lst_MD->setVisible(glossary);
    lst_BL->setVisible(!glossary);
}

void ViewerWindow::redrawPage(int page)
{
    if (page == PageImage)
        AfficherImage();
    else if (page == PagePlanche)
        AfficherPlancheEcus();
    else
        AfficherRecherche();
}

void ViewerWindow::OngChange(int page)
{
    applyPageControls(page);
    redrawPage(page);
    // The name label shows the word whose shields the board holds.
    if (page == PageGlossaire && lst_MD->currentRow() >= 0)
        lbnom->setText(lst_MD->currentItem()->text());
}

// --- Navigation ------------------------------------------------------------

void ViewerWindow::acPrecExecute()
{
    const int page = currentPage();
    if (page == PageImage) {
        m_ecuCourant = previousShield(m_ecuCourant);
        selectShieldInList(m_ecuCourant);
        AfficherImage();
    } else if (page == PagePlanche) {
        // The shield list and the current shield follow the new board start.
        m_premierPlanche = previousBoardStart(m_premierPlanche, pageSize(page));
        selectShieldInList(m_premierPlanche);
        m_ecuCourant = m_premierPlanche;
        AfficherPlancheEcus();
    } else {
        // The word list and name label are left as they are.
        m_premierRecherche = previousPostingStart(m_premierRecherche, pageSize(page));
        AfficherRecherche();
    }
}

void ViewerWindow::acSuivExecute()
{
    const int page = currentPage();
    const int count = m_library.count();
    if (page == PageImage) {
        m_ecuCourant = nextShield(m_ecuCourant, count);
        selectShieldInList(m_ecuCourant);
        AfficherImage();
    } else if (page == PagePlanche) {
        m_premierPlanche = nextBoardStart(m_premierPlanche, pageSize(page), count);
        selectShieldInList(m_premierPlanche);
        m_ecuCourant = m_premierPlanche;
        AfficherPlancheEcus();
    } else if (const auto next = nextPostingStart(m_premierRecherche, pageSize(page), m_nbRenvois)) {
        m_premierRecherche = *next;
        AfficherRecherche();
    }
}

// --- Lists and combos ------------------------------------------------------

void ViewerWindow::lst_BLClick(int row)
{
    if (row < 0 || row >= m_library.count())
        return;
    m_ecuCourant = row;
    // The board then begins at the chosen shield.
    m_premierPlanche = row;
    lbnom->setText(m_library.name(row));
    if (currentPage() == PagePlanche)
        AfficherPlancheEcus();
    else
        AfficherImage();
}

void ViewerWindow::lst_MDClick(int row)
{
    if (row < 0 || row >= lst_MD->count())
        return;
    // A new word restarts its board at the first posting.
    m_premierRecherche = 0;
    lbnom->setText(lst_MD->item(row)->text());
    AfficherRecherche();
}

void ViewerWindow::cb_Nim_PLChange(int item)
{
    // The board start is kept; for item 3 ("45 images") the board gets 5 rows.
    pong_Pla->setRows(item + 2);
    AfficherPlancheEcus();
}

void ViewerWindow::cb_Nim_MDChange(int item)
{
    pong_Rch->setRows(item + 2);
    AfficherRecherche();
}

void ViewerWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // FormResize: the page shown is drawn again for its new size.
    if (m_createdAt.isValid())
        redrawPage(currentPage());
}

// --- Glossary index --------------------------------------------------------

void ViewerWindow::TimFPTimer()
{
    // m_startTimerBound makes the build run once; it is cleared before the build starts.
    if (!m_startTimerBound || m_createdAt.elapsed() <= kStartDelayMs)
        return;
    m_startTimerBound = false;
    TimFP->stop();
    buildIndexUnderProgress(m_chargerAuDemarrage);
    fillGlossaryList();
}

void ViewerWindow::buildIndexUnderProgress(bool loadWordFile)
{
    // m_indexEnCours stays true for the whole build and is read through the lambda.
    ProgressWindow progress(m_texts(kIndexBuilding, "Création de l'index"), [this] { return m_indexEnCours; }, this);
    progress.showNow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_indexEnCours = true;
    QString unreadable;
    // A failed load with no reason still gets "?" so that a message is shown.
    if (loadWordFile && !progress.LancerChargement(m_paths, m_motsIndex, &unreadable) && unreadable.isEmpty())
        unreadable = QStringLiteral("?");
    // The index is built even when the word file failed, from whatever words m_motsIndex holds.
    progress.LancerConstruction(m_index, m_motsIndex, m_library.LignesEcus);
    m_indexEnCours = false;
    // The cursor is restored before the message box, which would otherwise show the wait cursor.
    QApplication::restoreOverrideCursor();
    // A word file that cannot be read leaves the glossary empty: say why.
    if (!unreadable.isEmpty())
        m_dialogs.showMessage(m_texts(kFileUnreadable, "Le fichier \"%1\" est illisible : ")
                                  .arg(QStringLiteral("sourcecus\\index.txt"))
                              + unreadable);
}

void ViewerWindow::fillGlossaryList()
{
    // The blocker keeps setCurrentRow(0) from running lst_MDClick: the first word is selected
    // without drawing its board.
    const QSignalBlocker blocker(lst_MD);
    lst_MD->clear();
    lst_MD->addItems(m_index.MotsGlossaire());
    if (lst_MD->count() > 0)
        lst_MD->setCurrentRow(0);
}

QStringList ViewerWindow::glossaryWords() const { return m_index.MotsGlossaire(); }

void ViewerWindow::rebuildIndex(const QStringList& words)
{
    {
        const QSignalBlocker blocker(lst_MD);
        // The list is emptied before the index is cleared, so it never shows words of a cleared
        // index.
        lst_MD->clear();
    }
    m_index.clear();
    m_motsIndex = words;
    // If the timer's tick has not run yet, it will not read the word file over the editor's words.
    m_chargerAuDemarrage = false;
    buildIndexUnderProgress(false);
    fillGlossaryList();
    showPage(PageGlossaire);
    m_premierRecherche = 0;
    if (lst_MD->count() > 0)
        lbnom->setText(lst_MD->item(0)->text());
    AfficherRecherche();
}

IndexEditor* ViewerWindow::acIndexExecute()
{
    // Each call opens another editor, parented to the window; an entry becomes null once its
    // editor is deleted.
    auto* editor = new IndexEditor(*this, this);
    m_editors.append(editor);
    editor->show();
    return editor;
}

// --- Closing ---------------------------------------------------------------

void ViewerWindow::FichierQuitter() { close(); }

// Returns whether the window may close.
bool ViewerWindow::EnregistrerModificationsIndex()
{
    if (m_changes.isEmpty())
        return true;
    const auto yes = [this](const QString& question) {
        return m_dialogs.ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
               == DialogButton::Yes;
    };
    if (!yes(m_texts(kIndexChanged, "L'index a été modifié.") + u'\n'
             + m_texts(kSaveChangesQuestion, "Souhaitez-vous enregistrer ces modifications ?")))
        return true;
    QString error;
    if (saveIndexChanges(m_paths.indexFile(), m_changes, &error)) {
        // The changes are cleared only once they are saved.
        m_changes = {};
        return true;
    }
    // When saving fails, Yes closes without saving and No keeps the window open.
    return yes(m_texts(kIndexNotSaved, "L'index n'a pas pu être enregistré :") + u'\n' + error + QStringLiteral("\n\n")
               + m_texts(kCloseWithoutSaving, "Fermer sans enregistrer ?"));
}

void ViewerWindow::closeEvent(QCloseEvent* event)
{
    if (!EnregistrerModificationsIndex()) {
        event->ignore();
        return;
    }
    // Stopped so that no index build starts while the window closes.
    TimFP->stop();
    for (const QPointer<IndexEditor>& editor : m_editors)
        if (editor)
            editor->close();
    m_editors.clear();
    event->accept();
}

} // namespace pellimar
