#pragma once

#include <QString>

// A generator of sample data: writes its files under the program folder and
// returns false with a reason when it could not.
struct SampleGenerator {
    const char* name;
    bool (*run)(const QString& programDir, QString& error);
};

// Registers a generator at start-up; main() runs them all in name order.
bool registerSampleGenerator(const SampleGenerator& generator);

#define VORN_SAMPLE_GENERATOR(id, function)                                                        \
    static const bool id##_registered = registerSampleGenerator({#id, function})
