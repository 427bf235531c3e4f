#include "WalkSession.h"

#include "app/JourneyFixture.h"
#include "ShownWidgets.h"

#include "app/MainPages.h"
#include "filepanel/PanelWidgets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

#include <unistd.h>
#include <QToolButton>

namespace {

// What a user may type into a field: names, numbers, blazons, and the names a
// careless or hostile user types.
const QStringList kTyped = {
    QString(),
    QStringLiteral("A"),
    QStringLiteral("Lion"),
    QStringLiteral("armorial 1"),
    QStringLiteral("DESSIN 1"),
    QStringLiteral("d'azur a la bande et deux roses"),
    QStringLiteral("de gueules a la croix et trois besants"),
    QStringLiteral("12"),
    QStringLiteral("0"),
    QStringLiteral("-5"),
    QStringLiteral("99999"),
    QStringLiteral("../dehors"),
    QStringLiteral("a/b"),
    QString::fromUtf8("écu ¤ 5"),
    QStringLiteral("   "),
};

// The keys a user presses, each with its modifiers.
struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers keys;
    int weight;
};
const QList<KeyChoice> kKeys = {
    {Qt::Key_Return, {}, 8},
    {Qt::Key_Escape, {}, 8},
    {Qt::Key_Tab, {}, 5},
    {Qt::Key_Backtab, Qt::ShiftModifier, 2},
    {Qt::Key_Left, {}, 3},
    {Qt::Key_Right, {}, 3},
    {Qt::Key_Up, {}, 3},
    {Qt::Key_Down, {}, 3},
    {Qt::Key_Left, Qt::ShiftModifier, 1},
    {Qt::Key_Down, Qt::ControlModifier, 1},
    {Qt::Key_Delete, {}, 3},
    {Qt::Key_Backspace, {}, 1},
    {Qt::Key_Space, {}, 2},
    {Qt::Key_PageDown, {}, 1},
    {Qt::Key_Home, {}, 1},
    {Qt::Key_Tab, Qt::ControlModifier, 4},
    {Qt::Key_T, Qt::ControlModifier, 1},
    {Qt::Key_M, Qt::ControlModifier, 1},
    {Qt::Key_D, Qt::ControlModifier, 1},
    {Qt::Key_X, Qt::ControlModifier, 1},
    {Qt::Key_C, Qt::ControlModifier, 1},
    {Qt::Key_V, Qt::ControlModifier, 1},
    {Qt::Key_A, Qt::ControlModifier, 1},
    {Qt::Key_Z, Qt::ControlModifier, 2},
    {Qt::Key_Q, Qt::ControlModifier, 1},
};

const QStringList kColours = {QStringLiteral("colour FF0000"), QStringLiteral("colour 0000FF"),
                              QStringLiteral("colour FFD700"), QStringLiteral("colour FFFFFF"),
                              QStringLiteral("colour 000000"), QStringLiteral("colour 008000")};

// The field that names the folder file management copies into, which it
// offers to create: whatever is typed or deleted there could name a folder
// outside the test's own, so the walk keeps its keys off it.
bool namesAFolder(const QWidget* w) { return w && w->objectName() == QLatin1String("tsxh_edGC"); }

// A widget the user can reach: shown, enabled, some of it in view.
bool usable(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled() && !w->visibleRegion().isEmpty();
}

// Where the walk clicks a button: a check box or a radio button on its mark,
// any other in its middle.
QPoint clickPoint(const QAbstractButton* b)
{
    const bool round = qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b);
    return round ? QPoint(qMin(8, b->width() / 2), b->height() / 2) : b->rect().center();
}

// A button the user can click: usable, and the point clicked in view. A
// button whose edge alone shows at the border of a scrolled area (a layer
// row's box a pixel inside the side column) is scrolled into view first; one
// that stays out of reach is not clicked: the click would toggle it out of
// sight.
bool clickable(const QAbstractButton* b) { return usable(b) && b->visibleRegion().contains(clickPoint(b)); }

QString buttonName(DialogButton b)
{
    switch (b) {
    case DialogButton::Ok: return QStringLiteral("Ok");
    case DialogButton::Yes: return QStringLiteral("Yes");
    case DialogButton::No: return QStringLiteral("No");
    case DialogButton::Cancel: return QStringLiteral("Cancel");
    default: return QStringLiteral("Ok");
    }
}

