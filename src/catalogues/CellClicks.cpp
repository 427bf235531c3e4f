// A click on a cell of the picture board adds its picture to the active document.
#include "CatalogueArea.h"

#include "CatalogueHost.h"
#include "LibrariesLists.h"
#include "ThumbnailBoard.h"

#include "archive/SafeZip.h"
#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/LanguageTable.h"
#include "pictures/LibraryPicture.h"
#include "text/Names.h"
#include "widgets/RadioGroup.h"

#include <QDir>

namespace {

// The most a full catalogue picture may unpack to before it is decoded.
constexpr qint64 kMaxFullPictureBytes = qint64(64) * 1024 * 1024;

// The full picture of a catalogue member, read into memory and decoded with the
// name check of library pictures. On failure the result says why.
pictures::LoadResult readCataloguePicture(const QString& archivePath, const QString& member)
{
    SafeZip zip;
    if (!zip.open(archivePath, SafeZip::OpenMode::ReadOnly))
        return pictures::LoadResult::failure(pictures::LoadError::Missing, zip.errorString());
    QByteArray bytes;
    if (!zip.contains(member))
        return pictures::LoadResult::failure(pictures::LoadError::Missing,
                                             QStringLiteral("no member %1").arg(member));
    if (!zip.read(member, bytes, kMaxFullPictureBytes))
        return pictures::LoadResult::failure(pictures::LoadError::TooLarge, zip.errorString());
    return librarypicture::decode(bytes, RetirerExtension(member));
}

} // namespace

void CatalogueArea::LI00_AjouterImageInterne(int tag)
{
    if (!m_host->activeDocument()) {
        m_env.reportNoDocument();
        return;
    }
    QString archive;
    QString member;
    if (tag < 0 || tag >= VignettesTrouvees.size() ||
        !librarieslists::splitCatalogueEntry(VignettesTrouvees[tag], archive, member))
        return;
    const AppContext& ctx = m_env.context();
    // A charge is added in the size chosen now; any other picture comes from the
    // archive stored when the board was built.
    if (archive.startsWith(u'm')) {
        const int size = tsxw_Tay ? tsxw_Tay->itemIndex() : 0;
        archive = ctx.paths.plus + librarieslists::chargeSizeFolder(size < 0 ? 0 : size) + archive;
    }
    const pictures::LoadResult loaded = readCataloguePicture(archive, member);
    if (!loaded.ok()) {
        const QString where = QDir::toNativeSeparators(archive) + QLatin1Char('/') + member;
        QString message;
        if (loaded.error == pictures::LoadError::NameMismatch)
            message = librarypicture::refusalMessage(where, [&ctx](int n) { return ctx.text(n); });
        else
            message = where + QStringLiteral("\r\n") + loaded.reason;
        m_env.dialogs().showMessage(message, DialogKind::Warning);
        return;
    }
    // A shield shape's layer is named in the user's language.
    m_host->AjouterImageCatalogue(loaded.image, shieldShapeName(ctx.language, thumbnailboard::label(member)));
}

void CatalogueArea::LI00_AjouterImageExterne(int tag)
{
    if (!m_host->activeDocument()) {
        m_env.reportNoDocument();
        return;
    }
    if (tag < 0 || tag >= VignettesTrouvees.size())
        return;
    m_host->InsererImageFichier(VignettesTrouvees[tag]);
}
