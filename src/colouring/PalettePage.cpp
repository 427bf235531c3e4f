/*
 * Shows the palette management page: tabs to add, modify and delete a palette, and a side column
 * that previews one palette's tinctures. The add and modify tabs each keep eleven frames
 * (m_frames), their sources (m_sources) and their stored tincture names (m_names), at index 0 for
 * add and 1 for modify. setFrame and chooseTincture keep these three in step; the delete tab only
 * shows pictures. BCOP_PaletteSelect and BCOP_PaletteChargerImage fill frames from chosen files,
 * and writes and deletions go through the palettes functions. Each change ends in palettesChanged,
 * which lists the palettes again and refills every list.
 */
#include "PalettePage.h"
#include "language/CommonTexts.h"

#include "ColouringArea.h"
#include "ColouringBoards.h"
#include "ColouringTexts.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "pictures/PictureLoader.h"
#include "pictures/Pixels.h"
#include "pictures/QtColours.h"
#include "text/FolderListing.h"
#include "text/Names.h"
#include "language/Translation.h"
#include "widgets/PageKeys.h"
#include "widgets/PictureBox.h"
#include "widgets/PreviewBoard.h"
#include "widgets/RadioGroup.h"
#include "widgets/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace palettes;

constexpr int kImage = 45;             // "Image"
constexpr int kFormats = 618;          // "Formats"
constexpr int kByCopy = 812;           // "Par copie"
constexpr int kByStretching = 813;     // "Par étirement"
constexpr int kNotConformal = 817;     // "non conforme"
constexpr int kThePalette = 818;       // "La palette"
constexpr int kExistsContinue = 819;   // "existe. Continuer ?"
constexpr int kCreatePalette = 820;    // "Création de la Palette"
constexpr int kReplacePalette = 846;   // "%1 existe déjà : ses images seraient remplacées par celles des cadres. Remplacer la palette ?"
constexpr int kAbsent = 821;           // "fichier absent."
constexpr int kModify = 1135;          // "Modifier"
constexpr int kLoadPictures = 1136;    // "Charger les images"
constexpr int kAddTab = 1137;          // "Ajouter une Palette"
constexpr int kModifyTab = 1138;       // "Modifier une Palette"
constexpr int kDeleteTab = 1139;       // "Supprimer une Palette"
// Shown after the furs folder's native path when that folder is missing.
constexpr int kFolderMissing = 785;

// The palette's text under the frames: at least a few of its lines, more where
// the screen gives the room.
constexpr int kTextLines = 3;
// Size of each frame's picture box and of the pictures put in it.
constexpr int kPictureWidth = 70;
constexpr int kPictureHeight = 105;

// The cell of frame n (from 1) in a grid of three columns and four rows: the
// frames go down and across together, and the cell in row 3, column 2 is the
// twelfth, which holds no frame.
struct FrameCell {
    int row, column;
};
// Because 3 and 4 share no factor, n = 1..12 fall on twelve different cells. For example, frame 1
// is at (0, 0), frame 2 at (1, 1), frame 4 at (3, 0), frame 5 at (0, 1) and 12 at (3, 2).
FrameCell frameCell(int n) { return {(n - 1) % 4, (n - 1) % 3}; }

QImage filled(QSize size, ColorRef colour)
{
    return pixels::newPicture(size, CouleurVersRGB(colour));
}

// Delete maps to 0 as well; frame(), shownPicture and clearFrames deal with Delete before
// indexing, so the delete tab never reaches the add tab's arrays.
int tabIndex(PalettePage::Tab tab) { return tab == PalettePage::Modify ? 1 : 0; }

} // namespace

// ---- element frame ----------------------------------------------------------------

PaletteElementFrame::PaletteElementFrame(const QString& name, bool withChoices, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    // The picture, and beside it the tincture's list with its load button and,
    // under them, what the folder gave, each as tall as its font needs.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    picture = new PictureBox(this);
    picture->setObjectName(name + QStringLiteral("_im"));
    picture->setStretch(true);
    picture->setFixedSize(kPictureWidth, kPictureHeight);
    // The filter sees the press with its position, which PictureBox::clicked does not carry. The
    // press picks the start colour of the dialog that colourClicked opens.
    picture->installEventFilter(this);
    connect(picture, &PictureBox::clicked, this, &PaletteElementFrame::colourClicked);
    layout->addWidget(picture, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    layout->addLayout(column, 1);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    column->addLayout(row);
    tincture = new QComboBox(this);
    tincture->setObjectName(name + QStringLiteral("_cb"));
    // Its names change with the language: the list keeps room for the longest.
    tincture->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row->addWidget(tincture, 1);
    load = new QPushButton(QStringLiteral("..."), this);
    load->setObjectName(name + QStringLiteral("_bt"));
    // At least 30 pixels, or the text's width plus 12 when wider.
    load->setFixedWidth(std::max(30, load->fontMetrics().horizontalAdvance(load->text()) + 12));
    connect(load, &QPushButton::clicked, this, &PaletteElementFrame::loadClicked);
    row->addWidget(load);
    if (withChoices) {
        found = new RadioGroup(this);
        found->setObjectName(name + QStringLiteral("_rg"));
        // What the folder gave: an element of the right size, another size, no file.
        found->setItems({QStringLiteral("OK"), QStringLiteral("\u2260"), QStringLiteral("\u2014")});
        // Three lines under the tincture: no margin, no spacing.
        found->layout()->setContentsMargins(2, 0, 2, 0);
        found->layout()->setSpacing(0);
        // Display only: the user cannot change it; BCOP_PaletteSelect sets it and
        // OP04_GestionPalettes clears it.
        found->setAttribute(Qt::WA_TransparentForMouseEvents);
        found->setFocusPolicy(Qt::NoFocus);
        column->addWidget(found);
    }
    column->addStretch(1);
}

bool PaletteElementFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The press point is turned by toPicture into a point of the picture. The event is then passed
    // on, so the box still gets it.
    if (watched == picture && event->type() == QEvent::MouseButtonPress)
        emit picturePressed(picture->toPicture(static_cast<QMouseEvent*>(event)->position().toPoint()));
    return QWidget::eventFilter(watched, event);
}

