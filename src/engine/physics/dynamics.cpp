/*
 * Mirrors solid colliders as Bullet bodies, simulates them and moves the nodes of the free ones.
 * place() decides whether a collider drives a free body or stands as a fixed obstacle. A fixed
 * step calls beginStep() once to record poses, then advance() until its time is used up, reading
 * impacts() after each call; show() later blends between the recorded and the latest poses.
 * Solid::placed ties the two sides together: place() compares the collider with it, so poses
 * written by moveNode() are not mistaken for teleports.
 */
#include "engine/physics/dynamics.h"

#include <algorithm>
#include <variant>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

// Caps the cost of very fast bodies: a step of 0.02 s is cut into about 40 advances at most.
constexpr float kShortestAdvance = 0.0005F;  // s
constexpr float kThinnest = 0.04F;           // m; thinner bodies are still stopped by the thickness of the wall
constexpr float kMeeting = 0.002F;           // m apart that count as a collision
constexpr float kAbyss = -200;               // m; a body that falls this low is left there
constexpr float kRestingSpeed = 0.08F;       // m/s
constexpr float kRestingSpin = 1.0F;         // rad/s
constexpr float kRollingFriction = 0.004F;   // m; without it, contact errors keep thin capsules rolling for ever

// Fixed solids are paired with free ones only, so the broadphase reports no pairs of two fixed
// solids.
constexpr int kFreeGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kFixedGroup = btBroadphaseProxy::StaticFilter;

// Bullet scales a velocity by (1 - damping) to the power of the time in seconds, so this makes it
// decay as exp(-rate * t). A rate of 3 gives about 0.95, leaving 5 % of the speed after one
// second.
btScalar dampingOf(float rate) {
    return 1 - std::exp(-rate);
}

bool sameSize(const Convex& a, const Convex& b) {
    return distance(a.core, b.core) + std::abs(a.radius - b.radius) < 0.001F;
}

}  // namespace

/// A solid collider inside the simulation.
struct Solid {
    Solid(Collider& collider, RigidBody* driver) : collider(collider), driver(driver), isFree(driver != nullptr) {
        // Bullet keeps this pointer as well as those to the object and its shape, so a Solid must
        // stay at one address for life.
        object.setUserPointer(this);
        // Bullet multiplies the values of both sides, so these leave it to the free body.
        object.setFriction(1);
        // Against a fixed solid a body's friction of 0.6 stays 0.6, while two such free bodies get
        // 0.36.
        object.setRestitution(1);
        object.setSleepingThresholds(kRestingSpeed, kRestingSpin);
    }

    // Bullet's box takes its full size with the margin inside it, whereas a Convex core excludes
    // the radius. A capsule's height is the distance between its end centres, so a core.y of 0.5
    // with a radius of 0.3 gives a height of 1 and an overall length of 1.6.
    void resize(const Convex& to) {
        if (to.isBox()) {
            auto& box = shape.emplace<btBoxShape>(toBullet(to.halfExtents()));
            box.setMargin(to.radius);
            object.setCollisionShape(&box);
        } else if (to.core.y > 0) {
            object.setCollisionShape(&shape.emplace<btCapsuleShape>(to.radius, 2 * to.core.y));
        } else {
            object.setCollisionShape(&shape.emplace<btSphereShape>(to.radius));
        }
    }

    void teleport(const Convex& to) {
        // The step's starting pose moves too, or show() would draw the body sliding over from its
        // old place.
        before = toBullet(to.center, to.rotation);
        object.setCenterOfMassTransform(before);
        offset = inverse(to.rotation) * (to.center - collider.node().position());
    }

