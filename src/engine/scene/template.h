#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace blorvik {

class Node;

/// A recipe for a subtree that is made while the game runs. `build` fills a dormant node.
struct Template {
    std::string name;
    std::function<void(Node&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Makes "<name>(Clone)" at the top of the scene. Its onCreate and onEnable have run when this returns.
Node& spawn(const Template& recipe, Vec3 position, const Quat& rotation = kNoRotation);
/// The same as a child of `parent`, at the local pose that the template gives it.
Node& spawn(const Template& recipe, Node& parent);

/// The first of `recipes` that has this name and is not empty, or null.
const Template* findTemplate(std::span<const Template> recipes, std::string_view name);

}  // namespace blorvik
