#pragma once

#include "document/model/Layer.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// The descriptor of a document archive (the member "<document>.tmp"): the text
// that ties the layer pictures of an archive together.
//
//   line 0   the index of the last layer (layers - 1)
//   line 1   document height
//   line 2   document width
//   then 7 lines per layer, in plane order:
//       name + kind ("in" or "ex") + "e" (shield document) or "a" (arms document)
//       picture height
//       picture width
//       Y and X in sign-digit form: "1" and the value when it is 0 or more, "0"
//         and its absolute value otherwise ("1120" is 120, "035" is -35)
//       "1" when the layer is selected, else "0"
//       "1" or "0" (visible), then the 30 links, each after a ","
//   then the blazon, one descriptor line per line of text; the empty lines that
//   end the descriptor are not part of it, and are never written.
//
// The layer count comes from line 0 and the blazon is every line after the last
// layer block, so a blazon of several lines never turns into layers.

// One layer as a descriptor describes it.
struct DescribedLayer {
    QString Nom;
    QString Genre; // "in" or "ex"
    int hauteur = 0;
    int largeur = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::uint8_t Selection = 0;
    std::uint8_t Visible = 1;
    std::array<std::int32_t, Insv::kLinkCount> Liens = Insv::freeLinks(0);

    friend bool operator==(const DescribedLayer&, const DescribedLayer&) = default;
};

struct DescripteurPtg {
    int Hauteur = 0;
    int Largeur = 0;
    std::uint8_t EstEcu = 1;
    std::vector<DescribedLayer> layers;
    // Lines separated by "\n".
    QString TexteBlason;

    friend bool operator==(const DescripteurPtg&, const DescripteurPtg&) = default;
};

namespace ptgdescriptor {

// The furthest a layer may lie from the document's origin, in pixels.
inline constexpr std::int32_t kMaxOffset = 1 << 20;

// "1" and the value when it is 0 or more, "0" and its absolute value otherwise.
QString signDigit(qint64 value);
// The value of a sign-digit text: a first character "0" gives minus the number
// after it, any other the number after it. False when that is not an integer.
bool readSignDigit(QStringView text, std::int32_t& value);

// The descriptor's lines.
QStringList lines(const DescripteurPtg& descriptor);

// Reads the descriptor's lines, checking everything before it is used: the
// layer count against the lines present, every number, the document and
// picture sizes (pictures the system may allocate), the positions (within
// kMaxOffset), the layer names (plain file names, each used once) and kinds.
// Links that name no layer of the document become -1, and link 0 is the
// layer's own index. A layer whose last line is shorter than two characters
// (older descriptors) is visible with no association. False, with the reason,
// for anything else.
bool read(const QStringList& lines, DescripteurPtg& descriptor, QString* error = nullptr);

} // namespace ptgdescriptor
