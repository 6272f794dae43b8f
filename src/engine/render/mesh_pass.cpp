#include "engine/render/mesh_pass.h"

#include <fmt/format.h>
#include <glm/packing.hpp>

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/render/pass_clock.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

constexpr int kPatternCount = static_cast<int>(Pattern::Count);
constexpr GLint kShadowUnit = 1;
constexpr GLint kPatternUnit = 2;
constexpr int kTrianglesPerFlush = 5000;
constexpr double kCloudDegreesPerSecond = 0.3;

void set(GLint uniform, Vec3 value) {
    glUniform3fv(uniform, 1, &value.x);
}

void set(GLint uniform, const Mat4& value) {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0].x);
}

/// Three numbers from 0 to 2 in one word, as mesh.frag unpacks them. The top two bits stay free.
GLuint packThree(Vec3 value) {
    const glm::uvec3 steps = glm::clamp(value * 512.0F + 0.5F, 0.0F, 1023.0F);
    return steps.x | steps.y << 10 | steps.z << 20;
}

/// As mesh.frag has the word.
Vec3 unpackThree(GLuint word) {
    return Vec3(glm::uvec3(word, word >> 10, word >> 20) & 1023U) / 512.0F;
}

/// A matrix as the shader takes it: its first three rows.
glm::mat3x4 rowsOf(const Mat4& matrix) {
    return glm::mat3x4(glm::transpose(matrix));
}

void setFaces(bool doubleSided, bool mirrored) {
    (doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

/// Scenery is in a lamp's room or not. What moves loses the light by degrees, or it would flicker at the door.
float shareThroughWalls(const Lamp& lamp, const Draw& draw) {
    constexpr float kWholeWithin = 0.5F, kGoneBeyond = 1.5F;
    if (lamp.room.isEmpty() || overlap(lamp.room, draw.bounds)) return 1;
    if (draw.renderer->isStatic) return 0;
    const Vec3 nearest = glm::clamp(lamp.room.center(), draw.bounds.min, draw.bounds.max);
    return fractionBetween(kGoneBeyond, kWholeWithin, distanceTo(lamp.room, nearest));
}

/// What clears the view melts only above 2.25 m and within 5.2 m of the eye, with a stipple that is whole again 0.25 m
/// lower and 0.5 m farther (mesh.frag). Wholly past that, the plainer shader draws it alike.
bool mayMelt(const Draw& draw, Vec3 eye) {
    constexpr float kWholeBelow = 2.25F - 0.25F, kWholeBeyond = 5.2F + 0.5F;
    return draw.bounds.max.y > kWholeBelow && distanceTo(draw.bounds, eye) < kWholeBeyond;
}

/// The lamps that reach one draw, laid out for the shader.
struct LampUniforms {
    LampUniforms(const Surroundings& surroundings, const Draw& draw) {
        for (const Lamp& lamp : surroundings.lamps) {
            if (!reaches(lamp, draw)) continue;
            const float share = shareThroughWalls(lamp, draw);
            if (share <= 0) continue;
            const Vec3 place = lamp.position - surroundings.view.eye;
            words[count++] = {glm::packHalf2x16(Vec2(place)),
                              glm::packHalf2x16({place.z, 1 / (lamp.range * lamp.range)}),
                              packThree(lamp.color * share)};
        }
        // Every count is a shader to compile, so it is rounded up with dark lamps.
        static_assert(kMaxLamps % 2 == 0);
        count += count % 2;
    }

    std::array<glm::uvec3, kMaxLamps> words{};
    int count = 0;
};

/// Keeps each draw to the part of the viewport that it is drawn to, so that a software driver neither bins nor shades
/// its triangles elsewhere.
class Scissor {
public:
    Scissor() { glGetIntegerv(GL_VIEWPORT, &viewport_.x); }
    ~Scissor() { glDisable(GL_SCISSOR_TEST); }
    Scissor(const Scissor&) = delete;
    Scissor& operator=(const Scissor&) = delete;

    void set(const ScreenArea& area) {
        if (area == current_) return;
        if (area == ScreenArea{}) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            // A pixel is kept if it touches the area at all, and one more all round for the rounding of the corners.
            const Vec2 size(viewport_.z, viewport_.w);
            const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor((area.min * 0.5F + 0.5F) * size)) - 1,
                                              glm::ivec2(0), glm::ivec2(size));
            const glm::ivec2 high =
                glm::clamp(glm::ivec2(glm::ceil((area.max * 0.5F + 0.5F) * size)) + 1, low, glm::ivec2(size));
            if (current_ == ScreenArea{}) glEnable(GL_SCISSOR_TEST);
            glScissor(viewport_.x + low.x, viewport_.y + low.y, high.x - low.x, high.y - low.y);
        }
        current_ = area;
    }

