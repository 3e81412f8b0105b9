// The OpenFX C interface, pinned at compile time: one assertion for each
// measured fact of the published headers (the entry points' types and the
// export macro, type aliases, every record's size, alignment, field offsets
// and field types, every suite slot's offset and signature, suite names,
// status codes and every action, context, pixel-format, property and
// parameter string). Compiled on Linux and Windows against whichever
// headers the build uses, so a slot out of place or a string spelled
// differently from the hosts' fails the build instead of being misread by
// every host.
//
// A string constant is asserted once, however many of the objects it is
// used on; the slots of the suites declared by name and place only are
// asserted in the order the suites list them.
#include <cstddef>
#include <limits>
#include <string_view>
#include <type_traits>

#include "ofxsupport/ofx_sdk.h"

namespace {

// Comparing two string_views compares their characters, so a macro that expands to a string
// literal is checked by content; writing kOfxFoo == "OfxFoo" on two const char* would compare
// addresses instead. Both sides are literals, so the comparison is a constant expression and a
// mismatch stops the build inside static_assert.
constexpr bool sameText(std::string_view a, std::string_view b) { return a == b; }

}  // namespace

// Tokens as text after macro expansion, spaces as the preprocessor
// normalises them. mingw defines __declspec itself as a macro, so the
// export macro is compared with the expansion of what it should say.
#define VELTRACE_OFX_TEXT(...) #__VA_ARGS__
// The # operator stringizes its argument without expanding it, so stringizing OfxExport directly
// would yield "OfxExport"; going through this second macro expands the argument first. On Linux,
// for example, VELTRACE_OFX_EXPANSION(OfxExport) becomes VELTRACE_OFX_TEXT(extern) and then
// "extern". Taking ... rather than one parameter lets an expansion that contains commas pass
// through as one text.
#define VELTRACE_OFX_EXPANSION(...) VELTRACE_OFX_TEXT(__VA_ARGS__)
// ---- the exported entry points ----
static_assert(std::is_same_v<decltype(OfxGetNumberOfPlugins), int()>);
// Pins an int index and a result that is a non-const pointer to OfxPlugin, the record whose layout
// is checked field by field below.
static_assert(std::is_same_v<decltype(OfxGetPlugin), OfxPlugin *(int)>);
// OfxSetHost receives a pointer to const OfxHost, while OfxPlugin::setHost below takes a non-const
// OfxHost*; both spellings are pinned, so making either match the other fails one of the two
// assertions.
static_assert(std::is_same_v<decltype(OfxSetHost), OfxStatus(const OfxHost *)>);
// The export macro adds dllexport on Windows and nothing on Linux: there
// the plug-in must give its entry points default visibility itself.
#if defined(_WIN32)
static_assert(sameText(VELTRACE_OFX_EXPANSION(OfxExport), VELTRACE_OFX_EXPANSION(extern __declspec(dllexport))));
#else
// The expected side here is a plain literal because extern is a keyword and expands to itself; any
// attribute added to OfxExport, such as a visibility specifier, changes the text and fails this
// line.
static_assert(sameText(VELTRACE_OFX_EXPANSION(OfxExport), "extern"));
#endif
// ---- type aliases ----
static_assert(std::is_same_v<OfxStatus, int>);
// Every OfxTime argument and OfxRangeD bound is a double, so a time such as 12.5, between frames
// 12 and 13, reaches the suites unrounded.
static_assert(std::is_same_v<OfxTime, double>);
// OfxPluginEntryPoint names a function type, not a pointer type, which is why OfxPlugin::mainEntry
// is checked below as OfxPluginEntryPoint*; its arguments are the action string, a handle passed
// as const void*, and the in and out argument property sets.
static_assert(std::is_same_v<OfxPluginEntryPoint,
                             OfxStatus(const char *, const void *, OfxPropertySetHandle, OfxPropertySetHandle)>);
// Each handle is a pointer to its own incomplete struct, so handles of different kinds are
// distinct types and passing a clip handle where a parameter handle is expected does not compile.
// is_same also pins the struct's tag, so renaming the tag fails here even though the pointer's
// size is unchanged.
static_assert(std::is_same_v<OfxPropertySetHandle, struct OfxPropertySetStruct *>);
static_assert(std::is_same_v<OfxImageEffectHandle, struct OfxImageEffectStruct *>);
static_assert(std::is_same_v<OfxImageClipHandle, struct OfxImageClipStruct *>);
static_assert(std::is_same_v<OfxParamHandle, struct OfxParamStruct *>);
static_assert(std::is_same_v<OfxParamSetHandle, struct OfxParamSetStruct *>);
// Image memory is reached only through this opaque handle; the image effect suite's imageMemory
// slots below all take it by value.
static_assert(std::is_same_v<OfxImageMemoryHandle, struct OfxImageMemoryStruct *>);
static_assert(std::is_same_v<OfxMutexHandle, struct OfxMutex *>);
// A function type rather than a pointer: OfxMultiThreadSuiteV1::multiThread takes
// OfxThreadFunctionV1*, as its own check further down confirms.
static_assert(std::is_same_v<OfxThreadFunctionV1, void(unsigned int, unsigned int, void *)>);
static_assert(std::is_same_v<OfxInteractHandle, struct OfxInteract *>);
// Pinned the same way as the other handles, so the draw suite's functions cannot be handed an
// interact handle by mistake.
static_assert(std::is_same_v<OfxDrawContextHandle, struct OfxDrawContext *>);
// The callback's first argument is a parameter set handle, not a single parameter's handle; both
// handle types are pinned separately just above, so confusing them here fails the build.
static_assert(std::is_same_v<OfxCustomParamInterpFuncV1,
                             OfxStatus(OfxParamSetHandle, OfxPropertySetHandle, OfxPropertySetHandle)>);