DialogButton buttonOf(const QString& name)
{
    if (name == QLatin1String("Yes"))
        return DialogButton::Yes;
    if (name == QLatin1String("No"))
        return DialogButton::No;
    if (name == QLatin1String("Cancel"))
        return DialogButton::Cancel;
    return DialogButton::Ok;
}

// The name an item of a menu is found by: its own name when no other item
// shown beside it has that name, else its caption.
QString itemName(const QAction* item, const QList<QAction*>& beside)
{
    const QString own = item->menu() && !item->menu()->objectName().isEmpty() ? item->menu()->objectName()
                                                                              : item->objectName();
    if (!own.isEmpty()) {
        int same = 0;
        for (const QAction* other : beside)
            if (other->isVisible() && (other->objectName() == own
                                       || (other->menu() && other->menu()->objectName() == own)))
                ++same;
        if (same == 1)
            return own;
    }
    return Journey::caption(item);
}

// The item at the end of the road, each menu on the way opened as the user
// opens it; null when one is not shown or greyed.
QAction* itemOnRoad(QMenuBar* bar, const QStringList& road)
{
    QList<QAction*> items = bar->actions();
    QAction* found = nullptr;
    for (const QString& step : road) {
        found = nullptr;
        for (QAction* item : items)
            if (item->isVisible() && !item->isSeparator() && Journey::names(item, step))
                found = item;
        if (!found || !found->isEnabled())
            return nullptr;
        if (found->menu()) {
            emit found->menu()->aboutToShow();
            items = found->menu()->actions();
        }
    }
    return found && !found->menu() ? found : nullptr;
}

// Every item that can be chosen under the menu, each with its road.
void leaves(QMenu* menu, const QStringList& road, const QString& captions, QList<WalkStep>& found)
{
    emit menu->aboutToShow();
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items) {
        if (item->isSeparator() || !item->isVisible() || !item->isEnabled())
            continue;
        const QStringList here = road + QStringList{itemName(item, items)};
        const QString caption = captions + QStringLiteral(" > ") + Journey::caption(item);
        if (item->menu()) {
            leaves(item->menu(), here, caption, found);
            continue;
        }
        WalkStep step;
        step.kind = WalkStep::Kind::Menu;
        step.road = here;
        step.caption = caption;
        found.append(step);
    }
}

// A path the walk may lead the file panel to: inside the test's own folder.
bool inside(const Journey& j, const QString& path)
{
    const QString root = QDir(j.dir.path()).canonicalPath();
    const QString there = QDir(path).canonicalPath();
    return !there.isEmpty() && (there == root || there.startsWith(root + u'/'));
}

// A row that names a folder outside the test's own (a line of the folder
// list leading up) is never clicked: the walk keeps to its folder.
bool rowInside(const Journey& j, const QModelIndex& index)
{
    const QString path = index.data(Qt::UserRole).toString();
    return !path.startsWith(u'/') || inside(j, path);
}

// The page in front, when one covers the documents or the libraries: the
// user mostly works on it, so its controls are chosen more often.
bool onThePageInFront(Journey& j, const QWidget* w)
{
    MainPages& pages = j.window().pages();
    const QWidget* centre = pages.pgGESTION->currentIndex() != MainPages::kDocumentsPage ? pages.pgGESTION->currentWidget()
                                                                                        : nullptr;
    const QWidget* side = pages.pgModules->isVisible() && pages.pgModules->currentIndex() != 0
                              ? pages.pgModules->currentWidget()
                              : nullptr;
    return (centre && centre->isAncestorOf(w)) || (side && side->isAncestorOf(w));
}

// A button partly scrolled out of its scroll area is scrolled into view
// first, as the user does before clicking it: the click then lands where the
// user sees it, and what it changes is in sight.
void scrollIntoView(QAbstractButton* b)
{
    if (b->visibleRegion().contains(clickPoint(b)))
        return;
    for (QWidget* up = b->parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up); area && area->widget() && area->widget()->isAncestorOf(b)) {
            area->ensureWidgetVisible(b);
            QApplication::processEvents();
            return;
        }
}

template <class T>
T* pickInFront(Journey& j, WalkRandom& random, const QList<T*>& widgets)
{
    QList<int> weights;
    for (const T* w : widgets)
        weights << (onThePageInFront(j, w) ? 6 : 1);
    return widgets.at(random.weighted(weights));
}

QWidget* focusOrWindow(Journey& j)
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow() ? QApplication::activeWindow() : &j.window();
}

} // namespace

