#include "MainPages.h"

#include "language/Translation.h"
#include "widgets/PageBook.h"
#include "widgets/ReadingOrder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdlib>

namespace {

// The shares of the side column's height: the row of the view selector and the
// module pages is its second item. The libraries' board takes twice the share
// of the layers and of the parameters (on a tall screen it shows more cells);
// a module at work takes more still.
constexpr int kTopRow = 1;
constexpr int kTopShare = 2;
constexpr int kModuleShare = 4;

// The keys by which a tab widget turns its pages from within: Ctrl+Tab,
// Ctrl+Shift+Tab, Ctrl+Page Up and Ctrl+Page Down.
bool turnsPages(const QKeyEvent& key)
{
    if (!(key.modifiers() & Qt::ControlModifier))
        return false;
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_PageUp
           || key.key() == Qt::Key_PageDown;
}

// A page control whose tabs are hidden is turned by the program alone, which
// sets up the page it shows and busies the menus while it does: the keys that
// would turn it from within (when no control of its page takes them, as the
// documents area takes Ctrl+Tab) are kept from it.
class HiddenTabsKeys final : public QObject {
public:
    explicit HiddenTabsKeys(QTabWidget* pages) : QObject(pages) { pages->installEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && turnsPages(*static_cast<QKeyEvent*>(event));
    }
};

template <typename Book = QTabWidget>
QTabWidget* makePages(const QString& name, const QString& pagePrefix, int count)
{
    auto* pages = new Book;
    pages->setObjectName(name);
    pages->setDocumentMode(true);
    for (int i = 0; i < count; ++i) {
        auto* page = new QWidget;
        page->setObjectName(pagePrefix + QString::number(i));
        new QVBoxLayout(page);
        page->layout()->setContentsMargins(0, 0, 0, 0);
        pages->addTab(page, page->objectName());
    }
    return pages;
}

// The captions of the parameter pages' tabs: page, name, text number.
struct ParamTab {
    int page;
    const char* name;
    int text;
};
constexpr ParamTab kParamTabs[] = {
    {0, "tsxc_2BLA", 1235}, // "Description"
    {2, "tsxc_3TRF", 1236}, // "Transformation"
    {3, "tsxc_4DIS", 640},  // "Dispositions"
    {5, "tsxc_5TAI", 1237}, // "Tailles"
    {6, "tsxc_6FOR", 618},  // "Formats"
    {7, "tsxc_7GRI", 290},  // "Grille"
};

// The wheel over a tab row turns to the next tab shown (towards the last for
// a turn down, the first for a turn up), past the hidden ones, a tab a turn as
// the row's own wheel does. At either end the turn goes on to the side column.
class ShownTabsWheel final : public QObject {
public:
    explicit ShownTabsWheel(QTabWidget* pages) : QObject(pages), m_pages(pages)
    {
        pages->tabBar()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint angle = wheel->angleDelta();
        m_turned += std::abs(angle.y()) >= std::abs(angle.x()) ? angle.y() : angle.x();
        const int notches = m_turned / QWheelEvent::DefaultDeltasPerStep;
        wheel->ignore();
        if (notches == 0)
            return true;
        m_turned = 0;
        const int step = notches > 0 ? -1 : 1;
        for (int i = m_pages->currentIndex() + step; i >= 0 && i < m_pages->count(); i += step)
            if (m_pages->isTabVisible(i) && m_pages->isTabEnabled(i)) {
                m_pages->setCurrentIndex(i);
                wheel->accept();
                break;
            }
        return true;
    }

private:
    QTabWidget* m_pages;
    int m_turned = 0; // the wheel's steps turned since the last whole notch (a fine wheel)
};

// A page left while a control of it has the focus hands the focus to the tab
// row first, as the next page shows: Qt would otherwise pass it on to the next
// control of the side column, scrolling the column to it, and the tabs would
// leave the pointer that turned them.
class FocusStaysOnTheTabs final : public QObject {
public:
    explicit FocusStaysOnTheTabs(QTabWidget* pages) : QObject(pages), m_pages(pages)
    {
        for (int i = 0; i < pages->count(); ++i)
            pages->widget(i)->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* page = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Hide && page && m_pages->isVisible()
            && page->isAncestorOf(QApplication::focusWidget()))
            m_pages->tabBar()->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    QTabWidget* m_pages;
};

// Shows the tab bar of the parameter pages, without the tabs of the pages that
// have no content.
void showParamTabs(QTabWidget* pages)
{
    for (const ParamTab& tab : kParamTabs)
        translation::setNameAndTag(pages->widget(tab.page), QLatin1String(tab.name), tab.text);
    for (int page : MainPages::kParamsEmptyPages)
        pages->setTabVisible(page, false);
    pages->tabBar()->show();
    new ShownTabsWheel(pages);
    new FocusStaysOnTheTabs(pages);
}

// Whatever selects a page (a tab clicked, the wheel, a key, a command), the
// page shown is the page selected, and the pages take its height, not the
// tallest's: the short description page leaves the board and the layer list
// their room, and a taller page scrolls the side column while it shows.
// A page whose tab is hidden is never current: commands still select such a
// page (page 1 when a document is opened or the last one closed, the
// transformation page without a document), and the description page is shown
// instead, its tab selected; the bar would show no tab selected, and would
// paint the hidden tab's caption at its corner. The sizes follow the page
// current when the change is done, never the one a signal named on its way.
void followSelectedPage(QTabWidget* pages)
{
    const auto follow = [pages] {
        const int shown = pages->currentIndex();
        if (shown > 0 && !pages->isTabVisible(shown)) {
            pages->setCurrentIndex(0);
            return;
        }
        for (int i = 0; i < pages->count(); ++i)
            pages->widget(i)->setSizePolicy(i == shown ? QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred)
                                                       : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
        pages->updateGeometry();
    };
    QObject::connect(pages, &QTabWidget::currentChanged, pages, follow);
    follow();
}

} // namespace

