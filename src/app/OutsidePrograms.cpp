/*
 * Probes a fixed list of calculator program names through a caller-supplied lookup and builds the
 * user messages for a missing calculator or a program that failed to start, each prefixed with the
 * context's "unavailable" text.
 */
#include "OutsidePrograms.h"

#include "AppTexts.h"

#include "common/AppContext.h"

#include <QDir>

namespace outside {

QStringList calculatorNames()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("mate-calc"),
            QStringLiteral("galculator"), QStringLiteral("xcalc")};
}

// A null lookup yields an empty path, the same result as finding no calculator.
QString findCalculator(const std::function<QString(const QString& name)>& find)
{
    if (!find)
        return {};
    for (const QString& name : calculatorNames()) {
        const QString path = find(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

QString noCalculatorMessage(const AppContext& ctx)
{
    // The names are joined with ", " into the entry's %1.
    return ctx.text(apptexts::kUnavailable)
         + ctx.text(apptexts::kNoCalculator).arg(calculatorNames().join(QStringLiteral(", ")));
}

QString couldNotStartMessage(const AppContext& ctx, const QString& program)
{
    // The path's separators are converted to the platform's native form before it fills the
    // entry's %1.
    return ctx.text(apptexts::kUnavailable) + ctx.text(apptexts::kCouldNotStart).arg(QDir::toNativeSeparators(program));
}

} // namespace outside
