#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class DialogService;
class LoadingWindow;
struct AppContext;
struct LanguageState;

// The steps of the start-up: each step's failure is reported with its name and
// the start-up goes on; the loading window advances after each step. Before the
// language table is read, texts come from the language last chosen.
class StartupSteps {
public:
    StartupSteps(AppContext& ctx, DialogService& dialogs,
                 const std::function<bool(QStringList&, QString*)>& readTable);
    ~StartupSteps();

    // Runs one step; a step that words its own messages (ownSentence) reports
    // them as they are.
    void run(const char* name, const std::function<QString()>& step, bool ownSentence = false);
    // Shown to the user and kept.
    void report(const QString& text);
    // Text n of the current language; before the language table is read, of the
    // language last chosen, or `languageWhenNoneChosen` when none was chosen yet
    // (else the fallback).
    QString earlyText(int textNumber, const QString& fallback, int languageWhenNoneChosen = 1);
    void showLoadingWindow();
    void closeLoadingWindow();
    // The steps that failed, each with its reason.
    const QStringList& problems() const { return m_problems; }

private:
    AppContext& m_ctx;
    DialogService& m_dialogs;
    std::function<bool(QStringList&, QString*)> m_readTable;
    std::unique_ptr<LanguageState> m_earlyTexts;
    int m_earlyTextsWhenNoneChosen = 0; // the languageWhenNoneChosen they were built for
    LoadingWindow* m_loading = nullptr;
    QStringList m_problems;
};
