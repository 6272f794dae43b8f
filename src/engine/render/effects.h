#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/listed.h"
#include "engine/render/mesh.h"

namespace blorvik {

struct View;

/// The picture on a particle, or repeated along a line.
enum class Shape : std::uint8_t { Square, Glow, Disc, Ring, Star, Sparkle, Chevron, Beam, Count };

/// A corner of a particle or of a line's segment; four make one quad.
struct EffectVertex {
    Vec3 position;
    Vec3 shape;   ///< Where in which shape: u, v and the Shape's number.
    Rgba8 color;  ///< Premultiplied, with no alpha when additive, so that both kinds share a draw call.
};

/// Each particle draws its own value from this.
struct Between {
    float low = 0;
    float high = 0;
};

/// How particles look and move. Lengths are metres whatever the node's scale.
struct ParticleStyle {
    Shape shape = Shape::Glow;
    std::vector<Color> colors{Color{}};  ///< Each particle takes one.
    bool additive = false;
    float rate = 0;  ///< Particles a second while playing.
    int burst = 0;   ///< Particles at once on each play().
    Between lifetime{0.8F, 1.2F};
    Between size{0.2F, 0.3F};
    float endScale = 1;  ///< Of its size, at the end of its life.
    Between speed{1, 2};
    float spread = 180;        ///< Degrees from the node's +Y within which they fly.
    Vec3 area{0};              ///< The size of the box around the node in which they are born.
    float gravity = 0;         ///< m/s², downwards.
    float drag = 0;            ///< How fast the air takes their speed away, per second.
    float spin = 0;            ///< At most this many degrees a second, either way. Without spin they stand upright.
    bool tumbles = false;      ///< Flips over and over, like confetti.
    bool followsNode = false;  ///< Those in flight move and turn with the node.
    bool prewarmed = false;    ///< Starts as if it had been playing for long.
};

/// Throws out camera-facing particles. Their flight is a formula of their age, so unseen ones cost nothing.
class ParticleEmitter : public Listed<ParticleEmitter> {
public:
    explicit ParticleEmitter(ParticleStyle look = {}, bool playsWhenEnabled = true)
        : style(std::move(look)), playOnEnable(playsWhenEnabled) {}

    ParticleStyle style;
    bool playOnEnable;

    /// Fires the burst and starts the steady stream.
    void play();
    /// Ends the stream; the particles in flight live on.
    void stop() { streaming_ = false; }
    /// Also while the last particles fly.
    bool isPlaying() const { return streaming_ || !particles_.empty(); }

    /// Around everywhere that a particle now in flight can be.
    Bounds worldBounds() const;
    void addQuads(std::vector<EffectVertex>& quads, const View& view) const;

private:
    struct Particle {
        double birth;
        Vec3 origin;  ///< With `turn`, the node's pose at birth.
        Quat turn;
        std::uint32_t seed;
    };

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void emit(double birth);
    void catchUp();

    std::vector<Particle> particles_;  ///< Oldest first.
    double nextBirth_ = 0;
    std::uint32_t born_ = 0;
    bool streaming_ = false;
};

struct LineStyle {
    Color color{};
    float width = 0.1F;
    Shape shape = Shape::Square;
    float repeatLength = 1;  ///< Metres of line for each copy of the shape.
    float scrollSpeed = 0;   ///< m/s towards the last point.
    bool additive = false;
    bool flat = false;              ///< Lies level, like a road marking, instead of facing the camera.
    float lift = 0;                 ///< Metres above its points at which it is drawn.
    std::optional<Color> shadow{};  ///< Of a copy that trails each shape, so that it reads on any ground.
};

/// Draws a ribbon through a list of points.
class LineRenderer : public Listed<LineRenderer> {
public:
    explicit LineRenderer(const LineStyle& look = {}) : style(look) {}

    LineStyle style;
    std::vector<Vec3> points;
    bool worldSpace = false;  ///< Otherwise the points are in the node's space.

    void addQuads(std::vector<EffectVertex>& quads, const View& view) const;
};

}  // namespace blorvik