// ---- page ---------------------------------------------------------------------------

PalettePage::PalettePage(MainEnvironment& env, ColouringArea& area, QWidget* parent)
    : QWidget(parent), m_env(env), m_area(area)
{
    setObjectName(QStringLiteral("p20_Palettes"));
    // The grey picture every frame shows when it holds nothing.
    defaultPicture = pixels::newPicture(kPictureWidth, kPictureHeight, FaireRGB(192, 192, 192));
    auto* layout = new QHBoxLayout(this);
    pgPalet = new QTabWidget(this);
    pgPalet->setObjectName(QStringLiteral("pgPalet"));
    layout->addWidget(pgPalet, 1);
    // Each tab keeps its frames at their places and scrolls on a short screen.
    const auto scrolled = [](QWidget* content) {
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(content);
        return scroll;
    };
    pgPalet->addTab(scrolled(buildTab(Add)), text(kAddTab, "Ajouter une Palette"));
    pgPalet->addTab(scrolled(buildTab(Modify)), text(kModifyTab, "Modifier une Palette"));
    pgPalet->addTab(scrolled(buildTab(Delete)), text(kDeleteTab, "Supprimer une Palette"));
    // The tabs read in the language chosen later too.
    const int tabTexts[] = {kAddTab, kModifyTab, kDeleteTab};
    for (int i = 0; i < 3; ++i)
        translation::setCaptionTag(pgPalet->widget(i), tabTexts[i]);

    auto* side = new QVBoxLayout;
    cbChxPal = new QComboBox(this);
    cbChxPal->setObjectName(QStringLiteral("cbChxPal"));
    side->addWidget(cbChxPal);
    // activated comes only from the user. Callers that set the index in code, such as
    // palettesChanged, call AfficherPalette themselves.
    connect(cbChxPal, &QComboBox::activated, this, [this] { PALE_Visualiser(); });
    viewer = new PreviewBoard(this);
    viewer->setObjectName(QStringLiteral("scbPalette"));
    viewer->setCellSize(QSize(54, 56));
    BoardSpacing spacing;
    spacing.origin = QPoint(2, 4);
    spacing.gap = QSize(2, 6);
    spacing.columnReserve = 0;
    viewer->setSpacing(spacing);
    viewer->setFit([](QSize) { return QSize(54, 56); });
    viewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewer->setFixedWidth(2 * 56 + 4 + 2 * viewer->frameWidth());
    side->addWidget(viewer, 1);
    cnPALEfe = new QAction(text(commontexts::kClose, "Fermer"), this);
    translation::setNameAndTag(cnPALEfe, QStringLiteral("cnPALEfe"), commontexts::kClose);
    tsxc_btPALEfe = new QPushButton(cnPALEfe->text(), this);
    translation::setNameAndTag(tsxc_btPALEfe, QStringLiteral("tsxc_btPALEfe"), commontexts::kClose);
    pagekeys::markWayOut(tsxc_btPALEfe);
    side->addWidget(tsxc_btPALEfe);
    layout->addLayout(side);
    // The button triggers the action, and the action leaves the page through BANN_Modules, so both
    // roads end the same way.
    connect(tsxc_btPALEfe, &QPushButton::clicked, cnPALEfe, &QAction::trigger);
    connect(cnPALEfe, &QAction::triggered, this, [this] { m_env.BANN_Modules(); });
}

// The language table's entry, or the French fallback when that entry is empty.
QString PalettePage::text(int entry, const char* fallback) const
{
    const QString t = m_env.context().text(entry);
    return t.isEmpty() ? QString::fromUtf8(fallback) : t;
}