    // Needs a driver and a shape, as the inertia is worked out from the shape.
    void takeSettings() {
        const RigidBody& body = *driver;
        btVector3 inertia(0, 0, 0);
        object.getCollisionShape()->calculateLocalInertia(body.mass, inertia);
        // The mass comes before the gravity, which Bullet stores as a force computed from the
        // current mass.
        object.setMassProps(body.mass, inertia);
        object.updateInertiaTensor();
        object.setGravity({0, body.usesGravity() ? -kGravity : 0, 0});
        object.setDamping(dampingOf(body.linearDamping), dampingOf(body.angularDamping));
        object.setRestitution(body.bounce);
        object.setFriction(body.friction);
        object.setRollingFriction(kRollingFriction);
        object.setAngularFactor(body.keepsUpright ? 0 : 1);
        // advance() copies both velocities back to the body, so setting just one of them leaves
        // the other as it was simulated.
        object.setLinearVelocity(toBullet(body.velocity()));
        object.setAngularVelocity(toBullet(radians(body.angularVelocity())));
        object.activate(true);
    }

    void moveNode(const btVector3& center, const btQuaternion& rotation) {
        const Quat turned = fromBullet(rotation);
        collider.node().setPose(fromBullet(center) - turned * offset, turned);
        // Read back from the collider instead of computed from Bullet's pose, so that rounding
        // cannot upset the exact comparison in place().
        placed = collider.shape();
    }

    // Such a collider moves with the body, so it must neither push it nor wake it.
    bool carries(const Solid& other) const { return isFree && other.collider.node().isInside(collider.node()); }

    // The time to cross half the smallest dimension. A sphere of radius 0.1 at 12 m/s gets 0.0083
    // s; the lower limit on speed keeps a resting body from dividing by zero.
    float safeSeconds() const {
        const Vec3 half = placed.halfExtents();
        const float thickness = std::max(kThinnest, std::min({half.x, half.y, half.z}));
        return thickness / std::max(0.001F, float(object.getLinearVelocity().length()));
    }

    Collider& collider;
    Ref<RigidBody> driver;
    const bool isFree;
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape> shape;
    btRigidBody object{0, nullptr, nullptr};
    Convex placed;         ///< As the collider last stood with our knowledge; any difference is somebody's move.
    Vec3 offset{0};        ///< From the node to the centre, along the node's axes.
    btTransform before;    ///< At the start of the step.
    Vec3 approach{0};      ///< The velocity before the last advance.
    bool showing = false;  ///< It moved in the last step, or its node is still short of where it stopped.
};

namespace {

Solid& solidOf(const btCollisionObject* object) {
    return *static_cast<Solid*>(object->getUserPointer());
}

/// Lets two bodies collide only where their colliders may meet.
class LayerDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Fixed solids are kept in the sleeping state, so a body asleep on the floor costs no
        // contact search.
        if (!a->isActive() && !b->isActive()) return false;
        const Solid& first = solidOf(a);
        const Solid& second = solidOf(b);
        return first.collider.canMeet(second.collider) && !first.carries(second) && !second.carries(first);
    }
};

// Bullet reserves these pools up front and turns to the heap when they are full, so the sizes do
// not limit the number of contacts.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

struct Dynamics::World {
    struct Pair {
        const Solid* first;
        const Solid* second;
        bool operator==(const Pair&) const = default;
    };

    World() {
        bullet.setGravity({0, 0, 0});  // Each body has its own.
        // Bullet then refreshes the bounds of active objects only, which is why place() has to
        // update those of a moved solid itself.
        bullet.setForceUpdateAllAabbs(false);
        // Slower contacts do not bounce, which lets bodies settle instead of hopping on.
        bullet.getSolverInfo().m_restitutionVelocityThreshold = 0.8;
        for (auto* pairs : {&touching, &touched}) pairs->reserve(64);
        impacts.reserve(16);
    }

