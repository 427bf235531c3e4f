/*
 * Holds the language choice panel: a combo of language names and a confirm button that mirrors the
 * cnLANGok action. ChargerLangue reads the saved language number at start and whenever
 * AF11_Langage opens the page, then builds the texts. Picking in the combo only records chosen_
 * and retitles the panel. Confirming applies chosen_: it rebuilds the texts, saves the number and
 * asks the host to refresh menus, lists and the blazon prompt. Languages are numbered from 1 while
 * combo indices start at 0.
 */
#include "LanguagePage.h"
#include "language/CommonTexts.h"

#include "language/LanguageState.h"
#include "language/LanguageTable.h"
#include "language/Translation.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {
} // namespace

LanguagePage::LanguagePage(LanguageState& state, const QString& dossierBase, LanguageHost& host,
                           QWidget* parent)
    : QWidget(parent), state_(state), dossierBase_(dossierBase), host_(host)
{
    p30_Apro3 = new QWidget(this);
    p30_Apro3->setObjectName(QStringLiteral("p30_Apro3"));
    // The title reads in language 1 until ChargerLangue sets the language in use.
    tsxc_Lang = new QLabel(languageChoiceTitle(1), p30_Apro3);
    tsxc_Lang->setObjectName(QStringLiteral("tsxc_Lang"));
    cbLG = new QComboBox(p30_Apro3);
    cbLG->setObjectName(QStringLiteral("cbLG"));
    cbLG->addItems(languageNames());

    // Its caption ("Valider") comes with the window's other actions.
    cnLANGok = new QAction(this);
    translation::setNameAndTag(cnLANGok, QStringLiteral("cnLANGok"), commontexts::kConfirm);
    btvaLA = new QPushButton(p30_Apro3);
    btvaLA->setObjectName(QStringLiteral("btvaLA"));
    btvaLA->setText(cnLANGok->text());
    // The button's text follows the action's whenever translation changes the action.
    connect(cnLANGok, &QAction::changed, btvaLA, [this] { btvaLA->setText(cnLANGok->text()); });
    // A click triggers the action, so the button and the action share the single ANEX_ValidLang
    // path.
    connect(btvaLA, &QPushButton::clicked, cnLANGok, &QAction::trigger);

    auto* row = new QHBoxLayout;
    row->addWidget(cbLG, 1);
    row->addWidget(btvaLA);
    auto* panelLayout = new QVBoxLayout(p30_Apro3);
    panelLayout->addWidget(tsxc_Lang);
    panelLayout->addLayout(row);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(p30_Apro3);
    layout->addStretch(1);

    // Only a user's choice changes the language; ChargerLangue sets the combo quietly.
    connect(cbLG, &QComboBox::activated, this, &LanguagePage::ANEX_LangChange);
    connect(cnLANGok, &QAction::triggered, this, &LanguagePage::ANEX_ValidLang);

    // The button and panel stay hidden until AF11_Langage shows them.
    btvaLA->hide();
    p30_Apro3->hide();
}

void LanguagePage::ChargerLangue()
{
    host_.fillAboutPage();
    const LanguageNumberReading reading =
        readLanguageNumber(languageNumberPath(dossierBase_), state_.LangueCourante);
    state_.LangueCourante = reading.language;
    chosen_ = reading.language;
    if (reading.choiceRequested)
        host_.showLanguageChoicePage();
    {
        const QSignalBlocker blocker(cbLG);
        // The combo index is the language minus 1, so language 3 selects index 2. A language 0
        // gives index -1, which leaves the combo with no selection.
        cbLG->setCurrentIndex(state_.LangueCourante - 1);
    }
    // Titled in the language in use (the first start reads as the first).
    tsxc_Lang->setText(languageChoiceTitle(std::max(state_.LangueCourante, 1)));
    ConstruireTextesLangue(state_, state_.LangueCourante, dossierBase_);
    // The problem is reported after the texts are built, so the message is in the language just
    // loaded.
    if (!reading.saved)
        host_.languageFileProblem(languageNumberPath(dossierBase_), reading.error, reading.unreadable);
}

void LanguagePage::AF11_Langage()
{
    host_.setMenusActive(false);
    btvaLA->show();
    p30_Apro3->show();
    ChargerLangue();
    host_.showLanguageChoicePage();
}

void LanguagePage::ANEX_LangChange(int index)
{
    // A cleared combo (index -1) or an index beyond the language count changes nothing.
    if (index < 0 || index >= language::kLanguageCount)
        return;
    chosen_ = index + 1;
    tsxc_Lang->setText(languageChoiceTitle(chosen_));
}

void LanguagePage::ANEX_ValidLang()
{
    // An out-of-range chosen_ keeps the current language, yet the texts are still rebuilt and
    // saved.
    if (chosen_ >= 1 && chosen_ <= language::kLanguageCount)
        state_.LangueCourante = chosen_;
    ConstruireTextesLangue(state_, state_.LangueCourante, dossierBase_);
    host_.rebuildCategoryLists();
    QString error;
    // A write failure is reported, but applying the language goes on.
    if (!writeLanguageNumber(languageNumberPath(dossierBase_), state_.LangueCourante, &error))
        host_.languageFileProblem(languageNumberPath(dossierBase_), error, false);
    host_.applyLanguage();
    host_.checkVersionMarkers();
    host_.fillInterfaceLists();
    // With no document, a blazon box that shows its prompt shows it in the new
    // language (an empty box would leave the user without it).
    if (!host_.refreshActiveDocument()
        && (host_.blazonText().isEmpty()
            || equalsEntryInAnyLanguage(state_.TableLangues, language::kBlazonPromptText, host_.blazonText())))
        host_.setBlazonText(state_.text(language::kBlazonPromptText));
    host_.languageChoiceDone();
}
