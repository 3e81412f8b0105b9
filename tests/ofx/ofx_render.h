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

// The messages the plug-in posted, one a line, for a failure's report.
std::string messagesOf(const OfxTestHost& host);

// A change's status as a host takes it: handled, or left to the host.
inline bool handled(OfxStatus status) { return status == kOfxStatOK || status == kOfxStatReplyDefault; }

}  // namespace ofx_test
