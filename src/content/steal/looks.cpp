// The skies, lights and decorations of the steal world's modes.

#include "content/models/kit/scenery.h"
#include "content/models/props/fair.h"
#include "content/models/props/otherworldly.h"
#include "content/models/props/park.h"
#include "content/steal/fittings.h"
#include "content/steal/steal_world.h"
#include "content/ui/motion.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "steal/player/player_hub.h"
#include "steal/world/effects.h"
#include "steal/world/weather.h"
#include "steal/world_mode.h"

namespace blorvik {
namespace {

using namespace layout;
using namespace palette;

// Shared by the suns made in addSun; the ordinary daylight sets its own distance.
constexpr float kShadowDistance = 34;

/// On the lawns, east of the avenue; each has a twin to the west.
constexpr Vec2 kLawnSpots[]{{3.4, -15.9}, {10.2, -2.5}, {10.2, 14.2}, {9.8, 22.4}, {16.2, -4.9},
                            {16.2, 3},    {16.2, 11},   {16.2, 19},   {22, -8}};

/// Adds a thing at every lawn spot, turned towards the player's gate. `add` is given a running number.
void forEachLawnSpot(const std::function<void(int, const Place&)>& add) {
    // The western twin gets the spot's index and the eastern one the index plus 1, so twins never
    // share a number. Numbers do repeat across spots: 1 goes to the east of the first spot and to
    // the west of the second. The 18 calls use 0 to 9, and reordering kLawnSpots changes what
    // stands where.
    int index = 0;
    for (Vec2 spot : kLawnSpots) {
        for (float side : {-1.0F, 1.0F}) {
            const Vec3 at{spot.x * side, 0, spot.y};
            add(index + (side > 0 ? 1 : 0), {.at = at, .turn = {0, yawOf(Vec3{0, 0, kForecourtZ} - at), 0}});
        }
        ++index;
    }
}

// Dressing is not solid, so decorations on the lawns never block a player or a rival.
Scenery makeDressing(Node& parent) {
    Scenery dressing(parent, "Dressing");
    dressing.material.clearsView = true;
    dressing.solid = false;
    return dressing;
}

/// Begins hidden.
SunLight& addSun(Node& root, std::string name, Vec2 pitchAndYaw, const Lighting& lighting) {
    // Switched off before the light is added, so that the new sun does not shine beside the
    // current one even for a moment.
    Node& look = root.addChild(std::move(name), Vec3{0}, euler(pitchAndYaw.x, pitchAndYaw.y, 0)).setActive(false);
    auto& sun = look.add<SunLight>(lighting);
    sun.shadowDistance = kShadowDistance;
    return sun;
}

/// A child that comes and goes with a sun, and lies as the world does.
Node& addCompany(SunLight& sun) {
    // The sun's node is tilted to aim its light, and a child would tilt with it. The inverse
    // rotation cancels that, so places under this node can be given in world coordinates. It
    // relies on the sun sitting at the origin under parents that are neither moved nor turned.
    return sun.node().addChild("Company", Vec3{0}, glm::inverse(sun.node().localRotation()));
}

Sky nightSky() {
    return {.zenith = rgb(0x080c38),
            .horizon = rgb(0x35448f),
            .fogStart = 40,
            .fogEnd = 210,
            .stars = 500,
            .discs = {{.yaw = 24, .elevation = 9, .radius = 3.4F, .craters = true}}};
}

// Hangs one light on each position in world.environment.lampPosts, so that list must be filled
// beforehand; an empty one leaves only the fountain's light and the fireflies. The node returned
// is the moon's, and switching it takes the lamps along.
Node& addNight(StealWorld& world) {
    SunLight& moon =
        addSun(world.root, "Nightlight", {48, 200}, {{.16, .22, .34}, {.38, .44, .84}, {.38, .38, .64}, {.3, .4, .7}});
    Node& night = addCompany(moon);
    for (Vec3 foot : world.environment.lampPosts) {
        Node& lamp = night.addChild("Lamp", foot + props::kLampLight);
        lamp.add<PointLight>(Color{1, 0.74F, 0.25F}, 8.5F, 1.5F);
        // A halo made of still particles: one is born each second and lives for 3, so about three
        // faint discs overlap at a time and the glow stays steady.
        lamp.add<ParticleEmitter>(ParticleStyle{.colors = {kButter.withAlpha(0.3F)},
                                                .additive = true,
                                                .rate = 1,
                                                .lifetime = {3, 3},
                                                .size = {2.2F, 2.2F},
                                                .speed = {0, 0},
                                                .prewarmed = true});
    }
    night.addChild("FountainLight", kPlaza + kUp * 4.0F).add<PointLight>(Color{1, 0.74F, 0.25F}, 13.0F, 1.0F);
    // With 50 born each second and a mean life of 4 seconds, around 200 fireflies share the whole
    // world. Raise the rate if the area grows, or they thin out.
    night.addChild("Fireflies", flat(kWorld.center()) + kUp * 1.8F)
        .add<ParticleEmitter>(ParticleStyle{.colors = {kLime, kYellow},
                                            .additive = true,
                                            .rate = 50,
                                            .lifetime = {3, 5},
                                            .size = {0.25F, 0.4F},
                                            .speed = {0.2F, 0.5F},
                                            .area = {kWorld.size().x, 2.6, kWorld.size().z},
                                            .prewarmed = true});
    return moon.node();
}

Sky galaxySky() {
    return {.zenith = rgb(0x12062e),
            .horizon = rgb(0x4a2080),
            .fogStart = 35,
            .fogEnd = 170,
            .stars = 220,
            .nebula = rgb(0x901878),
            .secondNebula = rgb(0x105890),
            .discs = {{.yaw = 170, .elevation = 11, .radius = 5, .color = kPeach, .ringed = true},
                      {.yaw = 85, .elevation = 7, .radius = 6, .color = kSky, .craters = true}}};
}

SunLight& addGalaxy(Node& root) {
    SunLight& star =
        addSun(root, "GalaxyLight", {50, -30}, {{.36, .3, .3}, {.6, .52, .92}, {.44, .56, .82}, {.55, .3, .8}});
    Node& galaxy = addCompany(star);

    // The crystals and the planets are separate collections because their materials differ, and
    // each collection is merged under one.
    Scenery crystals = makeDressing(galaxy);
    crystals.material.castsShadows = false;
    forEachLawnSpot([&](int index, const Place& place) {
        constexpr Color kColors[]{kMagenta, kSky, kMint};
        crystals.build([&](Model& m) { props::addCrystals(m, kColors[index % 3]); }, place);
    });
    crystals.finish(Scenery::kOneChunk);

    Scenery planets = makeDressing(galaxy);
    // Replaces the whole material, including the clearsView that makeDressing set. Fog is off
    // because the galaxy's fog starts at 35 m and would tint the planets, which hang farther out
    // than that from the middle of the world.
    planets.material = {.fogged = false, .castsShadows = false};
    const auto addPlanet = [&](Vec3 at, float radius, Color below, Color above, bool ringed) {
        planets.build([&](Model& m) { props::addPlanet(m, below, above, ringed); }, {.at = at, .scale = Vec3{radius}});
    };
    addPlanet({-24, 17, 62}, 6.5, kMagenta, kGold, true);
    addPlanet({30, 15, 56}, 3.6, kBlue, kMint, false);
    addPlanet({-52, 15, 0}, 4.5, kPlum, kPink, true);
    addPlanet({14, 14, -62}, 3.5, kRed, kYellow, false);
    planets.finish(Scenery::kOneChunk);

    // The saucer sits 13 m to the side of this node, so turning the node sweeps it in a circle
    // above the plaza.
    Node& orbit = galaxy.addChild("Orbit", kPlaza + kUp * 10.5F);
    orbit.add<moveObstacle>().speed = 14;
    addModel(addChild(orbit, "Saucer", {.at = {13, 0, 0}, .turn = {0, 0, 12}}), props::flyingSaucer,
             {.castsShadows = false});
    return star;
}

/// It is born around the player, so that little of it goes a long way.
Node& addStardust(Node& player) {
    // Parented to the player, so the cloud of 40 by 40 m travels along. Its centre is 3.5 m up and
    // it is 7 m tall, so it begins at the level of the node it hangs from.
    Node& dust = player.addChild("Stardust", kUp * 3.5F).setActive(false);
    dust.add<ParticleEmitter>(ParticleStyle{.shape = Shape::Sparkle,
                                            .colors = {kWhite, kPink, kSky, kButter},
                                            .additive = true,
                                            .rate = 45,
                                            .lifetime = {2.5F, 4},
                                            .size = {0.2F, 0.45F},
                                            .speed = {0.2F, 0.6F},
                                            .spread = 40,
                                            .area = {40, 7, 40},
                                            .spin = 60,
                                            .prewarmed = true});
    return dust;
}

/// Hangs a flat picture in the sky, `radius` degrees across.
void hangInSky(Model& m, ModelFunction picture, float yaw, float elevation, float radius) {
    // The outer group aims along yaw and elevation, where a negative pitch looks upwards. The
    // inner one moves the picture one unit out, turns it back to face the viewer and scales it by
    // the tangent. With 3.4 degrees the scale is 0.059, so a picture of radius 1 reaches 3.4
    // degrees from its centre to its rim.
    m.group({.turn = {-elevation, yaw, 0}}, [&] {
        m.group({.at = kForward, .turn = {0, 180, 0}, .scale = Vec3{std::tan(glm::radians(radius))}},
                [&] { picture(m); });
    });
}

void twinMoons(Model& m) {
    // Low, where the camera looks, and in the gaps between the mountains.
    for (float yaw : {24, 100}) hangInSky(m, props::pumpkinMoon, yaw, 8, 3.4F);
    // These yaws alternate with those of the pumpkin moons: 24, 70, 100, 150. Both kinds are baked
    // into one ornament, which the Halloween and yin-yang looks share.
    for (float yaw : {70, 150}) hangInSky(m, props::yinYangMoon, yaw, 8, 4.2F);
}

Sky twilightSky() {
    return {.zenith = rgb(0x1c0838),
            .horizon = rgb(0xe8683a),
            .fogStart = 40,
            .fogEnd = 200,
            .stars = 150,
            .ornament = baked(twinMoons).mesh};
}

void flockOfBats(Model& m) {
    m.around(9, [&](int i) {
        // Steps of 4 modulo 9 give the lanes 0, 4, 8, 3, 7, 2, 6, 1, 5. Each lane is used once and
        // neighbours lie four or five lanes apart, so the flock looks scattered without random
        // numbers. This works because 4 and 9 have no common factor.
        const auto lane = static_cast<float>(i * 4 % 9);
        m.group({.at = {0, lane * .25F, 7 + lane * .9F}, .turn = {20, 0, 12}}, [&] { props::bat(m); });
    });
}

Node& addHalloween(Node& root) {
    SunLight& dusk =
        addSun(root, "Halloween", {36, 150}, {{.5, .34, .12}, {.6, .52, .76}, {.66, .5, .54}, {.55, .35, .3}});
    Node& stuff = addCompany(dusk);

    Scenery lawns = makeDressing(stuff);
    // Takes the place by value, since the scale is changed before use. Numbers 3 and 7 become
    // gravestones, which makes 4 of the 18 spots.
    forEachLawnSpot([&](int index, Place place) {
        place.scale = Vec3{1.15F};
        lawns.add(index % 4 == 3 ? props::gravestone : props::pumpkin, place);
    });
    for (float side : {-1.0F, 1.0F}) {
        for (Vec2 at : {Vec2{10, 8.8}, Vec2{18, 24}}) {
            lawns.add(props::bareTree, {.at = {at.x * side, 0, at.y}, .turn = {0, at.y * 20 * side, 0}});
        }
    }
    // Nine times the usual size and 6 m beyond the northern edge, so it looms over the hedge,
    // facing south into the world.
    lawns.add(props::pumpkin, {.at = {0, 0, kWorld.max.z + 6}, .turn = {0, 180, 0}, .scale = Vec3{9}});
    lawns.finish(Scenery::kOneChunk);

    // Ghosts get nodes of their own rather than joining the lawns, because merged scenery cannot
    // bob or turn piece by piece.
    for (Vec3 at : {Vec3{-10, 3.4, -1}, Vec3{10, 3.8, 16}, Vec3{-12, 3.6, 30}}) {
        Node& ghost = stuff.addChild("Ghost", at);
        addModel(ghost, props::ghost, {.castsShadows = false}).maxDistance = 34;
        ghost.add<Sway>(SwayStyle{.bob = 0.4F, .period = 3});
        ghost.add<LookAtConstraint>().upright = true;
        ghost.add<getcamref>();
    }
    Node& bats = stuff.addChild("Bats", {0, 6.5, 10});
    addModel(bats, flockOfBats, {.castsShadows = false});
    bats.add<moveObstacle>().speed = 22;
    return dusk.node();
}

/// The cars mode has the day's weather, and a paddock's furniture.
void addPaddock(Node& root) {
    // Hangs directly under the given root and not under a sun, so it stays in place whatever the
    // weather does.
    Scenery paddock = makeDressing(root.addChild("Paddock"));
    forEachLawnSpot([&](int index, const Place& place) {
        constexpr ModelFunction kThings[]{props::trafficCone, props::chequeredFlag, props::tyreStack};
        paddock.add(index < 2 ? props::tyreStack : kThings[index % 3], place);
    });
    paddock.build(
        [](Model& m) {
            // Lays 12 columns of 2 squares, each 0.6 m wide. The centres run from x = -3.3 to 3.3,
            // and the colour follows whether column plus row is odd. Level 5 keeps the grid above
            // the street's level 2.
            for (int square = 0; square < 24; ++square) {
                const int column = square / 2, row = square % 2;
                addPaving(m, rectangleOutline(Vec2{.6}), (column + row) % 2 ? kWhite : kInk,
                          {.6 * column - 3.3, 0, .6 * row}, 5);
            }
        },
        {.at = kForward * (kForecourtZ + 2)});
    paddock.finish(Scenery::kOneChunk);
}

/// Without colours the twilight would be murky, so the yin-yang mode adds a white sun to it, and its own emblems.
void addYinYangCourt(Node& root) {
    SunLight& noon = addSun(root, "YinYang", {50, 30}, {{.45, .45, .45}, {.46, .46, .46}, {.7, .7, .7}, {.4, .4, .4}});
    Node& court = addCompany(noon);
    // addSun hands back a hidden sun. This one is not given to the WeatherController, so it is
    // switched on here.
    noon.node().setActive(true);

    const Material flatPaint{.unlit = true, .fogged = false, .castsShadows = false};
    // Two nodes per emblem: the outer one holds the place, tilt and scale, and the inner one takes
    // the Sway. The spin therefore runs about the disc's own axis and leaves the placement alone.
    const auto addEmblem = [&](const Place& place) -> Node& {
        Node& disc = addChild(court, "Emblem", place).addChild("Disc");
        addModel(disc, props::yinYangMoon, flatPaint);
        return disc;
    };
    // Lies flat 7 cm above the ground, so that the paving of the forecourt does not cover it, and
    // is squashed in depth.
    addEmblem({.at = {0, .07, kForecourtZ}, .turn = {-90, 0, 0}, .scale = {2.7, 2.7, .4}})
        .add<Sway>(SwayStyle{.spin = 12});
    for (Vec3 at : {Vec3{-15, 13, 44}, Vec3{-34, 11, 7}, Vec3{-15, 12, -45}}) {
        addEmblem({.at = at, .turn = {0, yawOf(-at), 0}, .scale = Vec3{4}}).add<Sway>(SwayStyle{.spin = 20});
    }
}

}  // namespace

// Builds the looks once and hands them to the WeatherController. The daylight, skybox, lamp posts,
// player, camera and base must exist already, since they are read or dereferenced here.
void addLooks(StealWorld& world) {
    Node& root = world.root.addChild("Weather");
    auto& weather = root.add<WeatherController>();
    weather.Dayskybox = world.environment.skybox->sky();
    weather.Nightskybox = nightSky();
    weather.Galaxymode = galaxySky();
    weather.YinyanMode = twilightSky();
    // Off to begin with: the twilight looks bring a sun of their own, and leave this one alone.
    weather.daylight = world.environment.daylight->setActive(false);
    weather.nightlight = addNight(world);
    weather.galaxyLight = addGalaxy(root);
    // Lives under the player and not under the Weather node, unlike the galaxy's light and its
    // company.
    weather.galaxyParticles = addStardust(world.player.hub->node());
    weather.halloweenStuff = addHalloween(root);
    weather.grayscaleEffect = world.player.camera->node().add<GrayscaleEffect>();
    weather.grayscaleEffect->setEnabled(false);
    weather.MultibaseMode = world.base.upperStorey;
    weather.MultibaseModelocks = world.base.upperStoreyLocks;
    // Mode decorations are built only for the selected mode, so the other modes do not pay for
    // them.
    if (selectedMode() == WorldMode::Cars) addPaddock(root);
    if (selectedMode() == WorldMode::YinYang) addYinYangCourt(root);
}

}  // namespace blorvik