QWidget* PalettePage::buildTab(Tab tab)
{
    // Object names of the three tab pages, indexed by the tab's value.
    static const char* const names[] = {"tsxc_PHA", "tsxc_PHM", "tsxc_PHS"};
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(names[tab]));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 2);
    pageLayout->setSpacing(2);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(2, 2, 2, 2);
    pageLayout->addLayout(top);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(2, 0, 2, 0);
    grid->setSpacing(2);
    pageLayout->addLayout(grid);
    // Makes a button of the tab's top row; its caption tag lets it follow a later language change.
    const auto button = [this, top](const char* name, int entry, const char* french) {
        auto* b = new QPushButton(text(entry, french), this);
        b->setObjectName(QLatin1String(name));
        translation::setCaptionTag(b, entry);
        top->addWidget(b);
        return b;
    };
    // The adaptation list: index 0 copies and index 1 stretches, matching kStretch once the index
    // reaches writeElement.
    const auto adaptation = [this, top](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->addItems({text(kByCopy, "Par copie"), text(kByStretching, "Par étirement")});
        // Its words change with the language: the list keeps their width.
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        top->addWidget(c);
        return c;
    };
    if (tab == Add) {
        // Only the letters no palette uses (offerFreeLetters).
        cbPALG = new QComboBox(page);
        cbPALG->setObjectName(QStringLiteral("cbPALG"));
        top->addWidget(cbPALG);
        connect(cbPALG, &QComboBox::activated, this, [this] { PALE_AJChoixNom(); });
        cnPALEaj = button("cnPALEaj", kLoadPictures, "Charger les images");
        connect(cnPALEaj, &QPushButton::clicked, this, &PalettePage::PALE_AJChargerImgs);
        cbAD = adaptation("cbAD");
        cnPALEajou = button("cnPALEajou", commontexts::kAdd, "Ajouter");
        // Starts disabled; updateAddButton enables it once every frame is filled and a letter is
        // free.
        cnPALEajou->setEnabled(false);
        connect(cnPALEajou, &QPushButton::clicked, this, &PalettePage::PALE_AJAjouter);
    } else if (tab == Modify) {
        cbPALM = new QComboBox(page);
        cbPALM->setObjectName(QStringLiteral("cbPALM"));
        top->addWidget(cbPALM);
        connect(cbPALM, &QComboBox::activated, this, [this] { PALE_MOChoixNom(); });
        cbAD2 = adaptation("cbAD2");
        cnPALEmod = button("cnPALEmod", kModify, "Modifier");
        connect(cnPALEmod, &QPushButton::clicked, this, &PalettePage::PALE_MOModifier);
    } else {
        cbPALS = new QComboBox(page);
        cbPALS->setObjectName(QStringLiteral("cbPALS"));
        top->addWidget(cbPALS);
        connect(cbPALS, &QComboBox::activated, this, [this] { PALE_SUChoixNom(); });
        cnPALEsup = button("cnPALEsup", commontexts::kDelete, "Supprimer");
        connect(cnPALEsup, &QPushButton::clicked, this, &PalettePage::PALE_SUSupprimer);
    }
    top->addStretch();

    for (int n = 1; n <= kElementCount; ++n) {
        const FrameCell cell = frameCell(n);
        // The delete tab gets a plain picture and caption per element instead of an editable
        // frame; InitialiserPalettes gives the captions their tincture names.
        if (tab == Delete) {
            auto* holder = new QWidget(page);
            auto* row = new QHBoxLayout(holder);
            row->setContentsMargins(2, 2, 2, 2);
            row->setSpacing(4);
            auto* picture = new PictureBox(holder);
            picture->setObjectName(QStringLiteral("gs%1").arg(n));
            picture->setStretch(true);
            picture->setFixedSize(kPictureWidth, kPictureHeight);
            picture->setPicture(defaultPicture);
            row->addWidget(picture, 0, Qt::AlignTop);
            auto* caption = new QLabel(holder);
            caption->setObjectName(QStringLiteral("gs%1_lb").arg(n));
            caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            row->addWidget(caption, 1);
            grid->addWidget(holder, cell.row, cell.column);
            m_deletePictures.append(picture);
            m_deleteCaptions.append(caption);
            continue;
        }
        // Frames are named ga1..ga11 on the add tab and gm1..gm11 on the modify tab.
        const QString name = QLatin1String(tab == Add ? "ga" : "gm") + QString::number(n);
        auto* frame = new PaletteElementFrame(name, tab == Add, page);
        grid->addWidget(frame, cell.row, cell.column);
        frame->picture->setPicture(defaultPicture);
        // The lambdas capture the tab and the index from 0, which all the PALE_Elm methods take.
        const int i = n - 1;
        connect(frame, &PaletteElementFrame::colourClicked, this, [this, tab, i] { PALE_ElmChangeCoul(tab, i); });
        connect(frame, &PaletteElementFrame::picturePressed, this,
                [this, tab, i](QPoint at) { PALE_ElmChangeColim(tab, i, at); });
        connect(frame, &PaletteElementFrame::loadClicked, this, [this, tab, i] { PALE_ElmChargerImage(tab, i); });
        connect(frame->tincture, &QComboBox::activated, this, [this, tab, i] { PALE_ElmChangeNom(tab, i); });
        // Appended in order, so m_frames[t][n - 1] is frame n and matches m_sources and m_names by
        // index.
        m_frames[std::size_t(tabIndex(tab))].append(frame);
    }
    if (tab == Add) {
        tsxc_rgBJG = new RadioGroup(page);
        tsxc_rgBJG->setObjectName(QStringLiteral("tsxc_rgBJG"));
        tsxc_rgBJG->setTitle(text(kFormats, "Formats"));
        translation::setCaptionTag(tsxc_rgBJG, kFormats);
        tsxc_rgBJG->setItems({QStringLiteral(".BMP"), QStringLiteral(".JPG"), QStringLiteral(".GIF")});
        tsxc_rgBJG->setItemIndex(0);
        tsxc_rgBJG->layout()->setSpacing(0);
        // The title and three whole lines, in the cell no frame takes.
        const FrameCell corner = frameCell(kElementCount + 1);
        grid->addWidget(tsxc_rgBJG, corner.row, corner.column, Qt::AlignTop);
        memPalette = new QPlainTextEdit(page);
        memPalette->setObjectName(QStringLiteral("memPalette"));
        memPalette->setReadOnly(true);
        const QMargins frame = memPalette->contentsMargins();
        // Example: with a line spacing of 16 and no margins, the minimum is 48 pixels plus twice
        // the document margin.
        memPalette->setMinimumHeight(kTextLines * memPalette->fontMetrics().lineSpacing() + frame.top()
                                     + frame.bottom() + 2 * int(memPalette->document()->documentMargin()));
        pageLayout->addWidget(memPalette, 1);
    } else {
        pageLayout->addStretch(1);
    }
    return page;
}

