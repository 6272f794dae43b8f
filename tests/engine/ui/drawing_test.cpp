/*
 * Draws small UI scenes through the harness and checks them in three ways: by pixels read from a
 * screenshot, by draw call and triangle counts, and by the vertices, batches and opaque areas of
 * an image painted on its own. The fixture builds a fresh game and canvas for each test, which
 * adds its widgets and then captures or draws. Expected pixels are either listed by hand or
 * computed by a second, plain version of the shape's formula. Screenshot rows count down from the
 * top, whereas placements and painter areas count up, so many coordinates change sign or are
 * flipped.
 */
#include <filesystem>
#include <vector>

#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"
#include "engine/ui/target_pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "support/allocations.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// An image painted on its own, as the UI pass paints it, to see what pieces it is made of.
struct PaintedAlone {
    // Needs a frame drawn beforehand, since it takes the image's place from the layout that the UI
    // already holds.
    explicit PaintedAlone(Image& image) : painter(atlas) {
        painter.beginFrame(ui().pixelsPerUnit());
        const Ui::Placed* placed = ui().find(image.node());
        // EXPECT, as an ASSERT returns from its function and cannot be used in a constructor; the
        // check below then keeps a null pointer from being followed.
        EXPECT_TRUE(placed) << "the image is laid out";
        if (placed) {
            painter.beginNode(image.node(), placed->frame);
            image.paint(painter, placed->frame.area);
        }
        // Ends the frame even when nothing was painted, so that beginFrame is matched on both
        // paths.
        painter.endFrame();
    }

    // Must stay above the painter, which is constructed from it: members are initialised in the
    // order of declaration.
    Atlas atlas;
    Painter painter;
};

class UiDrawing : public testing::Test {
protected:
    Image& addImage(Node& parent, const Placement& placement) {
        return addWidget(parent, "Image", placement).node().add<Image>();
    }

    Camera& addCamera() { return sceneGraph().root().addChild("Camera").add<Camera>(); }

    // Must stay above the canvas, whose initialiser builds it in this game.
    Harness game;
    Node& canvas = game.build("Canvas", [](Node& root) { root.add<Canvas>(); });
};

TEST_F(UiDrawing, CornersFillsClipsAndFadesCoverTheRightPixels) {
    const auto square = [](float left) { return pinned(anchor::kTopLeft, {left, 0}, {100, 100}); };
    // The colours are greys so that one channel is enough to tell the parts apart: 0x40 reads as
    // 64, 0x80 as 128 and the untinted face as 255. The pixel at 5, 5 lies about 49 from the
    // corner's centre at 40, 40, so a radius of 40 leaves it black.
    addImage(canvas, square(0)).box = {
        .radius = 40, .border = 6, .borderColor = rgb(0x404040), .lip = 10, .lipColor = rgb(0x808080)};
    // Filled from the left up to 100 + 0.3 * 100 = 130, between the probes at 128 and 132.
    addImage(canvas, square(100)).setFill(0.3F);
    Image& dial = addImage(canvas, square(200));
    dial.fillMode = Fill::Radial;
    // 0.625 of a turn is 225 degrees, clockwise from the top. The probe at seven lies at about 201
    // degrees and is filled; the one at eight lies at about 249 and is not.
    dial.setFill(0.625F);
    Widget& window = addWidget(canvas, "Window", square(400));
    window.clips = true;
    window.alpha = 0.5F;
    // Three times as wide as its parent, it would reach from 300 to 600. The clip ends it at 500,
    // between the probes at 498 and 502, and the parent's alpha halves its white to 128.
    addImage(window.node(), centered({300, 300}));

    const struct {
        const char* what;
        int x, y, brightness;
    } probes[] = {
        {"outside a round corner", 5, 5, 0},
        {"the border", 50, 2, 64},
        {"the border's inner edge", 50, 5, 64},
        {"the side's border", 4, 50, 64},
        {"just inside the border", 50, 8, 255},
        {"the face", 50, 50, 255},
        {"the lip", 50, 90, 128},
        {"the filled part of a bar", 128, 50, 255},
        {"the empty part", 132, 50, 0},
        {"a dial at three o'clock", 290, 50, 255},
        {"at seven", 235, 90, 255},
        {"at eight", 210, 65, 0},
        {"at eleven", 235, 10, 0},
        {"inside a faded clip", 498, 98, 128},
        {"outside it", 502, 50, 0},
    };
    const Screenshot shot = game.capture();
    for (const auto& [what, x, y, brightness] : probes) EXPECT_NEAR(shot.at(x, y).g, brightness, 2) << what;
}

