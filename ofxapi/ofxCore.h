// The core of the OpenFX C interface: the status and time types, the host
// and plug-in records a binary exchanges with its host, the small geometry
// records, status codes, the generic actions and properties, and the entry
// points every plug-in binary exports. Laid out as the published headers
// lay them out; every size, offset, type and value is checked at compile
// time in ofxsupport/ofx_abi_check.cpp.
#pragma once

// What the standard's headers put before each entry point: dllexport on
// Windows, and nothing else anywhere. On Linux it adds no visibility, so a
// binary built with hidden visibility must mark its entry points itself.
#if defined(_WIN32)
#define OfxExport extern __declspec(dllexport)
#else
#define OfxExport extern
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef int OfxStatus;
typedef double OfxTime;  // in frames of the clip or effect asked about

// A property set: a host object holding named properties, each one or
// more values of one type. Plug-ins reach into it only through the
// property suite.
typedef struct OfxPropertySetStruct* OfxPropertySetHandle;

// The host's side of the exchange, handed to the plug-in before any action.
typedef struct OfxHost {
    // The host's own properties: its name, version and capabilities.
    OfxPropertySetHandle host;
    // Returns the suite record of that name and version, or NULL when the
    // host does not offer it. The record stays valid while the binary is
    // loaded.
    const void* (*fetchSuite)(OfxPropertySetHandle host, const char* suiteName, int suiteVersion);
} OfxHost;

// The one function a host sends every action to: the action's name, the
// object it concerns (descriptor, instance or NULL), and the action's input
// and output arguments as property sets (either may be NULL).
typedef OfxStatus(OfxPluginEntryPoint)(const char* action, const void* handle, OfxPropertySetHandle inArgs,
                                       OfxPropertySetHandle outArgs);

// One plug-in of a binary, as OfxGetPlugin returns it; the record must
// outlive every call into the plug-in.
typedef struct OfxPlugin {
    const char* pluginApi;            // which API the plug-in implements, e.g. kOfxImageEffectPluginApi
    int apiVersion;                   // that API's version
    const char* pluginIdentifier;     // unique, reverse-domain, no spaces
    unsigned int pluginVersionMajor;  // a change here breaks compatibility
    unsigned int pluginVersionMinor;
    void (*setHost)(OfxHost* host);  // receives the host record before any action
    OfxPluginEntryPoint* mainEntry;  // receives every action
} OfxPlugin;

// A suite slot declared by its name and place only: the signatures of the
// suites this project never calls (progress, time line, interact, drawing,
// parametric parameters, GPU rendering, dialogs) are not declared here.
// Each such slot is one function pointer, so every named slot sits where
// the host puts it. The published headers give each its real signature.
typedef void (*OfxUndeclaredFunction)(void);

// ---- small geometry records ----
// Rectangles are half-open: x1 <= x < x2, y1 <= y < y2.
typedef struct OfxPointI {
    int x, y;
} OfxPointI;

typedef struct OfxPointD {
    double x, y;
} OfxPointD;

typedef struct OfxRangeI {
    int min, max;
} OfxRangeI;

typedef struct OfxRangeD {
    double min, max;
} OfxRangeD;

typedef struct OfxRectI {
    int x1, y1, x2, y2;
} OfxRectI;

typedef struct OfxRectD {
    double x1, y1, x2, y2;
} OfxRectD;

// The bounds of an infinite rectangle.
#define kOfxFlagInfiniteMax 2147483647
#define kOfxFlagInfiniteMin (-2147483647 - 1)

// ---- status codes ----
#define kOfxStatOK 0
#define kOfxStatFailed 1
#define kOfxStatErrFatal 2
#define kOfxStatErrUnknown 3
#define kOfxStatErrMissingHostFeature 4
#define kOfxStatErrUnsupported 5
#define kOfxStatErrExists 6
#define kOfxStatErrFormat 7
#define kOfxStatErrMemory 8
#define kOfxStatErrBadHandle 9
#define kOfxStatErrBadIndex 10
#define kOfxStatErrValue 11
#define kOfxStatReplyYes 12
#define kOfxStatReplyNo 13
#define kOfxStatReplyDefault 14  // action not handled: the host does its default
#define kOfxStatUnlicensed 15

// ---- generic actions (the first argument of mainEntry) ----
#define kOfxActionLoad "OfxActionLoad"
#define kOfxActionUnload "OfxActionUnload"
#define kOfxActionDescribe "OfxActionDescribe"
#define kOfxActionCreateInstance "OfxActionCreateInstance"
#define kOfxActionDestroyInstance "OfxActionDestroyInstance"
#define kOfxActionInstanceChanged "OfxActionInstanceChanged"
#define kOfxActionBeginInstanceChanged "OfxActionBeginInstanceChanged"
#define kOfxActionEndInstanceChanged "OfxActionEndInstanceChanged"
#define kOfxActionPurgeCaches "OfxActionPurgeCaches"
#define kOfxActionSyncPrivateData "OfxActionSyncPrivateData"
#define kOfxActionBeginInstanceEdit "OfxActionBeginInstanceEdit"
#define kOfxActionEndInstanceEdit "OfxActionEndInstanceEdit"
// An interact receives the same action strings as an effect.
#define kOfxActionDescribeInteract "OfxActionDescribe"
#define kOfxActionCreateInstanceInteract "OfxActionCreateInstance"
#define kOfxActionDestroyInstanceInteract "OfxActionDestroyInstance"

// ---- generic properties ----
#define kOfxPropType "OfxPropType"                            // string: what kind of object a property set belongs to
#define kOfxPropName "OfxPropName"                            // string
#define kOfxPropLabel "OfxPropLabel"                          // string
#define kOfxPropShortLabel "OfxPropShortLabel"                // string
#define kOfxPropLongLabel "OfxPropLongLabel"                  // string
#define kOfxPropPluginDescription "OfxPropPluginDescription"  // string
#define kOfxPropVersion "OfxPropVersion"                      // int x N: major, minor, ...
#define kOfxPropVersionLabel "OfxPropVersionLabel"            // string
#define kOfxPropAPIVersion "OfxPropAPIVersion"                // int x N, on the host
#define kOfxPropIcon "OfxPropIcon"                            // string x 2
#define kOfxPropTime "OfxPropTime"                            // double
#define kOfxPropIsInteractive "OfxPropIsInteractive"          // bool (int 0/1)
// pointer: the one place an instance may keep the plug-in's own object.
#define kOfxPropInstanceData "OfxPropInstanceData"
#define kOfxPropChangeReason "OfxPropChangeReason"      // enum, one of kOfxChange*
#define kOfxPluginPropFilePath "OfxPluginPropFilePath"  // string: the bundle's folder

// Why an instance changed (kOfxPropChangeReason).
#define kOfxChangeUserEdited "OfxChangeUserEdited"
#define kOfxChangePluginEdited "OfxChangePluginEdited"
#define kOfxChangeTime "OfxChangeTime"

// ---- the entry points a plug-in binary exports ----
// How many plug-ins the binary holds.
OfxExport int OfxGetNumberOfPlugins(void);
// Plug-in nth (0 <= nth < OfxGetNumberOfPlugins()); the record is the
// binary's own and is never freed by the host.
OfxExport OfxPlugin* OfxGetPlugin(int nth);
// Optional: a host that looks this symbol up calls it before the two
// above; kOfxStatFailed asks the host to skip the binary.
OfxExport OfxStatus OfxSetHost(const OfxHost* host);

#ifdef __cplusplus
}
#endif
