// Parameters: their handles, kinds and properties, and the parameter suite
// that defines them while describing, reads and writes their values and
// edits their keys. Laid out as the published headers lay them out; checked
// in ofxsupport/ofx_abi_check.cpp.
#pragma once

#include <stddef.h>

#include "ofxCore.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OfxParamStruct* OfxParamHandle;
typedef struct OfxParamSetStruct* OfxParamSetHandle;

// The value of a bytes parameter: the host owns the bytes.
typedef struct OfxBytes {
    const unsigned char* data;
    size_t length;
} OfxBytes;

// A custom parameter's interpolation: fills outArgs with the value between
// the two keys that inArgs names.
typedef OfxStatus(OfxCustomParamInterpFuncV1)(OfxParamSetHandle instance, OfxPropertySetHandle inArgs,
                                              OfxPropertySetHandle outArgs);

#define kOfxParameterSuite "OfxParameterSuite"

#define kOfxTypeParameter "OfxTypeParameter"
#define kOfxTypeParameterInstance "OfxTypeParameterInstance"

// ---- parameter kinds (paramDefine's second argument) and what they hold ----
#define kOfxParamTypeInteger "OfxParamTypeInteger"        // int
#define kOfxParamTypeDouble "OfxParamTypeDouble"          // double
#define kOfxParamTypeBoolean "OfxParamTypeBoolean"        // int 0/1
#define kOfxParamTypeChoice "OfxParamTypeChoice"          // int: 0-based option
#define kOfxParamTypeStrChoice "OfxParamTypeStrChoice"    // string; only where the host says it supports it
#define kOfxParamTypeRGBA "OfxParamTypeRGBA"              // 4 doubles, 0..1 nominal
#define kOfxParamTypeRGB "OfxParamTypeRGB"                // 3 doubles, 0..1 nominal
#define kOfxParamTypeDouble2D "OfxParamTypeDouble2D"      // 2 doubles
#define kOfxParamTypeInteger2D "OfxParamTypeInteger2D"    // 2 ints
#define kOfxParamTypeDouble3D "OfxParamTypeDouble3D"      // 3 doubles
#define kOfxParamTypeInteger3D "OfxParamTypeInteger3D"    // 3 ints
#define kOfxParamTypeString "OfxParamTypeString"          // string
#define kOfxParamTypeCustom "OfxParamTypeCustom"          // string
#define kOfxParamTypeBytes "OfxParamTypeBytes"            // OfxBytes
#define kOfxParamTypeGroup "OfxParamTypeGroup"            // no value
#define kOfxParamTypePage "OfxParamTypePage"              // no value
#define kOfxParamTypePushButton "OfxParamTypePushButton"  // no value
#define kOfxParamTypeParametric "OfxParamTypeParametric"

