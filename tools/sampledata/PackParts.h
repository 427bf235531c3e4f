#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The parts of the two first-run packs, each written into its pack's tree.
// sources/sources.zip holds the configuration folder's data (paths relative to
// sources/), rozexemples.zip the data of the program folder itself.
namespace sample {

class PackTree;

// sources.zip
bool writePalette(const PackTree& sources, QString* error);        // plus/palettes, plus_aff/palettes22
bool writeFurs(const PackTree& sources, QString* error);           // fourrures/
bool writeMotifs(const PackTree& sources, QString* error);         // motifs/
bool writeFilterPictures(const PackTree& sources, QString* error); // filtres22/
bool writeCatalogue(const PackTree& sources, QString* error);      // plus/, plus_aff/
// (vtg/Dessins.txt: Drawings.h)

// rozexemples.zip
bool writeRegisters(const PackTree& roz, QString* error);   // dessins/
bool writeHelpPages(const PackTree& roz, QString* error);   // aides/
bool writeEditorTexts(const PackTree& roz, QString* error); // sourcesv/

// The colours of Palette A's tinctures, in palette order (Acier … Sinople).
const QList<QColor>& paletteTinctures();
// The tincture of that name ("Azur"); black for an unknown name.
QColor tincture(const QString& name);

} // namespace sample
