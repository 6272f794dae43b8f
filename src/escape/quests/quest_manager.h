#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace blorvik {

class Text;

/// The steps of the escape that `QuestManager::CurrentQuest` has a line for.
namespace objective {
inline constexpr int kStoreroomKey = 0;
inline constexpr int kPills = 1;
inline constexpr int kMainKey = 2;
inline constexpr int kDrink = 3;
}  // namespace objective

/// Tells the player what to do next, and shows the escape mode's short messages.
class QuestManager : public Component {
public:
    static inline Ref<QuestManager> instance;

    Ref<Text> questText;
    Ref<Node> questPanel;  ///< Its animator has the state "questslide".
    Ref<Text> infoText;    ///< Its node is shown and hidden; whatever animates it starts as it appears.

    /// Empty for an index that is no objective.
    static std::string_view objectiveText(int index);

    /// Slides the panel in. An index that is no objective leaves the text as it is.
    void CurrentQuest(int index);

    /// The message goes 3 s after the first call that found none showing.
    void InfoMessage(std::string_view message);
    void OffInfo();

private:
    void onCreate() override;
};

/// `QuestManager::InfoMessage`, if the scene has a manager.
void showInfo(std::string_view message);

}  // namespace blorvik
