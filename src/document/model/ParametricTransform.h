#pragma once

#include <QString>

#include <array>

class Document;
class VectorLayers;

// The five options of the transformation by numbers and how ticking one unticks
// the options it cannot be applied with: at most one of position and move, one
// of size and scale, and the rotation only alone.
namespace trsf {
constexpr int kPosition = 0;
constexpr int kDeplacement = 1;
constexpr int kDimensions = 2;
constexpr int kEchelle = 3;
constexpr int kRotation = 4;
constexpr int kOptionCount = 5;
} // namespace trsf

class TransformationOptions {
public:
    TransformationOptions();

    bool ticked(int option) const { return m_ticked[std::size_t(option)]; }
    // Ticks or unticks an option; ticking unticks the options it excludes.
    // The counter follows every change.
    void set(int option, bool ticked);
    // CompteurActionsTransformation: the number of ticked options (Apply is
    // enabled while it is above 0).
    int CompteurActionsTransformation() const { return m_counter; }

private:
    std::array<bool, trsf::kOptionCount> m_ticked{};
    int m_counter = 0;
};

// The texts of the nine fields of the page.
struct TransformationFields {
    QString e1xe = QStringLiteral("0"), e1ye = QStringLiteral("0"); // position
    QString e2xe = QStringLiteral("0"), e2ye = QStringLiteral("0"); // move
    QString e3xe = QStringLiteral("1"), e3ye = QStringLiteral("1"); // size in pixels
    QString e4xe = QStringLiteral("100"), e4ye = QStringLiteral("100"); // scale in percent
    QString e5ae = QStringLiteral("0");                               // degrees
};

// The ranges of the fields' up-downs.
namespace trsfranges {
constexpr int kPositionMin = -1000, kPositionMax = 1000; // position and move
constexpr int kSizeMin = 1, kSizeMax = 3000;
constexpr int kScaleMin = 1, kScaleMax = 1000;
constexpr int kAngleMin = -180, kAngleMax = 180;
} // namespace trsfranges

// The other size field when one is typed with the proportions kept: value x
// other reference / this reference, truncated toward zero, plus 1 (0 when the
// reference is 0).
int proportionalSize(int value, int thisReference, int otherReference);

// The work an apply does, all of it read and checked before anything changes.
struct TransformationPlan {
    bool place = false;
    int x = 0, y = 0;       // the new position, when `place`
    bool resize = false;
    int width = 0, height = 0;
    bool turn = false;
    int degrees = 0;        // -179..180, never 0 when `turn`
};

enum class TransformationCheck {
    Ok,
    NotInteger, // a ticked field does not hold an integer: text 506
    BadSize,    // the size comes to 0 pixels or is too large: text 161
    NoLayer,
};

// Reads the ticked options' fields against the current layer (its place and
// size) and gives the plan, or why nothing may be done.
TransformationCheck planTransformation(const Document& doc, const TransformationOptions& options,
                                       const TransformationFields& fields, TransformationPlan& plan);

// Applies a checked plan to the current layer: position, then size, then turn; a
// vector layer has its drawing resized or turned and rendered again through
// `vectors` (nothing is done to a vector layer without it). False with the
// reason when a step fails.
bool applyTransformation(Document& doc, const TransformationPlan& plan, VectorLayers* vectors,
                         QString* error = nullptr);
