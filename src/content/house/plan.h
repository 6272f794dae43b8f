#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "content/models/kit/model.h"

/// Where everything is in the escape mode's house. +X is east and +Z north; the street lies to the south.
///
///     z 14 +---------+---------+-----+-----+      +---------+---------+-----------+
///          | Kitchen /         /Laun-|Store|      | Parents'/         /           |
///          |         |   Hall =| dry | room|      |  room   | +-----^=|           |
///        7 +------/--+  stairs=+--/--+--/--+      +---------+ : well =| Playroom  |
///          | Living  |        =|   Study   |      | Bedroom | +-------|           |
///          |  room                         |      |         / Landing /           |
///        0 +---------+----/----+-----------+      +---------+---------+-----------+
///        x 0         7         14          22                   upstairs
///
/// A place for someone is on the floor, a place for a thing is on the surface that carries it, and a place on a wall
/// has its +Z pointing into the room.
namespace blorvik::house {

// Layers. The building and its furniture are on layer 0.
inline constexpr int kPlayerLayer = 1;
inline constexpr int kFamilyLayer = 2;
inline constexpr int kDoorLayer = 3;
inline constexpr int kItemLayer = 4;  ///< Whatever can be picked up, pressed or played with.
inline constexpr int kHandLayer = 5;  ///< Drawn in front of the world.

// The building

inline constexpr float kUpstairs = 3.4F;  ///< A fall from here lands at 8.2 m/s.
inline constexpr float kCeiling = 3.2F;
inline constexpr float kHalfWall = 0.12F;  ///< From a room's bounds to the face of its wall.
inline constexpr float kDoorHeight = 2.4F;
inline constexpr float kCrawlHeight = 0.86F;  ///< The lowest hiding place; a crouching player must be lower.

inline constexpr float kWholeRoom = 1000;  ///< A chunk size that keeps a room, or the grounds, in one piece.

/// A rectangle of the ground plan.
struct Area {
    float west, south, east, north;

    constexpr Vec2 size() const { return {east - west, north - south}; }
    constexpr Vec3 center(float height = 0) const { return {(west + east) / 2, height, (south + north) / 2}; }
};

inline constexpr Area kFootprint{0, 0, 22, 14};
inline constexpr Area kGarden{0, -10, 22, 0};
inline constexpr Area kStairwell{9.6, 4, 14, 10};
inline constexpr Area kStairs{11.9, 4, 14, 10};  ///< They rise to the north.
inline constexpr Vec3 kRailGap{kStairwell.west, kUpstairs, 7};

enum RoomId : std::uint8_t {
    LivingRoom,
    Kitchen,
    Hall,
    Study,
    Laundry,
    Storeroom,
    Bedroom,
    ParentsRoom,
    Landing,
    Playroom,
    RoomCount,
};

struct Room {
    std::string_view name;
    Area area;
    float floor;
    Place lightSwitch;
};

constexpr Place facing(float yaw, Vec3 at) {
    return {.at = at, .turn = {0, yaw, 0}};
}
inline constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = -90;

inline constexpr std::array<Room, RoomCount> kRooms{{
    {"Living room", {0, 0, 7, 7}, 0, facing(kWest, {6.88, 1.3, 3.6})},
    {"Kitchen", {0, 7, 7, 14}, 0, facing(kWest, {6.88, 1.3, 10.9})},
    {"Hall", {7, 0, 14, 14}, 0, facing(kEast, {7.12, 1.3, 3.6})},
    {"Study", {14, 0, 22, 7}, 0, facing(kEast, {14.12, 1.3, 3.6})},
    {"Laundry room", {14, 7, 18, 14}, 0, facing(kEast, {14.12, 1.3, 10.9})},
    {"Storeroom", {18, 7, 22, 14}, 0, facing(kNorth, {18.9, 1.3, 7.12})},
    {"Bedroom", {0, 0, 7, 7}, kUpstairs, facing(kWest, {6.88, kUpstairs + 1.3, 3.3})},
    {"Parents' room", {0, 7, 7, 14}, kUpstairs, facing(kWest, {6.88, kUpstairs + 1.3, 10.9})},
    {"Landing", {7, 0, 14, 14}, kUpstairs, facing(kEast, {7.12, kUpstairs + 1.3, 3.3})},
    {"Playroom", {14, 0, 22, 14}, kUpstairs, facing(kEast, {14.12, kUpstairs + 1.3, 3.3})},
}};

// Doors

enum class DoorKind : std::uint8_t {
    Arch,  ///< Has no leaf.
    Plain,
    Storeroom,  ///< Opens to the storeroom key.
    Main,       ///< Not locked, so that the bell outside can be rung.
    Gate,       ///< Opens to the main key.
};

/// A framed opening. Its leaf has room to swing a quarter turn either way.
struct Doorway {
    std::string_view name;
    Place middle;  ///< On the threshold; +Z leads through.
    DoorKind kind = DoorKind::Plain;
    float width = 1.4F;

