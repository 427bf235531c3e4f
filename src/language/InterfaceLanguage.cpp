/*
 * Applies a language to the main window's controls, handed over in LanguageTargets and
 * InterfaceLists; a null pointer or an empty function is skipped. AppliquerLangue translates the
 * actions, the menus, the status panels, the recent-files menu and the form, runs languagePaths,
 * then sets text 0 to the program title. RemplirListesInterface refills the combo boxes and choice
 * groups with language texts and resets the items they have chosen.
 */
#include "InterfaceLanguage.h"

#include "ChoiceGroup.h"
#include "LanguageState.h"
#include "Translation.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

namespace {

void setItems(QComboBox* combo, const QStringList& items)
{
    if (!combo)
        return;
    // Cleared first, so the new texts replace the old items instead of being appended.
    combo->clear();
    combo->addItems(items);
}

void setItems(ChoiceGroup* group, const QStringList& items, int chosen)
{
    if (group)
        group->setChoices(items, chosen);
}

} // namespace

QList<qint64> AppliquerLangue(LanguageState& state, const LanguageTargets& targets)
{
    const QStringList& textes = state.TextesLangue;
    for (const QList<QAction*>& actions : targets.actionLists)
        TraduireActions(textes, actions);
    const QList<qint64> menuNumbers = translateMainMenu(textes, targets.mainMenu);

    // Panels are matched by position; any panel beyond the fourth keeps its text.
    const int panelTexts[] = {114, 115, 116, 439};
    for (int i = 0; i < targets.statusPanels.size() && i < 4; ++i)
        if (QLabel* panel = targets.statusPanels.at(i))
            panel->setText(state.text(panelTexts[i]));

    TraduireMenu(textes, targets.recentFiles);
    TraduireFiche(textes, targets.form);
    if (targets.tkDim)
        targets.tkDim->setToolTip(state.text(119));
    if (targets.languagePaths)
        targets.languagePaths();
    // The title goes into text 0 only after translation and languagePaths have run, and not at all
    // when the table is empty.
    if (!targets.programTitle.isEmpty() && !state.TextesLangue.isEmpty())
        state.TextesLangue[0] = targets.programTitle;
    return menuNumbers;
}

void RemplirListesInterface(const LanguageState& state, InterfaceLists& lists)
{
    // Both combo boxes get the same two texts, but only cbAD is explicitly reset to item 0.
    const QStringList copyModes = {state.text(812), state.text(813)};
    setItems(lists.cbAD, copyModes);
    if (lists.cbAD)
        lists.cbAD->setCurrentIndex(0);
    setItems(lists.cbAD2, copyModes);
    if (lists.choosePalette)
        lists.choosePalette();

    setItems(lists.tsxc_rgFTA, {state.text(280), state.text(281)}, 0);
    setItems(lists.tsxc_rgta, {state.text(781), state.text(782)}, 1);
    if (lists.tsxc_rgTIM) {
        // setChosen emits nothing and the handler is installed after it, so choosing item 0 here
        // does not run viewChosen.
        lists.tsxc_rgTIM->setChosen(0);
        lists.tsxc_rgTIM->setChoiceHandler(lists.viewChosen);
    }

    const int viewTexts[] = {383, 384, 919, 45, 740, 929};
    // At most six labels get a text; any further label is left as it was.
    for (int i = 0; i < lists.viewLabels.size() && i < 6; ++i)
        if (QLabel* label = lists.viewLabels.at(i))
            label->setText(state.text(viewTexts[i]));

    if (lists.tsxh_cbMAN)
        lists.tsxh_cbMAN->setCurrentIndex(3);
    if (lists.boardSize)
        *lists.boardSize = 10;
    if (lists.tsxh_cbBD) {
        setItems(lists.tsxh_cbBD, {state.text(430)});
        lists.tsxh_cbBD->setCurrentIndex(0);
    }
    if (lists.memText)
        lists.memText->setPlainText(state.text(language::kBlazonPromptText));
    setItems(lists.tsxc_rgDN, {state.text(772), state.text(771)}, 0);
}