    /// The free body that this collider gives its shape to, if any.
    RigidBody* driverOf(const Collider& collider) const {
        RigidBody* body = collider.node().get<RigidBody>();
        if (!body || !body->isFree() || !body->isLive()) return nullptr;
        // The first collider placed claims the body, and a second one on the same node becomes a
        // fixed solid. The collider's own solid is left out, or placing it again would take the
        // body away from it.
        const auto hasIt = [&](const Solid* solid) { return solid->driver.get() == body && solid != collider.solid_; };
        return std::ranges::any_of(free, hasIt) ? nullptr : body;
    }

    void add(Collider& collider, RigidBody* driver) {
        Solid& solid = *solids.emplace_back(std::make_unique<Solid>(collider, driver));
        collider.solid_ = &solid;
        solid.placed = collider.shape();
        solid.resize(solid.placed);
        solid.teleport(solid.placed);
        if (driver) {
            // Without the flag, addRigidBody() would replace the body's gravity with the world's,
            // which is zero.
            solid.object.setFlags(solid.object.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            // Must precede addRigidBody(): the object is built with a mass of 0, which Bullet
            // would file as static.
            solid.takeSettings();
            bullet.addRigidBody(&solid.object, kFreeGroup, kFreeGroup | kFixedGroup);
            free.push_back(&solid);
        } else {
            solid.object.setActivationState(ISLAND_SLEEPING);
            bullet.addCollisionObject(&solid.object, kFixedGroup, kFreeGroup);
            wakeAround(solid);
        }
    }

    // Sleeping bodies do not notice changes around them, so whatever lies within 2 cm is woken. A
    // free body that moved wakes itself as well. One that merely carries the moved collider is
    // skipped, or its own movement would keep it awake.
    void wakeAround(const Solid& moved) {
        const Bounds around = grown(moved.placed.bounds(), Vec3(0.02F));
        for (Solid* solid : free) {
            const bool ridesAlong = solid != &moved && solid->carries(moved);
            if (!ridesAlong && overlap(around, solid->placed.bounds())) solid->object.activate(true);
        }
    }

    void findImpacts() {
        // The last advance's pairs become the known ones. A known pair stays in the list while it
        // has contacts, pressing or not, so a lasting touch is reported once.
        std::swap(touching, touched);
        touching.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            if (manifold.getNumContacts() == 0) continue;
            Solid& first = solidOf(manifold.getBody0());
            Solid& second = solidOf(manifold.getBody1());
            const Pair pair{&first, &second};
            if (std::ranges::find(touched, pair) != touched.end()) {
                touching.push_back(pair);
            } else if (const btManifoldPoint* point = pressingPoint(manifold)) {
                touching.push_back(pair);
                // The speeds from before the advance are used, as the solver has already changed
                // the current ones. Fixed solids keep an approach of zero, so a body landing at 5
                // m/s reports 5.
                impacts.push_back({&first.collider, &second.collider, distance(first.approach, second.approach),
                                   fromBullet(point->getPositionWorldOnB()), fromBullet(point->m_normalWorldOnB)});
            }
        }
    }