QString WalkAnswers::answer(const QStringList& offered)
{
    QString chosen;
    if (m_random)
        chosen = m_random->pick(offered);
    else if (!m_recorded.isEmpty() && offered.contains(m_recorded.first()))
        chosen = m_recorded.takeFirst();
    else
        chosen = offered.first();
    if (m_kept)
        m_kept->append(chosen);
    return chosen;
}

bool WalkSession::startFresh(int language)
{
    m_language = language;
    Journey& j = m_journey;
    j.started.reset();
    QDir(j.programFolder()).removeRecursively();
    j.start(language);
    if (!j.started || j.started->result != TFP::StartResult::Started)
        return false;
    // The glossary viewer the help menu starts: there for the opener to start.
    const QString viewer = j.programFolder() + QStringLiteral("/Pellimar");
    testsupport::writeFile(viewer, "#!/bin/sh\n");
    QFile::setPermissions(viewer, QFile::permissions(viewer) | QFileDevice::ExeOwner);
    installAnswers();
    settle();
    return true;
}

void WalkSession::installAnswers()
{
    ScriptedDialogService& dialogs = m_journey.dialogs();
    dialogs.answerer = [this](const ScriptedDialogService::Shown& shown) {
        const DialogButton escape = escapeButton(shown.buttons);
        QStringList offered{buttonName(escape)};
        for (DialogButton b : {DialogButton::Ok, DialogButton::Yes, DialogButton::No, DialogButton::Cancel})
            if (shown.buttons.testFlag(b) && b != escape)
                offered << buttonName(b);
        return m_answers ? buttonOf(m_answers->answer(offered)) : escape;
    };
    dialogs.colourAnswerer = [this](ColorRef& colour) {
        const QString a = m_answers ? m_answers->answer(QStringList{QStringLiteral("colour cancel")} + kColours)
                                    : QStringLiteral("colour cancel");
        if (a == QLatin1String("colour cancel"))
            return false;
        const unsigned rgb = a.mid(7).toUInt(nullptr, 16);
        colour = ColorRef(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
        return true;
    };
    dialogs.fontAnswerer = [this](QFont&) {
        return m_answers && m_answers->answer({QStringLiteral("font cancel"), QStringLiteral("font accept")})
                                == QLatin1String("font accept");
    };
    const QString printed = m_journey.programFolder() + QStringLiteral("/walk-printed.pdf");
    m_journey.window().outputPage().choisirImprimante = [this, printed](QPrinter& printer) {
        if (!m_answers
            || m_answers->answer({QStringLiteral("printer cancel"), QStringLiteral("printer file")})
                   != QLatin1String("printer file"))
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
}

void WalkSession::settle()
{
    Journey::settle();
    QDeadlineTimer enough(5000);
    while (!enough.hasExpired()) {
        bool busy = false;
        QList<QWidget*> tops = shown::windows();
        if (m_journey.started && !tops.contains(&m_journey.window()))
            tops.append(&m_journey.window());
        for (QWidget* top : tops) {
            for (const QTimer* timer : top->findChildren<QTimer*>())
                busy = busy || (timer->isActive() && timer->isSingleShot() && timer->interval() <= 1500);
            for (const PreviewBoard* board : top->findChildren<PreviewBoard*>())
                busy = busy || (board->isVisible() && !board->isComplete());
        }
        // Work under way (a macro's run) is watched to its end, as the user
        // watches its progress.
        busy = busy || QApplication::overrideCursor();
        if (!busy)
            break;
        QTest::qWait(5);
    }
    Journey::settle();
}

std::optional<WalkStep> WalkSession::choose(WalkRandom& random)
{
    using Chooser = std::optional<WalkStep> (WalkSession::*)(WalkRandom&);
    struct Kind {
        Chooser choose;
        int weight;
    };
    QList<Kind> kinds = {
        {&WalkSession::chooseMenu, 26},  {&WalkSession::chooseButton, 24}, {&WalkSession::chooseRow, 8},
        {&WalkSession::chooseCell, 5},   {&WalkSession::chooseTab, 4},     {&WalkSession::chooseField, 9},
        {&WalkSession::chooseList, 4},   {&WalkSession::chooseKey, 12},    {&WalkSession::chooseMouse, 10},
    };
    // A kind with nothing to choose from gives way to the others.
    while (!kinds.isEmpty()) {
        QList<int> weights;
        for (const Kind& k : kinds)
            weights << k.weight;
        const int index = random.weighted(weights);
        if (std::optional<WalkStep> step = (this->*kinds[index].choose)(random))
            return step;
        kinds.removeAt(index);
    }
    return std::nullopt;
}

std::optional<WalkStep> WalkSession::chooseMenu(WalkRandom& random)
{
    QList<QAction*> groups;
    for (QAction* group : m_journey.window().menuBar()->actions())
        if (group->isVisible() && group->isEnabled() && group->menu())
            groups << group;
    if (groups.isEmpty())
        return std::nullopt;
    // The file menu, where the user's work begins, is opened more often.
    QList<int> weights;
    for (const QAction* g : groups)
        weights << (g->menu()->objectName() == QLatin1String("d_FI") ? 4 : 1);
    QAction* group = groups.at(random.weighted(weights));
    QList<WalkStep> found;
    leaves(group->menu(), {group->menu()->objectName()}, Journey::caption(group), found);
    if (found.isEmpty())
        return std::nullopt;
    return random.pick(found);
}

std::optional<WalkStep> WalkSession::chooseButton(WalkRandom& random)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : shown::all<QAbstractButton>()) {
        // Some of it in view: a button partly scrolled out is scrolled in.
        if (!usable(b) || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A button that opens a menu of its own is left aside.
        if (const auto* push = qobject_cast<QPushButton*>(b); push && push->menu())
            continue;
        if (const auto* tool = qobject_cast<QToolButton*>(b); tool && tool->menu())
            continue;
        buttons << b;
    }
    if (buttons.isEmpty())
        return std::nullopt;
    QAbstractButton* b = pickInFront(m_journey, random, buttons);
    scrollIntoView(b);
    WalkStep step;
    step.kind = WalkStep::Kind::Button;
    step.target = shown::nameOf(b);
    step.caption = b->text().remove(u'&');
    if (step.caption.isEmpty())
        step.caption = b->toolTip();
    return step;
}

std::optional<WalkStep> WalkSession::chooseRow(WalkRandom& random)
{
    QList<QAbstractItemView*> lists;
    for (QAbstractItemView* list : shown::all<QAbstractItemView>())
        if (usable(list) && list->model() && list->model()->rowCount(list->rootIndex()) > 0)
            lists << list;
    if (lists.isEmpty())
        return std::nullopt;
    QAbstractItemView* list = pickInFront(m_journey, random, lists);
    const int rows = qMin(100, list->model()->rowCount(list->rootIndex()));
    const QModelIndex index = list->model()->index(random.below(rows), 0, list->rootIndex());
    QString text = index.data().toString();
    if (text.isEmpty() || !rowInside(m_journey, index))
        return std::nullopt;
    // The test's own folder has a name of the moment: the step names it so.
    const QString folder = QDir(m_journey.dir.path()).dirName();
    if (text.trimmed() == folder)
        text.replace(folder, QLatin1String(kTestFolder));
    WalkStep step;
    step.kind = WalkStep::Kind::Row;
    step.target = shown::nameOf(list);
    step.text = text;
    step.twice = random.chance(35);
    return step;
}

std::optional<WalkStep> WalkSession::chooseCell(WalkRandom& random)
{
    QList<std::pair<PreviewBoard*, int>> cells;
    for (PreviewBoard* board : shown::all<PreviewBoard>())
        if (usable(board))
            for (int n = 0; n < qMin(60, board->cellCount()); ++n)
                if (board->cellClickable(n))
                    cells.append({board, n});
    if (cells.isEmpty())
        return std::nullopt;
    const auto& [board, n] = cells.at(random.below(int(cells.size())));
    WalkStep step;
    step.kind = WalkStep::Kind::Cell;
    step.target = shown::nameOf(board);
    step.number = n;
    step.caption = board->cellName(n);
    step.twice = random.chance(30);
    return step;
}

std::optional<WalkStep> WalkSession::chooseTab(WalkRandom& random)
{
    QList<std::pair<QTabWidget*, int>> tabs;
    for (QTabWidget* pages : shown::all<QTabWidget>()) {
        if (!usable(pages) || !pages->tabBar()->isVisible())
            continue;
        for (int i = 0; i < pages->count(); ++i)
            if (i != pages->currentIndex() && pages->isTabEnabled(i) && pages->tabBar()->isTabVisible(i)
                && pages->tabBar()->rect().contains(pages->tabBar()->tabRect(i).center()))
                tabs.append({pages, i});
    }
    if (tabs.isEmpty())
        return std::nullopt;
    const auto& [pages, i] = tabs.at(random.below(int(tabs.size())));
    WalkStep step;
    step.kind = WalkStep::Kind::Tab;
    step.target = shown::nameOf(pages);
    step.text = pages->tabText(i).remove(u'&');
    return step;
}

std::optional<WalkStep> WalkSession::chooseField(WalkRandom& random)
{
    QList<QWidget*> fields;
    for (QWidget* w : shown::all<QWidget>()) {
        if (!usable(w) || namesAFolder(w))
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->isReadOnly())
            fields << w;
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w); memo && !memo->isReadOnly())
            fields << w;
        else if (auto* rich = qobject_cast<QTextEdit*>(w); rich && !rich->isReadOnly())
            fields << w;
    }
    if (fields.isEmpty())
        return std::nullopt;
    QWidget* field = pickInFront(m_journey, random, fields);
    WalkStep step;
    step.kind = WalkStep::Kind::Field;
    step.target = shown::nameOf(field);
    step.selectAll = random.chance(50);
    step.text = random.pick(kTyped);
    return step;
}

