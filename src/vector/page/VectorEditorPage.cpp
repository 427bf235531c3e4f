/*
 * Builds the editor page's widgets in one constructor. On the left is a side panel with the header
 * controls, two tool bars, the undo/redo row, the trace-text memo, a scrolling text panel and the
 * page book pgVTG. The drawing canvas imDV takes the remaining width. The helpers give each
 * control its object name, size and range, so the handlers bound elsewhere can find them. Pages 2
 * to 4 of pgVTG start as empty widgets, which placeVtgPage later swaps for their real content.
 */
#include "vector/page/VectorEditorPage.h"

#include "vector/model/DrawingThumbnails.h"
#include "vector/model/EditorTexts.h"
#include "vector/page/EditorCanvas.h"
#include "vector/model/EditorZoom.h"
#include "vector/text/TextPanel.h"

#include "language/Translation.h"
#include "widgets/PageBook.h"
#include "widgets/PageKeys.h"
#include "widgets/PreviewBoard.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A narrow edit, at most 48 pixels wide, for an up-down's number.
QLineEdit* numberEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(48);
    return edit;
}

// The edit is associated before the position is set, so the starting position is applied with the
// link already in place. A null edit leaves the control unlinked, as with updZv100.
UpDown* upDown(const char* name, int minimum, int maximum, int increment, int position, QLineEdit* edit,
               QWidget* parent)
{
    auto* control = new UpDown(parent);
    control->setObjectName(QLatin1String(name));
    control->setRange(minimum, maximum);
    control->setIncrement(increment);
    if (edit)
        control->associate(edit);
    control->setPosition(position);
    return control;
}

// A fixed 24×24 swatch that shows one colour.
ShapeBox* colourShape(const char* name, QWidget* parent)
{
    auto* shape = new ShapeBox(parent);
    shape->setObjectName(QLatin1String(name));
    shape->setFixedSize(24, 24);
    return shape;
}

// A tool of a bar: narrow enough that every tool of the bar shows at the side
// panel's width (a bar has no way to show the tools that do not fit).
QToolButton* toolButton(const char* name, const QString& text, QToolBar* bar)
{
    // Every tool button is checkable, which releaseButtons relies on to let the buttons go.
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setCheckable(true);
    button->setFixedSize(22, 24);
    bar->addWidget(button);
    return button;
}

// Lays the widgets out left to right with no margins. The trailing stretch packs them to the left
// instead of spreading them across the row.
QWidget* row(std::initializer_list<QWidget*> widgets, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    layout->addStretch(1);
    return holder;
}

} // namespace

