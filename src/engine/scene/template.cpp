/*
 * Builds a template's subtree, either posed at the top of the scene or under a parent, and finds
 * templates by name.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene_graph.h"

namespace blorvik {

Node& spawn(const Template& recipe, Vec3 position, const Quat& rotation) {
    const auto buildInPlace = [&](Node& node) {
        recipe.build(node);
        // Comes after the recipe, so it replaces any pose set there, and before onCreate, which
        // sees the final one.
        node.setPose(position, rotation);
    };
    return spawn({recipe.name, buildInPlace}, sceneGraph().root());
}

Node& spawn(const Template& recipe, Node& parent) {
    return parent.buildChild(recipe.name + "(Clone)", recipe.build);
}

const Template* findTemplate(std::span<const Template> recipes, std::string_view name) {
    const auto found =
        std::ranges::find_if(recipes, [name](const Template& recipe) { return recipe && recipe.name == name; });
    return found == recipes.end() ? nullptr : &*found;
}

}  // namespace blorvik
