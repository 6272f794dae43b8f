#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace blorvik {

/// One bit for each of the layers 0 to 31.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask layerBit(int layer) {
    return LayerMask{1} << layer;
}

enum class Search { ActiveOnly, IncludeInactive };
/// Which pose a node keeps when it moves to another parent.
enum class Keep { WorldPose, LocalPose };
enum class ContactPhase { Enter, Stay, Exit };

/// A place in the scene: a name, a transform, ordered children, and the components that make it something.
/// A node is owned by its parent and lives until the end of the frame in which it is destroyed.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& name() const { return name_; }
    /// The names from the top of the scene down to here, such as "Base/Slots/Slot 3".
    std::string path() const;
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    Node& setTag(std::string tag);
    int layer() const { return layer_; }
    Node& setLayer(int layer);

    /// The node's own flag, whatever its ancestors are.
    bool isActive() const { return active_; }
    bool isActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs the onCreate, onEnable or onDisable hooks of the subtree before it returns.
    Node& setActive(bool active);

    /// Takes effect at the end of the frame. Until then nothing in the subtree is created, enabled or started.
    void destroy();
    bool isDestroying() const;
    /// Moves the node to the top of the hierarchy, where scene loads leave it alone.
    void keepAcrossScenes();

    // Hierarchy

    /// Null at the top of the scene.
    Node* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// Makes the node the last child of `parent`, or of the scene for null.
    void setParent(Node* parent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool isInside(const Node& ancestor) const;
    /// Do not add, move or reorder children while walking this.
    std::span<const std::unique_ptr<Node>> children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const;
    int siblingIndex() const;
    /// An index past the end makes the node the last child.
    void setSiblingIndex(int index);

    Node& addChild(std::string name, Vec3 localPosition = Vec3{0}, const Quat& localRotation = kNoRotation);
    /// Adds a child that stays dormant while `build` fills and wires it, and is then activated as a whole.
    Node& buildChild(std::string name, const std::function<void(Node&)>& build);

    /// The direct child of that name, active or not.
    Node* findChild(std::string_view name) const;
    /// The first node of that name anywhere below. In "Shop/Close", each name is looked for below the last.
    Node* find(std::string_view path, Search search = Search::IncludeInactive) const;
    /// As find, but throws SceneError when there is none.
    Node& require(std::string_view path) const;

    /// The first node, in hierarchy order and beginning with this one, that `matches`.
    template <class Predicate>
    Node* findIf(const Predicate& matches, Search search) {
        if (matches(*this)) return this;
        for (const auto& child : children_) {
            if (search == Search::ActiveOnly && !child->active_) continue;
            if (Node* found = child->findIf(matches, search)) return found;
        }
        return nullptr;
    }

    /// Visits this node and all below it in hierarchy order. `visitor` must not change the hierarchy.
    template <class Visitor>
    void visit(const Visitor& visitor, Search search = Search::IncludeInactive) {
        findIf([&visitor](Node& node) { return visitor(node), false; }, search);
    }

    // Components

    /// On a node that is active in the hierarchy, onCreate and onEnable run before this returns: use buildChild
    /// when fields must be set first.
    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(new T(std::forward<Args>(args)...)));
    }

    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// As get, but throws SceneError when there is none.
    template <class T>
    T& require() const {
        T* component = get<T>();
        if (!component) throwMissing(typeid(T));
        return *component;
    }

    /// The first on this node or below it.
    template <class T>
    T* getInChildren(Search search = Search::ActiveOnly) {
        const Node* holder = findIf([](const Node& node) { return node.get<T>() != nullptr; }, search);
        return holder ? holder->get<T>() : nullptr;
    }

    template <class T>
    std::vector<Ref<T>> getAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        const auto collect = [&found](const Node& node) {
            for (const auto& component : node.components_) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
            }
        };
        visit(collect, search);
        return found;
    }

    /// The first on this node or above it.
    template <class T>
    T* getInParent() const {
        T* component = get<T>();
        return component || !parent_ ? component : parent_->getInParent<T>();
    }

    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // Transform. What is not called local is in world space.

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    Node& setLocalPosition(Vec3 position);
    Node& setLocalRotation(const Quat& rotation);
    Node& setLocalScale(Vec3 scale);
    Node& setLocalScale(float scale) { return setLocalScale(Vec3{scale}); }
    Node& setLocalPose(Vec3 position, const Quat& rotation);

    const Mat4& worldMatrix() const { return world().matrix; }
    Vec3 position() const { return world().matrix[3]; }
    Quat rotation() const { return world().rotation; }
    /// The product of the scales down to here; exact unless an uneven scale lies above a rotation.
    Vec3 worldScale() const { return world().scale; }
    Node& setPosition(Vec3 position);
    Node& setRotation(const Quat& rotation);
    Node& setPose(Vec3 position, const Quat& rotation);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    /// In [0, 360).
    float yaw() const { return eulerAnglesOf(rotation()).y; }
    Node& lookAt(Vec3 point);
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

    // For the physics.

    void notifyTrigger(ContactPhase phase, Collider& other);
    void notifyCollision(const Collision& collision);

private:
    friend class Component;
    friend class SceneGraph;

    struct WorldTransform {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    explicit Node(std::string name) : name_(std::move(name)) {}

    /// Takes ownership. A plain pointer keeps what add<T> stamps out for every T small.
    Component& attach(Component* component);
    std::unique_ptr<Node> detach();
    [[noreturn]] void throwMissing(const std::type_info& type) const;
    void refreshActivation();
    void flipActivation(bool active, std::vector<Component*>& affected);
    void invalidateWorld();
    void computeWorld() const;
    const WorldTransform& world() const {
        if (worldStale_) computeWorld();
        return world_;
    }

    Node* parent_ = nullptr;  ///< Null only for the graph's roots.
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable WorldTransform world_;
    mutable bool worldStale_ = true;  ///< If set, it is set in the whole subtree.
    bool watched_ = false;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = false;  ///< Being built or torn down: inactive whatever the flag says.
    bool doomed_ = false;
    int layer_ = 0;
    std::string name_;
    std::string tag_;
};

}  // namespace blorvik