// ---- OfxPlugin ----
static_assert(sizeof(OfxPlugin) == 48);
// Alignment 8 comes from the pointer members; an array of OfxPlugin records therefore places each
// one at a multiple of 48 bytes.
static_assert(alignof(OfxPlugin) == 8);
static_assert(offsetof(OfxPlugin, pluginApi) == 0);
static_assert(std::is_same_v<decltype(OfxPlugin::pluginApi), const char *>);
// The padding after apiVersion is why pluginIdentifier is at 16 and not 12; reordering fields to
// close that gap would move every later offset and fail these checks.
static_assert(offsetof(OfxPlugin, apiVersion) == 8);
static_assert(std::is_same_v<decltype(OfxPlugin::apiVersion), int>);
static_assert(offsetof(OfxPlugin, pluginIdentifier) == 16);
static_assert(std::is_same_v<decltype(OfxPlugin::pluginIdentifier), const char *>);
// The major and minor versions share one 8-byte span, 4 bytes each with no padding between them,
// which is what lets setHost start at 32.
static_assert(offsetof(OfxPlugin, pluginVersionMajor) == 24);
static_assert(std::is_same_v<decltype(OfxPlugin::pluginVersionMajor), unsigned int>);
static_assert(offsetof(OfxPlugin, pluginVersionMinor) == 28);
static_assert(std::is_same_v<decltype(OfxPlugin::pluginVersionMinor), unsigned int>);
static_assert(offsetof(OfxPlugin, setHost) == 32);
// setHost is stored as a function pointer taking non-const OfxHost*, unlike the exported
// OfxSetHost pinned above; the host reads it at offset 32.
static_assert(std::is_same_v<decltype(OfxPlugin::setHost), void (*)(OfxHost *)>);
static_assert(offsetof(OfxPlugin, mainEntry) == 40);
// mainEntry is a pointer to the function type pinned above, at offset 40, the last slot before the
// record ends at 48.
static_assert(std::is_same_v<decltype(OfxPlugin::mainEntry), OfxPluginEntryPoint *>);
// ---- OfxHost ----
static_assert(sizeof(OfxHost) == 16);
// Two 8-byte members with no padding give the 16 bytes asserted just above, and the alignment
// follows from them.
static_assert(alignof(OfxHost) == 8);
static_assert(offsetof(OfxHost, host) == 0);
static_assert(std::is_same_v<decltype(OfxHost::host), OfxPropertySetHandle>);
static_assert(offsetof(OfxHost, fetchSuite) == 8);
// fetchSuite returns const void*, which the caller converts to the suite record matching the name
// and version it asked for; the int is that version number, so asking for the message suite at 2
// is expected to return something laid out as OfxMessageSuiteV2.
static_assert(std::is_same_v<decltype(OfxHost::fetchSuite), const void *(*)(OfxPropertySetHandle, const char *, int)>);
// ---- small value records ----
// OfxPointI
static_assert(sizeof(OfxPointI) == 8);
// x and y lie back to back with no padding, so an array of OfxPointI is a plain run of int pairs,
// 8 bytes per point.
static_assert(offsetof(OfxPointI, x) == 0);
static_assert(std::is_same_v<decltype(OfxPointI::x), int>);
static_assert(offsetof(OfxPointI, y) == 4);
static_assert(std::is_same_v<decltype(OfxPointI::y), int>);
// OfxPointD
static_assert(sizeof(OfxPointD) == 16);
// Two doubles at 0 and 8, 16 bytes; the double version of the point record above.
static_assert(offsetof(OfxPointD, x) == 0);
static_assert(std::is_same_v<decltype(OfxPointD::x), double>);
static_assert(offsetof(OfxPointD, y) == 8);
static_assert(std::is_same_v<decltype(OfxPointD::y), double>);
// OfxRangeI
static_assert(sizeof(OfxRangeI) == 8);
// min precedes max at offsets 0 and 4; the order is pinned because a record with the two swapped
// would still be 8 bytes.
static_assert(offsetof(OfxRangeI, min) == 0);
static_assert(std::is_same_v<decltype(OfxRangeI::min), int>);
static_assert(offsetof(OfxRangeI, max) == 4);
static_assert(std::is_same_v<decltype(OfxRangeI::max), int>);
// OfxRangeD
static_assert(sizeof(OfxRangeD) == 16);
// min then max as doubles; OfxParameterSuiteV1::paramCopy takes its frame range as a pointer to
// this record.
static_assert(offsetof(OfxRangeD, min) == 0);
static_assert(std::is_same_v<decltype(OfxRangeD::min), double>);
static_assert(offsetof(OfxRangeD, max) == 8);
static_assert(std::is_same_v<decltype(OfxRangeD::max), double>);
// OfxRectI
static_assert(sizeof(OfxRectI) == 16);
// Field order x1, y1, x2, y2 at 0, 4, 8 and 12 is pinned, not only the size: a rectangle declared
// with y1 before x1 would still be 16 bytes.
static_assert(offsetof(OfxRectI, x1) == 0);
static_assert(std::is_same_v<decltype(OfxRectI::x1), int>);
static_assert(offsetof(OfxRectI, y1) == 4);
static_assert(std::is_same_v<decltype(OfxRectI::y1), int>);
static_assert(offsetof(OfxRectI, x2) == 8);
static_assert(std::is_same_v<decltype(OfxRectI::x2), int>);
static_assert(offsetof(OfxRectI, y2) == 12);
static_assert(std::is_same_v<decltype(OfxRectI::y2), int>);
// OfxRectD
static_assert(sizeof(OfxRectD) == 32);
// Same order as OfxRectI with 8-byte doubles, so offsets double too: 0, 8, 16, 24 for a 32-byte
// record.
static_assert(offsetof(OfxRectD, x1) == 0);
static_assert(std::is_same_v<decltype(OfxRectD::x1), double>);
static_assert(offsetof(OfxRectD, y1) == 8);
static_assert(std::is_same_v<decltype(OfxRectD::y1), double>);
static_assert(offsetof(OfxRectD, x2) == 16);
static_assert(std::is_same_v<decltype(OfxRectD::x2), double>);
static_assert(offsetof(OfxRectD, y2) == 24);
static_assert(std::is_same_v<decltype(OfxRectD::y2), double>);
// OfxRGBAColourB
static_assert(sizeof(OfxRGBAColourB) == 4);
// Each channel's offset is pinned so a byte image row is read r, g, b, a in that order; a row of
// 1920 such pixels holds 7680 bytes of pixel data.
static_assert(offsetof(OfxRGBAColourB, r) == 0);
static_assert(std::is_same_v<decltype(OfxRGBAColourB::r), unsigned char>);
static_assert(offsetof(OfxRGBAColourB, g) == 1);
static_assert(std::is_same_v<decltype(OfxRGBAColourB::g), unsigned char>);
static_assert(offsetof(OfxRGBAColourB, b) == 2);
static_assert(std::is_same_v<decltype(OfxRGBAColourB::b), unsigned char>);
static_assert(offsetof(OfxRGBAColourB, a) == 3);
static_assert(std::is_same_v<decltype(OfxRGBAColourB::a), unsigned char>);
// OfxRGBAColourS
static_assert(sizeof(OfxRGBAColourS) == 8);
// unsigned short is 2 bytes, so channels sit at 0, 2, 4 and 6 and a 16-bit RGBA pixel takes 8
// bytes.
static_assert(offsetof(OfxRGBAColourS, r) == 0);
static_assert(std::is_same_v<decltype(OfxRGBAColourS::r), unsigned short>);
static_assert(offsetof(OfxRGBAColourS, g) == 2);
static_assert(std::is_same_v<decltype(OfxRGBAColourS::g), unsigned short>);
static_assert(offsetof(OfxRGBAColourS, b) == 4);
static_assert(std::is_same_v<decltype(OfxRGBAColourS::b), unsigned short>);
static_assert(offsetof(OfxRGBAColourS, a) == 6);
static_assert(std::is_same_v<decltype(OfxRGBAColourS::a), unsigned short>);
// OfxRGBAColourF
static_assert(sizeof(OfxRGBAColourF) == 16);
// Floats are 4 bytes: channels at 0, 4, 8 and 12 in a 16-byte pixel.
static_assert(offsetof(OfxRGBAColourF, r) == 0);
static_assert(std::is_same_v<decltype(OfxRGBAColourF::r), float>);
static_assert(offsetof(OfxRGBAColourF, g) == 4);
static_assert(std::is_same_v<decltype(OfxRGBAColourF::g), float>);
static_assert(offsetof(OfxRGBAColourF, b) == 8);
static_assert(std::is_same_v<decltype(OfxRGBAColourF::b), float>);
static_assert(offsetof(OfxRGBAColourF, a) == 12);
static_assert(std::is_same_v<decltype(OfxRGBAColourF::a), float>);
// OfxRGBAColourD
static_assert(sizeof(OfxRGBAColourD) == 32);
// Doubles put the channels at 0, 8, 16 and 24, 32 bytes per colour.
static_assert(offsetof(OfxRGBAColourD, r) == 0);
static_assert(std::is_same_v<decltype(OfxRGBAColourD::r), double>);
static_assert(offsetof(OfxRGBAColourD, g) == 8);
static_assert(std::is_same_v<decltype(OfxRGBAColourD::g), double>);
static_assert(offsetof(OfxRGBAColourD, b) == 16);
static_assert(std::is_same_v<decltype(OfxRGBAColourD::b), double>);
static_assert(offsetof(OfxRGBAColourD, a) == 24);
static_assert(std::is_same_v<decltype(OfxRGBAColourD::a), double>);
// OfxRGBColourB
static_assert(sizeof(OfxRGBColourB) == 3);
// Every member has alignment 1, so there is no tail padding and the record is exactly 3 bytes; an
// array of them packs pixels 3 bytes apart.
static_assert(offsetof(OfxRGBColourB, r) == 0);
static_assert(std::is_same_v<decltype(OfxRGBColourB::r), unsigned char>);
static_assert(offsetof(OfxRGBColourB, g) == 1);
static_assert(std::is_same_v<decltype(OfxRGBColourB::g), unsigned char>);
static_assert(offsetof(OfxRGBColourB, b) == 2);
static_assert(std::is_same_v<decltype(OfxRGBColourB::b), unsigned char>);
// OfxRGBColourF
static_assert(sizeof(OfxRGBColourF) == 12);
// Three 4-byte floats with no tail padding, 12 bytes, so RGB float pixels are 12 bytes apart in an
// array.
static_assert(offsetof(OfxRGBColourF, r) == 0);
static_assert(std::is_same_v<decltype(OfxRGBColourF::r), float>);
static_assert(offsetof(OfxRGBColourF, g) == 4);
static_assert(std::is_same_v<decltype(OfxRGBColourF::g), float>);
static_assert(offsetof(OfxRGBColourF, b) == 8);
static_assert(std::is_same_v<decltype(OfxRGBColourF::b), float>);
// OfxBytes
static_assert(sizeof(OfxBytes) == 16);
// A pointer at 0 and its length at 8; std::size_t is the C++ name for the size_t the header takes
// from stddef.h, so is_same sees one type.
static_assert(offsetof(OfxBytes, data) == 0);
static_assert(std::is_same_v<decltype(OfxBytes::data), const unsigned char *>);
static_assert(offsetof(OfxBytes, length) == 8);
static_assert(std::is_same_v<decltype(OfxBytes::length), std::size_t>);
// Pinning the flags to the int limits means no ordinary int lies below the minimum flag or above
// the maximum one; with a 32-bit int they are -2147483648 and 2147483647.
static_assert(kOfxFlagInfiniteMin == std::numeric_limits<int>::min());
static_assert(kOfxFlagInfiniteMax == std::numeric_limits<int>::max());
// ==== suites ====
static_assert(sameText(kOfxPropertySuite, "OfxPropertySuite"));
static_assert(sameText(kOfxImageEffectSuite, "OfxImageEffectSuite"));
static_assert(sameText(kOfxParameterSuite, "OfxParameterSuite"));
static_assert(sameText(kOfxMemorySuite, "OfxMemorySuite"));
static_assert(sameText(kOfxMultiThreadSuite, "OfxMultiThreadSuite"));
static_assert(sameText(kOfxMessageSuite, "OfxMessageSuite"));
static_assert(sameText(kOfxProgressSuite, "OfxProgressSuite"));
static_assert(sameText(kOfxTimeLineSuite, "OfxTimeLineSuite"));
static_assert(sameText(kOfxInteractSuite, "OfxInteractSuite"));
static_assert(sameText(kOfxDrawSuite, "OfxDrawSuite"));
static_assert(sameText(kOfxParametricParameterSuite, "OfxParametricParameterSuite"));
// Among these suite names this is the one that is not its macro's name without the k:
// kOfxOpenGLRenderSuite spells OfxImageEffectOpenGLRenderSuite.
static_assert(sameText(kOfxOpenGLRenderSuite, "OfxImageEffectOpenGLRenderSuite"));
static_assert(sameText(kOfxDialogSuite, "OfxDialogSuite"));
// ---- OfxPropertySuiteV1 ----
static_assert(sizeof(OfxPropertySuiteV1) == 144);
static_assert(alignof(OfxPropertySuiteV1) == 8);
// The eight setters come first, then eight getters, then propReset and propGetDimension; slot
// position, not name, is what both sides of the interface agree on.
static_assert(offsetof(OfxPropertySuiteV1, propSetPointer) == 0);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propSetPointer),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, void *)>);
// propSetString takes const char*, so the value is only read during the call.
static_assert(offsetof(OfxPropertySuiteV1, propSetString) == 8);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propSetString),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, const char *)>);
static_assert(offsetof(OfxPropertySuiteV1, propSetDouble) == 16);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propSetDouble),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, double)>);
static_assert(offsetof(OfxPropertySuiteV1, propSetInt) == 24);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propSetInt),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, int)>);
static_assert(offsetof(OfxPropertySuiteV1, propSetPointerN) == 32);
// The N setter takes void* const*: the pointers in the array are read, not changed, while
// propGetPointerN below writes into a plain void**.
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propSetPointerN),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, void *const *)>);
static_assert(offsetof(OfxPropertySuiteV1, propSetStringN) == 40);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propSetStringN),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, const char *const *)>);
static_assert(offsetof(OfxPropertySuiteV1, propSetDoubleN) == 48);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propSetDoubleN),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, const double *)>);
static_assert(offsetof(OfxPropertySuiteV1, propSetIntN) == 56);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propSetIntN),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, const int *)>);
// propGetPointer and propGetPointerN have the identical type OfxStatus(*)(OfxPropertySetHandle,
// const char*, int, void**); only the offsets 64 and 96 tell them apart, so swapping the two
// declarations passes every type check and fails only the offset checks. The String, Double and
// Int getter pairs are alike in the same way.
static_assert(offsetof(OfxPropertySuiteV1, propGetPointer) == 64);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propGetPointer),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, void **)>);
static_assert(offsetof(OfxPropertySuiteV1, propGetString) == 72);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propGetString),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, char **)>);
static_assert(offsetof(OfxPropertySuiteV1, propGetDouble) == 80);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propGetDouble),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, double *)>);
static_assert(offsetof(OfxPropertySuiteV1, propGetInt) == 88);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propGetInt),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, int *)>);
// The N getters write count values into the caller's array, so the array must hold at least count
// elements.
static_assert(offsetof(OfxPropertySuiteV1, propGetPointerN) == 96);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propGetPointerN),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, void **)>);
static_assert(offsetof(OfxPropertySuiteV1, propGetStringN) == 104);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propGetStringN),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, char **)>);
static_assert(offsetof(OfxPropertySuiteV1, propGetDoubleN) == 112);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propGetDoubleN),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, double *)>);
static_assert(offsetof(OfxPropertySuiteV1, propGetIntN) == 120);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propGetIntN),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int, int *)>);
static_assert(offsetof(OfxPropertySuiteV1, propReset) == 128);
static_assert(
    std::is_same_v<decltype(OfxPropertySuiteV1::propReset), OfxStatus (*)(OfxPropertySetHandle, const char *)>);
