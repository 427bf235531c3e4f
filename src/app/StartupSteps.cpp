/*
 * Runs start-up steps one by one, turning a returned reason or a thrown exception into a warning
 * that is shown and kept. The loading window, when open, advances after each step whether it
 * failed or not. earlyText serves texts before the context has its own, from a separate language
 * state built once per fallback language.
 */
#include "StartupSteps.h"

#include "AppTexts.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "language/LanguageState.h"
#include "language/LanguageTable.h"
#include "widgets/LoadingWindow.h"

#include <exception>

StartupSteps::StartupSteps(AppContext& ctx, DialogService& dialogs,
                           const std::function<bool(QStringList&, QString*)>& readTable)
    : m_ctx(ctx), m_dialogs(dialogs), m_readTable(readTable)
{
}

// A loading window still open is freed with the steps.
StartupSteps::~StartupSteps() { closeLoadingWindow(); }

void StartupSteps::showLoadingWindow() { m_loading = new LoadingWindow; }

void StartupSteps::closeLoadingWindow()
{
    delete m_loading;
    // Nulled so run stops advancing it and a second close deletes nothing.
    m_loading = nullptr;
}

void StartupSteps::report(const QString& text)
{
    m_problems.append(text);
    m_dialogs.showMessage(text, DialogKind::Warning);
}

void StartupSteps::run(const char* name, const std::function<QString()>& step, bool ownSentence)
{
    QString problem;
    try {
        // An empty string means the step succeeded; anything else is its reason.
        problem = step();
    } catch (const std::exception& e) {
        problem = QString::fromLocal8Bit(e.what());
    } catch (...) {
        // An exception of any other type still counts as a failure, with "?" as its reason.
        problem = QStringLiteral("?");
    }
    if (!problem.isEmpty())
        report(ownSentence ? problem
                                  : m_ctx.text(apptexts::kStartupStepFailed) + QLatin1String(name) +
                                        QLatin1String("\n") + problem);
    if (m_loading)
        m_loading->avancer();
}

QString StartupSteps::earlyText(int textNumber, const QString& fallback, int languageWhenNoneChosen)
{
    // Texts the context already holds come first.
    if (!m_ctx.text(textNumber).isEmpty())
        return m_ctx.text(textNumber);
    // Before the language table is read: the table and the language last chosen,
    // read once for the messages of the first steps.
    if (!m_earlyTexts || m_earlyTextsWhenNoneChosen != languageWhenNoneChosen) {
        m_earlyTexts = std::make_unique<LanguageState>();
        m_earlyTextsWhenNoneChosen = languageWhenNoneChosen;
        QStringList number;
        readLanguageNumberLines(m_ctx.paths.languageNumber, number);
        if (m_readTable(m_earlyTexts->TableLangues, nullptr))
            ConstruireTextesLangue(*m_earlyTexts, number.isEmpty() ? languageWhenNoneChosen : number[0].toInt(),
                                   m_ctx.paths.DossierBase);
    }
    const QString text = m_earlyTexts->text(textNumber);
    return text.isEmpty() ? fallback : text;
}
