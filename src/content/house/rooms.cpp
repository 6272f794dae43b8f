/*
 * Furnishes each room of the house from positions set by hand. `furnishRoom` makes a `Furnisher`
 * for the room, runs that room's function from a table and then calls `finish`. Furniture goes
 * into one `Scenery` and its floor patches into one mesh, both completed in `finish`, so a room
 * without that call would get no lamps and no shadows. Positions are plan coordinates, and heights
 * count from the room's floor, except where a whole `Place` is given, which is used as it stands.
 */
#include "content/house/rooms.h"

#include "content/house/room_view.h"
#include "content/models/furniture/fittings.h"
#include "content/models/furniture/furniture.h"
#include "content/models/furniture/ornaments.h"
#include "content/models/kit/scenery.h"
#include "content/models/props/park.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace blorvik::house {

using namespace furniture;
using namespace palette;

namespace {

/// Places things in one room by the ground plan's x and z, with heights from that room's floor. It lays a shadow
/// under whatever stands on the floor.
class Furnisher {
public:
    Furnisher(Node& parent, const Room& room) : parent_(parent), room_(room), scenery_(parent, "Furniture") {
        scenery_.material.castsShadows = false;
        scenery_.farDistance = 7;
    }

    // `place` is taken as it is, with its height from the ground and not from the room's floor, so
    // an upstairs caller must include `kUpstairs`.
    void stand(ModelFunction model, const Place& place) {
        scenery_.add(model, place);
        addShadow(model, place);
    }
    void stand(ModelFunction model, Vec2 at, float yaw = 0) { stand(model, facing(yaw, {at.x, room_.floor, at.y})); }

    /// For a seat that a walker starts from: it blocks the player, but leaves no hole in the navigation mesh.
    void standSeat(ModelFunction model, const Place& place) {
        // A node of its own, outside the shared scenery, so that its colliders can be found and
        // changed without touching those of other furniture.
        Node& seat = addChild(parent_, "Seat", place);
        addModel(seat, model, scenery_.material);
        for (Collider* solid : seat.getAllInChildren<Collider>()) solid->shapesNavMesh = false;
        addShadow(model, place);
    }

    /// On top of something else.
    void put(ModelFunction model, Vec3 at, float yaw = 0) { scenery_.add(model, facing(yaw, at + kUp * room_.floor)); }

    /// On the wall to that side of the room, at the x or z `along` it.
    void hang(ModelFunction model, float side, float along, float height = 1.9F) {
        const Area& area = room_.area;
        // `along` is an x on the north and south walls and a z on the east and west ones. Half a
        // wall's thickness brings the model in from the edge of the area to the face of the wall.
        // Any side but the first three counts as west.
        const Vec3 at = side == kNorth   ? Vec3{along, height, area.north - kHalfWall}
                        : side == kSouth ? Vec3{along, height, area.south + kHalfWall}
                        : side == kEast  ? Vec3{area.east - kHalfWall, height, along}
                                         : Vec3{area.west + kHalfWall, height, along};
        // Turned about to face into the room. The height is still from the floor here, since `put`
        // adds the floor; adding it above as well would count it twice.
        put(model, at, side + 180);
    }

    void rug(Vec2 at, Vec2 size, Color field, Color border) {
        scenery_.build([&](Model& m) { addRug(m, size, field, border); }, {.at = {at.x, room_.floor, at.y}});
    }
    void roundRug(Vec2 at, float radius, std::initializer_list<Color> rings) {
        scenery_.build([&](Model& m) { addRoundRug(m, radius, rings); }, {.at = {at.x, room_.floor, at.y}});
    }
    void bunting(Vec3 from, Vec3 to) {
        scenery_.build([&](Model& m) { props::addBunting(m, from, to); }, {.at = kUp * room_.floor});
    }

    // Call it once, after everything is placed: the shadow mesh is moved out here, so a patch
    // added later would not be drawn.
    void finish() {
        for (Vec3 hook : lampHooks(room_)) scenery_.add(ceilingLamp, {.at = hook});
        scenery_.finish(kWholeRoom);
        addShadowPatches(parent_, std::move(shadows_));
    }

private:
    // The patch is made round the model's own bounds and then moved by the place's matrix, so it
    // turns and scales with the thing: a teddy bear at 1.7 gets a patch 1.7 times as large.
    void addShadow(ModelFunction model, const Place& place) {
        shadows_.append(contactShadow(baked(model).mesh->bounds), place.matrix());
    }

