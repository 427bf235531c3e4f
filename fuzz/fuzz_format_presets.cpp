// Hostile preset lines: every line splits without a crash; a preset whose fields
// hold no separator writes back into the line it came from, and values are only
// given for sizes a picture may have.

#include "FuzzSupport.h"

#include "document/output/FormatPresets.h"
#include "pictures/Pixels.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    for (const QString& line : inputLines(data, size)) {
        const Forma preset = LireFormat(line);
        if (line.count(QChar(kSeparateurFormat)) == 4)
            require(ligneFormat(preset) == line, "a five-field line writes back as it was");
        if (const auto values = valeursFormat(preset))
            require(values->width >= 1 && values->height >= 1
                        && pixels::isAcceptableSize(values->width, values->height),
                    "a preset's size is one a picture may have");
    }
    return 0;
}
