// The effect as the OpenFX host lists it (the describe action) and its
// clips and parameters in each context (describe in context).
#pragma once

#include "ofx/host_suites.h"
#include "ofx/property_set.h"

// Identifier, label, grouping and version from the effect's identity
// record; the filter, generator and general contexts; RGBA at 8 bits, 16
// bits and float; renders fully thread-safe, untiled, at any render scale.
void describeEffect(const HostSuites& suites, OfxImageEffectHandle descriptor);

// The clips of the context inArgs names (Output; Source but in the
// generator context) and every parameter. Throws OfxFailure(kOfxStatErrUnsupported)
// for a context the effect does not have.
void describeInContext(const HostSuites& suites, OfxImageEffectHandle descriptor, const PropertySet& inArgs);

// The plug-in's identifier and version, from the identity record.
const char* effectIdentifier();
unsigned int effectVersionMajor();
unsigned int effectVersionMinor();
