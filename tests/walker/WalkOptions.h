#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// What a walk is asked for, from the command line ("--seed=7 --steps=500") or
// the environment (VORN_WALK_SEED, VORN_WALK_STEPS…), the command line first.
struct WalkOptions {
    std::uint64_t seed = 1;
    int steps = 200;
    // The language the program starts in (1 French … 8); 0: chosen by the seed.
    int language = 0;
    // The longest a step may take before the program is taken for hung.
    int stepSeconds = 60;
    // Shrink a failing walk to its shortest failing sequence.
    bool shrink = true;
    // Every break reported and the walk gone on (to survey a long walk);
    // nothing is shrunk.
    bool keepGoing = false;
    // Only this invariant stops the walk (and is shrunk); the breaks of the
    // others are reported and the walk goes on. Empty: every invariant.
    QString only;
    // The most replays shrinking may take.
    int shrinkReplays = 300;

    static WalkOptions read(const QStringList& arguments);
};
