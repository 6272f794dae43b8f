#include "content/scene_catalogue.h"

#include "content/house/house_scene.h"
#include "content/house/punishment_scene.h"
#include "content/menu/menu_scene.h"
#include "content/startup/startup_scene.h"
#include "content/steal/steal_scene.h"

namespace blorvik {

std::vector<SceneEntry> sceneCatalogue() {
    return {
        // {index, name, builder}
        {0, "Startup", buildStartupScene},       {1, "Menu", buildMenuScene},
        {2, "Steal", buildStealScene},           {4, "House", buildHouseScene},
        {5, "Punishment", buildPunishmentScene},
    };
}

}  // namespace blorvik