TEST_F(UiDrawing, ARoundedBoxIsOnePieceWhoseEveryPixelIsCoveredAsItsShapeSays) {
    // A plate, a soft glow, a face so large that its middle is drawn apart, and two rims, in white on the black.
    const struct {
        const char* what;
        Vec2 at, size;
        float radius, blur, rim;
        /// A piece is two; the large face's middle and the four bands round it are five; a rim's corners are cut
        /// to five sides when their hollow is large enough, and its sides are left out when it has none.
        int triangles;
    } boxes[] = {
        {"a plate", {20, 20}, {260, 160}, 30, 0, 0, 2},
        {"a glow", {380, 40}, {200, 160}, 20, 12, 0, 2},
        {"a large face", {540, 290}, {700, 400}, 40, 0, 0, 10},
        {"a ring", {640, 40}, {200, 200}, 100, 0, 8, 12},
        {"a rim with small corners", {20, 300}, {300, 200}, 12, 0, 5, 16},
    };
    int triangles = 0;
    for (const auto& box : boxes) {
        // Offsets from the top left run upwards, so a distance down the screen is negated.
        addImage(canvas, pinned(anchor::kTopLeft, {box.at.x, -box.at.y}, box.size)).box = {
            .radius = box.radius,
            .top = box.rim > 0 ? Color{0, 0, 0, 0} : Color{1, 1, 1, 1},
            .border = box.rim,
            .borderColor = {1, 1, 1, 1},
            .blur = box.blur,
        };
        // In all 2 + 2 + 10 + 12 + 16 = 42. The ring has four corners of five sides, three
        // triangles each, and no straight sides; the other rim has four corners and four sides of
        // two triangles each.
        triangles += box.triangles;
    }
    EXPECT_EQ(game.draw().triangles, triangles);

    const Screenshot shot = game.capture();
    for (const auto& box : boxes) {
        const float radius = std::max(box.radius, box.blur);
        // The distance in pixels over which an edge goes from empty to full: one for a sharp edge,
        // 12 for the glow.
        const float softness = std::max(box.blur, 1.0F);
        // Half the size of the inner rectangle from which the rounded outline keeps a constant
        // distance. For the plate it is 130 - 30 by 80 - 30, so 100 by 50.
        const Vec2 halfCore = box.size / 2.0F - radius;
        int wrong = 0;
        std::string first;
        // Three pixels more on each side, to catch whatever spills over the outline.
        for (int y = static_cast<int>(box.at.y) - 3; y < static_cast<int>(box.at.y + box.size.y) + 3; ++y) {
            for (int x = static_cast<int>(box.at.x) - 3; x < static_cast<int>(box.at.x + box.size.x) + 3; ++x) {
                // Taken at the pixel's middle, and folded into one quarter of the box, as all four
                // are alike.
                const Vec2 fromMiddle = glm::abs(Vec2(x, y) + 0.5F - (box.at + box.size / 2.0F));
                // The half pixel makes straight edges on whole pixels crisp. Halfway down the
                // plate, column 20 is 129.5 from the middle, which gives 30.5 - 29.5 = 1, full;
                // column 19 gives 30.5 - 30.5 = 0, empty.
                const float inside = (radius + 0.5F - glm::length(glm::max(fromMiddle - halfCore, Vec2(0)))) / softness;
                // A rim is the shape less the same shape moved in by the rim's width. The two rims
                // have no blur, so the width can be taken off in pixels.
                const float coverage =
                    std::clamp(inside, 0.0F, 1.0F) - (box.rim > 0 ? std::clamp(inside - box.rim, 0.0F, 1.0F) : 0);
                if (std::abs(shot.at(x, y).g - 255 * coverage) <= 2) continue;
                // Counts every wrong pixel but describes only the first, which keeps a failure to
                // one line.
                if (wrong++ == 0) first = fmt::format("{}, {} is {}", x, y, shot.at(x, y).g);
            }
        }
        EXPECT_EQ(wrong, 0) << box.what << ", first " << first;
    }
}

