#include "content/startup/lasting_services.h"

#include "content/startup/platform_services.h"
#include "engine/scene/node.h"

namespace blorvik {

void addLastingServices(Node& root) {
    addPlatformServices(root);
}

}  // namespace blorvik
