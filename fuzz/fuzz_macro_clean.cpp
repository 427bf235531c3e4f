// Hostile descriptors for the cleaning macro: every input must clean without a
// crash or a sanitizer report. A descriptor that cleans gives lines the
// document reader reads again, with the background kept, only visible layers
// above it, every link naming a layer that stayed, and the blazon unchanged.

#include "FuzzSupport.h"

#include "colouring/BatchMacros.h"
#include "document/model/PtgDescriptor.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QStringList lines = inputLines(data, size);
    QStringList cleaned, removed;
    DescripteurPtg before;
    const bool read = ptgdescriptor::read(lines, before);
    const bool cleanedOk = macros::cleanDescriptor(lines, cleaned, removed);
    require(read == cleanedOk, "the cleaning refuses what the reader refuses");
    if (!cleanedOk)
        return 0;
    DescripteurPtg after;
    require(ptgdescriptor::read(cleaned, after), "cleaned descriptors read");
    require(after.layers.size() + std::size_t(removed.size()) == before.layers.size(), "every layer is kept or removed");
    require(!after.layers.empty() == !before.layers.empty(), "the background stays");
    if (!before.layers.empty())
        require(after.layers.front().Nom == before.layers.front().Nom, "layer 0 is the same");
    const std::int32_t count = std::int32_t(after.layers.size());
    for (std::size_t i = 1; i < after.layers.size(); ++i)
        require(after.layers[i].Visible, "only visible layers stay above the background");
    for (const DescribedLayer& layer : after.layers)
        for (std::int32_t link : layer.Liens)
            require(link >= -1 && link < count, "links name layers that stayed");
    require(after.TexteBlason == before.TexteBlason, "the blazon is kept");
    if (removed.isEmpty())
        require(cleaned == lines, "a descriptor without hidden layers is left as it is");
    return 0;
}