    Node& parent_;
    const Room& room_;
    Scenery scenery_;
    MeshData shadows_;
};

void furnishLivingRoom(Furnisher& f) {
    f.roundRug({2.7, 3.5}, 1.8, {kTeal, kCream, kCoral, kButter});
    f.stand(television, kTelevision);
    f.standSeat(armchair, kArmchair);
    // Set under the drink by the drink's own x and z, so moving `kDrink` moves the table along.
    f.stand(sideTable, {kDrink.at.x, kDrink.at.z});
    f.stand(sofa, {2.6, 6.3}, kSouth);
    f.stand(floorLamp, {.7, 6.45});
    f.stand(pottedPlant, {.75, .65});
    f.stand(sideboard, {3.5, .55}, kNorth);
    f.put(flowerVase, {3, .85, .6});
    f.put(tableLamp, {4, .85, .6});
    f.stand(fireplace, {6.63, 4.7}, kWest);
    f.put(trophy, {6.6, 1.3, 4.2}, kWest);
    f.put(flowerVase, {6.6, 1.3, 5.3});
    f.stand(pottedPlant, {6.3, .6});
    // Over the fireplace, which has the same z of 4.7.
    f.hang(familyPortrait, kEast, 4.7, 2.3);
    f.hang(landscapePicture, kNorth, 2.6);
    f.hang(wallClock, kWest, 3.5, 2.4);
    f.hang(flowerPicture, kSouth, 5.8);
}

void furnishKitchen(Furnisher& f) {
    // Fridge, counters, sink and stove are all placed from this line, so the row moves with the
    // sink.
    const float units = kSink.at.z;
    f.stand(fridge, {.8, units - .05}, kSouth);
    f.stand(counter, {2, units}, kSouth);
    f.stand(sink, kSink);
    f.stand(stove, {4.4, units}, kSouth);
    f.stand(counter, {5.6, units}, kSouth);
    f.put(toaster, {5.6, .9, units});
    f.rug({3.2, 12.5}, {2.6, 1}, kTeal, kCream);
    f.stand(diningTable, {2.6, 10});
    f.stand(chair, {1.2, 10}, kEast);
    f.stand(chair, {4, 10}, kWest);
    f.stand(highChair, {.75, 8.4}, 50);
    f.stand(sideboard, {2, 7.45}, kNorth);
    f.put(flowerVase, {1.45, .85, 7.45});
    f.stand(pottedPlant, {.7, 11.9});
    f.hang(jarShelf, kSouth, 2, 1.7);
    f.hang(wallClock, kSouth, 3.7, 2.2);
    f.hang(flowerPicture, kEast, 8.4);
    f.hang(boatPicture, kEast, 9.8, 2.1);
}

void furnishHall(Furnisher& f) {
    f.rug({9.4, 7}, {1.7, 6}, rgb(0xe0525c), kGold);
    f.roundRug({10.5, 2}, 1.2, {kTeal, kCream, kGold});
    f.stand(sideboard, {7.45, 5.5}, kEast);
    f.put(tableLamp, {7.45, .85, 6});
    f.stand(grandfatherClock, kClock);
    f.stand(coatStand, {7.6, .65}, 40);
    f.stand(pottedPlant, {13.4, .65});
    f.stand(sideTable, {11.3, 9});
    f.stand(sofa, {10.5, 13.25}, kSouth);
    f.stand(pottedPlant, {12.6, 13.4});
    f.stand(floorLamp, {8.5, 13.45});
    f.hang(mirror, kWest, 5.3);
    f.hang(flowerPicture, kWest, 7.3);
    f.hang(boatPicture, kWest, 9.8);
    f.hang(boatPicture, kEast, 4.6, 2.3);
    // Not `hang`, which reaches only the edges of the room's area; this one goes at the north side
    // of the stairs.
    f.put(landscapePicture, {12.9, 1.8, kStairs.north}, kNorth);
}

void furnishStudy(Furnisher& f) {
    f.rug({18.6, 3.3}, {4.2, 3}, kWine, kGold);
    for (float z : {2.4, 4.}) f.stand(bookcase, {21.65, z}, kWest);
    f.stand(floorLamp, {21.4, 5.4});
    f.stand(pottedPlant, {21.3, .75});
    f.stand(piano, kPiano);
    f.put(flowerVase, {17.5, 1.41, 6.65});
    f.stand(desk, {16.5, .65}, kNorth);
    f.put(tableLamp, {15.8, .75, .55});
    f.stand(sideTable, {18.3, .65});
    f.put(globe, {18.3, .6, .65});
    f.stand(armchair, {19.8, .9}, -15);
    f.stand(sideTable, {kPuzzlePrize.at.x, kPuzzlePrize.at.z});
    f.hang(landscapePicture, kNorth, 18.1, 2.3);
    f.hang(flowerPicture, kEast, 6.1);
}

void furnishLaundry(Furnisher& f) {
    for (float z : {9.2, 10.2}) f.stand(washingMachine, {17.42, z}, kWest);
    f.stand(laundryBasket, {17.4, 8.2});
    f.stand(ironingBoard, {14.5, 9.3}, kEast);
    f.stand(wardrobe, {16.9, 13.33}, kSouth);
    f.stand(broomAndBucket, {15, 13.62}, kSouth);
    f.rug({16, 9.7}, {1.3, 2.2}, kYellow, kWhite);
    f.hang(jarShelf, kEast, 9.7, 1.7);
    f.hang(boatPicture, kWest, 9.2);
    f.put(clothesLine, {16, 2.75, 11.2});
}

void furnishStoreroom(Furnisher& f) {
    for (float z : {9.5, 11.7}) f.stand(storageRack, {21.55, z}, kWest);
    f.stand(storageRack, {18.45, 10.5}, kEast);
    f.stand(crate, {19, 13.2});
    f.stand(cartons, {21.3, 13.3}, 10);
    f.stand(cartons, {18.6, 8.7}, 80);
    f.stand(broomAndBucket, {21.62, 7.7}, kWest);
    f.stand(toyChest, {20.15, 13.45}, kSouth);
}

void furnishBedroom(Furnisher& f) {
    f.roundRug({3.6, 3.4}, 1.6, {kNavy, kSky, kWhite, kYellow});
    f.stand(loftBed, {1.4, 6.2}, kSouth);
    f.stand(desk, {3.5, .65}, kNorth);
    f.put(globe, {2.85, .75, .6});
    f.stand(chair, {2.1, .8}, 60);
    f.stand(bookcase, {5.7, 6.65}, kSouth);
    f.stand(toyChest, {3.7, 6.5}, kSouth);
    f.put(teddyBear, {3.7, .6, 6.55}, kSouth);
    f.stand(toyCupboard, {6.55, 4.9}, kWest);
    f.put(trophy, {6.55, .85, 5.4}, kWest);
    f.put(tableLamp, {6.55, .85, 4.4});
    f.stand(beanbag, {.9, .9}, 45);
    f.stand(toyRocket, {6.2, .65}, -45);
    f.stand(toyTrain, {.6, 3}, 80);
    f.hang(rocketPoster, kEast, 4.9, 2.05);
    f.hang(boatPicture, kNorth, 3.7, 2);
    f.hang(wallClock, kSouth, 5.8, 2.1);
}

void furnishParentsRoom(Furnisher& f) {
    f.rug({4, 10.7}, {2.4, 3}, kCream, kPlum);
    f.stand(doubleBed, {1.33, 10.5}, kEast);
    // One on each side of the bed, 1.5 from its middle at z 10.5.
    for (float z : {9., 12.}) f.stand(bedsideTable, {.46, z}, kEast);
    f.put(tableLamp, {.45, .6, 9});
    f.stand(wardrobe, {4, 7.67}, kNorth);
    f.stand(sideboard, {3.5, 13.45}, kSouth);
    f.put(flowerVase, {4.1, .85, 13.4});
    f.stand(cot, {6.4, 9}, kWest);
    f.stand(floorLamp, {.65, 13.3});
    f.stand(pottedPlant, {.8, 7.75});
    f.hang(landscapePicture, kWest, 10.5, 2.1);
    f.hang(mirror, kSouth, 1.9, 1.8);
    f.hang(flowerPicture, kEast, 9);
    f.hang(boatPicture, kNorth, 5.9);
}

void furnishLanding(Furnisher& f) {
    f.rug({8.35, 6.6}, {1.3, 5}, kTeal, kCream);
    f.rug({10.5, 2.2}, {4, 1.7}, rgb(0xe0525c), kGold);
    f.roundRug({10, 11.7}, 1.1, {kTeal, kCream, kGold});
    f.stand(sideboard, {10.5, .52}, kNorth);
    f.put(flowerVase, {9.95, .85, .55});
    f.stand(sideTable, {7.55, 9.6});
    f.stand(armchair, {10, 13.25}, kSouth);
    f.stand(floorLamp, {8.7, 13.45});
    f.stand(bookcase, {12.6, 13.65}, kSouth);
    for (float x : {8., 13.}) f.stand(pottedPlant, {x, .6});
    f.hang(landscapePicture, kWest, 5.4);
    f.hang(flowerPicture, kWest, 7.4);
    f.hang(wallClock, kWest, 9.6, 2.1);
    f.hang(familyPortrait, kEast, 7);
}

void furnishPlayroom(Furnisher& f) {
    f.roundRug({18, 6.8}, 2.2, {kRed, kOrange, kYellow, kGreen, kSky});
    f.rug({18, 12.3}, {2.6, 2.8}, kOrange, kWhite);
    f.stand(playTent, {20.9, 1.5}, kWest);
    f.stand(toyCupboard, {21.55, 4.6}, kWest);
    f.stand(toyChest, {14.5, 9.4}, kEast);
    f.stand(beanbag, {16.6, .9}, 10);
    f.stand(beanbag, {21.1, 8.9}, -100);
    // A whole `Place` is needed for the scale, so the height of the storey's floor has to be given
    // here.
    f.stand(teddyBear, {.at = {14.7, kUpstairs, 4.7}, .turn = {0, 80, 0}, .scale = Vec3{1.7}});
    f.stand(buildingBlocks, {18.2, .8});
    f.stand(toyTrain, {16.2, 13.3}, 10);
    f.stand(easel, {14.85, 13.3}, 140);
    f.stand(buildingBlocks, {20.9, 10.1}, -70);
    f.stand(toyRocket, {21.2, 13.3}, -135);
    f.hang(rainbow, kWest, 7, 2.25);
    f.hang(rocketPoster, kWest, 9.5);
    f.hang(boatPicture, kEast, 4.6);
    f.hang(flowerPicture, kEast, 12.3);
    // The two lengths share the point {18, 3.2, 6.8}, so they hang as one string across the room.
    f.bunting({14.15, 3.05, 4.5}, {18, 3.2, 6.8});
    f.bunting({18, 3.2, 6.8}, {21.85, 3.05, 8.3});
}

// Indexed by `RoomId`, so the order must match that of `kRooms`. A missing entry would still
// compile and leave a null pointer at the end, which `furnishRoom` would then call.
constexpr std::array<void (*)(Furnisher&), RoomCount> kFurnishers{
    furnishLivingRoom, furnishKitchen, furnishHall,        furnishStudy,   furnishLaundry,
    furnishStoreroom,  furnishBedroom, furnishParentsRoom, furnishLanding, furnishPlayroom,
};

}  // namespace

std::vector<Vec3> lampHooks(const Room& room) {
    const Vec3 middle = room.area.center(room.floor + kCeiling);
    // The span in z alone decides, so a room wide in x but short in z gets one lamp. In a room 14
    // long the hooks go 4.2 to either side of the middle, 8.4 apart; a length of exactly 10
    // already makes a pair.
    const float length = room.area.size().y;
    if (length < 10) return {middle};
    // A long room gets a pair, far enough apart to clear the stairwell.
    return {middle - kForward * (length * .3F), middle + kForward * (length * .3F)};
}

void furnishRoom(Node& parent, RoomId id) {
    Furnisher furnisher(parent, kRooms[id]);
    // `id` indexes this table and `kRooms` unchecked, so it must be a room's own id, below
    // `RoomCount`.
    kFurnishers[id](furnisher);
    furnisher.finish();
}

}  // namespace blorvik::house
