#include "ShortList.h"

namespace shortlist {

QString names(const QStringList& all, const std::function<QString(int entry)>& text)
{
    const QString separator = QStringLiteral(", ");
    // "and 1 more" says no more than the name would.
    if (all.size() <= kNamesShown + 1)
        return all.join(separator);
    const QString more = text ? text(kAndMore) : QString();
    return more.arg(all.first(kNamesShown).join(separator), QString::number(all.size() - kNamesShown));
}

} // namespace shortlist