// ---- parameter properties ----
// Default, Min, Max, DisplayMin and DisplayMax take the parameter's own
// value type and number of values. "bool" is an int, 0 or 1.
#define kOfxParamPropType "OfxParamPropType"                            // string, one of kOfxParamType*
#define kOfxParamPropScriptName "OfxParamPropScriptName"                // string
#define kOfxParamPropDefault "OfxParamPropDefault"                      // int, double, string or pointer x N
#define kOfxParamPropMin "OfxParamPropMin"                              // int or double x N: the valid range
#define kOfxParamPropMax "OfxParamPropMax"                              // int or double x N
#define kOfxParamPropDisplayMin "OfxParamPropDisplayMin"                // int or double x N: the slider's range
#define kOfxParamPropDisplayMax "OfxParamPropDisplayMax"                // int or double x N
#define kOfxParamPropIncrement "OfxParamPropIncrement"                  // double
#define kOfxParamPropDigits "OfxParamPropDigits"                        // int
#define kOfxParamPropHint "OfxParamPropHint"                            // string
#define kOfxParamPropSecret "OfxParamPropSecret"                        // bool: hidden from the user
#define kOfxParamPropEnabled "OfxParamPropEnabled"                      // bool
#define kOfxParamPropParent "OfxParamPropParent"                        // string: the enclosing group's name
#define kOfxParamPropAnimates "OfxParamPropAnimates"                    // bool
#define kOfxParamPropCanUndo "OfxParamPropCanUndo"                      // bool
#define kOfxParamPropEvaluateOnChange "OfxParamPropEvaluateOnChange"    // bool
#define kOfxParamPropPersistant "OfxParamPropPersistant"                // bool (the standard's own spelling)
#define kOfxParamPropCacheInvalidation "OfxParamPropCacheInvalidation"  // enum, kOfxParamInvalidate*
#define kOfxParamPropDoubleType "OfxParamPropDoubleType"                // enum, kOfxParamDoubleType*
#define kOfxParamPropDefaultCoordinateSystem "OfxParamPropDefaultCoordinateSystem"  // enum, kOfxParamCoordinates*
#define kOfxParamPropDimensionLabel "OfxParamPropDimensionLabel"                    // string
#define kOfxParamPropChoiceOption "OfxParamPropChoiceOption"                        // string x N
#define kOfxParamPropChoiceOrder "OfxParamPropChoiceOrder"                          // int x N
#define kOfxParamPropStringMode "OfxParamPropStringMode"                            // enum, kOfxParamStringIs*
#define kOfxParamPropPageChild "OfxParamPropPageChild"                              // string x N
#define kOfxParamPropGroupOpen "OfxParamPropGroupOpen"                              // bool
#define kOfxParamPropIsAnimating "OfxParamPropIsAnimating"                          // bool
#define kOfxParamPropPluginMayWrite "OfxParamPropPluginMayWrite"                    // bool
#define kOfxParamPropDataPtr "OfxParamPropDataPtr"                                  // pointer
#define kOfxParamPropUseHostOverlayHandle "kOfxParamPropUseHostOverlayHandle"       // bool; the string keeps its k
#define kOfxParamPropHasHostOverlayHandle "OfxParamPropHasHostOverlayHandle"        // bool
#define kOfxParamPropCustomInterpCallbackV1 "OfxParamPropCustomCallbackV1"  // pointer to OfxCustomParamInterpFuncV1
#define kOfxPluginPropParamPageOrder "OfxPluginPropParamPageOrder"          // string x N, on the parameter set

// ---- what the host says about parameters ----
#define kOfxParamHostPropMaxParameters "OfxParamHostPropMaxParameters"                    // int
#define kOfxParamHostPropMaxPages "OfxParamHostPropMaxPages"                              // int
#define kOfxParamHostPropSupportsCustomInteract "OfxParamHostPropSupportsCustomInteract"  // bool
#define kOfxParamHostPropSupportsStrChoice "OfxParamHostPropSupportsStrChoice"            // bool, optional

// ---- double kinds (kOfxParamPropDoubleType) ----
// X, Y and XY are sizes, the ...Absolute kinds positions, all read in
// canonical coordinates; the deprecated normalised kinds are in ofxOld.h.
#define kOfxParamDoubleTypePlain "OfxParamDoubleTypePlain"
#define kOfxParamDoubleTypeAngle "OfxParamDoubleTypeAngle"
#define kOfxParamDoubleTypeScale "OfxParamDoubleTypeScale"
#define kOfxParamDoubleTypeTime "OfxParamDoubleTypeTime"
#define kOfxParamDoubleTypeAbsoluteTime "OfxParamDoubleTypeAbsoluteTime"
#define kOfxParamDoubleTypeX "OfxParamDoubleTypeX"
#define kOfxParamDoubleTypeY "OfxParamDoubleTypeY"
#define kOfxParamDoubleTypeXAbsolute "OfxParamDoubleTypeXAbsolute"
#define kOfxParamDoubleTypeYAbsolute "OfxParamDoubleTypeYAbsolute"
#define kOfxParamDoubleTypeXY "OfxParamDoubleTypeXY"
#define kOfxParamDoubleTypeXYAbsolute "OfxParamDoubleTypeXYAbsolute"

