/*
 * Keeps the scene tree: links, moves and finds nodes, works out which are active, and caches world
 * transforms. A change of flag or parent goes through refreshActivation, which gathers the
 * components of the affected subtree and then runs their hooks. A change of pose or scale only
 * marks the subtree stale through invalidateWorld, and the next read computes it again, ancestors
 * first. Destroying merely lists a node with the scene graph, which frees it later.
 */
#include "engine/scene/node.h"

#include <cstdlib>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/scene/scene_graph.h"

namespace blorvik {
namespace {

std::string readableName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

/// Divides by a scale; an axis that is scaled to nothing keeps its value.
Vec3 unscaled(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] /= scale[axis] == 0 ? 1 : scale[axis];
    return value;
}

}  // namespace

Node::~Node() = default;

std::string Node::path() const {
    return parent() ? parent_->path() + '/' + name_ : name_;
}

Node& Node::setTag(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

Node& Node::setLayer(int layer) {
    layer_ = layer;
    return *this;
}

Node& Node::setActive(bool active) {
    active_ = active;
    refreshActivation();
    return *this;
}

void Node::destroy() {
    if (!parent_) throw SceneError("the root of a scene goes only with a scene load");
    if (!std::exchange(doomed_, true)) sceneGraph().doomedNodes_.emplace_back(this);
}

bool Node::isDestroying() const {
    return doomed_ || (parent_ && parent_->isDestroying());
}

void Node::keepAcrossScenes() {
    setParent(&sceneGraph().keptRoot());
}

void Node::setParent(Node* parent, Keep keep) {
    if (!parent) parent = &sceneGraph().root();
    if (parent == parent_) return;
    if (parent->isInside(*this)) throw SceneError(fmt::format("{} cannot become its own descendant", path()));

    // A copy, since a later read overwrites world_. Reading it also leaves this node fresh, so
    // that invalidateWorld below does not return early and reaches the children.
    const WorldTransform before = world();
    parent->children_.push_back(detach());
    parent_ = parent;
    invalidateWorld();
    if (keep == Keep::WorldPose) {
        setLocalScale(unscaled(before.scale, parent->worldScale()));
        setPose(before.matrix[3], before.rotation);
    }
    refreshActivation();
}

// Leaves parent_ as it was, which setSiblingIndex relies on. The caller gets ownership, and
// dropping the result frees the node with its subtree. The node must have a parent_, so a root
// cannot be detached.
std::unique_ptr<Node> Node::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount()) throw SceneError(fmt::format("{} has no child {}", path(), index));
    return *children_[index];
}

int Node::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    std::unique_ptr<Node> self = detach();
    // The node is already out of the list: among four siblings the last place is 3, and an index
    // of 9 is clamped to that.
    parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->childCount()),
                              std::move(self));
}

Node& Node::addChild(std::string name, Vec3 localPosition, const Quat& localRotation) {
    Node& child = *children_.emplace_back(new Node(std::move(name)));
    child.parent_ = this;
    child.activeInHierarchy_ = activeInHierarchy_;
    return child.setLocalPose(localPosition, localRotation);
}

Node& Node::buildChild(std::string name, const std::function<void(Node&)>& build) {
    Node& child = addChild(std::move(name));
    child.dormant_ = true;
    // addChild copied the parent's flag, so it is cleared by hand. Components added by `build`
    // then wait for refreshActivation, by which time the whole subtree exists.
    child.activeInHierarchy_ = false;
    build(child);
    child.dormant_ = false;
    child.refreshActivation();
    return child;
}

Node* Node::findChild(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::find(std::string_view path, Search search) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (search == Search::ActiveOnly && !child->active_) continue;
        Node* found = nullptr;
        if (child->name_ == path.substr(0, slash)) {
            found = slash == std::string_view::npos ? child.get() : child->find(path.substr(slash + 1), search);
        }
        // When the rest of the path is not below a matching child, the whole path is tried deeper
        // down. For "Shop/Close", a first Shop without a Close does not end the search.
        if (!found) found = child->find(path, search);
        if (found) return found;
    }
    return nullptr;
}

Node& Node::require(std::string_view path) const {
    Node* found = find(path);
    if (!found) throw SceneError(fmt::format("{} has no node {}", this->path(), path));
    return *found;
}

Component& Node::attach(Component* component) {
    components_.emplace_back(component);
    component->node_ = this;
    component->createIfDue();
    component->refreshLive();
    return *component;
}

