#include "OutsidePrograms.h"

namespace outside {

QStringList calculatorNames()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("mate-calc"),
            QStringLiteral("galculator"), QStringLiteral("xcalc")};
}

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

} // namespace outside