private:
    glm::ivec4 viewport_{0};
    ScreenArea current_;
};

/// Whether any piece of a draw may be in shadow.
bool mayShadeAPiece(const Draw& draw, const ShadowLookup& shadows) {
    const std::vector<Bounds>& pieces = draw.mesh->pieces;
    if (pieces.size() < 2 || !draw.renderer->joints.empty()) return shadows.mayShade(draw.bounds);
    const Mat4& world = draw.renderer->node().worldMatrix();
    // Merged scenery is only ever moved, which spares turning every piece into the world.
    if (glm::mat3(world) == glm::mat3(1)) {
        const Vec3 moved(world[3]);
        return std::ranges::any_of(pieces, [&](const Bounds& piece) {
            return shadows.mayShade({piece.min + moved, piece.max + moved});
        });
    }
    return std::ranges::any_of(pieces,
                               [&](const Bounds& piece) { return shadows.mayShade(transformed(piece, world)); });
}

/// Whether the sun can fall on no face of a draw, so that its share comes to nothing whatever the shadow map holds.
/// `toSun` is as mesh.frag has it.
bool turnedFrom(const Draw& draw, Vec3 toSun) {
    const Bounds& normals = draw.mesh->normals;
    // Merged scenery is only ever moved, so its normals are those of the world.
    if (normals.isEmpty() || !draw.renderer->joints.empty() ||
        glm::mat3(draw.renderer->node().worldMatrix()) != glm::mat3(1))
        return false;
    // The most that any normal in the box can have of the way to the sun.
    const Vec3 most = glm::max(normals.min * toSun, normals.max * toSun);
    return most.x + most.y + most.z <= 0;
}

}  // namespace

bool ShadowLookup::mayShade(const Bounds& bounds) const {
    // mesh.frag: the fade reaches 1 where the squared distance from the middle is 2.5 / 13. The margin is for the
    // rounding there; a pixel on a triangle's edge, shaded as at a point a little beyond it, may stray a hair
    // further, where the fade has all but reached 1.
    constexpr float kFadedOut = 2.5F / 13, kMargin = 0.004F;
    static const float kReach = std::sqrt(kFadedOut) + kMargin;
    // Each pixel reads the map a little way along its normal: the box grows by that way on every side.
    const Vec3 center = bounds.center(), half = bounds.size() * 0.5F + normalOffset;
    const Vec2 middleAsDrawn = glm::unpackHalf2x16(glm::packHalf2x16(middle));
    float nearest = 0;  // Squared, from the middle to the box as the map sees it.
    for (int axis = 0; axis < 2; ++axis) {
        const Vec3 row(toMap[0][axis], toMap[1][axis], toMap[2][axis]);
        const float at = glm::dot(row, center) + toMap[3][axis], reach = glm::dot(glm::abs(row), half);
        const float outside = std::max(std::abs(at - middleAsDrawn[axis]) - reach, 0.0F);
        nearest += outside * outside;
    }
    // Put so that the NaN of a box without bounds counts as reaching in.
    return !(nearest > kReach * kReach);
}

struct MeshPass::GpuMesh {
    explicit GpuMesh(const Mesh& mesh) : source(mesh.weak_from_this()) {
        gl::setAttributes(array, vertices, sizeof(Vertex),
                          {{3, GL_FLOAT, offsetof(Vertex, position)},
                           {3, GL_FLOAT, offsetof(Vertex, normal)},
                           {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true},
                           {4, GL_UNSIGNED_BYTE, offsetof(Vertex, joint)}});
        glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
        // The built order, for shadows and see-through draws, and after it the opaque order where that differs.
        std::vector<std::uint32_t> orders = mesh.indices;
        std::vector<std::uint32_t> opaque = mesh.opaqueOrder();
        if (opaque != mesh.indices) {
            opaqueFrom = static_cast<int>(orders.size());
            orders.insert(orders.end(), opaque.begin(), opaque.end());
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(orders).size_bytes(), orders.data(), GL_STATIC_DRAW);
    }

