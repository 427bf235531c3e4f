#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Names as a message lists them, short enough to read at a glance.
namespace shortlist {

constexpr int kAndMore = 44; // "%1 et %2 autres"
// The names a list shows before "and n more".
constexpr int kNamesShown = 3;

// Up to four names, all of them ("a, b, c, d"); more, the first three and how
// many others (text 44: "a, b, c and 9 more"). Each name is shown as it is.
QString names(const QStringList& all, const std::function<QString(int entry)>& text);

} // namespace shortlist
