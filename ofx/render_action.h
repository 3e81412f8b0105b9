// The render action: the module's drawing of the frame (8-bit, run in this
// process, as `veltrace render` draws it) written into the render window of
// the output image at the output's depth, with the source behind it when
// "Composite Over Original" is on.
#pragma once

#include "ofx/host_suites.h"
#include "ofx/instance_data.h"
#include "ofx/property_set.h"

// Renders the frame the render action's inArgs ask for. Writes nothing
// outside the render window. Throws OfxFailure when a host call fails, an
// image is missing or of a format not drawn, or the drawing fails.
void renderFrameAction(const HostSuites& suites, const InstanceData& data, const PropertySet& inArgs);
