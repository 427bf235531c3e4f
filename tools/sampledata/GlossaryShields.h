#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The shields of the glossary library: each drawn from its blazon with QPainter
// (fields, partitions, pieces and simple charges), and the glossary words those
// blazons use.
namespace samplelibrary {

struct SampleShield {
    QString name;
    QString blazon;
};

// Every shield of the library, in no particular order.
const QList<SampleShield>& sampleShields();
// The picture of shield i of sampleShields(), 183 × 235 (the shield's ratio).
QImage drawSampleShield(int i);
// The glossary words, as index.txt lists them.
QStringList sampleGlossaryWords();

} // namespace samplelibrary