TEST_F(UiDrawing, EverySpriteDrawsEvenWhenTheyOverflowTheAtlasAndAMissingOneIsNamed) {
    Image& image = addImage(canvas, centered({500, 500}));
    Node& sheet = addWidget(canvas, "Sheet").node();
    for (const auto& file : std::filesystem::recursive_directory_iterator(assetPath("art"))) {
        if (file.path().extension() != ".svg") continue;
        // The sprites lie on one another in the corner, 200 by 200, clear of the middle where the
        // coin is probed. A sprite's name is its path below the art folder without the extension,
        // such as icons/coin.
        addImage(sheet, pinned(anchor::kBottomLeft, {0, 0}, {200, 200})).sprite =
            file.path().lexically_relative(assetPath("art")).replace_extension();
    }
    image.sprite = "no_such_picture";
    game.capture();

    image.sprite = "icons/coin";
    image.node().require<Widget>().size = {360, 360};
    const Screenshot crowded = game.capture();
    EXPECT_GT(crowded.at(640, 360).r, 128);

    // After a while the atlas is emptied, and what is still shown shares it again.
    canvas.setActive(false);
    // With the canvas off none of its sprites is shown, so the atlas has nothing in use to keep.
    for (int frame = 0; frame < 500; ++frame) game.draw();
    sheet.setActive(false);
    addImage(canvas, pinned(anchor::kTopLeft, {0, 0}, {50, 50})).sprite = "icons/star";
    canvas.setActive(true);
    // One call for the coin and the star means that they lie in the same texture again.
    EXPECT_EQ(game.draw().drawCalls, 1);
    EXPECT_EQ(game.capture().at(640, 360), crowded.at(640, 360));
    // Exactly one problem in the whole test: a picture in the folder that failed to load would add
    // another.
    EXPECT_THAT(game.problems(), ElementsAre(HasSubstr("Canvas/Image: the sprite art/no_such_picture.svg")));
}

TEST_F(UiDrawing, AnIconIsDrawnOnlyOverWhatItHoldsAndLooksAsWhenDrawnWhole) {
    // Half a pixel off, so that every pixel is filtered from four texels.
    Image& icon = addImage(canvas, pinned(anchor::kTopLeft, {100.5F, -100.5F}, {128, 128}));
    icon.sprite = "icons/star";
    icon.slices = Insets::all(0.01F);  // Sliced, at its own size, it is drawn whole.
    const Screenshot whole = game.capture();
    icon.slices = {};
    const Screenshot trimmed = game.capture();
    int differing = 0;
    for (int y = 90; y < 240; ++y) {
        // Covers the icon, which reaches from 100.5 to 228.5, with some ten pixels around it.
        for (int x = 90; x < 240; ++x) differing += trimmed.at(x, y) != whole.at(x, y);
    }
    EXPECT_EQ(differing, 0);
    // Two empty screenshots would be equal as well, so this makes sure that something was drawn.
    EXPECT_GT(trimmed.at(164, 170).r, 200) << "the star";

    PaintedAlone alone(icon);
    // Starts inside out, so that the first vertex sets both corners.
    Area drawn{Vec2{kInfinity}, Vec2{-kInfinity}};
    for (const Painter::Vertex& vertex : alone.painter.vertices()) {
        drawn = {glm::min(drawn.min, vertex.position), glm::max(drawn.max, vertex.position)};
    }
    // Of the 128 units of its picture, the star's outline spans 117 across and 112 down, and a texel is added on each
    // side for the filter.
    EXPECT_NEAR(drawn.size().x, 120, 1.5);
    // Drawn whole, the quad would span 128 each way and fail both checks.
    EXPECT_NEAR(drawn.size().y, 115, 1.5);
}