    /// The closed leaf runs along this place's +X.
    Place hinge() const { return {.at = middle.at - euler(middle.turn) * kRight * (width / 2), .turn = middle.turn}; }
};

inline constexpr Doorway kMainDoor{"Main door", facing(kNorth, {10.5, 0, 0}), DoorKind::Main, 1.6};
inline constexpr Doorway kGate{"Gate", facing(kNorth, {10.5, 0, kGarden.south}), DoorKind::Gate, 2};
inline constexpr Doorway kDoorways[]{
    kMainDoor,
    kGate,
    {"Living room arch", facing(kEast, {7, 0, 2.2}), DoorKind::Arch, 2},
    {"Study arch", facing(kEast, {14, 0, 2.2}), DoorKind::Arch, 2},
    {"Kitchen door", facing(kEast, {7, 0, 12})},
    {"Kitchen side door", facing(kSouth, {5.4, 0, 7})},
    {"Laundry door", facing(kEast, {14, 0, 12})},
    {"Laundry side door", facing(kNorth, {16, 0, 7})},
    {"Storeroom door", facing(kSouth, {20, 0, 7}), DoorKind::Storeroom},
    {"Bedroom door", facing(kWest, {7, kUpstairs, 2.2})},
    {"Parents' door", facing(kEast, {7, kUpstairs, 12})},
    {"Playroom door", facing(kEast, {14, kUpstairs, 12})},
    {"Playroom side door", facing(kWest, {14, kUpstairs, 2.2})},
};

inline constexpr Place kBell = facing(kSouth, {11.62, 1.3, -kHalfWall});
inline constexpr Place kPadlock = facing(kNorth, {11.2, 1, kGarden.south + .1});  ///< At the gate's latch.

/// An upright box.
struct Zone {
    Vec3 center;
    Vec3 size;
};

inline constexpr Zone kFreedom{{10.5, 1, -12}, {6, 2, 2}};  ///< The pavement beyond the gate.

// The family

struct HidingPlace {
    std::string_view name;
    Zone inside;
    Place searcher;  ///< Where the mother stands to look in.
    bool needsCrouch;
};

inline constexpr HidingPlace kHidingPlaces[]{
    {"Under the bed", {{1.4, kUpstairs + .5, 6.45}, {1.8, 1, .5}}, facing(kNorth, {1.7, kUpstairs, 4.8}), true},
    {"Under the table", {{2.6, .4, 10}, {1.2, .8, .4}}, facing(kNorth, {2.6, 0, 8.6}), true},
    {"Wardrobe", {{4, kUpstairs + 1, 7.45}, {1.2, 2, .4}}, facing(kSouth, {4, kUpstairs, 9}), false},
    {"Linen cupboard", {{16.9, 1, 13.55}, {1.2, 2, .4}}, facing(kNorth, {16.9, 0, 12}), false},
    {"Play tent", {{21.1, kUpstairs + .5, 1.5}, {.8, 1, 1}}, facing(kEast, {19.1, kUpstairs, 1.5}), true},
};

inline constexpr Place kPlayerStart = facing(70, {2.2, kUpstairs, 2.6});
inline constexpr Place kMotherStart = facing(kNorth, {3.2, 0, 12.4});
/// The first is never walked to, and the second, in the kitchen, is where a trip ends. None is at the head of the
/// stairs: standing there, she would bar the only way down from the boy's room.
inline constexpr Vec3 kPatrolPoints[]{
    {10, 0, 7},   {3.2, 0, 12.4}, {5.4, 0, 4},          {10.5, 0, 12},
    {18, 0, 3.5}, {9.5, 0, 3},    {4, kUpstairs, 11.5}, {18, kUpstairs, 4.5},
};
inline constexpr Place kLaundryGoal = facing(kEast, {16.2, 0, 9.7});
inline constexpr Place kMainDoorGoal = facing(kSouth, {10.5, 0, 1.9});

/// The father faces the television. His chair stops the player but leaves the navigation mesh whole.
inline constexpr Place kArmchair = facing(kWest, {3.2, 0, 3.5});
/// What he sees from there. His drink, and the way from the hall to the kitchen, are behind him.
inline constexpr Zone kFatherView{{1.5, 1, 3.5}, {2.4, 2, 5}};
inline constexpr Place kDrink{.at = {3.7, .6, 4.5}};

inline constexpr Vec3 kBabyRound[]{
    {16.5, kUpstairs, 4},
    {19.5, kUpstairs, 4},
    {19.5, kUpstairs, 9},
    {16.5, kUpstairs, 10},
};

/// The study's rug, with the bookcases behind the parent.
inline constexpr Place kScoldedBoy = facing(kEast, {17.9, 0, 3.2});
inline constexpr Place kScoldingParent = facing(kWest, {20.2, 0, 3.2});

// Things to find

inline constexpr Place kStoreroomKeySpots[]{
    {.at = {3.2, kUpstairs + .85, 13.5}},  // the parents' chest of drawers
    {.at = {2, .9, 13.4}},                 // the kitchen counter
    {.at = {17.35, .95, 10.2}},            // the tumble drier
};
inline constexpr Place kPillSpots[]{
    {.at = {21.5, 1, 9.5}},   // the first rack on the right
    {.at = {18.5, 1, 10.5}},  // the rack on the left
    {.at = {19, .8, 13.1}},   // the crate at the back
};
inline constexpr Place kMainKeySpots[]{
    {.at = {.5, kUpstairs + .6, 12}},  // the parents' bedside table
    {.at = {2.3, .85, 7.5}},           // the kitchen sideboard
    {.at = {17, .75, .65}},            // the study desk
};
inline constexpr Place kSpareCup{.at = {5.2, .9, 13.4}};
inline constexpr Place kBook = facing(kNorth, {16.3, .75, .65});
inline constexpr Place kPuzzle = facing(kEast, {14.12, 1.5, 5.2});  ///< The middle of 1.2 m of bare wall.
inline constexpr Place kPuzzlePrize{.at = {14.5, .6, 6.3}};
/// Stools and table tops where a prop is easily knocked off.
inline constexpr Place kClatterSpots[]{
    {.at = {7.5, .85, 5.1}},
    {.at = {3.3, .94, 10.4}},
    {.at = {11.3, .6, 9}},
    {.at = {7.55, kUpstairs + .6, 9.6}},
};

// Furniture that makes a sound when touched; these are the middles of the models' bases.

inline constexpr Place kPiano = facing(kSouth, {18, 0, 6.55});
inline constexpr Place kTelevision = facing(kEast, {.45, 0, 3.5});
inline constexpr Place kSink = facing(kSouth, {3.2, 0, 13.53});
inline constexpr Place kClock = facing(kEast, {7.35, 0, 8.5});

// Toys

inline constexpr Place kRobotCleaner = facing(kSouth, {10.8, 0, 7.5});
/// Through the hall and the study, past no door, and home.
inline constexpr Vec3 kCleanerRoute[]{{9, 0, 11.5}, {9, 0, 2.5}, {18.5, 0, 3}, {12, 0, 2}, {9.5, 0, 5}, {10.8, 0, 7.5}};
inline constexpr Place kPunchingBag = facing(kWest, {20.6, kUpstairs, 11.6});
inline constexpr Place kNet = facing(kSouth, {18, kUpstairs + 2, 13.88});
inline constexpr Place kBall{.at = {17.6, kUpstairs, 11.2}};
inline constexpr Place kDartBoard = facing(kWest, {21.88, kUpstairs + 1.6, 7});
inline constexpr Place kDarts[]{
    facing(kWest, {21.5, kUpstairs + .85, 4.3}),
    facing(kWest, {21.5, kUpstairs + .85, 4.6}),
    facing(kWest, {21.5, kUpstairs + .85, 4.9}),
};
inline constexpr Place kLaser = facing(60, {3.9, kUpstairs + .75, .65});
inline constexpr Place kThrowable{.at = {10.9, kUpstairs + .85, .5}};
inline constexpr Place kMouseMachine = facing(kEast, {14.65, kUpstairs, 7});

}  // namespace blorvik::house
