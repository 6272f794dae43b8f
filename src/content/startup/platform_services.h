#pragma once

namespace blorvik {

class Node;

/// Adds the ad manager, the remote configuration, the store's prompts, the toast and the watchdog.
void addPlatformServices(Node& root);

}  // namespace blorvik
