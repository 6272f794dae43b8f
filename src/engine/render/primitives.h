#pragma once

#include "engine/render/mesh.h"

namespace blorvik {

/// A white ball, 1 m across: a stand-in where a scene supplies no model.
MeshPtr unitSphere();

}  // namespace blorvik
