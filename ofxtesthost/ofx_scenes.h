// The scene table as the OFX plug-in sees it: a scene's controls set on an
// instance as an OpenFX host holds them (sliders in their own units,
// popups 0-based, colours 0..1, points canonical with y up), its project
// and its layer as the source clip's image.
#pragma once

#include <memory>

#include "ofxtesthost/ofx_test_host.h"
#include "testhost/scenes.h"

// The OFX parameter name of the control at index (veltrace::ParamIndex);
// throws std::out_of_range for a control the plug-in does not register.
std::string ofxParamName(int index);

// The project a scene is rendered in: its layer's size at full
// resolution, at depth.
ProjectSetup sceneProject(const Scene& scene, PixelDepth depth = PixelDepth::kByte);

// Sets the scene's controls on instance (created or not), its points
// placed in the instance's project as the scene places them in its layer.
void setSceneValues(OfxInstance& instance, const Scene& scene);

// The scene's input layer at full resolution (the module's own, through a
// module host), and the same at 1/n of it, as the module's downsampled
// render samples it.
std::unique_ptr<HostWorld> sceneLayer(const Scene& scene, int n = 1);

// A layout of the whole project at a render scale: the frame's pixels.
ImageLayout frameLayout(const ProjectSetup& project, double scale = 1.0);