PaletteElementFrame* PalettePage::frame(Tab tab, int n) const
{
    // The delete tab has no frames, and an out-of-range index gives null too; callers test the
    // result.
    if (tab == Delete)
        return nullptr;
    const auto& frames = m_frames[std::size_t(tabIndex(tab))];
    return n >= 0 && n < frames.size() ? frames[n] : nullptr;
}

// The picture a frame shows now, read by PALE_ElmChangeColim to pick a colour.
QImage PalettePage::shownPicture(Tab tab, int n) const
{
    if (tab == Delete)
        return n >= 0 && n < m_deletePictures.size() ? m_deletePictures[n]->picture() : QImage();
    const PaletteElementFrame* f = frame(tab, n);
    return f ? f->picture->picture() : QImage();
}

palettes::ElementFormat PalettePage::format() const
{
    // Index 1 is JPEG and 2 is GIF; 0 and anything else, no choice included, write BMP.
    switch (tsxc_rgBJG->itemIndex()) {
    case 1:
        return ElementFormat::Jpeg;
    case 2:
        return ElementFormat::Gif;
    default:
        return ElementFormat::Bmp;
    }
}

palettes::PaletteFolders PalettePage::foldersOf(const QString& paletteName) const
{
    const ProgramPaths& paths = m_env.context().paths;
    // The palette's folder under the palettes folder, and its namesake under the display folder.
    return {joinPath(paths.palettes, paletteName), joinPath(paths.palettesAff, paletteName)};
}

void PalettePage::setFrame(Tab tab, int n, const ElementSource& source, const QImage& picture)
{
    // The source, the picture and the box's "tag" property (state 0, 1 or 2) change together. The
    // delete tab has no frame here and is skipped.
    if (PaletteElementFrame* f = frame(tab, n)) {
        m_sources[std::size_t(tabIndex(tab))][std::size_t(n)] = source;
        f->picture->setPicture(picture);
        f->picture->setProperty("tag", source.state());
    }
}

void PalettePage::clearFrames(Tab tab)
{
    if (tab == Delete) {
        for (PictureBox* p : m_deletePictures)
            p->setPicture(defaultPicture);
        for (QLabel* l : m_deleteCaptions)
            l->clear();
        return;
    }
    // Every frame goes back to Nothing with the grey picture, so on the add tab the Add button is
    // then disabled.
    for (int n = 0; n < kElementCount; ++n)
        setFrame(tab, n, {}, defaultPicture);
    if (tab == Add)
        updateAddButton();
}

// Enabled only when all eleven sources are filled and cbPALG offers at least one letter.
void PalettePage::updateAddButton() { cnPALEajou->setEnabled(canAdd(m_sources[0]) && cbPALG->count() > 0); }

bool PalettePage::letterInUse(QChar letter) const
{
    // A letter counts as used when the palettes list has it or either of its folders exists on
    // disk.
    return m_area.paletteLetters.contains(QString(letter)) || paletteFoldersExist(foldersOf(paletteName(letter)));
}

