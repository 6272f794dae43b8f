#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace blorvik {

class PassClock;

struct FrameStats {
    int drawCalls = 0;        ///< Of all passes.
    int triangles = 0;        ///< In view.
    int shadowTriangles = 0;  ///< Drawn into shadow maps on top of those.
};

/// A drawn frame in memory.
struct Screenshot {
    glm::ivec2 size{0};
    std::vector<Rgba8> pixels;  ///< Row by row from the top left.

    Rgba8 at(int x, int y) const { return pixels.at(y * size.x + x); }
    /// Throws StartupError when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;
};

/// Draws the scene and the UI as they stand; it changes nothing in the game. It must live within a Window's life.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws into the window.
    FrameStats draw();
    /// Draws into memory, at the size that the UI has been told of, whatever the real window's is.
    Screenshot capture();
    /// Returns once the driver has really drawn everything.
    void finish();
    /// Books each pass of the frames drawn from now on to `clock`, until it is given null. The clock must outlive that.
    void timePasses(PassClock* clock);

    /// Ways of drawing that leave out a saving or a layer, to compare the pictures by.
    struct Comparison {
        /// Draws the world under the opaque parts of the UI too, where nothing of it shows.
        bool worldUnderUi = false;
        /// Lays the UI over the picture.
        bool ui = true;
    };
    Comparison comparison;

private:
    class Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace blorvik