// 136 plus 8 is 144, the size asserted above, so no slot follows propGetDimension.
static_assert(offsetof(OfxPropertySuiteV1, propGetDimension) == 136);
static_assert(std::is_same_v<decltype(OfxPropertySuiteV1::propGetDimension),
                             OfxStatus (*)(OfxPropertySetHandle, const char *, int *)>);
// ---- OfxImageEffectSuiteV1 ----
static_assert(sizeof(OfxImageEffectSuiteV1) == 104);
static_assert(alignof(OfxImageEffectSuiteV1) == 8);
// getPropertySet and getParamSet both take an effect handle but write different handle types, so a
// swap of the two fails the type checks as well as the offsets.
static_assert(offsetof(OfxImageEffectSuiteV1, getPropertySet) == 0);
static_assert(std::is_same_v<decltype(OfxImageEffectSuiteV1::getPropertySet),
                             OfxStatus (*)(OfxImageEffectHandle, OfxPropertySetHandle *)>);
static_assert(offsetof(OfxImageEffectSuiteV1, getParamSet) == 8);
static_assert(std::is_same_v<decltype(OfxImageEffectSuiteV1::getParamSet),
                             OfxStatus (*)(OfxImageEffectHandle, OfxParamSetHandle *)>);
static_assert(offsetof(OfxImageEffectSuiteV1, clipDefine) == 16);
// clipDefine takes the effect handle and a clip name and writes back the clip descriptor's
// property set, with no clip handle out.
static_assert(std::is_same_v<decltype(OfxImageEffectSuiteV1::clipDefine),
                             OfxStatus (*)(OfxImageEffectHandle, const char *, OfxPropertySetHandle *)>);
static_assert(offsetof(OfxImageEffectSuiteV1, clipGetHandle) == 24);
static_assert(
    std::is_same_v<decltype(OfxImageEffectSuiteV1::clipGetHandle),
                   OfxStatus (*)(OfxImageEffectHandle, const char *, OfxImageClipHandle *, OfxPropertySetHandle *)>);
// clipGetPropertySet starts from a clip handle, where the slots before it start from the effect
// handle.
static_assert(offsetof(OfxImageEffectSuiteV1, clipGetPropertySet) == 32);
static_assert(std::is_same_v<decltype(OfxImageEffectSuiteV1::clipGetPropertySet),
                             OfxStatus (*)(OfxImageClipHandle, OfxPropertySetHandle *)>);
// clipGetImage takes a time and a const OfxRectD* region and writes the image as a property set
// handle; clipReleaseImage, next, takes that property set handle back.
static_assert(offsetof(OfxImageEffectSuiteV1, clipGetImage) == 40);
static_assert(std::is_same_v<decltype(OfxImageEffectSuiteV1::clipGetImage),
                             OfxStatus (*)(OfxImageClipHandle, OfxTime, const OfxRectD *, OfxPropertySetHandle *)>);
static_assert(offsetof(OfxImageEffectSuiteV1, clipReleaseImage) == 48);
static_assert(std::is_same_v<decltype(OfxImageEffectSuiteV1::clipReleaseImage), OfxStatus (*)(OfxPropertySetHandle)>);
static_assert(offsetof(OfxImageEffectSuiteV1, clipGetRegionOfDefinition) == 56);
static_assert(std::is_same_v<decltype(OfxImageEffectSuiteV1::clipGetRegionOfDefinition),
                             OfxStatus (*)(OfxImageClipHandle, OfxTime, OfxRectD *)>);
// abort returns int, not OfxStatus; since OfxStatus is an alias of int, this check would also pass
// if the slot were declared to return OfxStatus.
static_assert(offsetof(OfxImageEffectSuiteV1, abort) == 64);
static_assert(std::is_same_v<decltype(OfxImageEffectSuiteV1::abort), int (*)(OfxImageEffectHandle)>);
static_assert(offsetof(OfxImageEffectSuiteV1, imageMemoryAlloc) == 72);
// The byte count is std::size_t, the same type as the memory suite's nBytes.
static_assert(std::is_same_v<decltype(OfxImageEffectSuiteV1::imageMemoryAlloc),
                             OfxStatus (*)(OfxImageEffectHandle, std::size_t, OfxImageMemoryHandle *)>);
static_assert(offsetof(OfxImageEffectSuiteV1, imageMemoryFree) == 80);
static_assert(std::is_same_v<decltype(OfxImageEffectSuiteV1::imageMemoryFree), OfxStatus (*)(OfxImageMemoryHandle)>);
// imageMemoryLock writes a void* through its second argument, while imageMemoryFree and
// imageMemoryUnlock take only the handle and share one type, so only their offsets 80 and 96
// separate those two.
static_assert(offsetof(OfxImageEffectSuiteV1, imageMemoryLock) == 88);
static_assert(
    std::is_same_v<decltype(OfxImageEffectSuiteV1::imageMemoryLock), OfxStatus (*)(OfxImageMemoryHandle, void **)>);