TEST_F(UiDrawing, ARaisedButtonIsOnePieceThatLaysItsBorderOverItsFaceOverItsLip) {
    const Color lipColor = rgb(0x20a040);
    const Color borderColor = rgb(0x302080);
    const struct {
        const char* what;
        Vec2 at, size;
        float radius, border, lip;
        Color top, bottom;
    } buttons[] = {
        {"a button", {40, 40}, {200, 120}, 30, 6, 12, rgb(0xffc040), rgb(0xe06010)},
        {"a lip and no border", {300, 40}, {160, 100}, 24, 0, 10, rgb(0xf0f0f0), rgb(0xf0f0f0)},
        {"a border and no lip", {520, 40}, {90, 90}, 45, 5, 0, rgb(0x40c0ff), rgb(0x2060ff)},
    };
    for (const auto& button : buttons) {
        addImage(canvas, pinned(anchor::kTopLeft, {button.at.x, -button.at.y}, button.size)).box = {
            .radius = button.radius,
            .top = button.top,
            .bottom = button.bottom,
            .border = button.border,
            .borderColor = borderColor,
            .lip = button.lip,
            .lipColor = lipColor,
        };
    }
    EXPECT_EQ(game.draw().triangles, 2 * std::ssize(buttons)) << "one quad each";

    // What the face, its lip and its border would each have covered, in screen pixels from the top left.
    const auto coverage = [](Vec2 point, Vec2 min, Vec2 size, float radius, float rim) {
        // The corner's radius is held to half the shorter side, and is at least half a pixel more
        // than the rim.
        const float reach = std::min(std::max(radius, rim + 0.5F), std::min(size.x, size.y) / 2);
        const Vec2 fromMiddle = glm::abs(point - (min + size / 2.0F));
        const float inside = reach + 0.5F - glm::length(glm::max(fromMiddle - (size / 2.0F - reach), Vec2(0)));
        return std::clamp(inside, 0.0F, 1.0F) - (rim > 0 ? std::clamp(inside - rim, 0.0F, 1.0F) : 0);
    };
    const Screenshot shot = game.capture();
    for (const auto& button : buttons) {
        // Face and lip reach in under the border to half its width, so their own soft edges are
        // hidden by it. For the first button that is 3: the body starts at 43, 43, measures 194 by
        // 114 and has a corner radius of 27.
        const float tuck = button.border / 2;
        const Vec2 bodyMin = button.at + tuck, bodySize = button.size - button.border;
        const float bodyRadius = std::min(button.radius, std::min(button.size.x, button.size.y) / 2) - tuck;
        // Takes off the tuck as well as the lip, because the border covers that much of the lip at
        // the foot. The first button's face is 114 - 15 = 99 high and ends at 142; its border
        // begins at 154, which leaves 12 of lip in sight.
        const Vec2 faceSize = bodySize - Vec2(0, button.lip > 0 ? button.lip + tuck : 0);
        // For the first button 43 + 99 - 27 = 115, where the face's lower corners begin to curve
        // and uncover what is beneath. Higher up the face covers the body by itself.
        const float lipTop = bodyMin.y + faceSize.y - bodyRadius;  // The lip is drawn only below this.
        int wrong = 0;
        std::string first;
        for (int y = static_cast<int>(button.at.y) - 3; y < static_cast<int>(button.at.y + button.size.y) + 3; ++y) {
            for (int x = static_cast<int>(button.at.x) - 3; x < static_cast<int>(button.at.x + button.size.x) + 3;
                 ++x) {
                const Vec2 point = Vec2(x, y) + 0.5F;
                // The face's colour runs from its bottom to its top, a pixel beyond each.
                const float up = clamp01((bodyMin.y + faceSize.y + 1 - point.y) / (faceSize.y + 2));
                // For the first button the ramp is (143 - y) / 101: all top colour at 42, all
                // bottom colour at 143. Coverage scales alpha along with the colour, as the
                // blending below expects.
                const Vec4 face = blend(button.bottom.toVec4(), button.top.toVec4(), up) *
                                  coverage(point, bodyMin, faceSize, bodyRadius, 0);
                const Vec4 lip = point.y >= lipTop && button.lip > 0
                                     ? lipColor.toVec4() * coverage(point, bodyMin, bodySize, bodyRadius, 0)
                                     : Vec4(0);
                const Vec4 border = button.border > 0 ? borderColor.toVec4() * coverage(point, button.at, button.size,
                                                                                        button.radius, button.border)
                                                      : Vec4(0);
                // Premultiplied, each over the one before, over the black.
                const Vec4 raised = face + lip * (1 - face.a);
                const Vec4 expected = (border + raised * (1 - border.a)) * 255.0F;
                const Rgba8 got = shot.at(x, y);
                // The tolerance is in steps of 255 for each channel, for rounding in the blend.
                if (std::abs(got.r - expected.r) <= 3 && std::abs(got.g - expected.g) <= 3 &&
                    std::abs(got.b - expected.b) <= 3) {
                    continue;
                }
                if (wrong++ == 0) {
                    first = fmt::format("{}, {} is {} {} {}, not {:.0f} {:.0f} {:.0f}", x, y, got.r, got.g, got.b,
                                        expected.r, expected.g, expected.b);
                }
            }
        }
        EXPECT_EQ(wrong, 0) << button.what << ", first " << first;
    }
}

