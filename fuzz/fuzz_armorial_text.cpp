// Hostile armorial texts. The first byte chooses the separator among those an
// armorial may use; the rest is read as an armorial text file is read.
// Properties: the format check counts no error exactly when every line holds
// four separators, and then joining the columns gives the lines back; joining
// and splitting again gives the same columns whatever the text.

#include "FuzzSupport.h"

#include "catalogues/ArmorialText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 64 * 1024)
        return 0;
    const QStringList seps = armorials::separators();
    const QChar separator = seps.at(data[0] % seps.size()).at(0);
    const QStringList lines = inputLines(data + 1, size - 1);

    const armorials::FormatCheck check = armorials::checkFormat(lines, separator);
    bool wellFormed = !lines.isEmpty();
    for (const QString& line : lines)
        wellFormed = wellFormed && line.count(separator) >= 4;
    require(check.ok() == wellFormed, "no error exactly when every line has its separators");

    const armorials::ArmorialColumns columns = armorials::TexteVersArmorial(lines, separator);
    require(columns.size() == lines.size(), "one entry per line");
    const QStringList joined = armorials::ArmorialVersTexte(columns, separator);
    if (wellFormed)
        require(joined == lines, "a well-formed text is written back as it was");
    const armorials::ArmorialColumns again = armorials::TexteVersArmorial(joined, separator);
    require(again.numbers == columns.numbers && again.names == columns.names &&
                again.comments1 == columns.comments1 && again.comments2 == columns.comments2 &&
                again.blazons == columns.blazons,
            "joining then splitting keeps the columns");
    armorials::ArmorialColumns sorted = columns;
    for (int by : {0, 1, 2})
        armorials::sortEntries(sorted, by);
    require(sorted.size() == columns.size(), "sorting keeps every entry");
    return 0;
}
