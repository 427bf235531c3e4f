#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tables compiled into Vorn that follow from the sample data (kept under
// resources/ and checked against this generator by a test), and the "D" and "E"
// lines of the language table.
namespace sample {

struct CompiledTable {
    QString file; // relative to resources/
    QStringList lines;
};

// tables/uinf0001.txt (term forms), tables/UINF0002.txt (picture catalogue),
// tables/UINF0008.txt and tables/UINF0009.txt (drawings index keys and records),
// tables/ChampPlein.txt (the full-field drawing, scrambled).
bool compiledTables(QList<CompiledTable>& tables, QString* error);

// The language table with its "E" lines (1500 to 1530) made the sample shield
// shapes and its "D" lines (1531 to 1999) the sample categories and, from line
// 1900, the names of the drawings catalogue (its categories, sub-folders and
// drawings).
bool withSampleLanguageLines(const QStringList& table, QStringList& updated, QString* error);

// Writes the tables and the language table's lines under the resources folder.
bool writeCompiledTables(const QString& resourcesDir, QString* error);
// The tables and lines that differ from what the generator makes; empty when all agree.
QStringList differingCompiledTables(const QString& resourcesDir);

} // namespace sample
