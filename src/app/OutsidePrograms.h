#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The outside programs of the Operations menu: the desktop's calculator and
// picture editor.
namespace outside {

// The calculators tried, in order.
QStringList calculatorNames();
// The first calculator that `find` finds (an executable's path, empty when
// absent); empty when none is installed.
QString findCalculator(const std::function<QString(const QString& name)>& find);

} // namespace outside
