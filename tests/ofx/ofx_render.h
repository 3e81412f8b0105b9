// What the OFX tests share: the module's frame of a scene as the module
// host renders it, and a comparison of frames that says where they differ.
#pragma once

#include <memory>
#include <string>

#include "ofxtesthost/ofx_scene_render.h"

namespace ofx_test {

// The module's frame of the scene (at its downsample), rendered by the
// module loaded in a module host.
std::unique_ptr<HostWorld> moduleFrame(const Scene& scene);

// "" when the worlds are equal, else where the first pixels differ.
std::string difference(const HostWorld& got, const HostWorld& want);

}  // namespace ofx_test
