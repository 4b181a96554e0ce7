#pragma once
// The relief model: one coloured column per ground state of the nuclide table, its height from
// the relief file of the chosen mode, and the label texts the renderer lays on the tops.

#include "view3d/BoxMesh.h"
#include "view3d/Math3D.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace vtr {

class ViewState;

struct NuclideBox3D {
    int z = 0, n = 0;
    float height = 0;
    std::uint32_t colour = 0;                  // opaque 0xFFRRGGBB
    std::array<glm::vec3, 8> corners;          // (x0,0,z0),(x1,0,z0),(x0,h,z0),(x1,h,z0),(x0,0,z1),(x1,0,z1),(x0,h,z1),(x1,h,z1); x = 8N.., z = 8Z..; a negative height spans h..0
    std::array<Plane3D, 6> planes;             // from corners (0,1,2),(6,7,5),(2,6,4),(7,3,5),(2,3,6),(1,0,4)
    int darkLabel = 1;                         // 0 when the palette index is 12 (black) or 7
    BoxMesh mesh;                              // world coordinates, CPU copy (the pick reads it)
};

struct ReliefModel3D {
    std::vector<NuclideBox3D> boxes;           // one per ground state with a colour class 1..9
    int maxA = 0;                              // largest A of the records (the last one's: the table is sorted by A)
    int maxZ = 0;                              // largest Z of all records (records with Z outside the grid or the symbol table left out)
    std::vector<std::string> symbols;          // symbols[Z] for Z = 0..maxZ (label texts, cp1252)
};

// Everything a relief and its frames are made from: a relief made from other settings shows
// other data (its colours, heights or size), and must be made again.
struct ReliefSource3D {
    std::filesystem::path folder;
    int relief = 0;                                  // the relief mode, as the loader reads it
    int dataType = 0;                                // which colour class of a record
    std::vector<std::uint8_t> complementaryClasses;  // in the complementary mode, entry i's class
    std::array<std::optional<std::uint32_t>, 9> classColours{};  // 0x00BBGGRR of classes 1..9
    std::array<int, 9> paletteIndexes{};             // the colour map (dark labels)
    int width = 0, height = 0;                       // the back buffer

    bool operator==(const ReliefSource3D&) const = default;
};

// The source of the relief that LoadRelief3D(state) and the view's 3D settings would make now.
ReliefSource3D ReliefSourceOf(const ViewState& state);

// World units per neutron (x) and per proton (z); the column's side.
inline constexpr float kColumnSide3D = 8.0f;

// The column of one nuclide: corners, planes and mesh of the box from (8N, min(h, 0), 8Z) to
// (8N + 8, max(h, 0), 8Z + 8); colour and label flag left as given.
NuclideBox3D MakeNuclideColumn3D(int z, int n, float height);

// Reads the relief file of state.m_nRelief and TamrixW/col2w.if1 and colours each column as the
// 2D charts colour the cells in the current display mode (mode 14: the complementary entry of the
// record index). `step`, when given, is called every few hundred records, so the caller can keep
// its windows alive meanwhile.
ReliefModel3D LoadRelief3D(const ViewState& state, const std::function<void()>& step = {});

}  // namespace vtr
