#include "engine/render/renderer.h"

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/render/effect_pass.h"
#include "engine/render/pass_clock.h"
#include "engine/render/screen_pass.h"
#include "engine/render/shadow_map.h"
#include "engine/render/stage_view.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_pass.h"

namespace blorvik {
namespace {

constexpr int kWorldShadowTexels = 1536;
constexpr int kStageShadowTexels = 768;
/// The share of the depth range that things in the hand get, in front of all else.
constexpr float kForegroundDepth = 0.02F;

constexpr int kSamples = 4;  // Every ES 3.0 driver has as many.
/// A larger window gets its 3D picture scaled up; the UI stays sharp.
constexpr float kMaxPixels = 2560 * 1440;
constexpr float kMaxPixelsInSoftware = 1600 * 900;

bool isSoftwareDriver() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    logInfo("Drawing with {}", driver);
    return driver.starts_with("llvmpipe");
}

}  // namespace

/// Everything that needs a GL context, and the order in which a frame is drawn.
class Renderer::Passes {
public:
    void timePasses(PassClock* clock) {
        clock_ = clock;
        meshes_.timeShaders(clock);
        screen_.timePasses(clock);
    }

    FrameStats draw(GLuint framebuffer, const Comparison& comparison) {
        if (clock_) clock_->start();
        const glm::ivec2 size = ui().windowSize();
        gl::drawCount() = {};
        shadowTriangles_ = 0;
        meshes_.releaseUnused();
        glDisable(GL_SCISSOR_TEST);

        // The stage views first, as the UI shows their pictures, and the UI before the world, which is not drawn where
        // the UI hides it.
        drawStages();
        lap(clock_, "stage views");
        const Camera* camera = drawingCamera();
        const Vec2 window = size;
        const std::optional<View> view = camera ? std::optional(camera->view(window.x / window.y)) : std::nullopt;
        if (view) {
            ui_.arrangeLabels(view->toView, view->projection);
            lap(clock_, "3D labels");
        }
        ui_.paintCanvases();
        lap(clock_, "UI");
        if (camera) drawWorld(*camera, *view, size, comparison.worldUnderUi);
        if (camera) {
            screen_.draw(*worldPicture_, camera->screenShader, framebuffer, size);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        if (comparison.ui) ui_.drawCanvases();
        lap(clock_, "UI");
        return {gl::drawCount().calls, gl::drawCount().triangles - shadowTriangles_, shadowTriangles_};
    }

private:
    const Picture& fitted(std::optional<Picture>& picture, Vec2 wanted, int samples) const {
        const float maxPixels = software_ ? kMaxPixelsInSoftware : kMaxPixels;
        const float scale = std::min(std::sqrt(maxPixels / (wanted.x * wanted.y)), 1.0F);
        const glm::ivec2 size = glm::max(glm::round(wanted * scale), 1.0F);
        if (!picture || picture->size() != size) picture.emplace(size, samples);
        return *picture;
    }

    void drawWorld(const Camera& camera, const View& view, Vec2 size, bool underUi) {
        const Skybox& skybox = currentSkybox() ? *currentSkybox() : plainSky_;
        const Daylight daylight = currentDaylight();
        // Most of the shadowed ball lies before the camera, and enough around it to cover the picture's corners.
        const float radius = daylight.shadowDistance * 0.6F;
        const Vec3 center = view.eye + view.rotation * kForward * (daylight.shadowDistance - radius);
        const Frustum shadowed = worldShadows_.aim(center, std::max(radius, 0.01F), daylight.direction);
        list_.collect(view, nullptr, radius > 0 ? &shadowed : nullptr, camera.foregroundLayers);
        lap(clock_, "draw list");
        drawShadows(worldShadows_);
        lap(clock_, "shadow map");

        // With multisampling the software driver shades hidden pixels too, which doubles the cost of a frame outdoors
        // and does worse in a house. There the screen pass smooths the edges instead.
        const Picture& picture = fitted(worldPicture_, size, software_ ? 0 : kSamples);
        picture.begin(skybox.meshes().belowHorizon);
        if (!underUi) ui_.coverWorld(picture.size());
        // The driver clears only as it draws. Timed apart, the clear is not booked to whatever comes first.
        if (clock_) clock_->lapDetail("picture: clear");
        drawList({view, skybox.sky(), daylight, worldShadows_.lookup(), list_.lamps, !picture.isMultisampled()},
                 &skybox);
        ui_.drawLabels();
        lap(clock_, "3D labels");
        picture.finish();
        lap(clock_, "multisample resolve");
    }

    void drawStages() {
        const std::span<StageView* const> views = StageView::all();
        stagePictures_.resize(views.size());
        if (views.empty()) return;
        ui().arrange();
        for (std::size_t i = 0; i < views.size(); ++i) {
            StageView& view = *views[i];
            const Ui::Placed* placed = ui().find(view.node());
            // Its own size, not that on the screen, so that a panel's pop does not remake the buffers every frame.
            const Vec2 size = placed ? placed->frame.area.size() * ui().pixelsPerUnit() : Vec2(0);
            const bool shown = view.stage && view.stage->isLive() && size.x >= 1 && size.y >= 1;
            view.picture = shown ? drawStage(*view.stage, fitted(stagePictures_[i], size, kSamples)) : 0;
        }
    }

    GLuint drawStage(const Stage& stage, const Picture& picture) {
        const View view = stage.view(static_cast<float>(picture.size().x) / static_cast<float>(picture.size().y));
        const Daylight daylight{stage.lighting, stage.node().rotation() * glm::normalize(stage.sunDirection)};
        if (!stageShadows_) stageShadows_.emplace(kStageShadowTexels);
        const Vec3 target = stage.node().toWorld(stage.target);
        const Frustum shadowed = stageShadows_->aim(target, glm::distance(target, view.eye) * 0.7F, daylight.direction);
        list_.collect(view, &stage, &shadowed);
        drawShadows(*stageShadows_);

        picture.begin();
        drawList({view, plainSky_.sky(), daylight, stageShadows_->lookup(), list_.lamps}, nullptr);
        picture.finish();
        return picture.texture();
    }

    void drawShadows(ShadowMap& map) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        const int before = gl::drawCount().triangles;
        map.draw(list_, meshes_, clock_);
        shadowTriangles_ += gl::drawCount().triangles - before;
    }

