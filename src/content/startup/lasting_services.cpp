#include "content/startup/lasting_services.h"

#include "engine/scene/node.h"

namespace blorvik {

void addLastingServices(Node& /*root*/) {}

}  // namespace blorvik