VectorEditorPage::VectorEditorPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsh_Vtg"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    p00_VtgsG = new QWidget(this);
    p00_VtgsG->setObjectName(QStringLiteral("p00_VtgsG"));
    // As wide as its controls need in the desktop's font, never narrower than
    // the tool bars' room; the drawing takes the rest.
    p00_VtgsG->setMinimumWidth(280);
    p00_VtgsG->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* side = new QVBoxLayout(p00_VtgsG);

    p20_VtgsD = new QWidget(p00_VtgsG);
    p20_VtgsD->setObjectName(QStringLiteral("p20_VtgsD"));
    auto* header = new QFormLayout(p20_VtgsD);
    header->setContentsMargins(0, 0, 0, 0);
    tsxh_CoT = colourShape("tsxh_CoT", p20_VtgsD);
    tsxh_CoF = colourShape("tsxh_CoF", p20_VtgsD);
    tsxh_CoV = colourShape("tsxh_CoV", p20_VtgsD);
    header->addRow(row({tsxh_CoT, tsxh_CoF, tsxh_CoV}, p20_VtgsD));
    edEptr = numberEdit("edEptr", p20_VtgsD);
    // updT runs from 1 to 30 and starts at 1. updV has the same range and starts at 3.
    updT = upDown("updT", 1, 30, 1, 1, edEptr, p20_VtgsD);
    edEpvu = numberEdit("edEpvu", p20_VtgsD);
    updV = upDown("updV", 1, 30, 1, 3, edEpvu, p20_VtgsD);
    header->addRow(row({edEptr, updT, edEpvu, updV}, p20_VtgsD));
    edVoom = numberEdit("edVoom", p20_VtgsD);
    updZv = upDown("updZv", editorzoom::kMinimum, editorzoom::kMaximum, editorzoom::kStep, 100, edVoom, p20_VtgsD);
    // updZv100 steps through 100, 200, up to 500, and has no edit of its own. The zoom starts at
    // 100 on both controls.
    updZv100 = upDown("updZv100", 100, 500, 100, 100, nullptr, p20_VtgsD);
    header->addRow(row({edVoom, updZv, updZv100}, p20_VtgsD));
    ckarp = new QCheckBox(p20_VtgsD);
    ckarp->setObjectName(QStringLiteral("ckarp"));
    // The background picture is shown from the start, while the grid starts hidden.
    ckarp->setChecked(true);
    ckacg = new QCheckBox(p20_VtgsD);
    ckacg->setObjectName(QStringLiteral("ckacg"));
    // One row each: their captions are long in several languages.
    header->addRow(ckarp);
    header->addRow(ckacg);
    side->addWidget(p20_VtgsD);

    toolBP = new QToolBar(p00_VtgsG);
    toolBP->setObjectName(QStringLiteral("toolBP"));
    toolBP->setMovable(false);
    btoeil = toolButton("btoeil", QStringLiteral("◉"), toolBP);
    btmasq = toolButton("btmasq", QStringLiteral("◌"), toolBP);
    btdept = toolButton("btdept", QStringLiteral("⬚"), toolBP);
    budbfl = toolButton("budbfl", QStringLiteral("✥"), toolBP);
    btdepi = toolButton("btdepi", QStringLiteral("▣"), toolBP);
    side->addWidget(toolBP);
    // Takes the focus away from the boxes after a command (never shown).
    edTemp = new QLineEdit(p00_VtgsG);
    edTemp->setObjectName(QStringLiteral("edTemp"));
    edTemp->setFixedSize(1, 1);
    // The edit stays shown to Qt, since a hidden widget cannot take the focus, but at 1×1 pixels
    // and outside the panel it is never seen.
    edTemp->move(-10, -10);
    toolBA = new QToolBar(p00_VtgsG);
    toolBA->setObjectName(QStringLiteral("toolBA"));
    toolBA->setMovable(false);
    btcrea = toolButton("btcrea", QStringLiteral("✎"), toolBA);
    btajou = toolButton("btajou", QStringLiteral("+"), toolBA);
    btsupp = toolButton("btsupp", QStringLiteral("−"), toolBA);
    btdepl = toolButton("btdepl", QStringLiteral("◆"), toolBA);
    btinfl = toolButton("btinfl", QStringLiteral("∿"), toolBA);
    btinfc = toolButton("btinfc", QStringLiteral("⌒"), toolBA);
    btreun = toolButton("btreun", QStringLiteral("⊃"), toolBA);
    btscis = toolButton("btscis", QStringLiteral("✂"), toolBA);
    btdeco = toolButton("btdeco", QStringLiteral("⌿"), toolBA);
    btsoud = toolButton("btsoud", QStringLiteral("⊕"), toolBA);
    btinip = toolButton("btinip", QStringLiteral("∠"), toolBA);
    side->addWidget(toolBA);

    auto* historyRow = new QWidget(p00_VtgsG);
    auto* historyLayout = new QHBoxLayout(historyRow);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    btannu = new QToolButton(historyRow);
    btannu->setObjectName(QStringLiteral("btannu"));
    btannu->setText(QStringLiteral("↶"));
    // Both history buttons start disabled, because a newly built page has no steps yet.
    btannu->setEnabled(false);
    tsxh_cbAnn = new QComboBox(historyRow);
    tsxh_cbAnn->setObjectName(QStringLiteral("tsxh_cbAnn"));
    btrefa = new QToolButton(historyRow);
    btrefa->setObjectName(QStringLiteral("btrefa"));
    btrefa->setText(QStringLiteral("↷"));
    btrefa->setEnabled(false);
    tsxh_cbRef = new QComboBox(historyRow);
    tsxh_cbRef->setObjectName(QStringLiteral("tsxh_cbRef"));
    historyLayout->addWidget(btannu);
    // The two lists share the row's spare width equally, and the buttons keep their own size.
    historyLayout->addWidget(tsxh_cbAnn, 1);
    historyLayout->addWidget(btrefa);
    historyLayout->addWidget(tsxh_cbRef, 1);
    side->addWidget(historyRow);

    p30_Vgts1 = new QWidget(p00_VtgsG);
    p30_Vgts1->setObjectName(QStringLiteral("p30_Vgts1"));
    p30_Vgts1->hide();
    side->addWidget(p30_Vgts1);

    edTexte = new QPlainTextEdit(p00_VtgsG);
    edTexte->setObjectName(QStringLiteral("edTexte"));
    edTexte->setMaximumHeight(60);
    side->addWidget(edTexte);
    // The text panel scrolls: the side keeps a height a small screen holds.
    p30_VtgsMEF = new TextPanel;
    auto* textScroll = new QScrollArea(p00_VtgsG);
    textScroll->setObjectName(QStringLiteral("scTexte"));
    textScroll->setWidgetResizable(true);
    textScroll->setFrameShape(QFrame::NoFrame);
    // With the widget resizable and no horizontal bar, the panel is fitted to the width and
    // scrolls only vertically.
    textScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textScroll->setMinimumHeight(96);
    textScroll->setWidget(p30_VtgsMEF);
    side->addWidget(textScroll, 1);

    pgVTG = new PageBook(p00_VtgsG);
    pgVTG->setObjectName(QStringLiteral("pgVTG"));
    // With the tab bar hidden, the user cannot pick a page, so pages change only from code.
    pgVTG->tabBar()->hide();
    auto* folders = new QWidget(pgVTG);
    folders->setObjectName(QStringLiteral("tsVtgDossiers"));
    auto* folderLayout = new QVBoxLayout(folders);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    tsxh_cbVR = new QComboBox(folders);
    tsxh_cbVR->setObjectName(QStringLiteral("tsxh_cbVR"));
    tsxh_cbVS = new QComboBox(folders);
    tsxh_cbVS->setObjectName(QStringLiteral("tsxh_cbVS"));
    cbVNDXn = new QComboBox(folders);
    cbVNDXn->setObjectName(QStringLiteral("cbVNDXn"));
    scbVTG = new PreviewBoard(folders);
    scbVTG->setObjectName(QStringLiteral("scbVTG"));
    // The board's spacing and cell size come from VignettePanel, so the board's grid matches the
    // thumbnails.
    scbVTG->setSpacing(vignettePanelSpacing());
    scbVTG->setCellSize(QSize(VignettePanel::kCellWidth, VignettePanel::kCellHeight));
    folderLayout->addWidget(tsxh_cbVR);
    folderLayout->addWidget(tsxh_cbVS);
    folderLayout->addWidget(cbVNDXn);
    folderLayout->addWidget(scbVTG, 1);
    // The order of addTab calls sets the indices: folders becomes 0 (kFoldersPage) and shortcuts 1
    // (kShortcutsPage). They must stay in step with the constants.
    pgVTG->addTab(folders, QString());
    auto* shortcuts = new QWidget(pgVTG);
    shortcuts->setObjectName(QStringLiteral("tsVtgRaccourcis"));
    auto* shortcutLayout = new QVBoxLayout(shortcuts);
    lbRaccourcis = new QLabel(shortcuts);
    lbRaccourcis->setObjectName(QStringLiteral("lbRaccourcis"));
    lbRaccourcis->setWordWrap(true);
    lbRaccourcis->setTextFormat(Qt::RichText);
    lbRaccourcis->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* shortcutScroll = new QScrollArea(shortcuts);
    shortcutScroll->setObjectName(QStringLiteral("scRaccourcis"));
    shortcutScroll->setWidgetResizable(true);
    shortcutScroll->setFrameShape(QFrame::NoFrame);
    shortcutScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    shortcutScroll->setWidget(lbRaccourcis);
    shortcutLayout->addWidget(shortcutScroll, 1);
    // The way back to the library, which Escape takes too.
    btDossiers = new QPushButton(shortcuts);
    btDossiers->setObjectName(QStringLiteral("btDossiers"));
    translation::setCaptionTag(btDossiers, editortexts::kShowFolders);
    pagekeys::markWayOut(btDossiers);
    shortcutLayout->addWidget(btDossiers);
    pgVTG->addTab(shortcuts, QString());
    for (int index = kTransformPage; index <= kAlignPage; ++index)
        pgVTG->addTab(new QWidget(pgVTG), QString());
    side->addWidget(pgVTG, 1);

    layout->addWidget(p00_VtgsG);
    // The canvas takes all the width that the side panel leaves.
    imDV = new EditorCanvas(this);
    layout->addWidget(imDV, 1);
}

// Returns at once if content already holds the page. Otherwise whatever widget held it is deleted
// and content goes in at the same index, so a second call with another widget deletes the first
// one.
void VectorEditorPage::placeVtgPage(int index, QWidget* content)
{
    QWidget* standIn = pgVTG->widget(index);
    if (standIn == content)
        return;
    // Read before removeTab, because removing the current page moves the current index to another
    // page.
    const bool wasCurrent = pgVTG->currentIndex() == index;
    pgVTG->removeTab(index);
    // removeTab does not delete the page's widget, so it is deleted here.
    delete standIn;
    pgVTG->insertTab(index, content, QString());
    if (wasCurrent)
        pgVTG->setCurrentIndex(index);
}
