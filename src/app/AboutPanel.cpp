/*
 * Builds the about page and fills it in. The constructor lays out a hidden page of a version line,
 * three memory figures each beside its translated caption, and a close button; InfosApropos then
 * writes their texts, so it needs the labels the constructor made. A figure below zero is shown as
 * "?".
 */
#include "AboutPanel.h"
#include "language/CommonTexts.h"

#include "language/Translation.h"
#include "widgets/PageKeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef VORN_VERSION
// Used when the build defines no VORN_VERSION, so LireVersionProgramme still returns four numbers.
#define VORN_VERSION "0.0.0.0"
#endif

namespace {

// Language-table entries passed to the `text` callback or to setCaptionTag.
constexpr int kPhysicalMemory = 981; // "Mémoire physique disponible :"
constexpr int kVirtualMemory = 982;  // "Mémoire virtuelle disponible :"
constexpr int kMegabytes = 991;      // "Mo"
constexpr int kVersion = 992;        // "Version :"

QLabel* namedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Shows "available / total unit", or a lone "?" when either figure is negative, as an unknown
// figure arrives.
QString amounts(qint64 available, qint64 total, const QString& unit)
{
    if (available < 0 || total < 0)
        return QStringLiteral("?");
    return megabytesText(available) + QLatin1String(" / ") + megabytesText(total) + u' ' + unit;
}

} // namespace

AboutPanel::AboutPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AboutPanel"));
    auto* layout = new QVBoxLayout(this);
    p30_Apro1 = new QWidget(this);
    p30_Apro1->setObjectName(QStringLiteral("p30_Apro1"));
    auto* lines = new QVBoxLayout(p30_Apro1);
    lb36 = namedLabel("lb36", p30_Apro1);
    iUseRes = namedLabel("iUseRes", p30_Apro1);
    iPhysMem = namedLabel("iPhysMem", p30_Apro1);
    iFreeRes = namedLabel("iFreeRes", p30_Apro1);
    lines->addWidget(lb36);
    // Each memory figure beside what it measures.
    auto* figures = new QFormLayout;
    // The caption label is created here and tagged for translation; the figure label passed in
    // becomes the row's value.
    const auto row = [&](int caption, QLabel* figure) {
        auto* label = new QLabel(p30_Apro1);
        translation::setCaptionTag(label, caption);
        figures->addRow(label, figure);
    };
    row(commontexts::kMemoryUsed, iUseRes);
    row(kPhysicalMemory, iPhysMem);
    row(kVirtualMemory, iFreeRes);
    lines->addLayout(figures);
    tsxc_btAPRfe = new QPushButton(p30_Apro1);
    translation::setNameAndTag(tsxc_btAPRfe, QStringLiteral("tsxc_btAPRfe"), commontexts::kClose);
    tsxc_btAPRfe->setMinimumWidth(110);
    pagekeys::markWayOut(tsxc_btAPRfe);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(tsxc_btAPRfe);
    lines->addLayout(closing);
    layout->addWidget(p30_Apro1);
    layout->addStretch(1);
    // The page starts hidden and is shown by whoever owns it.
    p30_Apro1->hide();
}

QString AboutPanel::LireVersionProgramme() { return QStringLiteral(VORN_VERSION); }

void AboutPanel::InfosApropos(const QString& version, const MemoryFigures& memory,
                               const std::function<QString(int)>& text)
{
    lb36->setText(text(kVersion) + u' ' + version);
    // A load of 42 reads "42 %"; a negative load reads "?".
    iUseRes->setText(memory.loadPercent < 0 ? QStringLiteral("?") : QString::number(memory.loadPercent) + QLatin1String(" %"));
    const QString unit = text(kMegabytes);
    iPhysMem->setText(amounts(memory.physicalAvailable, memory.physicalTotal, unit));
    iFreeRes->setText(amounts(memory.virtualAvailable, memory.virtualTotal, unit));
}