std::optional<WalkStep> WalkSession::chooseList(WalkRandom& random)
{
    QList<QComboBox*> lists;
    // The drives lead out of the test's folder: never chosen.
    for (QComboBox* list : shown::all<QComboBox>())
        if (usable(list) && list->count() > 1 && !qobject_cast<DriveBox*>(list))
            lists << list;
    if (lists.isEmpty())
        return std::nullopt;
    QComboBox* list = pickInFront(m_journey, random, lists);
    WalkStep step;
    step.kind = WalkStep::Kind::List;
    step.target = shown::nameOf(list);
    step.number = 1 + random.below(qMin(3, list->count() - 1));
    return step;
}

std::optional<WalkStep> WalkSession::chooseKey(WalkRandom& random)
{
    QList<int> weights;
    for (const KeyChoice& k : kKeys)
        weights << k.weight;
    const KeyChoice& k = kKeys.at(random.weighted(weights));
    // The keys of the folder list and of the drives would lead out of the
    // test's folder: the walk keeps its keys off them.
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<FolderList*>(focus) || qobject_cast<DriveBox*>(focus) || namesAFolder(focus))
        return std::nullopt;
    WalkStep step;
    step.kind = WalkStep::Kind::Key;
    step.key = k.key;
    step.keys = k.keys;
    return step;
}