static_assert(offsetof(OfxImageEffectSuiteV1, imageMemoryUnlock) == 96);
static_assert(std::is_same_v<decltype(OfxImageEffectSuiteV1::imageMemoryUnlock), OfxStatus (*)(OfxImageMemoryHandle)>);
// ---- OfxParameterSuiteV1 ----
static_assert(sizeof(OfxParameterSuiteV1) == 144);
static_assert(alignof(OfxParameterSuiteV1) == 8);
static_assert(offsetof(OfxParameterSuiteV1, paramDefine) == 0);
static_assert(std::is_same_v<decltype(OfxParameterSuiteV1::paramDefine),
                             OfxStatus (*)(OfxParamSetHandle, const char *, const char *, OfxPropertySetHandle *)>);
// paramGetHandle writes both the parameter handle and its property set, so one call gives both.
static_assert(offsetof(OfxParameterSuiteV1, paramGetHandle) == 8);
static_assert(std::is_same_v<decltype(OfxParameterSuiteV1::paramGetHandle),
                             OfxStatus (*)(OfxParamSetHandle, const char *, OfxParamHandle *, OfxPropertySetHandle *)>);
static_assert(offsetof(OfxParameterSuiteV1, paramSetGetPropertySet) == 16);
static_assert(std::is_same_v<decltype(OfxParameterSuiteV1::paramSetGetPropertySet),
                             OfxStatus (*)(OfxParamSetHandle, OfxPropertySetHandle *)>);
static_assert(offsetof(OfxParameterSuiteV1, paramGetPropertySet) == 24);
static_assert(std::is_same_v<decltype(OfxParameterSuiteV1::paramGetPropertySet),
                             OfxStatus (*)(OfxParamHandle, OfxPropertySetHandle *)>);
// paramGetValue and paramSetValue share the type OfxStatus(*)(OfxParamHandle, ...); the ellipsis
// is part of the pinned type, so a non-variadic declaration fails, but a swap of the two slots is
// caught only by offsets 32 and 64.
static_assert(offsetof(OfxParameterSuiteV1, paramGetValue) == 32);
static_assert(std::is_same_v<decltype(OfxParameterSuiteV1::paramGetValue), OfxStatus (*)(OfxParamHandle, ...)>);
// paramGetValueAtTime, paramGetDerivative and paramSetValueAtTime all have one identical type;
// offsets 40, 48 and 72 are what keep them apart.
static_assert(offsetof(OfxParameterSuiteV1, paramGetValueAtTime) == 40);
static_assert(
    std::is_same_v<decltype(OfxParameterSuiteV1::paramGetValueAtTime), OfxStatus (*)(OfxParamHandle, OfxTime, ...)>);
static_assert(offsetof(OfxParameterSuiteV1, paramGetDerivative) == 48);
static_assert(
    std::is_same_v<decltype(OfxParameterSuiteV1::paramGetDerivative), OfxStatus (*)(OfxParamHandle, OfxTime, ...)>);
static_assert(offsetof(OfxParameterSuiteV1, paramGetIntegral) == 56);
// paramGetIntegral takes two times before its variadic outputs, the only slot here with two
// OfxTime arguments.
static_assert(std::is_same_v<decltype(OfxParameterSuiteV1::paramGetIntegral),
                             OfxStatus (*)(OfxParamHandle, OfxTime, OfxTime, ...)>);
static_assert(offsetof(OfxParameterSuiteV1, paramSetValue) == 64);
static_assert(std::is_same_v<decltype(OfxParameterSuiteV1::paramSetValue), OfxStatus (*)(OfxParamHandle, ...)>);
static_assert(offsetof(OfxParameterSuiteV1, paramSetValueAtTime) == 72);
static_assert(
    std::is_same_v<decltype(OfxParameterSuiteV1::paramSetValueAtTime), OfxStatus (*)(OfxParamHandle, OfxTime, ...)>);
// The key count is unsigned, as is paramGetKeyTime's key number, while paramGetKeyIndex writes a
// signed int; each of these is pinned separately.
static_assert(offsetof(OfxParameterSuiteV1, paramGetNumKeys) == 80);
static_assert(
    std::is_same_v<decltype(OfxParameterSuiteV1::paramGetNumKeys), OfxStatus (*)(OfxParamHandle, unsigned int *)>);
static_assert(offsetof(OfxParameterSuiteV1, paramGetKeyTime) == 88);
static_assert(std::is_same_v<decltype(OfxParameterSuiteV1::paramGetKeyTime),
                             OfxStatus (*)(OfxParamHandle, unsigned int, OfxTime *)>);
static_assert(offsetof(OfxParameterSuiteV1, paramGetKeyIndex) == 96);
// paramGetKeyIndex takes a time and an int direction and writes an int index, the only key slot
// with signed arguments besides the time.
static_assert(std::is_same_v<decltype(OfxParameterSuiteV1::paramGetKeyIndex),
                             OfxStatus (*)(OfxParamHandle, OfxTime, int, int *)>);
static_assert(offsetof(OfxParameterSuiteV1, paramDeleteKey) == 104);
static_assert(std::is_same_v<decltype(OfxParameterSuiteV1::paramDeleteKey), OfxStatus (*)(OfxParamHandle, OfxTime)>);
// paramDeleteKey takes a time, paramDeleteAllKeys only the handle, so their types differ as well
// as their offsets.
static_assert(offsetof(OfxParameterSuiteV1, paramDeleteAllKeys) == 112);
static_assert(std::is_same_v<decltype(OfxParameterSuiteV1::paramDeleteAllKeys), OfxStatus (*)(OfxParamHandle)>);
static_assert(offsetof(OfxParameterSuiteV1, paramCopy) == 120);
// paramCopy passes its frame range by address as const OfxRangeD*, not by value.
static_assert(std::is_same_v<decltype(OfxParameterSuiteV1::paramCopy),
                             OfxStatus (*)(OfxParamHandle, OfxParamHandle, OfxTime, const OfxRangeD *)>);
static_assert(offsetof(OfxParameterSuiteV1, paramEditBegin) == 128);
// paramEditBegin and paramEditEnd take the parameter set, not a parameter; paramEditEnd is the
// last slot, ending at 144.
static_assert(
    std::is_same_v<decltype(OfxParameterSuiteV1::paramEditBegin), OfxStatus (*)(OfxParamSetHandle, const char *)>);
static_assert(offsetof(OfxParameterSuiteV1, paramEditEnd) == 136);
static_assert(std::is_same_v<decltype(OfxParameterSuiteV1::paramEditEnd), OfxStatus (*)(OfxParamSetHandle)>);
// ---- OfxMemorySuiteV1 ----
static_assert(sizeof(OfxMemorySuiteV1) == 16);
static_assert(alignof(OfxMemorySuiteV1) == 8);
static_assert(offsetof(OfxMemorySuiteV1, memoryAlloc) == 0);
// The handle is a plain void*, so in C++ any object pointer, such as an effect handle, converts to
// it implicitly.
static_assert(std::is_same_v<decltype(OfxMemorySuiteV1::memoryAlloc), OfxStatus (*)(void *, std::size_t, void **)>);
static_assert(offsetof(OfxMemorySuiteV1, memoryFree) == 8);
static_assert(std::is_same_v<decltype(OfxMemorySuiteV1::memoryFree), OfxStatus (*)(void *)>);
// ---- OfxMultiThreadSuiteV1 ----
static_assert(sizeof(OfxMultiThreadSuiteV1) == 72);
static_assert(alignof(OfxMultiThreadSuiteV1) == 8);
static_assert(offsetof(OfxMultiThreadSuiteV1, multiThread) == 0);
static_assert(std::is_same_v<decltype(OfxMultiThreadSuiteV1::multiThread),
                             OfxStatus (*)(OfxThreadFunctionV1 *, unsigned int, void *)>);
