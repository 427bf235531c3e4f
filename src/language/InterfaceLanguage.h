#pragma once

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QWidget;
class ChoiceGroup;
struct LanguageState;

// The main window's part of a change of language: its controls are handed over in
// two plain structs, so that the window wires them once and a test can hand over
// a few. A null control is skipped.

struct LanguageTargets {
    QList<QList<QAction*>> actionLists;  // ACTL and ACT
    QMenuBar* mainMenu = nullptr;        // MenuFP
    QList<QLabel*> statusPanels;         // stBAR panels 0 to 3: texts 114, 115, 116, 439
    QMenu* recentFiles = nullptr;        // tsxc_mn_FI16, titled before the form
    QWidget* form = nullptr;             // the main window itself
    QWidget* tkDim = nullptr;            // its hint is text 119
    QString programTitle;                // becomes text 0
    // The folders, colours, help file names, pictures and palette folders that the
    // language sets, owned by their own areas; run between the translation and the
    // program title.
    std::function<void()> languagePaths;
};

// Translates the main window: the actions, the top-level menus "d…" and "u…", the
// status bar, the recent-files menu, the form, the hint of tkDim; then languagePaths; then text 0 becomes
// the program title. Returns the numbers of the translated top-level menus, sorted.
QList<qint64> AppliquerLangue(LanguageState& state, const LanguageTargets& targets);

struct InterfaceLists {
    QComboBox* cbAD = nullptr;  // items 812, 813; item 0 chosen
    QComboBox* cbAD2 = nullptr; // items 812, 813
    std::function<void()> choosePalette; // cbPALG: the first palette not reserved, and its change
    ChoiceGroup* tsxc_rgFTA = nullptr;    // items 280, 281; item 0
    ChoiceGroup* tsxc_rgta = nullptr;     // items 781, 782; item 1
    ChoiceGroup* tsxc_rgTIM = nullptr;    // item 0; its click runs viewChosen
    std::function<void(int)> viewChosen; // TFP.ANEX_ChoixVue
    QList<QLabel*> viewLabels;           // the six labels of the view frame: 383, 384, 919, 45, 740, 929
    QComboBox* tsxh_cbMAN = nullptr;     // item 3, and boardSize := 10
    int* boardSize = nullptr;
    QComboBox* tsxh_cbBD = nullptr;      // the single item 430, chosen
    QPlainTextEdit* memText = nullptr;   // the blazon prompt, text 125
    ChoiceGroup* tsxc_rgDN = nullptr;     // items 772, 771; item 0
};

// Fills the language-dependent items of lists and radio groups.
void RemplirListesInterface(const LanguageState& state, InterfaceLists& lists);