    std::weak_ptr<const Mesh> source;
    int opaqueFrom = 0;  ///< Where the opaque order starts in `indices`; 0 when it is the built one.
    gl::VertexArray array;
    gl::Buffer vertices;
    gl::Buffer indices;
};

struct MeshPass::Shader {
    explicit Shader(const Variant& variant)
        : program("mesh", variant.depthOnly ? "depth" : "mesh", definesOf(variant)) {
        program.use();
        glUniform1i(program.uniform("uShadowMap"), kShadowUnit);
        glUniform1i(program.uniform("uPatterns"), kPatternUnit);
        std::array<float, kPatternCount> scales{};
        for (int i = 0; i < kPatternCount; ++i) scales[i] = 1 / patternSize(static_cast<Pattern>(i));
        glUniform1fv(program.uniform("uPatternScales"), kPatternCount, scales.data());
    }

    static std::string definesOf(const Variant& variant) {
        std::string text = fmt::format("#define JOINTS {}\n#define PATTERNS {}\n#define LAMPS {}\n",
                                       variant.skinned ? kMaxJoints : 1, kPatternCount, variant.lamps);
        if (variant.depthOnly) text += "#define DEPTH_ONLY\n";
        if (variant.skinned) text += "#define SKINNED\n";
        if (variant.patterned) text += fmt::format("#define PATTERNED\n#define PATTERN_TEXELS {}\n", kPatternTexels);
        if (variant.unlit) text += "#define UNLIT\n";
        if (variant.clearsView) text += "#define CLEARS_VIEW\n";
        if (variant.unshadowed) text += "#define UNSHADOWED\n";
        if (variant.metal) text += "#define METAL\n";
        if (variant.lampsPerVertex) text += "#define LAMPS_PER_VERTEX\n";
        if (variant.lamps > 0) text += readAsset("shaders/lamps.glsl");
        return text;
    }

    void setSurroundings(const Surroundings& around) const {
        const Lighting& lighting = around.daylight.lighting;
        set(viewProjection, around.view.viewProjection);
        set(eye, around.view.eye);
        set(skyLight, lighting.sky.toVec3());
        set(groundLight, lighting.ground.toVec3());
        glUniform4ui(daylight, packThree(1.0F - around.daylight.direction), packThree(lighting.sun.toVec3()),
                     packThree(lighting.rim.toVec3()), glm::packHalf2x16(around.shadows.middle));
        set(shadowMatrix, around.shadows.toMap);
        glUniform1f(shadowOffset, around.shadows.normalOffset);
    }

    void setMaterial(const Material& material, const Sky& sky) const {
        const Color& color = material.tint;
        glUniform4f(tint, color.r, color.g, color.b, color.a);
        glUniform3f(paint, material.recolor, material.gloss, material.blend == Blend::Opaque ? 1 : 0);
        glUniform1f(metal, material.metal);
        const float fogPerMetre = material.fogged ? 1 / std::max(sky.fogEnd - sky.fogStart, 0.01F) : 0;
        glUniform4ui(finish, glm::packHalf2x16({fogPerMetre, -sky.fogStart * fogPerMetre}),
                     packThree(sky.horizon.toVec3()), packThree(material.emission.toVec3()),
                     packThree(material.rimGlow.toVec3()));
    }

    void setPose(const Mat4& matrix, Vec3 size) const {
        glUniform4fv(poses, 3, &rowsOf(matrix)[0].x);
        set(scale, glm::max(glm::abs(size), 0.0001F));
    }