static_assert(offsetof(OfxMultiThreadSuiteV1, multiThreadNumCPUs) == 8);
// multiThreadNumCPUs and multiThreadIndex both take unsigned int*, so their offsets 8 and 16 are
// the only thing separating them.
static_assert(std::is_same_v<decltype(OfxMultiThreadSuiteV1::multiThreadNumCPUs), OfxStatus (*)(unsigned int *)>);
static_assert(offsetof(OfxMultiThreadSuiteV1, multiThreadIndex) == 16);
static_assert(std::is_same_v<decltype(OfxMultiThreadSuiteV1::multiThreadIndex), OfxStatus (*)(unsigned int *)>);
static_assert(offsetof(OfxMultiThreadSuiteV1, multiThreadIsSpawnedThread) == 24);
// int(*)() in C++ is a function of no arguments, matching the header's (void).
static_assert(std::is_same_v<decltype(OfxMultiThreadSuiteV1::multiThreadIsSpawnedThread), int (*)()>);
static_assert(offsetof(OfxMultiThreadSuiteV1, mutexCreate) == 32);
static_assert(std::is_same_v<decltype(OfxMultiThreadSuiteV1::mutexCreate), OfxStatus (*)(OfxMutexHandle *, int)>);
static_assert(offsetof(OfxMultiThreadSuiteV1, mutexDestroy) == 40);
// The const in const OfxMutexHandle applies to the pointer itself, OfxMutex* const, and top-level
// const on a parameter is not part of a function type, so this is the same check as one against
// OfxStatus(*)(OfxMutexHandle). mutexDestroy, mutexLock, mutexUnLock and mutexTryLock all share
// that type; only offsets 40 to 64 tell them apart.
static_assert(std::is_same_v<decltype(OfxMultiThreadSuiteV1::mutexDestroy), OfxStatus (*)(const OfxMutexHandle)>);
static_assert(offsetof(OfxMultiThreadSuiteV1, mutexLock) == 48);
static_assert(std::is_same_v<decltype(OfxMultiThreadSuiteV1::mutexLock), OfxStatus (*)(const OfxMutexHandle)>);
static_assert(offsetof(OfxMultiThreadSuiteV1, mutexUnLock) == 56);
static_assert(std::is_same_v<decltype(OfxMultiThreadSuiteV1::mutexUnLock), OfxStatus (*)(const OfxMutexHandle)>);
static_assert(offsetof(OfxMultiThreadSuiteV1, mutexTryLock) == 64);
static_assert(std::is_same_v<decltype(OfxMultiThreadSuiteV1::mutexTryLock), OfxStatus (*)(const OfxMutexHandle)>);
// ---- OfxMessageSuiteV1 ----
static_assert(sizeof(OfxMessageSuiteV1) == 8);
static_assert(alignof(OfxMessageSuiteV1) == 8);
static_assert(offsetof(OfxMessageSuiteV1, message) == 0);
static_assert(std::is_same_v<decltype(OfxMessageSuiteV1::message),
                             OfxStatus (*)(void *, const char *, const char *, const char *, ...)>);
// ---- OfxMessageSuiteV2 ----
static_assert(sizeof(OfxMessageSuiteV2) == 24);
static_assert(alignof(OfxMessageSuiteV2) == 8);
static_assert(offsetof(OfxMessageSuiteV2, message) == 0);
static_assert(std::is_same_v<decltype(OfxMessageSuiteV2::message),
                             OfxStatus (*)(void *, const char *, const char *, const char *, ...)>);
static_assert(offsetof(OfxMessageSuiteV2, setPersistentMessage) == 8);
static_assert(std::is_same_v<decltype(OfxMessageSuiteV2::setPersistentMessage),
                             OfxStatus (*)(void *, const char *, const char *, const char *, ...)>);
