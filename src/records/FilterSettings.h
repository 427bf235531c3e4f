#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The filter settings of a document: which rendering filters are on for its
// shield and with which settings. A value type: a copy is a deep copy. The three
// lists of a group run in parallel (entry i of each describes one filter picture).
struct EnsFIL {
    std::uint8_t Flou = 0;
    std::uint8_t Ombre = 0;
    std::uint8_t OmbreDegressive = 0;
    std::uint8_t ChampsEcu = 0;
    std::uint8_t ChampsArmes = 0;
    std::uint8_t Formes = 0;
    std::uint8_t Texture = 0;
    std::int32_t FlouIntensite = -1;    // 1..8
    std::int32_t FlouLargeur = -1;      // 1..8
    std::int32_t OmbreIntensite = -1;   // 1..8
    std::int32_t OmbreDistance = -1;    // 1..20
    std::int32_t OmbreDirection = 4;    // 1 north … 8 north-west, clockwise
    std::int32_t TextureIndex = -1;
    std::int32_t TextureIntensite = -1; // 1..20
    QString TextureFichier;             // relative to the program folder
    QStringList ChampsEcuFichiers, ChampsEcuIndex, ChampsEcuIntensites;
    QStringList ChampsArmesFichiers, ChampsArmesIndex, ChampsArmesIntensites;
    QStringList FormesFichiers, FormesIndex, FormesIntensites;

    friend bool operator==(const EnsFIL&, const EnsFIL&) = default;
};

// Fills a filter-settings record with its defaults (every switch off, the
// settings -1, the shadow direction 4, the texture name and the lists empty).
void InitialiserFiltres(EnsFIL& filters);
