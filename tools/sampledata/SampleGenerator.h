#pragma once

#include <QString>

// Where a generator writes: the program folder the build lays out, and a
// staging folder of the build's own (packs as built, the copies last laid).
struct SampleOutput {
    QString programDir;
    QString stagingDir;
};

// A generator of sample data: writes its files and returns false with a reason
// when it could not.
struct SampleGenerator {
    const char* name;
    bool (*run)(const SampleOutput& output, QString& error);
};

// Registers a generator at start-up; main() runs them all in name order.
bool registerSampleGenerator(const SampleGenerator& generator);

#define VORN_SAMPLE_GENERATOR(id, function)                                                        \
    static const bool id##_registered = registerSampleGenerator({#id, function})
