// The filter engine over a sample shield of 840 x 1080, hatched, with a full set (blur
// 8/8, a degressive shadow of 20, two shield light fields, one shape, one
// texture, the pictures cached), against GraphicsMagick doing a 17-tap blur and
// a multiply composite of the texture on the same picture and thread count
// (filters_mp on every core, filters_mp_1t on one). Our blur keeps a minimum
// over its width; GraphicsMagick has no minimum (rank) filter but the median,
// whose cost says nothing of a minimum's: its peer is a Gaussian blur of the
// same width, and the benchmark says so when it starts.
#include "BenchSupport.h"

#include "document/filters/FilterEngine.h"
#include "pictures/Pixels.h"

#include <Magick++.h>
#include <benchmark/benchmark.h>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kWidth = 840;
constexpr int kHeight = 1080;

QImage gradient(int w, int h, QColor top, QColor bottom)
{
    QImage p(w, h, QImage::Format_RGB32);
    QPainter painter(&p);
    QLinearGradient g(0, 0, w / 3, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    painter.fillRect(p.rect(), g);
    return p;
}

// A shield as a user's hatched tinctures make it: a coloured field and a charge
// drawn in dark strokes, hatched in black one row in three, so that the blur,
// which spreads the dark pixels, has a third of the picture to spread.
QImage sampleShield()
{
    QImage shield = pixels::newPicture(kWidth, kHeight, FaireRGB(40, 70, 170));
    QPainter p(&shield);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(QColor(220, 190, 40));
    p.setPen(QPen(Qt::black, 6));
    p.drawEllipse(180, 250, 480, 560);
    p.drawRect(300, 120, 240, 120);
    for (int i = 0; i < 12; ++i)
        p.drawLine(200 + i * 40, 850, 240 + i * 36, 1000);
    p.end();
    for (int y = 0; y < kHeight; y += 3) {
        auto* row = reinterpret_cast<PixelRGB*>(shield.scanLine(y));
        std::fill(row, row + kWidth, FaireRGB(0, 0, 0));
    }
    return shield;
}

struct Fixture {
    QTemporaryDir dir;
    FilterEngine engine;
    EnsFIL set;
    QImage shield = sampleShield();
    Magick::Image magickShield;
    Magick::Image magickTexture;

    Fixture()
    {
        const QString root = dir.path() + "/sources/filtres22/";
        for (const char* folder : {"champsec", "formes", "textures"})
            QDir().mkpath(root + folder);
        gradient(420, 540, QColor(250, 220, 250), QColor(90, 90, 120)).save(root + "champsec/chsec01.bmp");
        gradient(420, 540, QColor(60, 40, 60), QColor(250, 250, 250)).save(root + "champsec/chsec02.bmp");
        QImage shape = pixels::newPicture(kWidth, kHeight);
        {
            QPainter p(&shape);
            p.setPen(QPen(QColor(60, 60, 60), 30));
            p.drawRect(40, 40, kWidth - 80, kHeight - 80);
        }
        shape.save(root + "formes/ecfrm01.bmp");
        const QImage texture = gradient(300, 300, QColor(200, 190, 170), QColor(120, 110, 90));
        texture.save(root + "textures/toile.bmp");

        engine.setDossierBase(dir.path());
        set.Flou = 1;
        set.FlouIntensite = 8;
        set.FlouLargeur = 8;
        set.Ombre = set.OmbreDegressive = 1;
        set.OmbreIntensite = 4;
        set.OmbreDistance = 20;
        set.OmbreDirection = 4;
        set.ChampsEcu = 1;
        set.ChampsEcuFichiers = {"\\sources\\filtres22\\champsec\\chsec01.bmp",
                                 "\\sources\\filtres22\\champsec\\chsec02.bmp"};
        set.ChampsEcuIntensites = {"7", "4"};
        set.ChampsEcuIndex = {"0", "1"};
        set.Formes = 1;
        set.FormesFichiers = {"\\sources\\filtres22\\formes\\ecfrm01.bmp"};
        set.FormesIntensites = {"10"};
        set.FormesIndex = {"0"};
        set.Texture = 1;
        set.TextureIntensite = 8;
        set.TextureIndex = 0;
        set.TextureFichier = "\\sources\\filtres22\\textures\\toile.bmp";
        engine.AppliquerFiltres(true, set, shield); // fills the cache

        magickShield.read(kWidth, kHeight, "BGRA", Magick::CharPixel, shield.constBits());
        const QImage stretched = pixels::scaledNearest(texture, QSize(kWidth, kHeight));
        magickTexture.read(kWidth, kHeight, "BGRA", Magick::CharPixel, stretched.constBits());
    }

    void ours() { benchmark::DoNotOptimize(engine.AppliquerFiltres(true, set, shield)); }
    void reference()
    {
        Magick::Image work = magickShield;
        work.blur(8, 3);
        work.composite(magickTexture, 0, 0, Magick::MultiplyCompositeOp);
        benchmark::DoNotOptimize(work);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void setThreads(int threads)
{
    fixture().engine.setThreadCount(threads);
    MagickLib::SetMagickResourceLimit(MagickLib::ThreadsResource, static_cast<unsigned long>(threads));
}

// The engine's time in ms per megapixel, on the given threads.
void perMegapixel(benchmark::State& state)
{
    const int threads = int(state.range(0));
    setThreads(threads);
    for (auto _ : state)
        fixture().ours();
    state.counters["ms_per_MP"] = benchmark::Counter(
        double(state.iterations()) * (kWidth * kHeight / 1e6) / 1e3,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    setThreads(QThread::idealThreadCount());
}

const bool registered = [] {
    Magick::InitializeMagick(nullptr);
    fixture(); // made before any timing
    std::printf("filters_mp: our blur keeps the darkest of the dark pixels laid along eight directions up to 8 "
                "pixels away (a minimum); the peer is GraphicsMagick's Gaussian blur (radius 8, sigma 3) and a "
                "multiply composite: GraphicsMagick has no minimum filter\n");
    for (const int threads : {QThread::idealThreadCount(), 1})
        bench::registerComparison(
            threads == 1 ? "filters_mp_1t" : "filters_mp", 1.0,
            [threads] {
                setThreads(threads);
                fixture().ours();
            },
            [threads] {
                setThreads(threads);
                fixture().reference();
            });
    benchmark::RegisterBenchmark("filters_ms_per_mp", perMegapixel)
        ->Arg(1)
        ->Arg(QThread::idealThreadCount())
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