void Node::throwMissing(const std::type_info& type) const {
    throw SceneError(fmt::format("{} has no {}", path(), readableName(type)));
}

void Node::refreshActivation() {
    const bool active = active_ && !dormant_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;

    // Hooks may activate other nodes, so the shared list is used as a stack and walked by index.
    std::vector<Component*>& affected = sceneGraph().activating_;
    // Each call works on its own range. If an outer call holds entries 0 to 2, a nested one starts
    // at 3 and cuts the list back to 3 when done, leaving the outer range whole.
    const std::size_t first = affected.size();
    flipActivation(active, affected);
    const std::size_t end = affected.size();
    // This pass covers the whole subtree before the first refreshLive, so that a component going
    // live finds the others already past createIfDue.
    for (std::size_t i = first; i < end; ++i) active ? affected[i]->createIfDue() : affected[i]->stopAllRoutines();
    for (std::size_t i = first; i < end; ++i) affected[i]->refreshLive();
    affected.resize(first);
}

void Node::flipActivation(bool active, std::vector<Component*>& affected) {
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) {
        // An inactive or dormant child already has activeInHierarchy_ false, and so has everything
        // below it, so its subtree is skipped in both directions.
        if (child->active_ && !child->dormant_) child->flipActivation(active, affected);
    }
}

Node& Node::setLocalPosition(Vec3 position) {
    return setLocalPose(position, localRotation_);
}

Node& Node::setLocalRotation(const Quat& rotation) {
    return setLocalPose(localPosition_, rotation);
}

Node& Node::setLocalPose(Vec3 position, const Quat& rotation) {
    if (position == localPosition_ && rotation == localRotation_) return *this;
    localPosition_ = position;
    localRotation_ = rotation;
    invalidateWorld();
    return *this;
}

Node& Node::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) invalidateWorld();
    return *this;
}

Node& Node::setPosition(Vec3 position) {
    return setLocalPosition(parent() ? parent_->toLocal(position) : position);
}

Node& Node::setRotation(const Quat& rotation) {
    // The conjugate undoes the parent's rotation, and normalizing keeps rounding errors from
    // building up. Under a parent yawed by 90 degrees, a world yaw of 120 becomes a local yaw of
    // 30.
    return setLocalRotation(glm::normalize(parent() ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

Node& Node::setPose(Vec3 position, const Quat& rotation) {
    return setPosition(position).setRotation(rotation);
}

Node& Node::lookAt(Vec3 point) {
    return point == position() ? *this : setRotation(lookRotation(point - position()));
}

Vec3 Node::toWorld(Vec3 localPoint) const {
    return worldMatrix() * Vec4{localPoint, 1};
}

Vec3 Node::toLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent() ? parent_->toLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in that order, one node at a time from the top down. At
    // position 1 with scale 2 and no rotation, 5 becomes (5 - 1) / 2 = 2.
    return unscaled(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void Node::invalidateWorld() {
    // A stale node has a stale subtree, so the walk can stop here. Watchers are therefore told
    // once, and not again until the world transform has been read, however many moves come
    // between.
    if (std::exchange(worldStale_, true)) return;
    for (const auto& child : children_) child->invalidateWorld();
    if (!watched_) return;
    for (const auto& component : components_) {
        if (component->watchesTransform_) component->onTransformChanged();
    }
}

void Node::computeWorld() const {
    world_ = {composeMatrix(localPosition_, localRotation_, localScale_), localRotation_, localScale_};
    if (parent()) {
        // Brings the parent up to date first, so that this node does not become fresh below a
        // stale parent, which invalidateWorld counts on.
        const WorldTransform& above = parent_->world();
        world_ = {above.matrix * world_.matrix, above.rotation * world_.rotation, above.scale * world_.scale};
    }
    worldStale_ = false;
}

void Node::notifyTrigger(ContactPhase phase, Collider& other) {
    const auto hook = phase == ContactPhase::Enter  ? &Component::onTriggerEnter
                      : phase == ContactPhase::Stay ? &Component::onTriggerStay
                                                    : &Component::onTriggerExit;
    // The count is fixed and components are reached by index, since a hook may add one: that can
    // move the vector's storage, and the newcomer is not called this time.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        if (component.created_) component.runLocated([&] { (component.*hook)(other); });
    }
}

void Node::notifyCollision(const Collision& collision) {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        if (component.created_) component.runLocated([&] { component.onCollisionEnter(collision); });
    }
}

}  // namespace blorvik
