#pragma once

#include "WalkInvariants.h"
#include "WalkOptions.h"
#include "WalkSession.h"
#include "WalkStep.h"

#include <QString>

struct Journey;

// What a walk ends with: a line of figures (steps, the checks of each
// invariant) and, when one broke, the invariant, the step and the shortest
// sequence found that still breaks it.
struct WalkReport {
    QString summary;
    QString broken; // empty: every invariant held
};

// Walks from the seed for the steps asked, checking the invariants after each
// step; on a break, shrinks the walk and writes the shortest failing sequence
// as steps to follow and as a journey test's body.
class WalkDriver {
public:
    WalkDriver(Journey& journey, const WalkOptions& options);

    WalkReport run();

private:
    struct Outcome {
        int taken = 0;          // steps taken
        QList<Broken> broken;   // at the last step taken
        WalkSteps steps;        // as taken, answers included
    };

    Outcome walk();
    // Replays the steps on a fresh program; true when `invariant` breaks,
    // `steps` then cut after the step that broke it, with the answers given.
    bool breaks(WalkSteps& steps, const QString& invariant);
    WalkSteps shrink(const WalkSteps& steps, const QString& invariant);
    QString written(const WalkSteps& steps, const Broken& broken) const;

    Journey& m_journey;
    WalkOptions m_options;
    WalkSession m_session;
    int m_language = 1;
    int m_replays = 0;
    QStringList m_normalItems; // WalkInvariants::itemsOfTheNormalState
    QStringList m_survey; // the breaks of a walk that went on

};
