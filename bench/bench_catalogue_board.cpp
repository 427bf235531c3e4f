// The libraries panel's board of one catalogue archive of 1000 display pictures
// (83 x 107 library pictures), shown by AfficherVignettesListe on a 364 x 666
// board: until its first screen is painted, and until the board is complete,
// each against reading and decoding the 1000 members on one thread.
#include "BenchSupport.h"

#include "archive/SafeZip.h"
#include "catalogues/CatalogueArea.h"
#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "common/ScriptedDialogService.h"
#include "pictures/LibraryPicture.h"
#include "pictures/Pixels.h"
#include "widgets/PreviewBoard.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kMembers = 1000;

// The least a catalogue area asks of the main window.
class BenchEnvironment : public MainEnvironment {
public:
    AppContext ctx;
    ScriptedDialogService dialogService;

    AppContext& context() override { return ctx; }
    DialogService& dialogs() override { return dialogService; }
    QWidget* window() override { return nullptr; }
    void BasculerModules(bool, int) override {}
    void ActiverMenus(bool) override {}
    void AfficherMemoire() override {}
    bool openModule(int, const std::function<QString()>&) override { return false; }
    bool CreerBitmapsTravail() override { return false; }
    void LibererBitmapsTravail() override {}
    void ConfigurerGestion(FileOperation) override {}
};

struct Fixture {
    QTemporaryDir dir;
    QString archive;
    QStringList members;

    Fixture()
    {
        archive = dir.filePath("manbo.zip");
        SafeZip zip;
        if (!zip.open(archive, SafeZip::OpenMode::Replace))
            std::fprintf(stderr, "cannot make the display archive\n");
        for (int n = 0; n < kMembers; ++n) {
            // A figure in a few colours on white, as display pictures are.
            QImage picture = pixels::newPicture(83, 107);
            picture.fill(Qt::white);
            const TRGB rows = rowTable(picture);
            for (int y = 8; y < 99; ++y)
                for (int x = 6; x < 77; ++x)
                    if (std::hypot(x - 41.5, (y - 53.5) * 0.8) < 30 + 6 * std::sin((x + y + n) / 7.0))
                        rows[std::size_t(y)][x] = FaireRGB(std::uint8_t(40 + n % 200), 30, std::uint8_t(200 - n % 150));
            const QString name = QStringLiteral("manbo%1-Figure %2.hqm").arg(n % 1000, 3, 10, QLatin1Char('0')).arg(n);
            QByteArray bytes;
            if (!librarypicture::encode(picture, librarypicture::storedNameFor(name), bytes) ||
                !zip.addData(name, bytes))
                std::fprintf(stderr, "cannot add %s\n", qPrintable(name));
            members.append(name);
        }
        if (!zip.commit())
            std::fprintf(stderr, "cannot write the display archive\n");
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// One catalogue area with its board of 364 x 666, whose cache keeps nothing, so
// that every run decodes again. Made once the application exists and kept to the
// end of the process (its widgets must not outlive the application's teardown).
CatalogueArea& area()
{
    static CatalogueArea* catalogue = [] {
        auto* made = new CatalogueArea(*new BenchEnvironment);
        made->page();
        made->scbIMG->resize(364, 666);
        made->scbIMG->setCacheLimit(0);
        return made;
    }();
    return *catalogue;
}

void showArchive(const std::function<bool(PreviewBoard&)>& done)
{
    CatalogueArea& catalogue = area();
    catalogue.ArchiveAffichage = fixture().archive;
    catalogue.ArchiveSource = QStringLiteral("manbo.zip");
    catalogue.AfficherVignettesListe();
    // Waits as the program's event loop does: asleep until the workers post
    // their results (a time limit would turn the wait into a busy loop that
    // takes a core from them).
    while (!done(*catalogue.scbIMG))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool firstScreenReady(PreviewBoard& board)
{
    const auto [first, last] = board.layout().cellsBetween(0, board.visibleSize().height());
    for (int n = first; n <= last; ++n)
        if (!board.cellReady(n))
            return false;
    return true;
}

void readAndDecodeAll()
{
    SafeZip zip;
    if (!zip.open(fixture().archive, SafeZip::OpenMode::ReadOnly))
        std::fprintf(stderr, "cannot open the display archive\n");
    for (const QString& member : fixture().members) {
        QByteArray bytes;
        if (!zip.read(member, bytes) || !librarypicture::decode(bytes, member.left(member.size() - 4)).ok())
            std::fprintf(stderr, "cannot decode %s\n", qPrintable(member));
    }
}

const bool registered = [] {
    fixture();
    bench::registerComparison("catalogue_board_first_screen", 0.1, [] { showArchive(firstScreenReady); },
                              readAndDecodeAll);
    bench::registerComparison(
        "catalogue_board", 0.8, [] { showArchive([](PreviewBoard& b) { return b.isComplete(); }); },
        readAndDecodeAll);
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