MainPages::MainPages()
{
    // The window's pages ask no room for their hidden tabs: the window is as
    // tall as its pages need, no taller.
    pgGESTION = makePages<PageBook>(QStringLiteral("pgGESTION"), QStringLiteral("tsh_Gestion"), kGestionPages);
    mdiArea = new QMdiArea;
    mdiArea->setObjectName(QStringLiteral("mdiDocuments"));
    mdiArea->setBackground(QColor(128, 128, 128));
    fillPage(pgGESTION, kDocumentsPage, mdiArea);

    pgModules = makePages(QStringLiteral("pgModules"), QStringLiteral("tsh_Module"), kModulePages);
    pgParams = makePages(QStringLiteral("pgParams"), QStringLiteral("tsh_Param"), kParamPages);
    pgVTG = makePages(QStringLiteral("pgVTG"), QStringLiteral("tsh_Vtg"), kVtgPages);

    tsxc_lbTM = new QLabel;
    translation::setNameAndTag(tsxc_lbTM, QStringLiteral("tsxc_lbTM"), 921);
    tsxc_lbTM->setAlignment(Qt::AlignCenter);
    QFont bold = tsxc_lbTM->font();
    bold.setBold(true);
    tsxc_lbTM->setFont(bold);

    sideTop = new QStackedWidget;
    sideTop->addWidget(pgModules);
    sideTop->addWidget(pgVTG);

    viewSlot = new QWidget;
    viewSlot->setObjectName(QStringLiteral("pnVues"));
    auto* viewLayout = new QVBoxLayout(viewSlot);
    viewLayout->setContentsMargins(0, 0, 0, 0);

    // Tab walks it as it reads: the views, the module page, the parameter
    // pages, then the layers.
    sidePanel = new ReadingOrderPanel;
    sidePanel->setObjectName(QStringLiteral("pnSide"));
    auto* layout = new QVBoxLayout(sidePanel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tsxc_lbTM);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(viewSlot, 0, Qt::AlignTop);
    top->addWidget(sideTop, 1);
    layout->addLayout(top, kTopShare);
    layout->addWidget(pgParams, 1);
    sidePanel->setMinimumWidth(360);

    for (QTabWidget* pages : {pgGESTION, pgModules, pgVTG})
        MasquerOnglets(pages);
    showParamTabs(pgParams);
    followSelectedPage(pgParams);
    pgParams->setCurrentIndex(kParamTabs[0].page); // the description page, tsxc_2BLA
}

void MainPages::fillPage(QTabWidget* pages, int index, QWidget* content)
{
    QWidget* page = pages->widget(index);
    if (page && content)
        page->layout()->addWidget(content);
}

void MasquerOnglets(QTabWidget* pages)
{
    pages->tabBar()->hide();
    pages->setCurrentIndex(0);
    if (!pages->property("hiddenTabsKeys").toBool()) {
        pages->setProperty("hiddenTabsKeys", true);
        new HiddenTabsKeys(pages);
    }
}

void MainPages::giveModuleRoom(bool moduleRoom)
{
    pgParams->setVisible(!moduleRoom);
    if (auto* side = qobject_cast<QVBoxLayout*>(sidePanel->layout()))
        side->setStretch(kTopRow, moduleRoom ? kModuleShare : kTopShare);
}