void PalettePage::offerFreeLetters()
{
    // Keeps the letter shown if it is still free, else takes the first free one. m_letter follows,
    // so PALE_AJChoixNom later reacts only to real changes. With all 26 letters used, the list is
    // empty and Add stays disabled.
    const QString kept = cbPALG->currentText();
    {
        const QSignalBlocker quiet(cbPALG);
        cbPALG->clear();
        for (char c = 'A'; c <= 'Z'; ++c)
            if (!letterInUse(QChar(c)))
                cbPALG->addItem(QString(QChar(c)));
        const int again = cbPALG->findText(kept);
        cbPALG->setCurrentIndex(again >= 0 ? again : 0);
    }
    m_letter = cbPALG->currentText();
    updateAddButton();
}

// ---- start-up ------------------------------------------------------------------------------

void PalettePage::InitialiserPalettes()
{
    // Built first, because AfficherPaletteChoisie, called at the end, reads tinctures from file
    // names with these words.
    m_words = TinctureWords(m_env.context().language.TableLangues);
    InitialiserFenetrePalettes();
    const QStringList shown = NomsEmaux(m_env.context().language);
    // Covers the add and modify tabs. Stored names start in palette order and frame n shows
    // tincture n; the shown names sit at the same indexes as the stored ones.
    for (int t = 0; t < 2; ++t) {
        m_names[std::size_t(t)] = storedTinctureNames();
        for (int n = 0; n < kElementCount; ++n) {
            QComboBox* combo = m_frames[std::size_t(t)][n]->tincture;
            const QSignalBlocker quiet(combo);
            combo->clear();
            combo->addItems(shown);
            combo->setCurrentIndex(n);
        }
    }
    // The plain tinctures are texts 442 to 452.
    for (int n = 0; n < kElementCount && n < m_deleteCaptions.size(); ++n)
        translation::setCaptionTag(m_deleteCaptions[n], 442 + n, m_env.context().language.TextesLangue);
    // Synced to the list, so the user's first choice is compared with what is actually shown.
    m_letter = cbPALG->currentText();
    // The modify and delete tabs show the palette their list names.
    PALE_MOChoixNom();
    PALE_SUChoixNom();
}

void PalettePage::followLanguage()
{
    // The frames' lists name the tinctures in the language chosen; each keeps
    // the tincture it shows.
    const QStringList shown = NomsEmaux(m_env.context().language);
    // Texts are replaced in place, so each frame's index, and with it the stored name, stays the
    // same.
    for (const auto& frames : m_frames)
        for (PaletteElementFrame* f : frames)
            for (int i = 0; i < f->tincture->count() && i < shown.size(); ++i)
                f->tincture->setItemText(i, shown[i]);
}

// Example: stored "Gueules" is index 5 and reads as text 447 in the language shown. A stored name
// not among the codes is returned as it is.
QStringList PalettePage::tinctureNames(Tab tab) const
{
    const QStringList shown = NomsEmaux(m_env.context().language);
    QStringList names;
    for (const QString& stored : m_names[std::size_t(tabIndex(tab))])
        names.append(shown.value(storedTinctureNames().indexOf(stored), stored));
    return names;
}

// Sets each combo to the index of its stored name, with signals blocked so PALE_ElmChangeNom does
// not run again. Only for Add and Modify, where frame() is not null.
void PalettePage::showTinctures(Tab tab)
{
    const QStringList& names = m_names[std::size_t(tabIndex(tab))];
    for (int i = 0; i < kElementCount; ++i) {
        QComboBox* combo = frame(tab, i)->tincture;
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(int(storedTinctureNames().indexOf(names[i])));
    }
}

// Frame indexes sorted by row, then column. With frameCell this gives [0, 4, 8, 9, 1, 5, 6, 10, 2,
// 3, 7]: row 0 holds frames 1, 5 and 9, and row 1 holds frames 10, 2 and 6.
QVector<int> PalettePage::readingOrder()
{
    QVector<int> order;
    for (int i = 0; i < kElementCount; ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        const FrameCell ca = frameCell(a + 1), cb = frameCell(b + 1);
        return ca.row != cb.row ? ca.row < cb.row : ca.column < cb.column;
    });
    return order;
}

void PalettePage::InitialiserFenetrePalettes()
{
    AppContext& ctx = m_env.context();
    // The three palette lists are emptied under blockers. cbChxPal is refilled only past the furs
    // check, as the preview's cells use m_area.furs.
    for (QComboBox* c : {cbChxPal, cbPALM, cbPALS}) {
        const QSignalBlocker quiet(c);
        c->clear();
    }
    cbPALM->addItems(m_area.paletteNames);
    cbPALS->addItems(m_area.paletteNames);
    offerFreeLetters();
    const QString furs = ctx.paths.fourrures;
    if (!QDir(furs).exists()) {
        // After the warning the preview list stays empty and m_area.furs is left as it was.
        m_env.dialogs().showMessage(QDir::toNativeSeparators(furs) + ctx.text(kFolderMissing), DialogKind::Warning);
        return;
    }
    cleanFursFolder(furs);
    m_area.furs = ListerImagesDossier(furs);
    cbChxPal->addItems(m_area.paletteNames);
    m_shownForDeletion.clear();
    // The remembered palette is clamped to the list: preference 5 with three palettes shows the
    // third, and no palette gives -1, which shows nothing.
    const int remembered = std::min<int>(ctx.preferences.defaultPalette, int(m_area.paletteNames.size()) - 1);
    if (remembered >= 0) {
        const QSignalBlocker quiet(cbChxPal);
        cbChxPal->setCurrentIndex(remembered);
        AfficherPalette(cbChxPal->currentText());
    }
}