std::optional<WalkStep> WalkSession::chooseMouse(WalkRandom& random)
{
    QList<std::pair<QString, QWidget*>> surfaces;
    if (QWidget* canvas = m_journey.documentCanvas(); usable(canvas))
        surfaces.append({QStringLiteral("document"), canvas});
    if (QWidget* canvas = m_journey.editorCanvas(); usable(canvas))
        surfaces.append({QStringLiteral("editor"), canvas});
    if (surfaces.isEmpty())
        return std::nullopt;
    const auto& [surface, canvas] = surfaces.at(random.below(int(surfaces.size())));
    const QRect area = canvas->visibleRegion().boundingRect();
    const auto somewhere = [&] {
        return QPoint(area.left() + random.below(area.width()), area.top() + random.below(area.height()));
    };
    WalkStep step;
    step.kind = WalkStep::Kind::Mouse;
    step.surface = surface;
    step.from = somewhere();
    step.to = step.from;
    const int how = random.below(100);
    if (how < 45)
        step.to = somewhere();
    else if (how < 60)
        step.twice = true;
    if (!step.twice && random.chance(20))
        step.keys = random.chance(50) ? Qt::ShiftModifier : Qt::ControlModifier;
    return step;
}

bool WalkSession::take(WalkStep& step, WalkAnswers& answers)
{
    m_answers = &answers;
    m_stuck.clear();
    // A window that waits for an answer the walk cannot give is closed, and
    // the step reported stuck; the program's own progress windows come and go
    // while its work runs.
    QTimer watch;
    watch.setInterval(100);
    QPointer<QWidget> waiting;
    QElapsedTimer waited;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != waiting) {
            waiting = modal;
            waited.start();
            return;
        }
        if (!modal || waited.elapsed() < 10000)
            return;
        m_stuck = QStringLiteral("a window waits for an answer: %1 \"%2\"")
                      .arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    watch.start();
    const bool taken = perform(step);
    watch.stop();
    outsideTheFence();
    if (taken)
        restartIfClosed(step);
    m_answers = nullptr;
    return taken;
}

