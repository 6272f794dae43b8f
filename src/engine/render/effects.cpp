/*
 * Turns emitters and lines into textured quads, rebuilt for each view. An emitter stores only
 * birth time, pose and seed for a particle; addQuads() works out the rest from the age and a
 * random sequence restarted from that seed, so no motion is carried from frame to frame. play()
 * starts the births and the updates, onUpdate() drops expired particles and adds those now due,
 * and updates stop once the stream has ended and no particle is left.
 */
#include "engine/render/effects.h"

#include "engine/core/time.h"
#include "engine/render/scatter.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

Rgba8 premultiplied(const Color& color, float fade, bool additive) {
    const float alpha = color.a * fade;
    return toRgba8(color.shaded(alpha).withAlpha(additive ? 0 : alpha));
}

/// `across` is half of the quad's width; the shape runs from `fromV` at `from` to `toV` at `to`.
void addQuad(std::vector<EffectVertex>& quads, Vec3 from, Vec3 to, Vec3 across, Shape shape, Rgba8 color,
             float fromV = 0, float toV = 1) {
    const auto layer = static_cast<float>(shape);
    // EffectPass joins corners 0, 1, 2 and 2, 1, 3, so another order here would fold the quad.
    quads.insert(quads.end(), {{from - across, {0, fromV, layer}, color},
                               {to - across, {0, toV, layer}, color},
                               {from + across, {1, fromV, layer}, color},
                               {to + across, {1, toV, layer}, color}});
}

Vec3 directionInCone(float degrees, Scatter& scatter) {
    // 180 degrees lets the height run from -1 to 1, a whole sphere; 0 leaves only 1, straight
    // along +Y.
    const float height = scatter.between(std::cos(glm::radians(degrees)), 1);
    const float around = scatter.between(0, 2 * kPi);
    const float out = std::sqrt(std::max(1 - height * height, 0.0F));
    return {out * std::cos(around), height, out * std::sin(around)};
}

/// How far a particle has come after `age` seconds for each m/s of its first speed, and for each m/s² of gravity.
Vec2 travel(float age, float drag) {
    // The formula below would divide by zero without drag. With a drag of 1, one second carries a
    // particle 0.63 m for each m/s instead of 1, and 0.37 m for each m/s² instead of 0.5.
    if (drag < 0.01F) return {age, age * age / 2};
    const float coasted = (1 - std::exp(-drag * age)) / drag;
    return {coasted, (age - coasted) / drag};
}

}  // namespace

void ParticleEmitter::play() {
    if (!isLive()) return;
    particles_.reserve(static_cast<std::size_t>(style.burst + style.rate * (style.lifetime.high + 0.2F) + 1));
    if (!streaming_ && style.rate > 0) {
        streaming_ = true;
        // A prewarmed stream starts one longest lifetime in the past: at 10 s, with lifetimes up
        // to 1.2 s, births begin at 8.8 s and catchUp() makes them all at once.
        nextBirth_ = gameTime() - (style.prewarmed && particles_.empty() ? style.lifetime.high : 0);
        catchUp();
    }
    for (int i = 0; i < style.burst; ++i) emit(gameTime());
    setUpdating(true);
}

void ParticleEmitter::onEnable() {
    Listed::onEnable();
    if (playOnEnable) play();
}

void ParticleEmitter::onDisable() {
    Listed::onDisable();
    streaming_ = false;
    particles_.clear();
}

void ParticleEmitter::onUpdate() {
    const double oldest = gameTime() - style.lifetime.high;
    particles_.erase(particles_.begin(), std::ranges::find_if(particles_, [oldest](const Particle& particle) {
                         return particle.birth > oldest;
                     }));
    // After a long gap, births that would already have expired are skipped instead of being made
    // and thrown away.
    nextBirth_ = std::max(nextBirth_, oldest);
    catchUp();
    if (!isPlaying()) setUpdating(false);
}

void ParticleEmitter::catchUp() {
    // Each birth keeps its due time rather than the frame's, so at 100 a second a 50 ms frame
    // yields particles 10 ms apart in age.
    for (; streaming_ && style.rate > 0 && nextBirth_ <= gameTime(); nextBirth_ += 1.0 / style.rate) emit(nextBirth_);
}

void ParticleEmitter::emit(double birth) {
    particles_.push_back({birth, node().position(), node().rotation(), id().slot * 7919 + born_++});
}

