#pragma once

// Numbers of the language-table texts the filter engine's messages use.
namespace filtertexts {

constexpr int kFilter = 564;       // "Filtre"
constexpr int kFilterAbsent = 565; // "absent."

} // namespace filtertexts
