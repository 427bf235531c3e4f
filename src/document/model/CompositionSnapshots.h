#pragma once

#include <QString>

class Document;

// The memorised compositions of a document: each a complete set of working
// files in its own folder sauv<NNN> beside sauv000, the document working in the
// folder of NumeroVue. Every operation either completes or leaves the folders,
// NumeroVue and DerniereVue as they were, with the reason in `error`.
namespace snapshots {

// Copies every ordinary file of composition `from` into composition `to` of the
// document `name`; `to` is made when missing and emptied of document parts first.
// With `newName` (a document saved under a new name), the copy goes to
// composition `to` of `newName`, and the files named after `name` take the new
// name.
bool CopierComposition(const QString& workingBase, const QString& name, int from, int to,
                       QString* error = nullptr, const QString& newName = {});

// Memorises the composition in use: a full save of the document (its archive
// and the folder in use hold the current state), then a copy of that folder as
// the new composition DerniereVue + 1, which becomes the one in use; the one
// left keeps the memorised state. Refused past composition 999.
bool memorise(Document& doc, QString* error = nullptr);
// The same without saving the document: the folder in use is written whole
// (Document::EcrireDossierTravail), then copied. The document's file is not
// touched and Modifie keeps its value.
bool memoriseUnsaved(Document& doc, QString* error = nullptr);

// Keeps only the composition in use, as composition 0: its files are copied
// into a new folder built beside sauv000, which takes sauv000's place only once
// complete; the other folders then go. The document is left on 0 and modified.
bool purge(Document& doc, QString* error = nullptr);

} // namespace snapshots
