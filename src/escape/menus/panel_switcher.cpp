/*
 * Names the panel enumerators for CanvasManager's log line; each array must keep the order of its
 * enumeration, and `at` throws for a value beyond it.
 */
#include "escape/menus/panel_switcher.h"

#include <array>

namespace blorvik {

std::string_view nameOf(PanelCategory category) {
    constexpr std::array kNames{"Main", "Popup", "Overlay"};
    return kNames.at(static_cast<std::size_t>(category));
}

std::string_view nameOf(GamePlayCanvasState state) {
    constexpr std::array kNames{"Control", "WinPanel", "LosePanel", "WinWithoutLoading", "CutScene", "Objective"};
    return kNames.at(static_cast<std::size_t>(state));
}

}  // namespace blorvik
