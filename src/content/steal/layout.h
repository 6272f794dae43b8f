#pragma once

#include <array>

#include "content/models/kit/model.h"
#include "engine/scene/node.h"

// The plan of the steal world. The ground is at y = 0; +Z is north and +X east.
//
//      +---------------------------------+---+
//      | grove         PLAZA       grove | w |
//      | rival 2     :  :    rival 3     | a |
//      |             avenue              | v | sea
//      | rival 0     :  :    rival 1     | e |
//      | ---------- forecourt ---------- | s |
//      | garden    PLAYER'S BASE    pond |   |
//      +---------------------------------+---+
namespace blorvik::layout {

inline constexpr int kSolidLayer = 0;  ///< Ground and buildings, which also stop the camera.
inline constexpr int kPropLayer = 1;   ///< Posts, trunks and unseen walls, which the camera slips past.
inline constexpr int kPlayerLayer = 2;
inline constexpr int kRivalLayer = 3;
inline constexpr LayerMask kGroundLayers = layerBit(kSolidLayer) | layerBit(kPropLayer);

/// A place on the ground, and the way that the thing on it faces.
struct Spot {
    Vec3 at{0};
    float yaw = 0;

    Place place() const { return {.at = at, .turn = {0, yaw, 0}}; }
    Vec3 toWorld(Vec3 local) const { return at + euler(0, yaw, 0) * local; }
};

/// A rectangle that lies behind its gate, which is in the middle of one side and faces outwards.
struct Plot {
    Spot gate;
    Vec2 size;  ///< Width and depth.
};

/// All that can be walked on.
inline constexpr Bounds kWorld{{-33, -1, -44}, {41, 8, 42}};

inline constexpr Plot kPlayerBase{{{0, 0, -17}}, {19, 18}};
inline constexpr Spot kPlayerStart{{0, 0, -24.5}};
/// On the clubhouse's roof terrace, looking out over the yard: where the world with the tower begins, so that its
/// players see at once what sets it apart.
inline constexpr Spot kTowerStart{{0, 3.2, -39.4}};

inline constexpr std::array<Plot, 4> kRivalBases{{
    {{{-17, 0, -1}, 90}, {13, 11}},
    {{{17, 0, -1}, -90}, {13, 11}},
    {{{-17, 0, 15}, 90}, {13, 11}},
    {{{17, 0, 15}, -90}, {13, 11}},
}};

// The avenue: pairs of pedestals along a carpet.
inline constexpr int kAvenueRows = 6;
inline constexpr Vec3 kAvenueStart{0, 0, -4.5};  ///< Between the first pair.
inline constexpr float kAvenueRowSpacing = 4.4F;
inline constexpr float kAvenueHalfWidth = 3.9F;

// The forecourt is the street that runs from west to east before the player's gate.
inline constexpr float kForecourtZ = -12.5F;
inline constexpr float kForecourtWidth = 6;
inline constexpr Spot kSpeedShop{{13.5, 0, -18}, 0};  ///< Room for a stall 5 m wide behind it.
inline constexpr Spot kSpinnerPad{{20, 0, -18}, 0};   ///< The same.
inline constexpr Spot kGalaxyPad{{26.5, 0, -18}, 0};
inline constexpr Spot kGoldenBasePad{{-11.8, 0, -18}, 0};
inline constexpr Plot kRewardGarden{{{-21, 0, -17}}, {14, 13}};

// The plaza is a paved disc around a fountain. Each of its spots has 2 m of room all round.
inline constexpr Vec3 kPlaza{0, 0, 31};
inline constexpr float kPlazaRadius = 10.5F;
inline constexpr Spot kHoveringRide{{-8.2, 0, 26.5}, 135};
inline constexpr Spot kGrantCreature{{8.2, 0, 26.5}, -135};
inline constexpr std::array<Spot, 2> kRewardedDisplays{{{{-4.8, 0, 37.5}, 160}, {{4.8, 0, 37.5}, -160}}};
inline constexpr std::array<Spot, 2> kRewardCreatures{{{{-8.2, 0, 32.5}, 120}, {{8.2, 0, 32.5}, -120}}};

// On the lawns between the avenue and the lanes that lead past the rivals' gates.
inline constexpr std::array<Spot, 2> kLuckyBoxes{{{{-8.3, 0, -6.5}, 180}, {{8.3, 0, -6.5}, 180}}};
inline constexpr std::array<Spot, 2> kPlantTurrets{{{{-8.5, 0, 11}, 90}, {{8.5, 0, 11}, -90}}};
inline constexpr float kLaneX = 13;
inline constexpr std::array<Spot, 6> kWeaponPickups{{
    {{-8.5, 0, 2.5}},
    {{8.5, 0, 2.5}},
    {{-8.5, 0, 18.5}},
    {{8.5, 0, 18.5}},
    {{-14, 0, 26}},
    {{14, 0, 26}},
}};

/// The beach, empty from end to end, down which the waves roll.
inline constexpr Bounds kWaveStrip{{32, 0, -44}, {41, 0, 42}};

}  // namespace blorvik::layout
