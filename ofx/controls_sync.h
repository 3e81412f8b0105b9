// The effect's interface rules in an OpenFX host: which controls are secret,
// the range and value of Curvature, and Swap Colors. The module's own rules
// decide, run in this process on the instance's values (see
// renderhost/in_process_controls.h); this writes their outcome through the
// parameter suite.
#pragma once

#include <string>

#include "ofx/host_suites.h"
#include "ofx/instance_data.h"

// A new instance: as the compositing host shows a freshly applied effect,
// after its interface update. Throws OfxFailure.
void showNewInstanceControls(const HostSuites& suites, OfxImageEffectHandle instance, InstanceData& data);

// The user changed the control named name at time: the module's reaction
// to that control, then its interface update. A name that is none of the
// plug-in's parameters changes nothing. Throws OfxFailure.
void userChangedControl(const HostSuites& suites, OfxImageEffectHandle instance, InstanceData& data,
                        const std::string& name, OfxTime time);

// A value changed as time moved: the interface update alone. Throws OfxFailure.
void timeChangedControls(const HostSuites& suites, OfxImageEffectHandle instance, InstanceData& data, OfxTime time);
