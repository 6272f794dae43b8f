/*
 * Lists the scenes that can be started, tying a number and a name to the function that fills a
 * root node.
 */
#include "content/scene_catalogue.h"

#include "content/escape_menu/escape_menus.h"
#include "content/house/house_scene.h"
#include "content/house/punishment_scene.h"
#include "content/menu/menu_scene.h"
#include "content/rewards/rewards_scene.h"
#include "content/startup/startup_scene.h"
#include "content/steal/steal_scene.h"

namespace blorvik {

// The builders are stored, not run. Numbers match positions in the list, so a new scene belongs at
// the end.
std::vector<SceneEntry> sceneCatalogue() {
    return {
        // clang-format off
        {0, "Startup", buildStartupScene},
        {1, "Menu", buildMenuScene},
        {2, "Steal", buildStealScene},
        {3, "EscapeMenu", buildEscapeMenuScene},
        {4, "House", buildHouseScene},
        {5, "Punishment", buildPunishmentScene},
        {6, "LoadScene", buildLoadScene},
        {7, "MainMenu", buildStartMenuScene},
        {8, "Rewards", buildRewardsScene},
        // clang-format on
    };
}

}  // namespace blorvik
