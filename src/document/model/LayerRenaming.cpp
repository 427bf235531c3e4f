#include "document/model/LayerRenaming.h"

#include "document/model/Document.h"
#include "document/model/DocumentEnvironment.h"

#include "language/NameRefusal.h"
#include "text/Names.h"

#include <QFile>

#include <array>

bool commenceParLettre(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QChar c = name.front();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

namespace {

using Result = RenameOutcome::Result;

RenameOutcome refused(int message)
{
    RenameOutcome outcome;
    outcome.result = Result::Refused;
    outcome.message = message;
    return outcome;
}

// A name that cannot be a file name, nor give its work files theirs; a name
// too long for them says so.
RenameOutcome refusedName(const Document& doc, std::initializer_list<QString> names)
{
    RenameOutcome outcome = refused(layerrenaming::kInputError);
    outcome.reason = namerefusal::tooLong(doc.environment().language, names);
    return outcome;
}

// The four work files of a layer name, in the order they are moved.
std::array<QString, 4> workFiles(const Document& doc, const QString& layerName)
{
    const WorkFileNames names = workFileNames(doc.NomDocument, layerName);
    return {doc.DossierTravail + names.cl, doc.DossierTravail + names.sv, doc.DossierTravail + names.at,
            doc.DossierTravail + names.masque};
}

} // namespace

RenameOutcome renommerCalqueCourant(Document& doc, const QString& typed)
{
    Insv* layer = doc.currentLayer();
    if (!layer || typed.isEmpty())
        return {};
    if (!isSafeFileName(typed))
        return refusedName(doc, {typed});

    RenameOutcome outcome;
    outcome.prefixed = !commenceParLettre(typed);
    outcome.name = outcome.prefixed ? QStringLiteral("X ") + typed : typed;
    // The longest of its work files must be a file name too.
    const QString longest = workFileNames(doc.NomDocument, outcome.name).cl;
    if (!isSafeFileName(outcome.name) || !isSafeFileName(longest))
        return refusedName(doc, {outcome.name, longest});
    // The final name is the one that must be free: two layers must never share
    // their work files.
    if (!doc.NomImageLibreAutre(outcome.name))
        return refused(layerrenaming::kNameTaken);

    const QString oldName = layer->Nom;
    if (outcome.name != oldName) {
        const auto from = workFiles(doc, oldName);
        const auto to = workFiles(doc, outcome.name);
        std::array<bool, 4> moved{};
        for (std::size_t k = 0; k < from.size(); ++k) {
            if (!QFile::exists(from[k]))
                continue;
            if (QFile::exists(to[k]) || !QFile::rename(from[k], to[k])) {
                // Back to the old names, the files moved so far first.
                for (std::size_t back = k; back-- > 0;)
                    if (moved[back])
                        QFile::rename(to[back], from[back]);
                RenameOutcome failed;
                failed.result = Result::Failed;
                failed.name = oldName;
                failed.file = from[k];
                return failed;
            }
            moved[k] = true;
        }
        layer->Nom = outcome.name;
        nameWorkFiles(*layer, doc.NomDocument);
    }
    outcome.result = Result::Renamed;
    doc.Modifie = 1;
    return outcome;
}

QString nomCalqueDeFichier(const QString& path)
{
    // Only "/" separates folders here: a "\" belongs to the file's own name.
    QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot >= 0)
        name.truncate(dot);
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            c = u'_';
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("_");
    return name;
}
