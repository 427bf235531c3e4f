#pragma once

#include <QList>
#include <QMap>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

// The main menu: the document groups "d_…" and the vector editor's groups "u_…",
// each a top-level menu named and tagged for translation, and the two action
// lists of the main window. Each area adds its items to the group it names.
class MainMenus {
public:
    explicit MainMenus(QMenuBar* bar);

    QMenuBar* bar() const { return m_bar; }
    QMenu* group(const QString& name) const { return m_groups.value(name); }
    QList<QMenu*> groups() const;
    // Every item of the groups and of their sub-menus, whoever added it: the
    // language's pass reaches them all.
    QList<QAction*> items() const;

    // The file group, top to bottom: new shield, new arms, close, the recent
    // files, open, save, save as, save a copy, save as picture, file management,
    // copy of the previews, preferences, print, quit.
    QAction* mnFI03 = nullptr;
    QAction* mnFI02 = nullptr;
    QAction* mnFI04 = nullptr;
    QAction* mnFI05 = nullptr;
    QAction* mnFI07 = nullptr;
    QAction* mnFI08 = nullptr;
    QAction* mnFI10 = nullptr;
    QAction* mnFI09 = nullptr;
    QAction* mnFI20 = nullptr;
    // The recent-files menu of the file group.
    QMenu* tsxc_mn_FI16 = nullptr;
    // File management and the copy of the documents' previews (the file panel's
    // operations 999 and 150).
    QAction* mnAP05 = nullptr;
    QAction* cnAP03 = nullptr;
    // "Préférences": opens the preferences page.
    QAction* mnFI15 = nullptr;
    // The last item of the file group: it stays enabled while the program is busy.
    QAction* mnFI30 = nullptr;

    // The action lists: ACTL (general) and ACT (the editing actions).
    QList<QAction*> ACTL;
    QList<QAction*> ACT;

    // A new item of the group, named and tagged for translation and listed in
    // ACTL; an action whose name does not begin with "m" (a button's action)
    // stays out of the menu.
    QAction* addItem(QMenu* group, const char* name, int tag);

    // Shows on the items the keys the main keyboard already gives them
    // (MainKeyboard: Ctrl+X, C, V, T, M, D in document mode, Ctrl+X, C, V in
    // the editor), without a second binding that Qt would find ambiguous: the
    // shown key acts only while its menu has the focus.
    void showKeyboardKeys();

    // The property that holds an action's category ("Autor": the actions the
    // vector editor enables and disables together).
    static constexpr char kCategoryProperty[] = "category";

    static const QStringList& documentGroupNames(); // d_FI … d_AD
    static const QStringList& editorGroupNames();   // u_FHv … u_ADv

private:
    QMenuBar* m_bar;
    QMap<QString, QMenu*> m_groups;
};