    void drawList(const Surroundings& surroundings, const Skybox* skybox) {
        glDepthRangef(0, kForegroundDepth);
        meshes_.draw(list_.foreground, surroundings);
        glDepthRangef(0, 1);
        meshes_.draw(list_.opaque, surroundings);
        lap(clock_, "meshes");

        glDepthMask(GL_FALSE);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (skybox) {
            glDepthRangef(1, 1);  // Only where nothing has been drawn.
            meshes_.drawSky(*skybox, surroundings.view);
            glDepthRangef(0, 1);
            lap(clock_, "sky");
        }
        glEnable(GL_BLEND);
        meshes_.draw(list_.seeThrough, surroundings);
        lap(clock_, "see-through meshes");
        effects_.draw(list_.quads, surroundings.view.viewProjection);
        lap(clock_, "effects");
    }

    bool software_ = isSoftwareDriver();
    DrawList list_;
    MeshPass meshes_{software_};
    EffectPass effects_;
    ScreenPass screen_;
    UiPass ui_;
    ShadowMap worldShadows_{kWorldShadowTexels};
    std::optional<Picture> worldPicture_;
    std::optional<ShadowMap> stageShadows_;
    std::vector<std::optional<Picture>> stagePictures_;
    Skybox plainSky_;
    int shadowTriangles_ = 0;
    PassClock* clock_ = nullptr;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

FrameStats Renderer::draw() {
    return passes_->draw(0, comparison);
}

void Renderer::timePasses(PassClock* clock) {
    passes_->timePasses(clock);
}

void Renderer::finish() {
    glFinish();
}

Screenshot Renderer::capture() {
    const glm::ivec2 size = ui().windowSize();
    const ScreenTarget target(size);
    passes_->draw(target.color.framebuffer, comparison);
    Screenshot shot{size, std::vector<Rgba8>(size.x * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    const auto row = [&shot](int y) { return std::span(shot.pixels).subspan(y * shot.size.x, shot.size.x); };
    for (int y = 0; y < size.y / 2; ++y) std::ranges::swap_ranges(row(y), row(size.y - 1 - y));
    for (Rgba8& pixel : shot.pixels) pixel.a = 255;
    return shot;
}

void Screenshot::savePng(const std::filesystem::path& file) const {
    // SDL only reads the pixels, but has no way to say so.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels.data()), size.x, size.y, 32, size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw StartupError(fmt::format("cannot save the screenshot {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace blorvik
