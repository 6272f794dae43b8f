#include "content/scene_catalogue.h"

namespace blorvik {

std::vector<SceneEntry> sceneCatalogue() {
    return {
        // {index, name, builder}
    };
}

}  // namespace blorvik