bool WalkSession::perform(WalkStep& step)
{
    Journey& j = m_journey;
    switch (step.kind) {
    case WalkStep::Kind::Menu: {
        QAction* item = itemOnRoad(j.window().menuBar(), step.road);
        if (!item)
            return false;
        item->trigger();
        break;
    }
    case WalkStep::Kind::Button: {
        QAbstractButton* b = shown::find<QAbstractButton>(step.target);
        if (!usable(b))
            return false;
        scrollIntoView(b);
        if (!clickable(b))
            return false;
        QTest::mouseClick(b, Qt::LeftButton, {}, clickPoint(b));
        break;
    }
    case WalkStep::Kind::Row: {
        auto* list = shown::find<QAbstractItemView>(step.target);
        if (!usable(list) || !list->model())
            return false;
        const QString text = QString(step.text).replace(QLatin1String(kTestFolder), QDir(j.dir.path()).dirName());
        bool there = false;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()) && !there; ++row) {
            const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
            there = index.data().toString() == text && rowInside(j, index);
        }
        if (!there)
            return false;
        j.clickRow(list, text, step.twice);
        break;
    }
    case WalkStep::Kind::Cell: {
        auto* board = shown::find<PreviewBoard>(step.target);
        if (!usable(board) || step.number >= board->cellCount() || !board->cellClickable(step.number))
            return false;
        j.clickCell(step.target, step.number, step.twice);
        break;
    }
    case WalkStep::Kind::Tab: {
        auto* pages = shown::find<QTabWidget>(step.target);
        if (!usable(pages))
            return false;
        bool there = false;
        for (int i = 0; i < pages->count() && !there; ++i)
            there = pages->tabBar()->isTabVisible(i) && pages->tabText(i).remove(u'&') == step.text;
        if (!there)
            return false;
        j.clickTab(step.target, step.text);
        break;
    }
    case WalkStep::Kind::Field: {
        QWidget* field = shown::find<QWidget>(step.target);
        if (!usable(field) || namesAFolder(field))
            return false;
        j.clickField(step.target);
        if (step.selectAll)
            j.pressKey(Qt::Key_A, Qt::ControlModifier);
        if (!step.text.isEmpty()) {
            Journey::typeInto(focusOrWindow(j), step.text);
            Journey::settle();
        }
        break;
    }
    case WalkStep::Kind::List: {
        auto* list = shown::find<QComboBox>(step.target);
        if (!usable(list) || qobject_cast<DriveBox*>(list))
            return false;
        j.chooseInList(step.target, step.number);
        // A list left open is closed as the user closes it.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        break;
    }
    case WalkStep::Kind::Key: {
        QWidget* focus = QApplication::focusWidget();
        if (qobject_cast<FolderList*>(focus) || qobject_cast<DriveBox*>(focus) || namesAFolder(focus))
            return false;
        j.pressKey(Qt::Key(step.key), step.keys);
        break;
    }
    case WalkStep::Kind::Mouse: {
        QWidget* canvas = step.surface == QLatin1String("editor") ? j.editorCanvas() : j.documentCanvas();
        if (!usable(canvas))
            return false;
        if (step.twice)
            j.doubleClick(canvas, step.from);
        else if (step.from == step.to)
            j.clickAt(canvas, step.from, step.keys, step.button);
        else
            j.drag(canvas, step.from, step.to, step.keys);
        break;
    }
    }
    settle();
    return true;
}

void WalkSession::outsideTheFence()
{
    // The walk never works on folders outside its own: a file panel that
    // shows one ends the walk at once, whatever the program did.
    for (QWidget* top : QApplication::topLevelWidgets())
        for (const FolderList* folders : top->findChildren<FolderList*>())
            if (!folders->directory().isEmpty() && !inside(m_journey, folders->directory())) {
                std::fprintf(stderr, "the walk left its folder: the file panel shows %s\n",
                             qPrintable(folders->directory()));
                std::fflush(stderr);
                std::fflush(stdout);
                _exit(4);
            }
}

bool WalkSession::restartIfClosed(WalkStep& step)
{
    Journey& j = m_journey;
    if (j.window().isVisible())
        return false;
    step.restarted = true;
    j.restart();
    if (j.started && j.started->result == TFP::StartResult::Started) {
        installAnswers();
        settle();
    }
    return true;
}
