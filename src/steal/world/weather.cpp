/*
 * Dresses the world for the stored mode by switching the sky, lights and decorations. Enabling the
 * controller applies the mode once, and the public methods let other code change the look while
 * the scene runs. Each look sets only some of the parts, so what it leaves alone stays as the
 * scene or the previous look had it.
 */
#include "steal/world/weather.h"

#include "engine/render/camera.h"
#include "engine/scene/shown.h"
#include "steal/entitlements.h"
#include "steal/world_mode.h"

namespace blorvik {

void GrayscaleEffect::onEnable() {
    node().require<Camera>().screenShader = shader;
}

void GrayscaleEffect::onDisable() {
    node().require<Camera>().screenShader.clear();
}

void WeatherController::onEnable() {
    switch (selectedMode()) {
        case WorldMode::Day:
        case WorldMode::Cars: ApplyDay(); break;
        case WorldMode::Night: ApplyNight(); break;
        case WorldMode::Galaxy: ApplyGalaxy(); break;
        case WorldMode::GalaxyMultiStorey:
            ApplyGalaxy();
            SetMultiBaseActive(true);
            break;
        case WorldMode::YinYang: YinYanMode(); break;
        case WorldMode::Halloween: HallowinMode(); break;
    }
    // Independent of the mode: once the storey is unlocked, it shows in every one of them.
    if (kMultiBaseUnlocked.get() == 1) showUpperStorey();
}

// Day and night both switch the galaxy's parts off, so they can follow a galaxy look. Without a
// sky the current one stays, but the lights still change.
void WeatherController::applyTimeOfDay(const std::optional<Sky>& sky, bool night) const {
    if (sky) setSkybox(*sky);
    setShown(daylight, !night);
    setShown(nightlight, night);
    setShown(galaxyParticles, false);
    setShown(galaxyLight, false);
}

void WeatherController::ApplyDay() const {
    applyTimeOfDay(Dayskybox, false);
}

void WeatherController::ApplyNight() const {
    applyTimeOfDay(Nightskybox, true);
}

// Unlike showGalaxy alone, this puts the day and night lights out.
void WeatherController::ApplyGalaxy() const {
    showGalaxy();
    setShown(daylight, false);
    setShown(nightlight, false);
}

void WeatherController::showGalaxy() const {
    if (Galaxymode) setSkybox(*Galaxymode);
    setShown(galaxyParticles, true);
    setShown(galaxyLight, true);
}

void WeatherController::YinYanMode() const {
    // Without its sky the whole look is skipped, the grey picture included.
    if (!YinyanMode) return;
    setSkybox(*YinyanMode);
    if (grayscaleEffect) grayscaleEffect->setEnabled(true);
    setShown(halloweenStuff, true);
}

void WeatherController::HallowinMode() const {
    if (!YinyanMode) return;
    setSkybox(*YinyanMode);
    setShown(halloweenStuff, true);
    setShown(galaxyParticles, true);
}

void WeatherController::SetMultiBaseActive(bool active) const {
    setShown(MultibaseMode, active);
    setShown(MultibaseModelocks, active);
}

void showUpperStorey() {
    const WeatherController* weather = WeatherController::Instance;
    // A scene without an upper storey is left untouched, its locks included.
    if (weather && weather->MultibaseMode) weather->SetMultiBaseActive(true);
}

}  // namespace blorvik
