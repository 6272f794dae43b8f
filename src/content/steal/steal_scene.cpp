/*
 * Builds the steal scene by passing one StealWorld through a series of steps. Some leave
 * references in it for later ones, so their order matters.
 */
#include "content/steal/steal_scene.h"

#include "content/steal/steal_world.h"
#include "engine/nav/nav_surface.h"
#include "steal/economy.h"
#include "steal/grants.h"

namespace blorvik {
namespace {

void addServices(StealWorld& world) {
    world.root.addChild("SettingsFlusher").add<SettingsFlusher>();
    world.grants = world.root.addChild("Grants").add<PlayerPrefManager>();
    world.root.addChild("Navigation")
        .add<NavSurface>(NavSettings{
            .layers = layout::kGroundLayers, .bounds = layout::kWorld, .reachableFrom = {layout::kPlayerStart.at}});
}

}  // namespace

void buildStealScene(Node& root) {
    StealWorld world{root};
    addServices(world);
    addLandscape(world);
    addAvenue(world);
    addHomeBase(world);
    addPlayer(world);
    addHud(world);
    addRivals(world);
    // Reads world.player.hub and world.hud.bagBody, so it must come after the steps that set them.
    addWeapons(world);
    addAttractions(world);
    addDares(world);
    addOfferWindows(world);
    addLooks(world);
}

}  // namespace blorvik