    // Bullet creates contacts a little before shapes meet, so one alone is no collision. The
    // impulse catches a fast body that was stopped in this advance, as its distance was measured
    // before it moved.
    static const btManifoldPoint* pressingPoint(const btPersistentManifold& manifold) {
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            if (point.getDistance() < kMeeting || point.getAppliedImpulse() > 0) return &point;
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<Solid>> solids;  // First, as Bullet's world still reads them while it is destroyed.
    std::vector<Solid*> free;
    std::vector<Pair> touching, touched;
    std::vector<Impact> impacts;

    btDefaultCollisionConfiguration configuration{smallPools()};
    LayerDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last and so destroyed first, while the parts it points to still exist.
    btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics() : world_(std::make_unique<World>()) {}

Dynamics::~Dynamics() = default;

void Dynamics::place(Collider& collider) {
    RigidBody* driver = world_->driverOf(collider);
    // The mode is fixed for a Solid's life, as are its groups in Bullet, so a change of mode means
    // a new one.
    if (collider.solid_ && collider.solid_->isFree != (driver != nullptr)) remove(collider);
    if (!collider.solid_) return world_->add(collider, driver);

    Solid& solid = *collider.solid_;
    const Convex& shape = collider.shape();
    const bool resized = !sameSize(shape, solid.placed);
    if (!resized && shape.center == solid.placed.center && shape.rotation == solid.placed.rotation) return;
    // Done at the old place for bodies that rested on the solid, and again below for those it now
    // reaches.
    world_->wakeAround(solid);
    solid.placed = shape;
    if (resized) solid.resize(shape);
    solid.teleport(shape);
    world_->bullet.updateSingleAabb(&solid.object);
    world_->wakeAround(solid);
}

void Dynamics::remove(Collider& collider) {
    Solid* solid = std::exchange(collider.solid_, nullptr);
    if (!solid) return;
    World& world = *world_;
    world.bullet.removeCollisionObject(&solid->object);
    std::erase(world.free, solid);
    // A later Solid could get the same address, and its first collision would pass for a known
    // touch. The other list needs no care, as findImpacts() clears it before use.
    std::erase_if(world.touching, [&](const World::Pair& pair) { return pair.first == solid || pair.second == solid; });
    // Comes before the solid is freed, as it reads its last placement.
    world.wakeAround(*solid);
    std::erase_if(world.solids, [&](const auto& owned) { return owned.get() == solid; });
}

void Dynamics::beginStep() {
    for (Solid* solid : world_->free) solid->before = solid->object.getWorldTransform();
}

float Dynamics::advance(float seconds) {
    World& world = *world_;
    world.impacts.clear();
    float safe = kInfinity;
    for (Solid* solid : world.free) {
        // Comes before safeSeconds(), so that a newly set velocity already counts towards the
        // length of this advance.
        if (std::exchange(solid->driver->changed_, false)) solid->takeSettings();
        if (solid->placed.center.y < kAbyss) solid->object.setActivationState(ISLAND_SLEEPING);
        solid->approach = fromBullet(solid->object.getLinearVelocity());
        if (solid->object.isActive()) safe = std::min(safe, solid->safeSeconds());
    }
    if (safe == kInfinity) return seconds;  // Everything sleeps.

    // Cuts the remaining time into equal parts no longer than the safe time: 0.02 s with 0.0083 s
    // safe makes three parts of 0.0067 s.
    seconds /= std::ceil(seconds / std::max(safe, kShortestAdvance));
    // With 0 substeps Bullet simulates exactly this time, without its own fixed step and
    // interpolation.
    world.bullet.stepSimulation(seconds, 0);
    for (Solid* solid : world.free) {
        const btRigidBody& object = solid->object;
        RigidBody& body = *solid->driver;
        // A sleeping body thus reads as standing still.
        body.velocity_ = body.angularVelocity_ = Vec3(0);
        if (!object.isActive()) continue;
        body.velocity_ = fromBullet(object.getLinearVelocity());
        body.angularVelocity_ = degrees(fromBullet(object.getAngularVelocity()));
        solid->moveNode(object.getCenterOfMassPosition(), object.getOrientation());
        solid->showing = true;
    }
    world.findImpacts();
    return seconds;
}

std::span<const Impact> Dynamics::impacts() const {
    return world_->impacts;
}

// Moves the nodes only; the Bullet objects stay at the end of the step, so the next one starts
// from there.
void Dynamics::show(float fraction) {
    for (Solid* solid : world_->free) {
        if (!solid->showing) continue;
        const btTransform& now = solid->object.getWorldTransform();
        solid->moveNode(solid->before.getOrigin().lerp(now.getOrigin(), fraction),
                        solid->before.getRotation().slerp(now.getRotation(), fraction).normalized());
        // Once a body rests, the next beginStep() makes both poses equal. Its node is then put
        // there a last time and left alone.
        solid->showing = !(solid->before == now);
    }
}

}  // namespace blorvik
