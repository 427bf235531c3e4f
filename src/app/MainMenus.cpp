/*
 * Builds the main menu bar: one top-level menu per group name, document groups first and then
 * editor groups, each tagged with consecutive text numbers from apptexts::kMenuCaptionsFirst. The
 * constructor then fills the file group and sets its keys. Items that areas add through addItem
 * land in ACTL for the language pass. items() walks every group and sub-menu, so items added
 * elsewhere are reached too, and groups() keeps the order of the name lists.
 */
#include "MainMenus.h"

#include "AppTexts.h"

#include "language/Translation.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {
// Text numbers used as the translation tags of these two file items.
constexpr int kFileManagementMenu = 1252; // "Gestion de fichiers"
constexpr int kPreviewsCopyMenu = 1253;   // "Copie des aperçus"
} // namespace

const QStringList& MainMenus::documentGroupNames()
{
    static const QStringList names = {"d_FI", "d_ED", "d_HT", "d_AR", "d_EC", "d_IM", "d_TC",
                                      "d_OP", "d_LI", "d_TR", "d_BB", "d_AF", "d_FE", "d_AD"};
    return names;
}

const QStringList& MainMenus::editorGroupNames()
{
    static const QStringList names = {"u_FHv", "u_IEv", "u_Edv", "u_TRv", "u_TXv",
                                      "u_DEv", "u_TFv", "u_Pos", "u_ADv"};
    return names;
}

MainMenus::MainMenus(QMenuBar* bar) : m_bar(bar)
{
    bar->setObjectName(QStringLiteral("MenuFP"));
    // Tags follow the name lists: with 14 document groups, d_AD gets first + 13, u_FHv gets first
    // + 14 and u_ADv gets first + 22, so reordering or inserting a name shifts every later
    // caption.
    int tag = apptexts::kMenuCaptionsFirst;
    for (const QStringList* names : {&documentGroupNames(), &editorGroupNames()}) {
        for (const QString& name : *names) {
            QMenu* menu = bar->addMenu(name);
            translation::setNameAndTag(menu, name, tag++);
            m_groups.insert(name, menu);
        }
    }

    QMenu* file = group(QStringLiteral("d_FI"));
    // Each item is owned by the file menu, appended in call order, and listed in ACTL; the number
    // is its text tag.
    const auto item = [&](const char* name, int text) {
        auto* action = new QAction(file);
        translation::setNameAndTag(action, QLatin1String(name), text);
        file->addAction(action);
        ACTL.append(action);
        return action;
    };
    mnFI03 = item("mnFI03", 4);
    mnFI02 = item("mnFI02", 3);
    mnFI04 = item("mnFI04", 5);
    file->addSeparator();
    // The recent-files sub-menu is tagged for translation but does not go into ACTL.
    tsxc_mn_FI16 = file->addMenu(QStringLiteral("tsxc_mn_FI16"));
    translation::setNameAndTag(tsxc_mn_FI16, QStringLiteral("tsxc_mn_FI16"), apptexts::kRecentFilesMenu);
    mnFI05 = item("mnFI05", 6);
    file->addSeparator();
    mnFI07 = item("mnFI07", 8);
    mnFI08 = item("mnFI08", 9);
    mnFI10 = item("mnFI10", 790);
    file->addSeparator();
    mnFI09 = item("mnFI09", 10);
    file->addSeparator();
    mnAP05 = item("mnAP05", kFileManagementMenu);
    cnAP03 = item("cnAP03", kPreviewsCopyMenu);
    file->addSeparator();
    mnFI15 = item("mnFI15", apptexts::kPreferencesMenu);
    file->addSeparator();
    mnFI20 = item("mnFI20", 11);
    file->addSeparator();
    mnFI30 = item("mnFI30", 12);
    // Ctrl+Q itself: the platform's Quit binding is empty under some themes.
    // Open, save and print take the platform's keys: no document key uses them.
    // The keys of a group act only while it shows (the editor's Ctrl+Q redoes).
    mnFI05->setShortcut(QKeySequence::Open);
    mnFI07->setShortcut(QKeySequence::Save);
    mnFI20->setShortcut(QKeySequence::Print);
    mnFI30->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void MainMenus::showKeyboardKeys()
{
    // Names are matched against every item in the groups: a name no item carries is skipped, and
    // one carried by several items sets all of them.
    const std::pair<const char*, Qt::Key> shown[] = {
        {"mnED01", Qt::Key_X}, {"mnED02", Qt::Key_C}, {"mnED03", Qt::Key_V},  {"mnTR05", Qt::Key_T},
        {"mnOP02", Qt::Key_M}, {"mnOP01", Qt::Key_D}, {"mnVED03", Qt::Key_X}, {"mnVED04", Qt::Key_C},
        {"mnVED05", Qt::Key_V}, {"mnHT02", Qt::Key_Z},
    };
    const QList<QAction*> all = items();
    for (const auto& [name, key] : shown)
        for (QAction* item : all)
            if (item->objectName() == QLatin1String(name)) {
                item->setShortcut(QKeySequence(Qt::CTRL | key));
                item->setShortcutContext(Qt::WidgetShortcut);
            }
}

QAction* MainMenus::addItem(QMenu* group, const char* name, int tag)
{
    // With no group, the bar owns the action; it then joins no menu, and is only listed in ACTL.
    auto* action = new QAction(group ? static_cast<QObject*>(group) : m_bar);
    translation::setNameAndTag(action, QLatin1String(name), tag);
    if (group && name[0] == 'm')
        group->addAction(action);
    ACTL.append(action);
    return action;
}

QList<QAction*> MainMenus::items() const
{
    QList<QAction*> all;
    QList<QMenu*> menus = groups();
    // Breadth-first: each sub-menu is appended to the queue, and a null entry from a group name
    // never created is skipped.
    while (!menus.isEmpty()) {
        const QMenu* menu = menus.takeFirst();
        if (!menu)
            continue;
        for (QAction* item : menu->actions()) {
            all.append(item);
            if (item->menu())
                menus.append(item->menu());
        }
    }
    return all;
}

QList<QMenu*> MainMenus::groups() const
{
    QList<QMenu*> list;
    for (const QStringList* names : {&documentGroupNames(), &editorGroupNames()})
        for (const QString& name : *names)
            list.append(m_groups.value(name));
    return list;
}