// ---- the coordinates a spatial default is given in ----
// Normalised: 0..1 of the project, converted by the host to canonical.
#define kOfxParamCoordinatesCanonical "OfxParamCoordinatesCanonical"
#define kOfxParamCoordinatesNormalised "OfxParamCoordinatesNormalised"

// ---- string modes (kOfxParamPropStringMode) ----
#define kOfxParamStringIsSingleLine "OfxParamStringIsSingleLine"
#define kOfxParamStringIsMultiLine "OfxParamStringIsMultiLine"
#define kOfxParamStringIsFilePath "OfxParamStringIsFilePath"
#define kOfxParamStringIsDirectoryPath "OfxParamStringIsDirectoryPath"
#define kOfxParamStringIsLabel "OfxParamStringIsLabel"
#define kOfxParamStringIsRichTextFormat "OfxParamStringIsRichTextFormat"

// ---- which cached frames a change invalidates (kOfxParamPropCacheInvalidation) ----
#define kOfxParamInvalidateValueChange "OfxParamInvalidateValueChange"
#define kOfxParamInvalidateValueChangeToEnd "OfxParamInvalidateValueChangeToEnd"
#define kOfxParamInvalidateAll "OfxParamInvalidateAll"

// Values travel as C variadic arguments after the handle (and time): a
// getter takes one pointer per value (double* for every double kind and
// the colours, int* for Integer, Boolean and Choice, char** for strings),
// a setter the values themselves (double, never float; int for Boolean and
// Choice). Every function returns kOfxStatOK or an error status.
typedef struct OfxParameterSuiteV1 {
    // While describing: defines a parameter of `paramType` named `name`,
    // and hands back its descriptor's property set (may be NULL).
    OfxStatus (*paramDefine)(OfxParamSetHandle paramSet, const char* paramType, const char* name,
                             OfxPropertySetHandle* propertySet);
    OfxStatus (*paramGetHandle)(OfxParamSetHandle paramSet, const char* name, OfxParamHandle* param,
                                OfxPropertySetHandle* propertySet);
    OfxStatus (*paramSetGetPropertySet)(OfxParamSetHandle paramSet, OfxPropertySetHandle* propHandle);
    OfxStatus (*paramGetPropertySet)(OfxParamHandle param, OfxPropertySetHandle* propHandle);
    OfxStatus (*paramGetValue)(OfxParamHandle paramHandle, ...);
    OfxStatus (*paramGetValueAtTime)(OfxParamHandle paramHandle, OfxTime time, ...);
    OfxStatus (*paramGetDerivative)(OfxParamHandle paramHandle, OfxTime time, ...);
    OfxStatus (*paramGetIntegral)(OfxParamHandle paramHandle, OfxTime time1, OfxTime time2, ...);
    OfxStatus (*paramSetValue)(OfxParamHandle paramHandle, ...);
    OfxStatus (*paramSetValueAtTime)(OfxParamHandle paramHandle, OfxTime time, ...);
    OfxStatus (*paramGetNumKeys)(OfxParamHandle paramHandle, unsigned int* numberOfKeys);
    OfxStatus (*paramGetKeyTime)(OfxParamHandle paramHandle, unsigned int nthKey, OfxTime* time);
    OfxStatus (*paramGetKeyIndex)(OfxParamHandle paramHandle, OfxTime time, int direction, int* index);
    OfxStatus (*paramDeleteKey)(OfxParamHandle paramHandle, OfxTime time);
    OfxStatus (*paramDeleteAllKeys)(OfxParamHandle paramHandle);
    OfxStatus (*paramCopy)(OfxParamHandle paramTo, OfxParamHandle paramFrom, OfxTime dstOffset,
                           const OfxRangeD* frameRange);
    // Bracket a batch of edits into one undo step named `name`.
    OfxStatus (*paramEditBegin)(OfxParamSetHandle paramSet, const char* name);
    OfxStatus (*paramEditEnd)(OfxParamSetHandle paramSet);
} OfxParameterSuiteV1;

#ifdef __cplusplus
}
#endif