/// What the world need not be drawn under: where a box is opaque, and only there. Drawn in white over black, every
/// pixel that it claims is white, and it claims most of those that are.
TEST_F(UiDrawing, OnlyWhereABoxIsOpaqueAllOverDoesItHideWhatLiesBeneath) {
    const Color white{1, 1, 1, 1};
    const struct {
        const char* what;
        BoxStyle box;
        float alpha;  ///< Of the widget, as while it fades in.
        Fill fill;
        float least;  ///< Share of the box's white pixels that it must claim.
    } boxes[] = {
        {"a plain face", {.top = white}, 1, Fill::Horizontal, 1},
        {"a rounded panel", {.radius = 20, .top = white}, 1, Fill::Horizontal, .9F},
        {"a raised button",
         {.radius = 30, .top = white, .border = 6, .borderColor = white, .lip = 12, .lipColor = white},
         1,
         Fill::Horizontal,
         .75F},
        {"a round button", {.radius = 60, .top = white, .border = 5, .borderColor = white}, 1, Fill::Horizontal, .65F},
        {"a see-through panel", {.top = white.withAlpha(0.9F)}, 1, Fill::Horizontal, 0},
        {"a panel fading in", {.radius = 20, .top = white}, 0.99F, Fill::Horizontal, 0},
        {"a rim", {.radius = 20, .top = {0, 0, 0, 0}, .border = 8, .borderColor = white}, 1, Fill::Horizontal, 0},
        {"a dial, cut across", {.top = white}, 1, Fill::Radial, 0},
    };
    std::vector<Image*> images;
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        // Boxes of 120 every 150 leave gaps of 30, so the ten pixels searched around one never
        // touch the next.
        Widget& widget =
            addWidget(canvas, "Box", pinned(anchor::kTopLeft, {20 + 150 * static_cast<float>(i), -20}, Vec2{120}));
        widget.alpha = boxes[i].alpha;
        Image& image = widget.node().add<Image>();
        image.box = boxes[i].box;
        image.fillMode = boxes[i].fill;
        // A full dial would cover its whole box; at 0.8 a wedge is missing.
        if (boxes[i].fill == Fill::Radial) image.setFill(0.8F);
        images.push_back(&image);
    }
    const Screenshot shot = game.capture();
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        // Comes after the capture, which lays the images out. It must also outlive the span taken
        // from its painter, as a span owns nothing.
        const PaintedAlone alone(*images[i]);
        const std::span<const Area> claimed = alone.painter.opaque();
        int white = 0, claimedWhite = 0, claimedNotWhite = 0;
        const int left = 20 + 150 * static_cast<int>(i);
        for (int y = 10; y < 150; ++y) {
            for (int x = left - 10; x < left + 130; ++x) {
                // Window pixels run up from the bottom.
                const Vec2 middle{static_cast<float>(x) + .5F, static_cast<float>(shot.size.y - y) - .5F};
                // The middle of the pixel decides. In a shot 720 high, row 10 is tested at 709.5.
                const bool isClaimed =
                    std::ranges::any_of(claimed, [&](const Area& area) { return area.contains(middle); });
                // Only full white counts, so a claim on a softened edge pixel is an error.
                const bool isWhite = shot.at(x, y).g == 255;
                white += isWhite;
                claimedWhite += isClaimed && isWhite;
                claimedNotWhite += isClaimed && !isWhite;
            }
        }
        // Claiming too much would leave a hole in what lies beneath, so not one pixel is allowed;
        // claiming too little only costs drawing, hence the mere share below.
        EXPECT_EQ(claimedNotWhite, 0) << boxes[i].what;
        if (boxes[i].least > 0) {
            EXPECT_GE(static_cast<float>(claimedWhite), boxes[i].least * static_cast<float>(white)) << boxes[i].what;
        } else {
            // Zero stands for a box that must claim nothing, not for one without a lower limit.
            EXPECT_TRUE(claimed.empty()) << boxes[i].what;
        }
    }
}

