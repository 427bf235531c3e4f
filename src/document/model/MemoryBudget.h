#pragma once

#include <QString>

class Document;
struct DocumentEnvironment;

// One memory budget per document. Before a document is made or read, the
// pictures it will hold are summed and checked against the budget: over it, the
// document is refused with the reason, before anything is allocated or written.
// Every size is taken in 64 bits from numbers already checked to be picture
// sizes, so no sum overflows.
namespace memorybudget {

// What the pictures of a document take, pixel by pixel.
inline constexpr qint64 kDocumentBytesPerPixel = 24; // composite, display, rendering (pictures and masks), save
inline constexpr qint64 kLayerBytesPerPixel = 13;    // working, outline and at pictures, mask
inline constexpr qint64 kWorkBytesPerPixel = 16;     // the largest layer's passing work (file bytes, decoding, renders)
inline constexpr qint64 kFillBytesPerPixel = 4;      // a prepared fill picture

// The sum, built up part by part.
class Footprint {
public:
    // The document's own pictures at its size.
    void addDocument(qint64 width, qint64 height);
    // A layer of width x height (a vector layer at its drawing box plus margins).
    void addLayer(qint64 width, qint64 height);
    // `count` fill pictures of width x height.
    void addFills(qint64 count, qint64 width, qint64 height);
    // Bytes of another kind (texts, drawings).
    void addBytes(qint64 bytes);

    qint64 bytes() const;

private:
    qint64 m_bytes = 0;
    qint64 m_largestLayer = 0; // pixels
};

// A document as it stands: its own pictures and every layer.
Footprint documentFootprint(const Document& doc);

// The budget of the environment: its memoryBudget when set, else half the memory
// the machine has available now (2 GiB when that cannot be read).
qint64 budget(const DocumentEnvironment& env);

// True when the footprint fits the budget; otherwise false and `error` says how
// much the document needs and how much it may take.
bool fits(const DocumentEnvironment& env, const Footprint& footprint, QString* error = nullptr);

// True when the document, with its layers and one more of width x height, fits
// its budget; otherwise false with fits' reason.
bool fitsNewLayer(const Document& doc, qint64 width, qint64 height, QString* error = nullptr);

} // namespace memorybudget