static_assert(offsetof(OfxMessageSuiteV2, clearPersistentMessage) == 16);
// clearPersistentMessage takes only the handle, unlike the two variadic slots before it.
static_assert(std::is_same_v<decltype(OfxMessageSuiteV2::clearPersistentMessage), OfxStatus (*)(void *)>);
// ---- the suites declared by name and place only ----
// OfxProgressSuiteV1
static_assert(sizeof(OfxProgressSuiteV1) == 24);
static_assert(offsetof(OfxProgressSuiteV1, progressStart) == 0);
static_assert(offsetof(OfxProgressSuiteV1, progressUpdate) == 8);
static_assert(offsetof(OfxProgressSuiteV1, progressEnd) == 16);
// OfxProgressSuiteV2
static_assert(sizeof(OfxProgressSuiteV2) == 24);
// V2 is asserted with the same three names at the same offsets as V1; nothing checked here
// distinguishes the two records.
static_assert(offsetof(OfxProgressSuiteV2, progressStart) == 0);
static_assert(offsetof(OfxProgressSuiteV2, progressUpdate) == 8);
static_assert(offsetof(OfxProgressSuiteV2, progressEnd) == 16);
// OfxTimeLineSuiteV1
static_assert(sizeof(OfxTimeLineSuiteV1) == 24);
// Same shape as the progress suites: three slots at 0, 8 and 16.
static_assert(offsetof(OfxTimeLineSuiteV1, getTime) == 0);
static_assert(offsetof(OfxTimeLineSuiteV1, gotoTime) == 8);
static_assert(offsetof(OfxTimeLineSuiteV1, getTimeBounds) == 16);
// OfxInteractSuiteV1
static_assert(sizeof(OfxInteractSuiteV1) == 24);
// interactGetPropertySet is third, at 16.
static_assert(offsetof(OfxInteractSuiteV1, interactSwapBuffers) == 0);
static_assert(offsetof(OfxInteractSuiteV1, interactRedraw) == 8);
static_assert(offsetof(OfxInteractSuiteV1, interactGetPropertySet) == 16);
// OfxDrawSuiteV1
static_assert(sizeof(OfxDrawSuiteV1) == 48);
static_assert(offsetof(OfxDrawSuiteV1, getColour) == 0);
static_assert(offsetof(OfxDrawSuiteV1, setColour) == 8);
static_assert(offsetof(OfxDrawSuiteV1, setLineWidth) == 16);
static_assert(offsetof(OfxDrawSuiteV1, setLineStipple) == 24);
static_assert(offsetof(OfxDrawSuiteV1, draw) == 32);
static_assert(offsetof(OfxDrawSuiteV1, drawText) == 40);
// OfxParametricParameterSuiteV1
static_assert(sizeof(OfxParametricParameterSuiteV1) == 56);
// Seven slots, 56 bytes, at offsets 0 to 48 in steps of 8.
static_assert(offsetof(OfxParametricParameterSuiteV1, parametricParamGetValue) == 0);
static_assert(offsetof(OfxParametricParameterSuiteV1, parametricParamGetNControlPoints) == 8);
static_assert(offsetof(OfxParametricParameterSuiteV1, parametricParamGetNthControlPoint) == 16);
static_assert(offsetof(OfxParametricParameterSuiteV1, parametricParamSetNthControlPoint) == 24);
static_assert(offsetof(OfxParametricParameterSuiteV1, parametricParamAddControlPoint) == 32);
static_assert(offsetof(OfxParametricParameterSuiteV1, parametricParamDeleteControlPoint) == 40);
static_assert(offsetof(OfxParametricParameterSuiteV1, parametricParamDeleteAllControlPoints) == 48);
// OfxImageEffectOpenGLRenderSuiteV1
static_assert(sizeof(OfxImageEffectOpenGLRenderSuiteV1) == 24);
// Three slots, 24 bytes; the suite name pinned earlier for this record is the one that differs
// from its macro.
static_assert(offsetof(OfxImageEffectOpenGLRenderSuiteV1, clipLoadTexture) == 0);
static_assert(offsetof(OfxImageEffectOpenGLRenderSuiteV1, clipFreeTexture) == 8);
static_assert(offsetof(OfxImageEffectOpenGLRenderSuiteV1, flushResources) == 16);
// OfxDialogSuiteV1
static_assert(sizeof(OfxDialogSuiteV1) == 16);
// These slot names begin with a capital letter, unlike every other suite's slots; offsetof needs
// them exactly as spelled.
static_assert(offsetof(OfxDialogSuiteV1, RequestDialog) == 0);
static_assert(offsetof(OfxDialogSuiteV1, NotifyRedrawPending) == 8);
// OfxOpenCLProgramSuiteV1
static_assert(sizeof(OfxOpenCLProgramSuiteV1) == 8);
// A single slot, so the record is one 8-byte pointer.
static_assert(offsetof(OfxOpenCLProgramSuiteV1, compileProgram) == 0);
// ==== constants ====
// ---- status codes ----
static_assert(kOfxStatOK == 0);
static_assert(kOfxStatFailed == 1);
static_assert(kOfxStatErrFatal == 2);
static_assert(kOfxStatErrUnknown == 3);
static_assert(kOfxStatErrMissingHostFeature == 4);
static_assert(kOfxStatErrUnsupported == 5);
static_assert(kOfxStatErrExists == 6);
static_assert(kOfxStatErrFormat == 7);
static_assert(kOfxStatErrMemory == 8);
static_assert(kOfxStatErrBadHandle == 9);
static_assert(kOfxStatErrBadIndex == 10);
static_assert(kOfxStatErrValue == 11);
// The reply codes 12 to 14 and kOfxStatUnlicensed at 15 follow the errors directly.
static_assert(kOfxStatReplyYes == 12);
static_assert(kOfxStatReplyNo == 13);
static_assert(kOfxStatReplyDefault == 14);
static_assert(kOfxStatUnlicensed == 15);
// Numbering jumps from 15 to 1000 for the image-format and GPU codes.
static_assert(kOfxStatErrImageFormat == 1000);
static_assert(kOfxStatGLOutOfMemory == 1001);
// The GL and GPU names are two spellings of 1001, and of 1002 below; since they are equal, one
// switch cannot use both names as separate case labels.
static_assert(kOfxStatGPUOutOfMemory == 1001);
static_assert(kOfxStatGLRenderFailed == 1002);
static_assert(kOfxStatGPURenderFailed == 1002);
// ---- actions ----
static_assert(sameText(kOfxActionLoad, "OfxActionLoad"));
static_assert(sameText(kOfxActionUnload, "OfxActionUnload"));
static_assert(sameText(kOfxActionDescribe, "OfxActionDescribe"));
// Only some actions carry the ImageEffect prefix: DescribeInContext has it, Describe does not.
static_assert(sameText(kOfxImageEffectActionDescribeInContext, "OfxImageEffectActionDescribeInContext"));
static_assert(sameText(kOfxActionCreateInstance, "OfxActionCreateInstance"));
static_assert(sameText(kOfxActionDestroyInstance, "OfxActionDestroyInstance"));
static_assert(sameText(kOfxImageEffectActionRender, "OfxImageEffectActionRender"));
static_assert(sameText(kOfxImageEffectActionGetRegionOfDefinition, "OfxImageEffectActionGetRegionOfDefinition"));
static_assert(sameText(kOfxImageEffectActionGetRegionsOfInterest, "OfxImageEffectActionGetRegionsOfInterest"));
static_assert(sameText(kOfxImageEffectActionIsIdentity, "OfxImageEffectActionIsIdentity"));
static_assert(sameText(kOfxActionInstanceChanged, "OfxActionInstanceChanged"));
static_assert(sameText(kOfxActionBeginInstanceChanged, "OfxActionBeginInstanceChanged"));
static_assert(sameText(kOfxActionEndInstanceChanged, "OfxActionEndInstanceChanged"));
static_assert(sameText(kOfxImageEffectActionGetClipPreferences, "OfxImageEffectActionGetClipPreferences"));
static_assert(sameText(kOfxActionPurgeCaches, "OfxActionPurgeCaches"));
static_assert(sameText(kOfxActionSyncPrivateData, "OfxActionSyncPrivateData"));
static_assert(sameText(kOfxImageEffectActionBeginSequenceRender, "OfxImageEffectActionBeginSequenceRender"));
static_assert(sameText(kOfxImageEffectActionEndSequenceRender, "OfxImageEffectActionEndSequenceRender"));
static_assert(sameText(kOfxImageEffectActionGetFramesNeeded, "OfxImageEffectActionGetFramesNeeded"));
static_assert(sameText(kOfxImageEffectActionGetTimeDomain, "OfxImageEffectActionGetTimeDomain"));
static_assert(sameText(kOfxActionBeginInstanceEdit, "OfxActionBeginInstanceEdit"));
static_assert(sameText(kOfxActionEndInstanceEdit, "OfxActionEndInstanceEdit"));
// ---- contexts ----
static_assert(sameText(kOfxImageEffectContextFilter, "OfxImageEffectContextFilter"));
static_assert(sameText(kOfxImageEffectContextGenerator, "OfxImageEffectContextGenerator"));
static_assert(sameText(kOfxImageEffectContextGeneral, "OfxImageEffectContextGeneral"));
static_assert(sameText(kOfxImageEffectContextTransition, "OfxImageEffectContextTransition"));
static_assert(sameText(kOfxImageEffectContextPaint, "OfxImageEffectContextPaint"));
static_assert(sameText(kOfxImageEffectContextRetimer, "OfxImageEffectContextRetimer"));
// ---- clip names and the plug-in API ----
static_assert(sameText(kOfxImageEffectOutputClipName, "Output"));
static_assert(sameText(kOfxImageEffectSimpleSourceClipName, "Source"));
static_assert(sameText(kOfxImageEffectTransitionSourceFromClipName, "SourceFrom"));
static_assert(sameText(kOfxImageEffectTransitionSourceToClipName, "SourceTo"));
static_assert(sameText(kOfxImageEffectPluginApi, "OfxImageEffectPluginAPI"));
// An int, compared with OfxPlugin::apiVersion, whose int type is pinned above.
static_assert(kOfxImageEffectPluginApiVersion == 1);
// ---- pixel depths, components, premultiplication, fields ----
static_assert(sameText(kOfxBitDepthNone, "OfxBitDepthNone"));
static_assert(sameText(kOfxBitDepthByte, "OfxBitDepthByte"));
static_assert(sameText(kOfxBitDepthShort, "OfxBitDepthShort"));
static_assert(sameText(kOfxBitDepthHalf, "OfxBitDepthHalf"));
static_assert(sameText(kOfxBitDepthFloat, "OfxBitDepthFloat"));
static_assert(sameText(kOfxImageComponentNone, "OfxImageComponentNone"));
static_assert(sameText(kOfxImageComponentRGBA, "OfxImageComponentRGBA"));
static_assert(sameText(kOfxImageComponentRGB, "OfxImageComponentRGB"));
static_assert(sameText(kOfxImageComponentAlpha, "OfxImageComponentAlpha"));
// Premultiplication texts carry "Alpha" though two of the macro names do not:
// kOfxImagePreMultiplied is "OfxImageAlphaPremultiplied", with a lower-case m.
static_assert(sameText(kOfxImageOpaque, "OfxImageOpaque"));
static_assert(sameText(kOfxImagePreMultiplied, "OfxImageAlphaPremultiplied"));
static_assert(sameText(kOfxImageUnPreMultiplied, "OfxImageAlphaUnPremultiplied"));
// Field texts drop "Image": kOfxImageFieldNone is "OfxFieldNone".
static_assert(sameText(kOfxImageFieldNone, "OfxFieldNone"));
static_assert(sameText(kOfxImageFieldBoth, "OfxFieldBoth"));
static_assert(sameText(kOfxImageFieldLower, "OfxFieldLower"));
static_assert(sameText(kOfxImageFieldUpper, "OfxFieldUpper"));
static_assert(sameText(kOfxImageFieldSingle, "OfxFieldSingle"));
static_assert(sameText(kOfxImageFieldDoubled, "OfxFieldDoubled"));
// ---- render thread safety ----
static_assert(sameText(kOfxImageEffectRenderUnsafe, "OfxImageEffectRenderUnsafe"));
static_assert(sameText(kOfxImageEffectRenderInstanceSafe, "OfxImageEffectRenderInstanceSafe"));
static_assert(sameText(kOfxImageEffectRenderFullySafe, "OfxImageEffectRenderFullySafe"));
// ---- the host's native origin ----
static_assert(sameText(kOfxHostNativeOriginBottomLeft, "kOfxImageEffectHostPropNativeOriginBottomLeft"));
static_assert(sameText(kOfxHostNativeOriginTopLeft, "kOfxImageEffectHostPropNativeOriginTopLeft"));
static_assert(sameText(kOfxHostNativeOriginCenter, "kOfxImageEffectHostPropNativeOriginCenter"));
// ---- change reasons ----
static_assert(sameText(kOfxChangeUserEdited, "OfxChangeUserEdited"));
static_assert(sameText(kOfxChangePluginEdited, "OfxChangePluginEdited"));
static_assert(sameText(kOfxChangeTime, "OfxChangeTime"));
// ---- object types ----
static_assert(sameText(kOfxTypeImageEffectHost, "OfxTypeImageEffectHost"));
static_assert(sameText(kOfxTypeImageEffect, "OfxTypeImageEffect"));
static_assert(sameText(kOfxTypeImageEffectInstance, "OfxTypeImageEffectInstance"));
static_assert(sameText(kOfxTypeParameter, "OfxTypeParameter"));
static_assert(sameText(kOfxTypeParameterInstance, "OfxTypeParameterInstance"));
static_assert(sameText(kOfxTypeClip, "OfxTypeClip"));
static_assert(sameText(kOfxTypeImage, "OfxTypeImage"));
// ---- message types ----
static_assert(sameText(kOfxMessageFatal, "OfxMessageFatal"));
static_assert(sameText(kOfxMessageError, "OfxMessageError"));
static_assert(sameText(kOfxMessageWarning, "OfxMessageWarning"));
static_assert(sameText(kOfxMessageMessage, "OfxMessageMessage"));
static_assert(sameText(kOfxMessageLog, "OfxMessageLog"));
static_assert(sameText(kOfxMessageQuestion, "OfxMessageQuestion"));
// ---- effect descriptor properties ----
static_assert(sameText(kOfxPropLabel, "OfxPropLabel"));
static_assert(sameText(kOfxPropShortLabel, "OfxPropShortLabel"));
static_assert(sameText(kOfxPropLongLabel, "OfxPropLongLabel"));
static_assert(sameText(kOfxPropPluginDescription, "OfxPropPluginDescription"));
static_assert(sameText(kOfxImageEffectPluginPropGrouping, "OfxImageEffectPluginPropGrouping"));
static_assert(sameText(kOfxPropVersion, "OfxPropVersion"));
static_assert(sameText(kOfxPropVersionLabel, "OfxPropVersionLabel"));
static_assert(sameText(kOfxPropIcon, "OfxPropIcon"));
static_assert(sameText(kOfxImageEffectPropSupportedContexts, "OfxImageEffectPropSupportedContexts"));
static_assert(sameText(kOfxImageEffectPropSupportedPixelDepths, "OfxImageEffectPropSupportedPixelDepths"));
static_assert(sameText(kOfxImageEffectPluginRenderThreadSafety, "OfxImageEffectPluginRenderThreadSafety"));
static_assert(sameText(kOfxImageEffectPluginPropHostFrameThreading, "OfxImageEffectPluginPropHostFrameThreading"));
static_assert(sameText(kOfxImageEffectPropSupportsTiles, "OfxImageEffectPropSupportsTiles"));
static_assert(sameText(kOfxImageEffectPropSupportsMultiResolution, "OfxImageEffectPropSupportsMultiResolution"));
static_assert(sameText(kOfxImageEffectPluginPropSingleInstance, "OfxImageEffectPluginPropSingleInstance"));
static_assert(sameText(kOfxImageEffectPropTemporalClipAccess, "OfxImageEffectPropTemporalClipAccess"));
static_assert(sameText(kOfxImageEffectPluginPropFieldRenderTwiceAlways,
                       "OfxImageEffectPluginPropFieldRenderTwiceAlways"));