    void setPose(const Draw& draw) const {
        const MeshRenderer& renderer = *draw.renderer;
        const Vec3 size = renderer.node().worldScale();
        setFaces(false, size.x * size.y * size.z < 0);
        if (renderer.joints.empty()) return setPose(renderer.node().worldMatrix(), size);

        std::array<glm::mat3x4, kMaxJoints> rows;
        const std::size_t used = draw.mesh->jointBounds.size();
        for (std::size_t i = 0; i < used; ++i) {
            const Node* joint = i < renderer.joints.size() ? renderer.joints[i].get() : nullptr;
            rows[i] = joint && joint->isActiveInHierarchy() ? rowsOf(joint->worldMatrix()) : glm::mat3x4(0);
        }
        glUniform4fv(poses, static_cast<GLsizei>(3 * used), &rows[0][0].x);
        set(scale, Vec3(1));
    }

    gl::Program program;
    std::uint64_t batch = 0;
    GLint viewProjection = program.uniform("uViewProjection");
    GLint eye = program.uniform("uEye");
    GLint skyLight = program.uniform("uSkyLight");
    GLint groundLight = program.uniform("uGroundLight");
    GLint shadowMatrix = program.uniform("uShadowMatrix");
    GLint shadowOffset = program.uniform("uShadowOffset");
    GLint tint = program.uniform("uTint");
    GLint paint = program.uniform("uPaint");
    GLint daylight = program.uniform("uDaylight");
    GLint finish = program.uniform("uFinish");
    GLint metal = program.uniform("uMetal");
    GLint poses = program.uniform("uPoses");
    GLint scale = program.uniform("uScale");
    GLint lamps = program.uniform("uLamps");
    GLint face = program.uniform("uFace");
};

std::string MeshPass::Variant::name() const {
    std::string text = depthOnly ? "depth" : unlit ? "unlit" : "lit";
    for (const auto& [on, word] : {std::pair{skinned, "skinned"},
                                   {patterned, "patterned"},
                                   {metal, "metal"},
                                   {clearsView, "clears view"},
                                   {unshadowed, "unshadowed"},
                                   {lampsPerVertex, "lamps per vertex"}}) {
        if (on) text += fmt::format(", {}", word);
    }
    if (lamps > 0) text += fmt::format(", {} lamps", lamps);
    return text;
}

MeshPass::MeshPass(bool flushesEarly) : flushesEarly_(flushesEarly) {}

MeshPass::~MeshPass() = default;

void MeshPass::releaseUnused() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.second->source.expired(); });
}

MeshPass::Shader& MeshPass::use(const Variant& variant) {
    std::unique_ptr<Shader>& shader = shaders_[variant];
    if (!shader) shader = std::make_unique<Shader>(variant);
    shader->program.use();
    if (variant.patterned && !patterns_) {
        glActiveTexture(GL_TEXTURE0 + kPatternUnit);
        patterns_ = makePatternTexture();
        glActiveTexture(GL_TEXTURE0);
    }
    return *shader;
}

const MeshPass::Shader& MeshPass::use(const Variant& variant, const Surroundings& surroundings) {
    Shader& shader = use(variant);
    if (std::exchange(shader.batch, batch_) != batch_) shader.setSurroundings(surroundings);
    return shader;
}

void MeshPass::submit(const Mesh& mesh, bool opaque) {
    if (mesh.indices.empty()) return;
    std::unique_ptr<GpuMesh>& copy = meshes_[&mesh];
    if (!copy) copy = std::make_unique<GpuMesh>(mesh);
    glBindVertexArray(copy->array);
    const int first = opaque ? copy->opaqueFrom : 0;
    // The passes test depth with LEQUAL, under which a face that lies exactly on one drawn before it wins. Drawn the
    // other way round, the one built later must still win.
    if (first > 0) glDepthFunc(GL_LESS);
    gl::drawIndexed(first, static_cast<int>(mesh.indices.size()), GL_UNSIGNED_INT);
    if (first > 0) glDepthFunc(GL_LEQUAL);
}

