#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/shown.h"

namespace blorvik {

enum class PanelCategory { Main, Popup, Overlay };
enum class GamePlayCanvasState { Control, WinPanel, LosePanel, WinWithoutLoading, CutScene, Objective };

std::string_view nameOf(PanelCategory category);
std::string_view nameOf(GamePlayCanvasState state);

/// Shows one of a list of panels at a time. `T` is an enumeration with a `nameOf`.
template <class T>
class CanvasManager : public Component {
public:
    using Key = std::pair<PanelCategory, T>;

    struct PanelEntry {
        PanelCategory category;
        T id;
        Ref<Node> panel;
    };

    std::vector<PanelEntry> panels;  ///< Of two entries with one category and id, the first counts.
    Key current{PanelCategory::Main, T{}};
    Key previous = current;

    void ChangePanel(PanelCategory category, T newPanel) {
        showCurrent(false);
        previous = std::exchange(current, {category, newPanel});
        showCurrent(true);
        logInfo("Panel changed → {0} | {1}", nameOf(category), nameOf(newPanel));
    }

private:
    void onCreate() override {
        for (const PanelEntry& entry : panels) panelDict.try_emplace({entry.category, entry.id}, entry.panel);
    }

    void showCurrent(bool shown) {
        if (const auto found = panelDict.find(current); found != panelDict.end()) setShown(found->second.get(), shown);
    }

    std::map<Key, Ref<Node>> panelDict;
};

/// The switcher of an escape level's panels.
class GamePlayCanvasManager : public CanvasManager<GamePlayCanvasState> {};

}  // namespace blorvik
