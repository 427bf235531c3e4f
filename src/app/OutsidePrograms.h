#pragma once

#include <QString>
#include <QStringList>

#include <functional>

struct AppContext;

// The outside programs of the Operations menu: the desktop's calculator and
// picture editor.
namespace outside {

// The calculators tried, in order.
QStringList calculatorNames();
// The first calculator that `find` finds (an executable's path, empty when
// absent); empty when none is installed.
QString findCalculator(const std::function<QString(const QString& name)>& find);

// What the user reads when no calculator is installed: the names looked for.
QString noCalculatorMessage(const AppContext& ctx);
// What the user reads when the program at that path did not start.
QString couldNotStartMessage(const AppContext& ctx, const QString& program);

} // namespace outside
