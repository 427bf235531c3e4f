#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

// The element list of a vector layer: the zone clicks applied to its rendered
// drawing, replayed in order to rebuild the layer's picture and mask at any size.
// The list travels as one line of text in header string 3 of the drawing's first
// record, the same text in which the vector editor keeps its zoning clicks.
//
// Text form: the records one after the other, each record its 26 fields joined
// by "!" and closed by "$":
//   kind!all zones!x!y!picture name!value!light!contrast!8 integers!10 texts$
// Integers in decimal; x and y in the general format with a decimal comma
// ("12,5"; a single is widened first, so 0.1 gives "0,100000001490116").

// What a click does.
namespace clickkinds {
inline constexpr std::int32_t kTransparent = 0; // the zone becomes transparent
inline constexpr std::int32_t kOpaque = 1;      // the zone becomes opaque again
inline constexpr std::int32_t kTincture = 2;    // filled with a tincture or a fur picture
inline constexpr std::int32_t kColour = 3;      // filled with a plain colour
inline constexpr std::int32_t kSeme = 4;        // filled with a semé picture
} // namespace clickkinds

// One click. In memory the value lies before the picture name; the text keeps
// the name first.
struct UnClic {
    static constexpr int kReservedIntCount = 8;
    static constexpr int kReservedTextCount = 10;

    std::int32_t kind = clickkinds::kTransparent;
    // 1: the click acts on every zone of the drawing, 0: on the connected zone
    // under the point.
    std::int32_t allZones = 0;
    // The point as an offset from the centre of the rendered picture: column =
    // picture width / 2 + x, row = picture height / 2 + y.
    float x = 0;
    float y = 0;
    // Kind 2: the tincture index in the palette (0..10 the plain tinctures, 11 and
    // above the furs); kind 3: the colour as a Windows colour integer.
    std::int32_t value = 0;
    // Kinds 2 and 4: the picture, relative to its folder; a fur name carries "§"
    // and the palette folder name behind it.
    QString pictureName;
    // Kinds 2 and 4: the light and contrast settings at the click (-100..100).
    std::int32_t light = 0;
    std::int32_t contrast = 0;
    std::array<std::int32_t, kReservedIntCount> reservedInts{};
    std::array<QString, kReservedTextCount> reservedTexts;

    bool isFill() const
    {
        return kind == clickkinds::kTincture || kind == clickkinds::kColour || kind == clickkinds::kSeme;
    }

    friend bool operator==(const UnClic&, const UnClic&) = default;
};

// A list of clicks in the order they were made; replay follows that order.
using LesClics = std::vector<UnClic>;

// The text of an empty list: one transparent-zone click at the centre.
QString defaultElementText();

// The text of the list; an empty list gives defaultElementText(). Texts are
// written as they are, except that the characters that would break the record
// or the drawing text around it ("!", "$", "¤", "%", "<", ">", "µ" and control
// characters) become blanks: what is written always reads back record for record.
QString ElementsVersTexte(const LesClics& list);

// Reads a text into a new list. Tolerant: an empty text or a text without "$"
// gives an empty list; text after the last "$" is ignored; a field that does not
// convert takes 0 (numbers) or stays empty (texts) and the other fields are read
// all the same; an integer field holding a decimal comma reads as the integer
// before it ("12,7" gives 12); a record whose kind is not an integer is skipped.
// Each step consumes at least one character: reading always ends. Text fields
// come back with the characters the writer blanks made blanks already, so that
// a list read, written and read again is the same list.
LesClics TexteVersElements(QStringView text);
// The same keeping at most `maxClicks` records (the first ones): what a file
// gives is bounded before it is used.
LesClics TexteVersElements(QStringView text, std::size_t maxClicks);

// Prunes a list text before its document is saved. Walking from the last record
// back, kinds 0 and 1 (and any unknown kind) are always kept; a fill record
// (kinds 2 to 4) is kept until the latest fill record with allZones = 1 is met:
// that one is kept and every fill record before it is dropped, since it painted
// over all of them. An empty result is written as the default text.
QString ElaguerElements(QStringView text);