// Rebuilds the free letters, selects the first and lets PALE_AJChoixNom record it; an empty list
// gives index -1.
void PalettePage::chooseFreeLetter()
{
    offerFreeLetters();
    {
        const QSignalBlocker quiet(cbPALG);
        cbPALG->setCurrentIndex(cbPALG->count() > 0 ? 0 : -1);
    }
    PALE_AJChoixNom();
}

void PalettePage::OP04_GestionPalettes()
{
    chooseFreeLetter();
    clearFrames(Add);
    memPalette->clear();
    // Index -1 clears the found marks left by the last folder load.
    for (PaletteElementFrame* f : m_frames[0])
        if (f->found)
            f->found->setItemIndex(-1);
    m_env.ConfigurerGestion(FileOperation::Palettes);
}

// ---- add ------------------------------------------------------------------------------------

void PalettePage::PALE_AJChoixNom()
{
    const QString letter = cbPALG->currentText();
    // Nothing to do when the letter shown is already the recorded one.
    if (letter == m_letter)
        return;
    // A letter of an existing palette needs the user's yes. On no, the list goes back to the
    // recorded letter without signals.
    if (m_area.paletteLetters.contains(letter)) {
        const AppContext& ctx = m_env.context();
        const QString question = text(kThePalette, "La palette") + u' ' + letter + u' '
                                 + text(kExistsContinue, "existe. Continuer ?");
        if (m_env.dialogs().ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
            != DialogButton::Yes) {
            (void)ctx;
            const QSignalBlocker quiet(cbPALG);
            cbPALG->setCurrentText(m_letter);
            return;
        }
    }
    m_letter = letter;
}

void PalettePage::PALE_AJChargerImgs()
{
    m_env.ConfigurerGestion(FileOperation::ChoosePaletteFolder);
}

void PalettePage::PALE_ElmChargerImage(Tab tab, int frame)
{
    // Remembered for BCOP_PaletteChargerImage, which places the chosen file in this tab and frame.
    m_loadTab = tab;
    m_loadFrame = frame;
    m_env.ConfigurerGestion(FileOperation::LoadPalettePicture);
}

void PalettePage::PALE_ElmChangeColim(Tab tab, int n, QPoint at)
{
    const QImage picture = shownPicture(tab, n);
    // A press outside the picture keeps the previous start colour.
    if (picture.valid(at))
        m_startColour = fromQColor(QColor(picture.pixel(at)));
}

void PalettePage::PALE_ElmChangeCoul(Tab tab, int n)
{
    ColorRef colour = m_startColour;
    // Cancelling leaves the frame as it was. A chosen colour makes the frame state 2 with a plain
    // picture.
    if (!m_env.dialogs().chooseColour(colour))
        return;
    setFrame(tab, n, {ElementSource::Kind::Colour, {}, colour}, filled(QSize(kPictureWidth, kPictureHeight), colour));
    if (tab == Add)
        updateAddButton();
}

void PalettePage::PALE_ElmChangeNom(Tab tab, int n)
{
    PaletteElementFrame* changed = frame(tab, n);
    // The combo's index is the stored name's index, because InitialiserPalettes filled the combos
    // in that order.
    const int chosen = changed ? changed->tincture->currentIndex() : -1;
    if (chosen < 0 || chosen >= storedTinctureNames().size())
        return;
    // The swap keeps the eleven names distinct, so every combo of the tab is redrawn from the
    // stored names.
    chooseTincture(m_names[std::size_t(tabIndex(tab))], n, storedTinctureNames().at(chosen));
    showTinctures(tab);
}

void PalettePage::BCOP_PaletteSelect(const QStringList& files)
{
    const WaitCursor hourglass;
    // The page is disabled while the frames are filled, and enabled again at the end.
    setEnabled(false);
    const AppContext& ctx = m_env.context();
    // Files naming a tincture go to the add-tab frame showing it now (m_names[0]); the rest go in
    // reading order.
    const FolderAssignment given = assignFolderPictures(files, m_names[0], readingOrder(), m_words);
    const QVector<FolderElement> found =
        elementsFromFolder(given.frameFiles, defaultPicture,
                           {ctx.text(kImage), text(kNotConformal, "non conforme"), text(kAbsent, "fichier absent.")});
    // Where each picture went and why, frame by frame, then what was left out.
    const QStringList tinctures = tinctureNames(Add);
    QStringList report;
    for (int n = 0; n < found.size(); ++n) {
        // Absent files leave the frame at Nothing, so Add stays disabled until that frame is
        // filled another way.
        setFrame(Add, n, found[n].source, found[n].picture);
        if (PaletteElementFrame* f = frame(Add, n); f && f->found)
            f->found->setItemIndex(found[n].entry);
        // Each frame's line says whether its file came by name or by order, with the tincture's
        // shown name. A size or absence line follows when there is one.
        if (!given.frameFiles[n].isEmpty())
            report.append(ctx.text(given.byName[n] ? colouringtexts::kAssignedByName : colouringtexts::kAssignedInOrder)
                              .arg(fileNamePart(given.frameFiles[n]), tinctures.value(n)));
        if (!found[n].report.isEmpty())
            report.append(found[n].report);
    }
    for (const QString& file : given.unused)
        report.append(ctx.text(colouringtexts::kPictureUnused).arg(fileNamePart(file)));
    memPalette->setPlainText(report.join(u'\n'));
    updateAddButton();
    setEnabled(true);
}

