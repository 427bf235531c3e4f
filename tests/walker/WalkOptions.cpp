/*
 * Reads each walk option from the first "--name=value" argument, else from its environment
 * variable; numbers that fail to parse leave the default in place, and the two flags and the
 * language are then judged on the text read.
 */
#include "WalkOptions.h"

#include <QtGlobal>

namespace {

// The value of "--name=value" among the arguments, else of the variable.
QString option(const QStringList& arguments, const char* name, const char* variable)
{
    const QString prefix = QStringLiteral("--%1=").arg(QLatin1String(name));
    for (const QString& argument : arguments)
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    // Unset gives an empty string, which fails to parse, so the default stays.
    return qEnvironmentVariable(variable);
}

template <class T>
void readNumber(const QString& text, T& into)
{
    bool ok = false;
    // Unsigned parsing: "-5" or "" fails and keeps the default; "500" sets 500.
    const qulonglong value = text.toULongLong(&ok);
    if (ok)
        into = T(value);
}

} // namespace

WalkOptions WalkOptions::read(const QStringList& arguments)
{
    WalkOptions o;
    readNumber(option(arguments, "seed", "VORN_WALK_SEED"), o.seed);
    readNumber(option(arguments, "steps", "VORN_WALK_STEPS"), o.steps);
    readNumber(option(arguments, "language", "VORN_WALK_LANGUAGE"), o.language);
    readNumber(option(arguments, "step-seconds", "VORN_WALK_STEP_SECONDS"), o.stepSeconds);
    readNumber(option(arguments, "shrink-replays", "VORN_WALK_SHRINK_REPLAYS"), o.shrinkReplays);
    const QString shrink = option(arguments, "shrink", "VORN_WALK_SHRINK");
    // Only "0" or "no" turns shrinking off; unset keeps the default true.
    if (!shrink.isEmpty())
        o.shrink = shrink != QLatin1String("0") && shrink != QLatin1String("no");
    const QString keepGoing = option(arguments, "keep-going", "VORN_WALK_KEEP_GOING");
    o.keepGoing = !keepGoing.isEmpty() && keepGoing != QLatin1String("0") && keepGoing != QLatin1String("no");
    o.only = option(arguments, "only", "VORN_WALK_ONLY");
    // A number outside 0–8, or one wrapped negative by the cast, falls back to 0: the seed
    // chooses.
    if (o.language < 0 || o.language > 8)
        o.language = 0;
    return o;
}