// The text drops "Supports": kOfxImageEffectPropSupportsMultipleClipDepths is
// "OfxImageEffectPropMultipleClipDepths", while the PARs property just below keeps it.
static_assert(sameText(kOfxImageEffectPropSupportsMultipleClipDepths, "OfxImageEffectPropMultipleClipDepths"));
static_assert(sameText(kOfxImageEffectPropSupportsMultipleClipPARs, "OfxImageEffectPropSupportsMultipleClipPARs"));
static_assert(sameText(kOfxImageEffectPropClipPreferencesSlaveParam, "OfxImageEffectPropClipPreferencesSlaveParam"));
// Declared in ofxParam.h for the parameter set, but checked here among the effect's descriptor
// properties.
static_assert(sameText(kOfxPluginPropParamPageOrder, "OfxPluginPropParamPageOrder"));
static_assert(sameText(kOfxImageEffectPluginPropOverlayInteractV1, "OfxImageEffectPluginPropOverlayInteractV1"));
static_assert(sameText(kOfxPluginPropFilePath, "OfxPluginPropFilePath"));
static_assert(sameText(kOfxPropType, "OfxPropType"));
// ---- host properties ----
static_assert(sameText(kOfxPropName, "OfxPropName"));
static_assert(sameText(kOfxPropAPIVersion, "OfxPropAPIVersion"));
static_assert(sameText(kOfxImageEffectHostPropIsBackground, "OfxImageEffectHostPropIsBackground"));
static_assert(sameText(kOfxImageEffectPropSupportsOverlays, "OfxImageEffectPropSupportsOverlays"));
static_assert(sameText(kOfxImageEffectPropSupportedComponents, "OfxImageEffectPropSupportedComponents"));
static_assert(sameText(kOfxImageEffectHostPropNativeOrigin, "OfxImageEffectHostPropNativeOrigin"));
static_assert(sameText(kOfxParamHostPropMaxParameters, "OfxParamHostPropMaxParameters"));
static_assert(sameText(kOfxParamHostPropMaxPages, "OfxParamHostPropMaxPages"));
static_assert(sameText(kOfxParamHostPropSupportsCustomInteract, "OfxParamHostPropSupportsCustomInteract"));
// This property is optional on the host side, but its spelling is pinned all the same.
static_assert(sameText(kOfxParamHostPropSupportsStrChoice, "OfxParamHostPropSupportsStrChoice"));
// ---- clip properties ----
static_assert(sameText(kOfxImageClipPropOptional, "OfxImageClipPropOptional"));
static_assert(sameText(kOfxImageClipPropIsMask, "OfxImageClipPropIsMask"));
static_assert(sameText(kOfxImageClipPropFieldExtraction, "OfxImageClipPropFieldExtraction"));
static_assert(sameText(kOfxImageEffectPropPixelDepth, "OfxImageEffectPropPixelDepth"));
static_assert(sameText(kOfxImageEffectPropComponents, "OfxImageEffectPropComponents"));
// The unmapped depth and components sit beside the mapped ones checked just above.
static_assert(sameText(kOfxImageClipPropUnmappedPixelDepth, "OfxImageClipPropUnmappedPixelDepth"));
static_assert(sameText(kOfxImageClipPropUnmappedComponents, "OfxImageClipPropUnmappedComponents"));
static_assert(sameText(kOfxImageEffectPropPreMultiplication, "OfxImageEffectPropPreMultiplication"));
static_assert(sameText(kOfxImagePropPixelAspectRatio, "OfxImagePropPixelAspectRatio"));
static_assert(sameText(kOfxImageEffectPropFrameRate, "OfxImageEffectPropFrameRate"));
static_assert(sameText(kOfxImageEffectPropFrameRange, "OfxImageEffectPropFrameRange"));
static_assert(sameText(kOfxImageClipPropConnected, "OfxImageClipPropConnected"));
static_assert(sameText(kOfxImageClipPropFieldOrder, "OfxImageClipPropFieldOrder"));
static_assert(sameText(kOfxImageClipPropContinuousSamples, "OfxImageClipPropContinuousSamples"));
// ---- effect instance properties ----
static_assert(sameText(kOfxImageEffectPropContext, "OfxImageEffectPropContext"));
static_assert(sameText(kOfxPropInstanceData, "OfxPropInstanceData"));
static_assert(sameText(kOfxImageEffectPropProjectSize, "OfxImageEffectPropProjectSize"));
static_assert(sameText(kOfxImageEffectPropProjectOffset, "OfxImageEffectPropProjectOffset"));
static_assert(sameText(kOfxImageEffectPropProjectExtent, "OfxImageEffectPropProjectExtent"));
// The text drops "Project": "OfxImageEffectPropPixelAspectRatio", which differs from
// kOfxImagePropPixelAspectRatio's "OfxImagePropPixelAspectRatio" among the clip properties.
static_assert(sameText(kOfxImageEffectPropProjectPixelAspectRatio, "OfxImageEffectPropPixelAspectRatio"));
static_assert(sameText(kOfxImageEffectInstancePropEffectDuration, "OfxImageEffectInstancePropEffectDuration"));
static_assert(sameText(kOfxImageEffectInstancePropSequentialRender, "OfxImageEffectInstancePropSequentialRender"));
static_assert(sameText(kOfxPropIsInteractive, "OfxPropIsInteractive"));
// ---- image properties ----
static_assert(sameText(kOfxImagePropData, "OfxImagePropData"));
static_assert(sameText(kOfxImagePropBounds, "OfxImagePropBounds"));
static_assert(sameText(kOfxImagePropRegionOfDefinition, "OfxImagePropRegionOfDefinition"));
static_assert(sameText(kOfxImagePropRowBytes, "OfxImagePropRowBytes"));
static_assert(sameText(kOfxImageEffectPropRenderScale, "OfxImageEffectPropRenderScale"));
static_assert(sameText(kOfxImagePropField, "OfxImagePropField"));
static_assert(sameText(kOfxImagePropUniqueIdentifier, "OfxImagePropUniqueIdentifier"));
// ---- action arguments ----
static_assert(sameText(kOfxPropTime, "OfxPropTime"));
static_assert(sameText(kOfxImageEffectPropFieldToRender, "OfxImageEffectPropFieldToRender"));
static_assert(sameText(kOfxImageEffectPropRenderWindow, "OfxImageEffectPropRenderWindow"));
static_assert(sameText(kOfxImageEffectPropSequentialRenderStatus, "OfxImageEffectPropSequentialRenderStatus"));
static_assert(sameText(kOfxImageEffectPropInteractiveRenderStatus, "OfxImageEffectPropInteractiveRenderStatus"));
static_assert(sameText(kOfxImageEffectPropRenderQualityDraft, "OfxImageEffectPropRenderQualityDraft"));
static_assert(sameText(kOfxImageEffectPropThumbnailRender, "OfxImageEffectPropThumbnailRender"));
static_assert(sameText(kOfxImageEffectPropRegionOfDefinition, "OfxImageEffectPropRegionOfDefinition"));
static_assert(sameText(kOfxImageEffectPropRegionOfInterest, "OfxImageEffectPropRegionOfInterest"));
static_assert(sameText(kOfxImageEffectPropFrameStep, "OfxImageEffectPropFrameStep"));
// ---- instanceChanged arguments ----
static_assert(sameText(kOfxPropChangeReason, "OfxPropChangeReason"));
// ---- parameter kinds ----
static_assert(sameText(kOfxParamTypeInteger, "OfxParamTypeInteger"));
static_assert(sameText(kOfxParamTypeDouble, "OfxParamTypeDouble"));
static_assert(sameText(kOfxParamTypeBoolean, "OfxParamTypeBoolean"));
static_assert(sameText(kOfxParamTypeChoice, "OfxParamTypeChoice"));
// Pinned whether or not a host supports the kind.
static_assert(sameText(kOfxParamTypeStrChoice, "OfxParamTypeStrChoice"));
static_assert(sameText(kOfxParamTypeRGBA, "OfxParamTypeRGBA"));
static_assert(sameText(kOfxParamTypeRGB, "OfxParamTypeRGB"));
static_assert(sameText(kOfxParamTypeDouble2D, "OfxParamTypeDouble2D"));
static_assert(sameText(kOfxParamTypeInteger2D, "OfxParamTypeInteger2D"));
static_assert(sameText(kOfxParamTypeDouble3D, "OfxParamTypeDouble3D"));
static_assert(sameText(kOfxParamTypeInteger3D, "OfxParamTypeInteger3D"));
static_assert(sameText(kOfxParamTypeString, "OfxParamTypeString"));
static_assert(sameText(kOfxParamTypeCustom, "OfxParamTypeCustom"));
static_assert(sameText(kOfxParamTypeBytes, "OfxParamTypeBytes"));
static_assert(sameText(kOfxParamTypeGroup, "OfxParamTypeGroup"));
static_assert(sameText(kOfxParamTypePage, "OfxParamTypePage"));
static_assert(sameText(kOfxParamTypePushButton, "OfxParamTypePushButton"));
static_assert(sameText(kOfxParamTypeParametric, "OfxParamTypeParametric"));
// ---- parameter properties ----
static_assert(sameText(kOfxParamPropType, "OfxParamPropType"));
static_assert(sameText(kOfxParamPropScriptName, "OfxParamPropScriptName"));
static_assert(sameText(kOfxParamPropDefault, "OfxParamPropDefault"));
static_assert(sameText(kOfxParamPropMin, "OfxParamPropMin"));
static_assert(sameText(kOfxParamPropMax, "OfxParamPropMax"));
static_assert(sameText(kOfxParamPropDisplayMin, "OfxParamPropDisplayMin"));
static_assert(sameText(kOfxParamPropDisplayMax, "OfxParamPropDisplayMax"));
static_assert(sameText(kOfxParamPropIncrement, "OfxParamPropIncrement"));
static_assert(sameText(kOfxParamPropDigits, "OfxParamPropDigits"));
static_assert(sameText(kOfxParamPropHint, "OfxParamPropHint"));
static_assert(sameText(kOfxParamPropSecret, "OfxParamPropSecret"));
static_assert(sameText(kOfxParamPropEnabled, "OfxParamPropEnabled"));
static_assert(sameText(kOfxParamPropParent, "OfxParamPropParent"));
static_assert(sameText(kOfxParamPropAnimates, "OfxParamPropAnimates"));
static_assert(sameText(kOfxParamPropCanUndo, "OfxParamPropCanUndo"));
static_assert(sameText(kOfxParamPropEvaluateOnChange, "OfxParamPropEvaluateOnChange"));
// "Persistant" is pinned as spelled; "Persistent" would not match.
static_assert(sameText(kOfxParamPropPersistant, "OfxParamPropPersistant"));
static_assert(sameText(kOfxParamPropCacheInvalidation, "OfxParamPropCacheInvalidation"));
static_assert(sameText(kOfxParamPropDoubleType, "OfxParamPropDoubleType"));
static_assert(sameText(kOfxParamPropDefaultCoordinateSystem, "OfxParamPropDefaultCoordinateSystem"));
static_assert(sameText(kOfxParamPropDimensionLabel, "OfxParamPropDimensionLabel"));
static_assert(sameText(kOfxParamPropChoiceOption, "OfxParamPropChoiceOption"));
static_assert(sameText(kOfxParamPropChoiceOrder, "OfxParamPropChoiceOrder"));
static_assert(sameText(kOfxParamPropStringMode, "OfxParamPropStringMode"));
static_assert(sameText(kOfxParamPropPageChild, "OfxParamPropPageChild"));
static_assert(sameText(kOfxParamPropGroupOpen, "OfxParamPropGroupOpen"));
static_assert(sameText(kOfxParamPropIsAnimating, "OfxParamPropIsAnimating"));
static_assert(sameText(kOfxParamPropPluginMayWrite, "OfxParamPropPluginMayWrite"));
static_assert(sameText(kOfxParamPropDataPtr, "OfxParamPropDataPtr"));
// The text keeps its leading k, like the native origin values.
static_assert(sameText(kOfxParamPropUseHostOverlayHandle, "kOfxParamPropUseHostOverlayHandle"));
static_assert(sameText(kOfxParamPropHasHostOverlayHandle, "OfxParamPropHasHostOverlayHandle"));
// ---- double kinds ----
static_assert(sameText(kOfxParamDoubleTypePlain, "OfxParamDoubleTypePlain"));
static_assert(sameText(kOfxParamDoubleTypeAngle, "OfxParamDoubleTypeAngle"));
static_assert(sameText(kOfxParamDoubleTypeScale, "OfxParamDoubleTypeScale"));
static_assert(sameText(kOfxParamDoubleTypeTime, "OfxParamDoubleTypeTime"));
static_assert(sameText(kOfxParamDoubleTypeAbsoluteTime, "OfxParamDoubleTypeAbsoluteTime"));
static_assert(sameText(kOfxParamDoubleTypeX, "OfxParamDoubleTypeX"));
static_assert(sameText(kOfxParamDoubleTypeY, "OfxParamDoubleTypeY"));
static_assert(sameText(kOfxParamDoubleTypeXAbsolute, "OfxParamDoubleTypeXAbsolute"));
static_assert(sameText(kOfxParamDoubleTypeYAbsolute, "OfxParamDoubleTypeYAbsolute"));
static_assert(sameText(kOfxParamDoubleTypeXY, "OfxParamDoubleTypeXY"));
static_assert(sameText(kOfxParamDoubleTypeXYAbsolute, "OfxParamDoubleTypeXYAbsolute"));
// These lines compile only while ofxOld.h's names are declared through the includes at the top of
// this file, so the deprecated kinds stay pinned next to the canonical ones.
static_assert(sameText(kOfxParamDoubleTypeNormalisedX, "OfxParamDoubleTypeNormalisedX"));
static_assert(sameText(kOfxParamDoubleTypeNormalisedY, "OfxParamDoubleTypeNormalisedY"));
static_assert(sameText(kOfxParamDoubleTypeNormalisedXAbsolute, "OfxParamDoubleTypeNormalisedXAbsolute"));
static_assert(sameText(kOfxParamDoubleTypeNormalisedYAbsolute, "OfxParamDoubleTypeNormalisedYAbsolute"));
static_assert(sameText(kOfxParamDoubleTypeNormalisedXY, "OfxParamDoubleTypeNormalisedXY"));
static_assert(sameText(kOfxParamDoubleTypeNormalisedXYAbsolute, "OfxParamDoubleTypeNormalisedXYAbsolute"));
// ---- coordinate systems, string modes, cache invalidation ----
static_assert(sameText(kOfxParamCoordinatesCanonical, "OfxParamCoordinatesCanonical"));
static_assert(sameText(kOfxParamCoordinatesNormalised, "OfxParamCoordinatesNormalised"));
static_assert(sameText(kOfxParamStringIsSingleLine, "OfxParamStringIsSingleLine"));
static_assert(sameText(kOfxParamStringIsMultiLine, "OfxParamStringIsMultiLine"));
static_assert(sameText(kOfxParamStringIsFilePath, "OfxParamStringIsFilePath"));
static_assert(sameText(kOfxParamStringIsDirectoryPath, "OfxParamStringIsDirectoryPath"));
static_assert(sameText(kOfxParamStringIsLabel, "OfxParamStringIsLabel"));
static_assert(sameText(kOfxParamStringIsRichTextFormat, "OfxParamStringIsRichTextFormat"));
// Cache invalidation values, each its macro name without the k.
static_assert(sameText(kOfxParamInvalidateValueChange, "OfxParamInvalidateValueChange"));
static_assert(sameText(kOfxParamInvalidateValueChangeToEnd, "OfxParamInvalidateValueChangeToEnd"));
static_assert(sameText(kOfxParamInvalidateAll, "OfxParamInvalidateAll"));
// ---- more strings that are not their macro name without its k (the rest of them are above) ----
static_assert(sameText(kOfxActionCreateInstanceInteract, "OfxActionCreateInstance"));
static_assert(sameText(kOfxActionDescribeInteract, "OfxActionDescribe"));
static_assert(sameText(kOfxActionDestroyInstanceInteract, "OfxActionDestroyInstance"));
// The text keeps its leading k.
static_assert(sameText(kOfxActionOpenGLContextDetached, "kOfxActionOpenGLContextDetached"));
// Plain words without the Ofx prefix, like the clip names.
static_assert(sameText(kOfxImageEffectRetimerParamName, "SourceTime"));
static_assert(sameText(kOfxImageEffectTransitionParamName, "Transition"));
// The text drops "Size": "OfxInteractPropViewport".
static_assert(sameText(kOfxInteractPropViewportSize, "OfxInteractPropViewport"));
// The text drops "Interp": "OfxParamPropCustomCallbackV1".
static_assert(sameText(kOfxParamPropCustomInterpCallbackV1, "OfxParamPropCustomCallbackV1"));