void MeshPass::draw(std::span<const Draw> draws, const Surroundings& surroundings) {
    ++batch_;
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, surroundings.shadows.texture);
    glActiveTexture(GL_TEXTURE0);
    int unflushed = 0;
    Scissor scissor;
    const Vec3 toSun = unpackThree(packThree(1.0F - surroundings.daylight.direction)) - 1.0F;
    for (const Draw& draw : draws) {
        scissor.set(draw.within);
        const Material& material = draw.renderer->material;
        const LampUniforms lamps(surroundings, draw);
        Variant variant{
            .skinned = !draw.renderer->joints.empty(),
            .patterned = draw.mesh->patterned,
            .unlit = material.unlit,
            .metal = material.metal > 0,
            .clearsView = material.clearsView && mayMelt(draw, surroundings.view.eye),
            .lamps = material.unlit || !material.takesLamps ? 0 : lamps.count,
            .lampsPerVertex = !material.unlit && material.takesLamps && !draw.mesh->patterned && lamps.count > 0};
        // Each variant costs its compiled code in memory, so only the plain lit ones, which most far draws use, have
        // one without the read. A draw whose box reaches into the shadows' circle may still have none of its faces
        // there, as the horizon's does round the world. Its pieces are asked only if it is of the plainest variant,
        // whose twin every scene has already. A draw whose faces all look away from the sun takes none of its light and
        // needs no read whatever its variant: the rooms of a house keep such faces apart for it.
        const ShadowLookup& shadows = surroundings.shadows;
        const bool plainest = !variant.patterned && !variant.clearsView && !variant.metal;
        variant.unshadowed =
            !material.unlit && !variant.skinned &&
            ((lamps.count == 0 && (!shadows.mayShade(draw.bounds) || (plainest && !mayShadeAPiece(draw, shadows)))) ||
             turnedFrom(draw, toSun));
        const Shader& shader = use(variant, surroundings);
        shader.setMaterial(material, surroundings.sky);
        shader.setPose(draw);
        glUniform3uiv(shader.lamps, variant.lamps, &lamps.words[0].x);
        // Each renderer's faces get numbers of their own, which the shader wraps round. They follow the renderer
        // rather than the order of drawing, so that an edge is found alike in every frame and whatever is culled.
        constexpr std::uint32_t kFacesPerDraw = 3, kNumberedDraws = 1000;
        const auto numbered = static_cast<int>(draw.renderer->id().slot % kNumberedDraws * kFacesPerDraw);
        glUniform1i(shader.face, surroundings.marksFaces && material.blend == Blend::Opaque ? 1 + numbered : 0);
        submit(*draw.mesh, material.blend == Blend::Opaque);
        if (clock_) clock_->lapDetail(variant.name());

        unflushed += draw.mesh->triangleCount();
        if (flushesEarly_ && unflushed > kTrianglesPerFlush) {
            glFlush();
            unflushed = 0;
        }
    }
}

void MeshPass::drawDepth(std::span<const Draw> draws, const Mat4& viewProjection) {
    for (const Draw& draw : draws) {
        const Shader& shader = use({.depthOnly = true, .skinned = !draw.renderer->joints.empty()});
        set(shader.viewProjection, viewProjection);
        shader.setPose(draw);
        submit(*draw.mesh);
    }
}

void MeshPass::drawSky(const Skybox& skybox, const View& view) {
    // Hidden, the dome would still have the depth of every pixel under it tested.
    if (skybox.seenWithin.isEmpty()) return;
    Scissor scissor;
    scissor.set(skybox.seenWithin);
    ++batch_;
    Lens lens = view.lens;
    lens.nearPlane = 0.01F;
    lens.farPlane = 1000;
    const View centered(Vec3(0), view.rotation, lens, view.aspect);
    const Shader& shader = use({.unlit = true}, {centered, skybox.sky()});
    shader.setMaterial({.blend = Blend::Transparent, .fogged = false}, skybox.sky());
    setFaces(true, false);

    const SkyMeshes& meshes = skybox.meshes();
    shader.setPose(Mat4(1), Vec3(1));
    submit(*meshes.dome);
    glEnable(GL_BLEND);
    submit(*meshes.bodies);
    if (meshes.ornament) submit(*meshes.ornament);
    const auto drift = static_cast<float>(std::fmod(gameTime() * kCloudDegreesPerSecond, 360));
    shader.setPose(glm::mat4_cast(euler(0, drift, 0)), Vec3(1));
    submit(*meshes.clouds);
}

}  // namespace blorvik
