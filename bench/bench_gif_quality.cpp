// The GIF writer's colour reduction on a 1080 x 840 shaded shield (gradients and
// flat tinctures, more than 256 colours): the picture read back from our GIF
// against GraphicsMagick's quantizer with dithering on the same picture, both
// measured by their PSNR to the source picture. Prints
//     ratio gif_psnr_gap <reference PSNR - ours, in dB> target 0.5
// and times both reductions.
#include "BenchSupport.h"

#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"

#include <Magick++.h>
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 840;

// A shield per pale: a shaded azure half, a flat or half, a gules chief, a
// shaded argent roundel over all, and a light falling from the top left.
QImage shadedShield()
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(140, 40);
    shield.lineTo(940, 40);
    shield.lineTo(940, 420);
    shield.quadTo(940, 740, 540, 810);
    shield.quadTo(140, 740, 140, 420);
    shield.closeSubpath();
    p.setClipPath(shield);
    QLinearGradient azure(140, 0, 540, 810);
    azure.setColorAt(0, QColor(70, 110, 210));
    azure.setColorAt(1, QColor(10, 30, 90));
    p.fillRect(QRect(140, 40, 400, 780), azure);
    p.fillRect(QRect(540, 40, 400, 780), QColor(230, 190, 40));
    p.fillRect(QRect(140, 40, 800, 150), QColor(200, 20, 30));
    QRadialGradient argent(QPointF(500, 400), 190, QPointF(440, 330));
    argent.setColorAt(0, QColor(255, 255, 255));
    argent.setColorAt(0.7, QColor(190, 195, 205));
    argent.setColorAt(1, QColor(110, 115, 130));
    p.setBrush(argent);
    p.setPen(QPen(Qt::black, 4));
    p.drawEllipse(QPointF(540, 440), 190, 190);
    QLinearGradient light(140, 40, 940, 810);
    light.setColorAt(0, QColor(255, 255, 255, 90));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(picture.rect(), light);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 6));
    p.drawPath(shield);
    return picture;
}

double psnr(const QImage& a, const QImage& b)
{
    double squared = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const PixelRGB*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const PixelRGB*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const double dr = ra[x].r - rb[x].r, dg = ra[x].g - rb[x].g, db = ra[x].b - rb[x].b;
            squared += dr * dr + dg * dg + db * db;
        }
    }
    const double mse = squared / (3.0 * a.width() * a.height());
    return mse <= 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

struct Fixture {
    QImage shield = shadedShield();

    QImage ours() const
    {
        QByteArray bytes;
        pictures::encodeGif(shield, bytes);
        return QImage::fromData(bytes, "GIF").convertToFormat(QImage::Format_RGB32);
    }
    QImage reference() const
    {
        Magick::Image work;
        work.read(kWidth, kHeight, "BGRA", Magick::CharPixel, shield.constBits());
        work.quantizeColors(256);
        work.quantizeDither(true);
        work.quantize();
        QImage out(kWidth, kHeight, QImage::Format_RGB32);
        work.write(0, 0, kWidth, kHeight, "BGRA", Magick::CharPixel, out.bits());
        return out;
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const bool registered = [] {
    Magick::InitializeMagick(nullptr);
    benchmark::RegisterBenchmark("gif_quality/ours", [](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(fixture().ours());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("gif_quality/reference", [](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(fixture().reference());
    })->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

int main(int argc, char** argv)
{
    const int status = bench::runBenchmarks(argc, argv);
    const Fixture& f = fixture();
    const double ours = psnr(f.shield, f.ours());
    const double reference = psnr(f.shield, f.reference());
    std::printf("gif_quality: ours %.2f dB, reference %.2f dB\n", ours, reference);
    std::printf("ratio gif_psnr_gap %.2f target 0.50\n", reference - ours);
    return status;
}