Bounds ParticleEmitter::worldBounds() const {
    if (particles_.empty()) return {};
    Bounds origins;
    origins.add(node().position());
    if (!style.followsNode) {
        for (const Particle& particle : particles_) origins.add(particle.origin);
    }
    // Adds up the farthest flight, the fall or rise, the birthplace and the size. The default
    // style gives 1.2 s × 2 m/s + 0.3 m = 2.7 m around the origins.
    const float reach =
        glm::dot(travel(style.lifetime.high, style.drag), Vec2(style.speed.high, std::abs(style.gravity))) +
        glm::length(style.area) / 2 + style.size.high * std::max(style.endScale, 1.0F);
    return {origins.min - reach, origins.max + reach};
}

void ParticleEmitter::addQuads(std::vector<EffectVertex>& quads, const View& view) const {
    const Vec3 right = view.rotation * kRight, up = view.rotation * kUp;
    for (const Particle& particle : particles_) {
        // The draws below are repeated from the seed for every picture, so their order must not
        // depend on the age, or a particle would jump about in flight.
        Scatter scatter(particle.seed);
        const auto age = static_cast<float>(gameTime() - particle.birth);
        const float life = age / scatter.between(style.lifetime.low, style.lifetime.high);
        // Particles stay stored for the longest lifetime, so one that drew a shorter life is
        // hidden here until onUpdate() removes it.
        if (life >= 1 || style.colors.empty()) continue;

        const Vec2 gone = travel(age, style.drag);
        Vec3 offset = style.area * (Vec3{scatter.next(), scatter.next(), scatter.next()} - 0.5F);
        const Vec3 heading = directionInCone(style.spread, scatter);
        offset += heading * scatter.between(style.speed.low, style.speed.high) * gone.x;
        const Vec3 center =
            kDown * (style.gravity * gone.y) + (style.followsNode ? node().position() + node().rotation() * offset
                                                                  : particle.origin + particle.turn * offset);

        const float radius =
            scatter.between(style.size.low, style.size.high) * blend(0.5F, 0.5F * style.endScale, life);
        const float phase = scatter.between(0, 2 * kPi);
        const float angle = style.spin > 0 ? phase + glm::radians(scatter.between(-style.spin, style.spin)) * age : 0;
        const Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * radius;
        Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * radius;
        if (style.tumbles) along *= std::cos(phase + age * 9);

        // One that drifts into the lens would blot out the picture.
        const float clearance = fractionBetween(radius, radius * 4, glm::distance(center, view.eye));
        // Away from the lens, a particle is at half strength after 1/24 of its life, full from
        // 1/12, and fading again from 2/3.
        const float fade = std::min({life * 12, (1 - life) * 3, clearance});
        const Color& color = style.colors[static_cast<std::size_t>(scatter.next() * style.colors.size())];
        addQuad(quads, center - along, center + along, across, style.shape, premultiplied(color, fade, style.additive));
    }
}

void LineRenderer::addQuads(std::vector<EffectVertex>& quads, const View& view) const {
    const auto point = [this](std::size_t i) {
        return (worldSpace ? points[i] : node().toWorld(points[i])) + kUp * style.lift;
    };
    const Rgba8 color = premultiplied(style.color, 1, style.additive);
    // Counted back from the last point, so that the shapes keep their places while the first point moves.
    auto toV = static_cast<float>(std::fmod(-gameTime() * style.scrollSpeed / style.repeatLength, 1));
    for (std::size_t i = points.size(); i > 1; --i) {
        const Vec3 from = point(i - 2), to = point(i - 1);
        // A segment that points straight at the eye has no sideways direction; the zero vector
        // gives its quad no width instead of NaN corners.
        const Vec3 across = unitOrZero(glm::cross(style.flat ? kUp : view.eye - from, to - from)) * (style.width / 2);
        const float fromV = toV - glm::distance(from, to) / style.repeatLength;
        // The copy goes in first, so that the shape is drawn over it. Adding 0.1 to v puts the
        // copy's v = 1 where the line itself is only at 0.9.
        if (style.shadow) {
            constexpr float kLag = 0.1F;  // Of a shape's length.
            addQuad(quads, from, to, across, style.shape, premultiplied(*style.shadow, 1, false), fromV + kLag,
                    toV + kLag);
        }
        addQuad(quads, from, to, across, style.shape, color, fromV, toV);
        toV = fromV;
    }
}

}  // namespace blorvik