TEST_F(UiDrawing, AVignetteLooksAsItsPictureDidAndReadsNoTexture) {
    Image& tint = addImage(canvas, stretched());
    tint.color = rgb(0xff9020, 0.55F);
    tint.sprite = "vignette";
    // Lets the picture stretch over the whole canvas, as the drawn vignette does.
    tint.keepAspect = false;
    const Screenshot picture = game.capture();
    tint.sprite.clear();
    tint.box = {.vignette = {0.55F, 1.375F}};
    const Screenshot drawn = game.capture();

    int differing = 0;
    // Every third pixel each way is enough for a smooth gradient.
    for (int y = 0; y < 720; y += 3) {
        for (int x = 0; x < 1280; x += 3) {
            const Rgba8 one = picture.at(x, y), other = drawn.at(x, y);
            differing +=
                std::abs(one.r - other.r) > 3 || std::abs(one.g - other.g) > 3 || std::abs(one.b - other.b) > 3;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(drawn.at(640, 360).r, 0) << "clear in the middle";
    // Full tint over black would be 255 * 0.55, about 140.
    EXPECT_GT(drawn.at(2, 2).r, 130) << "and all but full in the corners";

    PaintedAlone alone(tint);
    // Stops the test here on failure, since the next line reads the first batch.
    ASSERT_EQ(alone.painter.batches().size(), 1);
    EXPECT_EQ(alone.painter.batches()[0].texture, Painter::kShapes);
}

TEST_F(UiDrawing, AHudOfPlatesWithRunningCountersIsThreeDrawsAndAllocatesNothing) {
    std::vector<Node*> plates;
    std::vector<Text*> counters;
    for (const float left : {100.0F, 500.0F, 900.0F}) {
        Image& plate = addImage(canvas, pinned(anchor::kTopLeft, {left, -100}, {200, 80}));
        plate.box = {.radius = 20, .border = 4, .lip = 8};
        plate.node().add<Shine>();
        addImage(plate.node(), pinned(anchor::kLeft, {0, 0}, {64, 64})).sprite = "icons/coin";
        Text& money = addWidget(plate.node(), "Money").node().add<Text>();
        money.style.outline = 0.1F;
        // Has every character that the counters will show, so the glyphs are ready before the
        // counting starts. It is also longer than any later text, the longest being $2603.
        money.setText("$0123456789");
        plates.push_back(&plate.node());
        counters.push_back(&money);
    }
    game.step();
    // The raised plates in one, their shines in another, the icons and the letters over them in the third.
    EXPECT_EQ(game.draw().drawCalls, 3);

    // Taken only after a step and a draw, so that what is allocated once at the start is not
    // counted.
    const std::size_t before = allocationCount();
    for (int frame = 0; frame < 20; ++frame) {
        for (Text* money : counters) money->format("${}", frame * 137);
        // A new scale in every frame, so that the plates cannot simply stay as they were painted.
        for (Node* plate : plates) plate->setLocalScale(1 + 0.01F * static_cast<float>(frame));
        game.step();
        game.draw();
    }
    EXPECT_EQ(allocationCount(), before);
}

TEST_F(UiDrawing, WhereBoxesAndPicturesOverlapEachStaysOverWhatWasPaintedBefore) {
    // In each row a coin, a box over its right half, and a coin over the box's right half. Every row but the first
    // could be put into the draws of the row before, but for the overlaps.
    for (const float top : {0.0F, 150.0F, 300.0F}) {
        // Rows are 100 high and 150 apart, so items overlap within a row but never between rows.
        addImage(canvas, pinned(anchor::kTopLeft, {0, -top}, {100, 100})).sprite = "icons/coin";
        addImage(canvas, pinned(anchor::kTopLeft, {50, -top}, {100, 100})).box.top = rgb(0x0000ff);
        addImage(canvas, pinned(anchor::kTopLeft, {100, -top}, {100, 100})).sprite = "icons/coin";
    }
    const Screenshot shot = game.capture();
    for (const int middle : {50, 200, 350}) {
        // Column 75 lies in both the first coin and the box, column 125 in both the box and the
        // second coin. Blue tells the box and red the coin, so each pair of checks shows which one
        // is on top.
        EXPECT_GT(shot.at(75, middle).b, 200) << "the box over the first coin, at " << middle;
        EXPECT_LT(shot.at(75, middle).r, 60) << "the box over the first coin, at " << middle;
        EXPECT_GT(shot.at(125, middle).r, 128) << "the second coin over the box, at " << middle;
        EXPECT_LT(shot.at(125, middle).b, 128) << "the second coin over the box, at " << middle;
    }
}

TEST_F(UiDrawing, AnOpaqueWindowOverADimmedBackdropLeavesTheBackdropAsItWasAroundIt) {
    Image& backdrop = addImage(canvas, pinned(anchor::kTopLeft, {0, 0}, {1280, 720}));
    backdrop.box = {.top = {1, 1, 1, 0.5F}, .bottom = Color{1, 1, 1, 0.2F}};
    addImage(canvas, centered({80, 80}, {-150, 0})).sprite = "icons/star";  // Under the window, all of it.
    // Covers 340 to 940 across and 160 to 560 down, the star around 490, 360 included.
    Image& window = addImage(canvas, centered({600, 400}));
    window.box = {.top = rgb(0x2080ff), .bottom = rgb(0x1040a0)};
    addImage(window.node(), centered({100, 100})).sprite = "icons/coin";
    // The first capture shows the backdrop without the window, as the measure for the second.
    window.node().setActive(false);
    const Screenshot alone = game.capture();

    window.node().setActive(true);
    const Screenshot covered = game.capture();
    // Points on all four sides, the last two just off opposite corners, where an area cut out too
    // large would show first.
    for (const auto& [x, y] : {std::pair{100, 360}, {640, 60}, {640, 660}, {1200, 360}, {320, 158}, {960, 562}}) {
        EXPECT_NEAR(covered.at(x, y).r, alone.at(x, y).r, 1) << x << ", " << y;
    }
    EXPECT_EQ(covered.at(400, 200), covered.at(880, 200)) << "the window's face";
    // Both points are 150 from the middle on the same row, so the gradient is equal there, and a
    // star showing through would make them differ.
    EXPECT_EQ(covered.at(490, 360), covered.at(790, 360)) << "the face over the star";
    // A tenth of the way down from 0xff to 0xa0 is about 245, within 12 of 0xf0.
    EXPECT_NEAR(covered.at(400, 200).b, 0xf0, 12);
    EXPECT_GT(covered.at(640, 360).r, 128) << "the coin on it";
}

TEST_F(UiDrawing, ALabelFacesTheCameraAndFadesWhileASignShowsOnlyItsFront) {
    addCamera();
    Label3D& label = sceneGraph().root().addChild("Label").add<Label3D>();
    label.setText("I");
    label.style = {.size = 3, .color = rgb(0xff0000)};
    label.fadeStart = 10;
    label.fadeEnd = 20;
    game.resize(320, 180);
    // Pure red has no blue, so the blue left at the middle, as a share of the sky's, is what the
    // letter lets through.
    const float skyBlue = game.capture().at(160, 90).b;

    const struct {
        bool facesCamera;
        float distance, yaw, opacity;
    } cases[] = {{true, 8, 180, 1}, {true, 15, 90, 0.5F}, {true, 21, 0, 0}, {false, 8, 20, 1}, {false, 8, 180, 0}};
    // Between 10 and 20 m the label fades evenly, hence a half at 15. While it faces the camera
    // its own yaw makes no difference; as a sign, turned by 180, it shows its back and so nothing.
    for (const auto& [facesCamera, distance, yaw, opacity] : cases) {
        label.facesCamera = facesCamera;
        label.node().setPose({0, 0, distance}, euler(0, yaw, 0));
        EXPECT_NEAR(1 - game.capture().at(160, 90).b / skyBlue, opacity, 0.03) << distance << " m, turned " << yaw;
    }
}

TEST_F(UiDrawing, ThePointerFindsItsTargetInViewBesideAndBehind) {
    addCamera();
    addWidget(canvas, "Arrow", centered({60, 60})).node().add<TargetPointer>();
    // With no marker in the scene there is nothing to point at.
    EXPECT_FALSE(game.visible("Arrow"));

    TargetMarker& marker = sceneGraph().root().addChild("Key").add<TargetMarker>();
    marker.height = 0;
    // The middle of the arrow lies 30 behind its tip.
    const std::pair<Vec3, Vec2> cases[] = {
        {{0, 0, 5}, {640, 330}},
        {{50, 0, 5}, {1140, 360}},
        {{0, -50, 5}, {640, 580}},
        {{-1, 3, -5}, {140, 360}},
    };
    // Straight ahead the tip is on the target at 640, 360, and the arrow's middle 30 above it. In
    // the other cases the tip stops 110 short of an edge: 1140 + 30 = 1170 of 1280, 580 + 30 = 610
    // of 720. The target behind lies to the left and higher up, yet the arrow goes to the left
    // edge at half height.
    for (const auto& [target, pixel] : cases) {
        marker.node().setPosition(target);
        EXPECT_LT(glm::distance(game.pixelOf("Arrow"), pixel), 1) << target.x << ", " << target.y << ", " << target.z;
    }
}

}  // namespace
}  // namespace blorvik
