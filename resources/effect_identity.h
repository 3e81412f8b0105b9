// The one description of the effect's identity and flags. Registration,
// global setup, the about text and both platforms' property lists are all
// made from it, so they cannot disagree.
#pragma once

#include <AE_Effect.h>

#include <string>

#include "hostsupport/host_values.h"

// The host's version packing: version, subversion, patch, stage, build.
constexpr A_u_long packVersion(A_u_long vers, A_u_long subvers, A_u_long bugvers, A_u_long stage, A_u_long build) {
    return (vers << 19) | (subvers << 15) | (bugvers << 11) | (stage << 9) | build;
}

struct EffectIdentity {
    const char* name;
    const char* matchName;
    const char* category;
    const char* entryPoint;
    const char* description;
    A_long kind;
    A_long apiVersionMajor;
    A_long apiVersionMinor;
    A_long reservedInfo;
    A_u_long versionMajor;
    A_u_long versionMinor;
    A_u_long versionPatch;
    A_u_long versionStage;  // 0 develop
    A_u_long versionBuild;
    PF_OutFlags outFlags;
    PF_OutFlags2 outFlags2;
    A_u_short piplVersionMajor;
    A_u_short piplVersionMinor;
    A_u_short effectInfoFlags;
    // The macOS bundle: its identifier and the host's creator code, which
    // Info.plist and PkgInfo carry beside the effect's kind.
    const char* bundleIdentifier;
    A_long bundleSignature;

    constexpr A_u_long packedVersion() const {
        return packVersion(versionMajor, versionMinor, versionPatch, versionStage, versionBuild);
    }
};

inline constexpr EffectIdentity kEffectIdentity{
    .name = "Veltrace",
    .matchName = "ZOVA",
    .category = "Orlenby",
    .entryPoint = "EffectMain",
    .description = "Draws a curved bezier from point A to point B.",
    .kind = fourCharCode('e', 'F', 'K', 'T'),
    .apiVersionMajor = 13,
    .apiVersionMinor = 25,
    .reservedInfo = 8,
    .versionMajor = 1,
    .versionMinor = 5,
    .versionPatch = 7,
    .versionStage = 0,
    .versionBuild = 1,
    .outFlags = PF_OutFlag_NON_PARAM_VARY | PF_OutFlag_USE_OUTPUT_EXTENT,
    .outFlags2 = PF_OutFlag2_PARAM_GROUP_START_COLLAPSED_FLAG | PF_OutFlag2_SUPPORTS_THREADED_RENDERING,
    .piplVersionMajor = 2,
    .piplVersionMinor = 0,
    .effectInfoFlags = 0,
    .bundleIdentifier = "com.orlenby.veltrace",
    .bundleSignature = kApplIdAfterEffects,
};

// "1.5.7": version, subversion and patch, as people read them.
inline std::string versionText(const EffectIdentity& id) {
    return std::to_string(id.versionMajor) + "." + std::to_string(id.versionMinor) + "." +
           std::to_string(id.versionPatch);
}
