// The glossary viewer's sample library: the shield pictures, their blazons
// (sourcecus/ecus.txt) and the glossary words (sourcecus/index.txt).
#include "GlossaryShields.h"
#include "SampleGenerator.h"

#include "pictures/LibraryPicture.h"
#include "viewer/ViewerData.h"
#include "viewer/ViewerPaths.h"
#include "viewer/WordOrder.h"

#include <QDir>

#include <algorithm>

namespace {

bool writeGlossaryLibrary(const SampleOutput& output, QString& error)
{
    const pellimar::ViewerPaths paths{output.programDir};
    // The pictures folder is the generator's own: pictures of an earlier run with
    // other names would not match the lines of the shield file.
    QDir pictures(paths.picturesFolder());
    if (pictures.exists() && !pictures.removeRecursively()) {
        error = QStringLiteral("cannot empty ") + paths.picturesFolder();
        return false;
    }
    if (!QDir().mkpath(paths.picturesFolder())) {
        error = QStringLiteral("cannot create ") + paths.picturesFolder();
        return false;
    }

    // The shield file lists the shields in the order the viewer sorts their names.
    const auto& shields = samplelibrary::sampleShields();
    QList<int> order;
    for (int i = 0; i < shields.size(); ++i)
        order.append(i);
    std::sort(order.begin(), order.end(),
              [&shields](int a, int b) { return pellimar::lessWord(shields.at(a).name, shields.at(b).name); });

    QStringList lines;
    for (const int i : order) {
        const samplelibrary::SampleShield& shield = shields.at(i);
        // Each picture holds its own name, which the viewer checks against the file's.
        if (!librarypicture::write(paths.picturePath(shield.name), samplelibrary::drawSampleShield(i), &error))
            return false;
        lines.append(shield.name + QChar(0xA4) + shield.blazon);
    }
    if (!pellimar::SauverListeBrouillee(lines, paths.shieldsFile(), &error))
        return false;
    // Sorted, as the viewer itself writes the word file.
    QStringList words = samplelibrary::sampleGlossaryWords();
    pellimar::sortWords(words);
    return pellimar::SauverListeBrouillee(words, paths.indexFile(), &error);
}

} // namespace

VORN_SAMPLE_GENERATOR(glossary_library, writeGlossaryLibrary);
