// The host's effect SDK: every header the effect's code needs. The build
// puts either hostapi/ (our own declaration of the SDK's binary interface)
// or the published SDK's header folders (VELTRACE_HOST_SDK) on the include
// path; the same names and types are used either way.
#pragma once

#include <AE_Effect.h>
#include <AE_EffectCB.h>
#include <AE_EffectCBSuites.h>
#include <AE_EffectSuites.h>
#include <AE_GeneralPlug.h>
#include <AE_PluginData.h>
#include <SPBasic.h>
