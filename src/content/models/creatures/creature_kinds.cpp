/*
 * Lists the creatures and cars that can be had, with their prices and designs, and turns an entry
 * into an animated model on a node. Callers browse the three tables or look a kind up by name,
 * then pass it to addCreatureModel, which draws the design's shapes and attaches an animator. The
 * animation graph is built once for each design and shared, while each animator gets its own
 * random tempo.
 */
#include "content/models/creatures/creature_kinds.h"

#include <cctype>
#include <map>

#include "content/models/creatures/designs.h"
#include "engine/anim/graph.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

// Each step up earns about half as much again, and sells for half its price.
// clang-format off
constexpr CreatureKind kCommon[]{
    {.name = "Blibbo",   .price = 100,     .sellValue = 50,      .income = 5,    .labelHeight = 1.65, .design = kBlibbo},
    {.name = "Mushlet",  .price = 200,     .sellValue = 100,     .income = 8,    .labelHeight = 1.7,  .design = kMushlet},
    {.name = "Quaggle",  .price = 350,     .sellValue = 175,     .income = 12,   .labelHeight = 2.05, .design = kQuaggle},
    {.name = "Pricklo",  .price = 600,     .sellValue = 300,     .income = 18,   .labelHeight = 2.05, .design = kPricklo},
    {.name = "Snorbit",  .price = 1'000,   .sellValue = 500,     .income = 25,   .labelHeight = 1.85, .design = kSnorbit},
    {.name = "Toastrel", .price = 1'600,   .sellValue = 800,     .income = 35,   .labelHeight = 1.95, .design = kToastrel},
    {.name = "Glubbin",  .price = 2'500,   .sellValue = 1'250,   .income = 50,   .labelHeight = 2,    .design = kGlubbin},
    {.name = "Fuzzwump", .price = 4'000,   .sellValue = 2'000,   .income = 70,   .labelHeight = 2.05, .design = kFuzzwump},
    {.name = "Zapplet",  .price = 6'500,   .sellValue = 3'250,   .income = 100,  .labelHeight = 2.1,  .design = kZapplet},
    {.name = "Noodlox",  .price = 10'000,  .sellValue = 5'000,   .income = 140,  .labelHeight = 2.05, .design = kNoodlox},
    {.name = "Krabbit",  .price = 16'000,  .sellValue = 8'000,   .income = 200,  .labelHeight = 1.95, .design = kKrabbit},
    {.name = "Drakkle",  .price = 25'000,  .sellValue = 12'500,  .income = 280,  .labelHeight = 2.1,  .design = kDrakkle},
};

// Dearer kinds take longer to earn back their price: Drakkle needs about 89 times its income
// (25'000 / 280), Starlump 111 and Kingorb 167.
constexpr CreatureKind kSpecial[]{
    {.name = "Starlump", .price = 50'000,  .sellValue = 25'000,  .income = 450,  .labelHeight = 2.25, .design = kStarlump},
    {.name = "Rexolo",   .price = 80'000,  .sellValue = 40'000,  .income = 650,  .labelHeight = 2.3,  .design = kRexolo},
    {.name = "Glimmoth", .price = 130'000, .sellValue = 65'000,  .income = 950,  .labelHeight = 2.35, .design = kGlimmoth},
    {.name = "Kingorb",  .price = 250'000, .sellValue = 125'000, .income = 1500, .labelHeight = 2.35, .design = kKingorb},
};

// Cars climb in steeper steps than the common creatures: each costs two and a half to three times
// the one before and earns about twice as much.
constexpr CreatureKind kCars[]{
    {.name = "Puttle",   .price = 300,     .sellValue = 150,     .income = 10,   .labelHeight = 3.3,  .design = kPuttle},
    {.name = "Zoomba",   .price = 900,     .sellValue = 450,     .income = 22,   .labelHeight = 2.7,  .design = kZoomba},
    {.name = "Chonk",    .price = 2'200,   .sellValue = 1'100,   .income = 45,   .labelHeight = 3.7,  .design = kChonk},
    {.name = "Beepo",    .price = 5'500,   .sellValue = 2'750,   .income = 90,   .labelHeight = 4.7,  .design = kBeepo},
    {.name = "Vroomlet", .price = 14'000,  .sellValue = 7'000,   .income = 180,  .labelHeight = 3.6,  .design = kVroomlet},
    {.name = "Turbonk",  .price = 35'000,  .sellValue = 17'500,  .income = 350,  .labelHeight = 4.2,  .design = kTurbonk},
};
// clang-format on

constexpr float kWalkingAbove = 0.05F;

// Filled by addCreatureModel on first use. A graph is shared by all models of its design, so
// anything that differs between two creatures belongs on the animator.
RunStatic<std::map<const CreatureDesign*, AnimGraphPtr>> graphs;
RunStatic<RandomStream> tempos;

// Lets the design fill two empty motions and joins them into a graph with two states. The blink is
// added here, so the designs need not do it themselves.
AnimGraphPtr makeGraph(const CreatureDesign& design) {
    Motion idle("Idle", design.idleSeconds);
    Motion walk("Walk", design.strideSeconds);
    idle.blink();
    design.animate(idle, walk);
    // The transitions refer to the states by the names given to the motions above, so both places
    // must agree. One threshold on "Speed" serves both directions: at 0.2 the creature walks, at 0
    // it idles.
    return makeAnimGraph({.layers = {{
                              .states = {stateOf(idle.clip), stateOf(walk.clip)},
                              .transitions = {{"Idle", "Walk", {isAbove("Speed", kWalkingAbove)}},
                                              {"Walk", "Idle", {isBelow("Speed", kWalkingAbove)}}},
                          }}});
}

}  // namespace

// Derives the sound's path from the name, so "Blibbo" gives "creatures/blibbo" and renaming a kind
// changes the sound it asks for. Names must be plain ASCII, because std::tolower is undefined for
// a negative char.
Sound CreatureKind::voice() const {
    std::string sound = std::string("creatures/") + name;
    for (char& letter : sound) letter = static_cast<char>(std::tolower(letter));
    return Sound{sound};
}

std::span<const CreatureKind> commonCreatures() {
    return kCommon;
}

std::span<const CreatureKind> specialCreatures() {
    return kSpecial;
}

std::span<const CreatureKind> carKinds() {
    return kCars;
}

// Searches the three tables in turn and compares names exactly, including case. An unknown or
// empty name throws a SceneError.
const CreatureKind& creatureKind(std::string_view name) {
    for (const auto kinds : {commonCreatures(), specialCreatures(), carKinds()}) {
        for (const CreatureKind& kind : kinds) {
            // The reference points into a static table, not into the temporary list of spans, so
            // it stays valid after the return.
            if (kind.name == name) return kind;
        }
    }
    throw SceneError("there is no creature called " + std::string(name));
}

Animator& addCreatureModel(Node& node, const CreatureKind& kind) {
    // Indexing the map inserts a null pointer for a new design, which the next line replaces with
    // a graph. The address works as a key because the tables last for the whole run.
    AnimGraphPtr& graph = (*graphs)[&kind.design];
    if (!graph) graph = makeGraph(kind.design);

    Node& model = node.addChild("Model");
    addModel(model, kind.design.model);
    // The animator sits on the "Model" child, not on the caller's node, so the returned reference
    // is the direct way to reach it.
    auto& animator = model.add<Animator>();
    animator.setGraph(graph);
    animator.speed = tempos->nextFloat(0.88F, 1.12F);  // So that a row of them does not move as one.
    return animator;
}

}  // namespace blorvik