void PalettePage::BCOP_PaletteChargerImage(const QString& file)
{
    // Any tab other than Modify fills the add tab.
    const Tab tab = m_loadTab == Modify ? Modify : Add;
    if (!frame(tab, m_loadFrame))
        return;
    const pictures::LoadResult loaded = QFileInfo(file).isFile() ? pictures::loadPicture(file) : pictures::LoadResult{};
    // A path that is no file, or one the loader refuses, leaves the frame unchanged and adds an
    // absence line to memPalette.
    if (!loaded.ok()) {
        memPalette->appendPlainText(m_env.context().text(kImage) + u' ' + QString::number(m_loadFrame + 1)
                                    + QStringLiteral(" : ") + text(kAbsent, "fichier absent."));
        return;
    }
    QImage shown = pixels::newPicture(kPictureWidth, kPictureHeight);
    {
        QPainter painter(&shown);
        painter.drawImage(QRect(0, 0, kPictureWidth, kPictureHeight), pixels::toSystemPicture(loaded.image));
    }
    // A loaded picture has state 1, so rewriteChanged writes it when it sits on the modify tab.
    setFrame(tab, m_loadFrame, {ElementSource::Kind::Picture, file, 0}, shown);
    if (tab == Add)
        updateAddButton();
}

void PalettePage::PALE_AJAjouter()
{
    const QString letter = cbPALG->currentText();
    // Nothing happens unless exactly one letter is chosen and all frames are filled.
    if (letter.size() != 1 || !canAdd(m_sources[0]))
        return;
    // A palette of that letter made meanwhile (on disk, or by another road) is
    // replaced only on the user's word.
    const QString question = letterInUse(letter[0])
        ? m_env.context().text(kReplacePalette).arg(paletteName(letter[0]))
        : text(kCreatePalette, "Création de la Palette") + u' ' + letter;
    // The question reads as a replacement when the letter is in use, else as a creation; a no
    // writes nothing.
    if (m_env.dialogs().ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
        != DialogButton::Yes)
        return;
    QString why;
    bool written;
    {
        const WaitCursor hourglass;
        // Files are named with the stored codes of m_names[0], and the adaptation index goes
        // straight to writeElement.
        written = writePalette(m_sources[0], letter[0], m_names[0], foldersOf(paletteName(letter[0])),
                               cbAD->currentIndex(), format(), &why);
    }
    if (!written)
        m_env.dialogs().showMessage(why, DialogKind::Warning);
    // Called even after a failure, so elements already written show in the lists and the preview.
    palettesChanged(paletteName(letter[0]));
}

// ---- modify, delete, view --------------------------------------------------------------------

void PalettePage::AfficherPaletteChoisie(const QString& paletteName, Tab tab)
{
    const WaitCursor hourglass;
    if (tab == Delete)
        m_shownForDeletion = paletteName;
    // Element i takes the i-th picture in ListerImagesDossier's order. Frames beyond the files,
    // and files the loader refuses, show the grey picture.
    const QStringList files = ListerImagesDossier(foldersOf(paletteName).palette);
    for (int i = 0; i < kElementCount; ++i) {
        QImage shown = defaultPicture;
        if (i < files.size()) {
            const pictures::LoadResult loaded = pictures::loadPicture(files[i]);
            if (loaded.ok())
                shown = framePicture(loaded.image);
        }
        if (tab == Delete) {
            m_deletePictures[i]->setPicture(shown);
            continue;
        }
        // The modify frame goes back to Nothing (state 0) with only the path kept, so
        // rewriteChanged skips it until the user changes it.
        setFrame(tab, i, {}, shown);
        if (i >= files.size())
            continue;
        m_sources[1][std::size_t(i)].path = files[i];
        // The frame shows the element's own tincture, whatever the language its
        // file was named in.
        const int tincture = m_words.tinctureIn(tinctureOfFile(files[i]));
        // A file name with no known tincture leaves the frame's tincture as it was.
        if (tincture >= 0) {
            chooseTincture(m_names[1], i, storedTinctureNames().at(tincture));
            showTinctures(Modify);
        }
    }
}

void PalettePage::PALE_MOChoixNom()
{
    if (cbPALM->currentIndex() >= 0)
        AfficherPaletteChoisie(cbPALM->currentText(), Modify);
}

