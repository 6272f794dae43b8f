#include "content/house/building.h"

#include "content/house/garden.h"
#include "content/house/room_culling.h"
#include "content/house/room_view.h"
#include "content/house/rooms.h"
#include "content/house/shell.h"
#include "content/models/furniture/ornaments.h"
#include "engine/nav/nav_surface.h"
#include "engine/render/lights.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/scene/node.h"

namespace blorvik::house {

namespace {

/// Of the sun, as pitch and yaw.
constexpr Vec3 kSunTurn{42, 28, 0};

/// The roof keeps the sun out, but for the patches under the windows, so the rooms live on the sky's light.
Skybox& addDaylight(Node& root) {
    constexpr Lighting kAfternoon{
        .sun = {.34, .3, .16}, .sky = {.8, .79, .82}, .ground = {.77, .72, .7}, .rim = {.16, .15, .15}};
    root.addChild("Sun", Vec3{0}, euler(kSunTurn)).add<SunLight>(kAfternoon).shadowDistance = 30;
    return root.addChild("Sky").add<Skybox>(
        Sky{.fogStart = 35, .fogEnd = 150, .clouds = 14, .discs = {{.yaw = 208, .elevation = 42}}});
}

/// The light of a room's ceiling lamps, under one node.
Node& addLight(Node& parent, const Room& room) {
    Node& light = parent.addChild("Light");
    // Clear of the floors and of the middle of the walls, so that those of the next room do not reach into it; but
    // the frames of its windows and doorways, which stand out of its walls, do.
    const Vec3 half = Vec3(room.area.size().x - .2F, kCeiling - .8F, room.area.size().y - .2F) / 2.0F;
    const Vec3 middle = room.area.center(room.floor + kCeiling / 2);
    const Bounds inside{middle - half, middle + half};
    for (Vec3 at : lampHooks(room)) {
        addModel(light.addChild("Glow", at), furniture::ceilingLampGlow, {.castsShadows = false}).maxDistance = 14;
        light.addChild("Lamp", at + kDown * 1.3F)
            .add<PointLight>(Color{1, .9, .7}, room.area.size().x * .4F + 2.6F, .42F)
            .room = inside;
    }
    mergeStatic(light, kWholeRoom);
    return light;
}

/// Those that were not merged away.
std::vector<Ref<MeshRenderer>> renderersBelow(Node& node) {
    std::vector<Ref<MeshRenderer>> renderers = node.getAllInChildren<MeshRenderer>();
    std::erase_if(renderers, [](const MeshRenderer* renderer) { return !renderer->mesh; });
    return renderers;
}

/// Returns the node that holds the room's light.
Node& addRoom(Node& parent, RoomId id) {
    Node& room = parent.addChild(std::string(kRooms[id].name));
    // Most of a room's walls and its ceiling look away from the sun: drawn apart, they need not look for its shadows.
    splitOffTurnedFrom(addRoomShell(room, id), -(euler(kSunTurn) * kForward));
    Node& contents = room.addChild("Contents");
    furnishRoom(contents, id);
    Node& light = addLight(contents, kRooms[id]);
    light.add<RoomLight>().surfaces = parent.require<RoomCulling>().surfaces[id] = renderersBelow(room);

    // These two see each other through the stairwell.
    if (id == Hall || id == Landing) return light;
    auto& culling = room.add<StoreyCulling>();
    culling.upstairs = kRooms[id].floor > 0;
    for (MeshRenderer* renderer : renderersBelow(contents)) culling.contents.emplace_back(renderer);
    for (PointLight* lamp : light.getAllInChildren<PointLight>()) culling.contents.emplace_back(lamp);
    return light;
}

void addNavSurface(Node& root) {
    const Bounds grounds{{kFootprint.west, -1, kGarden.south}, {kFootprint.east, kUpstairs + 2.5F, kFootprint.north}};
    root.addChild("Navigation")
        .add<NavSurface>(NavSettings{.agentRadius = .3F,
                                     .stepHeight = .25F,
                                     .cellSize = .1F,
                                     .bounds = grounds,
                                     .reachableFrom = {kMainDoorGoal.at}});
}

}  // namespace

Building addBuilding(Node& root) {
    Building building;
    Node& home = root.addChild("Building");
    building.culling = home.add<RoomCulling>();
    for (int i = 0; i < RoomCount; ++i) building.lights[i] = &addRoom(home, static_cast<RoomId>(i));
    addStaircase(home);
    addExterior(home);
    addGrounds(home);
    for (const char* outside : {"Exterior", "Ground", "Garden", "Neighbourhood"}) {
        const std::vector<Ref<MeshRenderer>> renderers = renderersBelow(home.require(outside));
        building.culling->outdoors.insert(building.culling->outdoors.end(), renderers.begin(), renderers.end());
    }
    building.culling->sky = &addDaylight(home);
    addNavSurface(home);
    return building;
}

}  // namespace blorvik::house
