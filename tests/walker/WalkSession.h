#pragma once

#include "WalkRandom.h"
#include "WalkStep.h"

#include <QStringList>

#include <optional>

struct Journey;

// Where the answers to the questions of a step come from: the walk's generator
// (each answer kept in the step), or the answers a step kept (a replay; the
// dialogs' escape button once they run out).
class WalkAnswers {
public:
    static WalkAnswers chosen(WalkRandom& random, QStringList& kept) { return WalkAnswers(&random, {}, &kept); }
    static WalkAnswers replayed(const QStringList& answers, QStringList& kept)
    {
        return WalkAnswers(nullptr, answers, &kept);
    }

    // One of the answers offered ("Yes", "colour cancel"…); the first one
    // offered is the escape answer of a replay that ran out.
    QString answer(const QStringList& offered);

private:
    WalkAnswers(WalkRandom* random, QStringList recorded, QStringList* kept)
        : m_random(random), m_recorded(std::move(recorded)), m_kept(kept)
    {
    }
    WalkRandom* m_random;
    QStringList m_recorded;
    QStringList* m_kept;
};

// The program as the walk meets it: started on a fresh program folder, given
// the test's openers and its answers; the steps a user could take now, one
// chosen, one taken. Between steps the program is left to settle: posted
// events, its short timers, the boards of pictures being drawn.
class WalkSession {
public:
    explicit WalkSession(Journey& journey) : m_journey(journey) {}

    // The program started in the language (1 French … 8) on a program folder
    // of its own, emptied first.
    bool startFresh(int language);
    Journey& journey() { return m_journey; }

    // A step a user could take now, chosen by the generator; none when nothing
    // at all can be done.
    std::optional<WalkStep> choose(WalkRandom& random);

    // Takes the step, the questions asked meanwhile answered from `answers`;
    // the program started again when the step closed it. False when what the
    // step names is not there to be taken (in a shortened replay).
    bool take(WalkStep& step, WalkAnswers& answers);

    // Lets the program settle: posted events, its short timers, boards.
    void settle();

    // The step did not end in time or left a window waiting for an answer.
    const QString& stuck() const { return m_stuck; }

private:
    void installAnswers();
    bool perform(WalkStep& step);
    bool restartIfClosed(WalkStep& step);
    void outsideTheFence();

    std::optional<WalkStep> chooseMenu(WalkRandom& random);
    std::optional<WalkStep> chooseButton(WalkRandom& random);
    std::optional<WalkStep> chooseRow(WalkRandom& random);
    std::optional<WalkStep> chooseCell(WalkRandom& random);
    std::optional<WalkStep> chooseTab(WalkRandom& random);
    std::optional<WalkStep> chooseField(WalkRandom& random);
    std::optional<WalkStep> chooseList(WalkRandom& random);
    std::optional<WalkStep> chooseKey(WalkRandom& random);
    std::optional<WalkStep> chooseMouse(WalkRandom& random);

    Journey& m_journey;
    WalkAnswers* m_answers = nullptr;
    QString m_stuck;
    int m_language = 1;
};