void PalettePage::PALE_MOModifier()
{
    const QString name = cbPALM->currentText();
    // Only "Palette X" names of nine characters go on; name[8] is the letter.
    if (name.size() != 9)
        return;
    // Counted before writing, because AfficherPaletteChoisie below resets every frame to state 0.
    const auto changed = std::count_if(m_sources[1].cbegin(), m_sources[1].cend(),
                                       [](const ElementSource& frame) { return frame.state() != 0; });
    QString why;
    bool written;
    {
        const WaitCursor hourglass;
        written = rewriteChanged(m_sources[1], name[8], m_names[1], foldersOf(name), cbAD2->currentIndex(),
                                 format(), &why);
    }
    // Reshown from disk, so the frames show what was written and go back to state 0.
    AfficherPaletteChoisie(name, Modify);
    palettesChanged(name);
    // Said once the page shows the palette as it is now.
    if (!written)
        m_env.dialogs().showMessage(why, DialogKind::Warning);
    else if (changed == 0)
        m_env.dialogs().showMessage(m_env.context().text(colouringtexts::kPaletteUnchanged).arg(name),
                                    DialogKind::Information);
    else
        m_env.dialogs().showMessage(m_env.context().text(colouringtexts::kPaletteModified).arg(name).arg(changed),
                                    DialogKind::Information);
}

void PalettePage::PALE_SUChoixNom()
{
    if (cbPALS->currentIndex() >= 0)
        AfficherPaletteChoisie(cbPALS->currentText(), Delete);
}

void PalettePage::PALE_SUSupprimer()
{
    const QString name = cbPALS->currentText();
    if (cbPALS->currentIndex() < 0 || name.isEmpty())
        return;
    // The question is asked with the palette's pictures on the tab: one not yet
    // shown (or shown before the palettes were read again) is shown first.
    if (name != m_shownForDeletion)
        PALE_SUChoixNom();
    const QString question = m_env.context().text(colouringtexts::kDeleteNamedPalette).arg(name);
    if (m_env.dialogs().ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
        != DialogButton::Yes)
        return;
    const ProgramPaths& paths = m_env.context().paths;
    QString why;
    // A failed deletion is reported, but the tabs and lists are refreshed either way to match what
    // remains.
    if (!deletePalette(paths.palettes, paths.palettesAff, name, &why))
        m_env.dialogs().showMessage(why, DialogKind::Warning);
    clearFrames(Delete);
    m_shownForDeletion.clear();
    // The modify tab is emptied when it showed the deleted palette.
    if (cbPALM->currentText() == name)
        clearFrames(Modify);
    // An empty name selects no particular palette for the preview.
    palettesChanged(QString());
}

void PalettePage::PALE_Visualiser()
{
    if (cbChxPal->currentIndex() >= 0)
        AfficherPalette(cbChxPal->currentText());
}

void PalettePage::AfficherPalette(const QString& paletteName)
{
    const WaitCursor hourglass;
    QVector<BoardCell> cells;
    // A cell is known to the board's cache by what it shows: its file with the
    // file's date and size (a fur's by the palette's pictures too), so a picture
    // changed on disk is drawn anew and another palette's cells are never taken
    // for these.
    const QVector<TinctureBoardCell> shown = tinctureBoardCells(foldersOf(paletteName).palette + u'/', m_area.furs);
    // Cells are named zz0, zz1 and so on, in the order tinctureBoardCells returns them.
    for (qsizetype n = 0; n < shown.size(); ++n) {
        BoardCell cell;
        cell.path = shown[n].path;
        cell.cacheFile = shown[n].file;
        cell.name = QStringLiteral("zz%1").arg(n);
        cells.append(cell);
    }
    // The board draws each cell's thumbnail through tinctureBoardCellPicture.
    viewer->setThumbnailSource(&tinctureBoardCellPicture);
    viewer->setCells(cells);
}

void PalettePage::palettesChanged(const QString& shown)
{
    // The palettes are listed again before the lists are refilled from m_area.paletteNames.
    m_area.ListerPalettes();
    // Kept by name because InitialiserFenetrePalettes empties cbPALM; it is selected again below
    // without reshowing its frames.
    const QString modifyShown = cbPALM->currentText();
    InitialiserFenetrePalettes();
    // The palette just written is selected and drawn in the preview; with no palette left, the
    // preview is emptied.
    if (!shown.isEmpty()) {
        const int i = m_area.paletteNames.indexOf(shown);
        if (i >= 0) {
            const QSignalBlocker quiet(cbChxPal);
            cbChxPal->setCurrentIndex(i);
            AfficherPalette(shown);
        }
    } else if (cbChxPal->count() == 0) {
        viewer->clear();
    }
    if (const int m = m_area.paletteNames.indexOf(modifyShown); m >= 0) {
        const QSignalBlocker quiet(cbPALM);
        cbPALM->setCurrentIndex(m);
    }
    m_area.refreshPaletteCombo();
}
