// The AEGP suites the effect acquires: project access through streams,
// layers, compositions, effects and undo groups. Names, version numbers and
// records as the published SDK lays them out; a record is named by the
// suite's ordinal, not its version number (version 9 of the stream suite is
// AEGP_StreamSuite4).
#pragma once

#include "AE_Effect.h"

typedef A_long AEGP_PluginID;
typedef A_long AEGP_LayerStream;
typedef A_u_long AEGP_DynStreamFlags;

// Declared but never defined, so the effect cannot read these records; it only holds their
// pointers and passes them back to the host.
struct _AEGP_EffectRefOpaque;
struct _AEGP_StreamRefOpaque;
struct _AEGP_LayerOpaque;
struct _AEGP_CompOpaque;
typedef struct _AEGP_EffectRefOpaque* AEGP_EffectRefH;
typedef struct _AEGP_StreamRefOpaque* AEGP_StreamRefH;
typedef struct _AEGP_LayerOpaque* AEGP_LayerH;
typedef struct _AEGP_CompOpaque* AEGP_CompH;

// Each size counts the terminator, so a buffer handed to AEGP_GetStreamName or AEGP_GetLayerName
// needs at least this many bytes.
enum {
    AEGP_MAX_LAYER_NAME_SIZE = 32,
    AEGP_MAX_ITEM_NAME_SIZE = 32,
    AEGP_MAX_STREAM_NAME_SIZE = 32,
};

// A value for the flag argument of AEGP_SetDynamicStreamFlag.
enum { AEGP_DynStreamFlag_HIDDEN = 2 };
enum { AEGP_LayerStream_POSITION = 1 };

struct AEGP_ThreeDVal {
    A_FpLong x;
    A_FpLong y;
    A_FpLong z;
};

struct AEGP_TwoDVal {
    A_FpLong x;
    A_FpLong y;
};

// The SDK's union has larger members the effect does not use (32 bytes).
union AEGP_StreamVal2 {
    AEGP_ThreeDVal three_d;
    AEGP_TwoDVal two_d;
    A_FpLong unlisted[4];
};

struct AEGP_StreamValue2 {
    AEGP_StreamRefH streamH;
    AEGP_StreamVal2 val;
};

inline constexpr const char* kAEGPPFInterfaceSuite = "AEGP PF Interface Suite";
inline constexpr A_long kAEGPPFInterfaceSuiteVersion1 = 1;
// The AEGP_EffectRefH it fills is the effect handle AEGP_GetNewEffectStreamByIndex takes.
struct AEGP_PFInterfaceSuite1 {
    A_Err (*AEGP_GetEffectLayer)(PF_ProgPtr effect_ref, AEGP_LayerH* layer);
    A_Err (*AEGP_GetNewEffectForEffect)(AEGP_PluginID plugin_id, PF_ProgPtr effect_ref, AEGP_EffectRefH* effect);
    A_UnlistedFn unlisted2[3];  // fields 2-4
};

inline constexpr const char* kAEGPStreamSuite = "AEGP Stream Suite";
inline constexpr A_long kAEGPStreamSuiteVersion2 = 7;
inline constexpr A_long kAEGPStreamSuiteVersion4 = 9;
// Acquired with kAEGPStreamSuiteVersion2; 5 + 1 + 1 + 1 + 1 + 13 makes 22 fields.
struct AEGP_StreamSuite2 {
    A_UnlistedFn unlisted0[5];  // fields 0-4
    A_Err (*AEGP_GetNewEffectStreamByIndex)(AEGP_PluginID plugin_id, AEGP_EffectRefH effect, PF_ParamIndex index,
                                            AEGP_StreamRefH* stream);
    A_UnlistedFn unlisted6[1];  // field 6
    A_Err (*AEGP_DisposeStream)(AEGP_StreamRefH stream);
    // Writes at most AEGP_MAX_STREAM_NAME_SIZE bytes, terminator included.
    A_Err (*AEGP_GetStreamName)(AEGP_StreamRefH stream, A_Boolean force_english, A_char* name);
    A_UnlistedFn unlisted9[13];  // fields 9-21
};
// AEGP_GetNewEffectStreamByIndex (field 5) and AEGP_DisposeStream (field 7) sit at the same
// positions as in AEGP_StreamSuite2; this record adds the layer-stream, value and expression
// calls.
struct AEGP_StreamSuite4 {
    A_UnlistedFn unlisted0[3];  // fields 0-2
    A_Err (*AEGP_GetNewLayerStream)(AEGP_PluginID plugin_id, AEGP_LayerH layer, AEGP_LayerStream which,
                                    AEGP_StreamRefH* stream);
    A_UnlistedFn unlisted4[1];  // field 4
    A_Err (*AEGP_GetNewEffectStreamByIndex)(AEGP_PluginID plugin_id, AEGP_EffectRefH effect, PF_ParamIndex index,
                                            AEGP_StreamRefH* stream);
    A_UnlistedFn unlisted6[1];  // field 6
    A_Err (*AEGP_DisposeStream)(AEGP_StreamRefH stream);
    A_UnlistedFn unlisted8[7];  // fields 8-14
    // Field 15: three fields, the layer-stream call, one field, the effect-stream call, one field,
    // the dispose call and seven fields come before it.
    A_Err (*AEGP_SetStreamValue)(AEGP_PluginID plugin_id, AEGP_StreamRefH stream, AEGP_StreamValue2* value);
    A_UnlistedFn unlisted16[4];  // fields 16-19
    // Field 20, after the four unlisted fields 16-19.
    A_Err (*AEGP_SetExpression)(AEGP_PluginID plugin_id, AEGP_StreamRefH stream, const A_char* expression);
    A_UnlistedFn unlisted21[1];  // field 21
};

inline constexpr const char* kAEGPDynamicStreamSuite = "AEGP Dynamic Stream Suite";
inline constexpr A_long kAEGPDynamicStreamSuiteVersion2 = 2;
inline constexpr A_long kAEGPDynamicStreamSuiteVersion3 = 3;
// Acquired with kAEGPDynamicStreamSuiteVersion2; its only listed call, at field 5, sets or clears
// a flag such as AEGP_DynStreamFlag_HIDDEN.
struct AEGP_DynamicStreamSuite2 {
    A_UnlistedFn unlisted0[5];  // fields 0-4
    A_Err (*AEGP_SetDynamicStreamFlag)(AEGP_StreamRefH stream, AEGP_DynStreamFlags flag, A_Boolean undoable,
                                       A_Boolean set);
    A_UnlistedFn unlisted6[11];  // fields 6-16
};
// A separate record for version 3: it lists only AEGP_GetNewParentStreamRef at field 15 and names
// no call at field 5.
struct AEGP_DynamicStreamSuite3 {
    A_UnlistedFn unlisted0[15];  // fields 0-14
    A_Err (*AEGP_GetNewParentStreamRef)(AEGP_PluginID plugin_id, AEGP_StreamRefH stream, AEGP_StreamRefH* parent);
    A_UnlistedFn unlisted16[2];  // fields 16-17
};

inline constexpr const char* kAEGPEffectSuite = "AEGP Effect Suite";
inline constexpr A_long kAEGPEffectSuiteVersion2 = 2;
struct AEGP_EffectSuite2 {
    A_UnlistedFn unlisted0[8];  // fields 0-7
    // Field 8 of the effect suite, after eight unlisted fields.
    A_Err (*AEGP_DisposeEffect)(AEGP_EffectRefH effect);
    A_UnlistedFn unlisted9[8];  // fields 9-16
};

inline constexpr const char* kAEGPLayerSuite = "AEGP Layer Suite";
inline constexpr A_long kAEGPLayerSuiteVersion5 = 11;
inline constexpr A_long kAEGPLayerSuiteVersion7 = 13;
// AEGP_GetLayerName is field 7 here, in the version 5 record.
struct AEGP_LayerSuite5 {
    A_UnlistedFn unlisted0[7];  // fields 0-6
    // Each buffer receives at most its size (AEGP_MAX_LAYER_NAME_SIZE,
    // AEGP_MAX_ITEM_NAME_SIZE), terminator included.
    A_Err (*AEGP_GetLayerName)(AEGP_LayerH layer, A_char* layer_name, A_char* source_name);
    A_UnlistedFn unlisted8[38];  // fields 8-45
};
// The version 7 record lists only AEGP_GetLayerParentComp, at field 6.
struct AEGP_LayerSuite7 {
    A_UnlistedFn unlisted0[6];  // fields 0-5
    A_Err (*AEGP_GetLayerParentComp)(AEGP_LayerH layer, AEGP_CompH* comp);
    A_UnlistedFn unlisted7[41];  // fields 7-47
};

inline constexpr const char* kAEGPCompSuite = "AEGP Comp Suite";
inline constexpr A_long kAEGPCompSuiteVersion9 = 19;
struct AEGP_CompSuite9 {
    A_UnlistedFn unlisted0[25];  // fields 0-24
    // Field 25; name is UTF-16, unlike the A_char names of the stream and layer suites.
    A_Err (*AEGP_CreateNullInComp)(const A_UTF16Char* name, AEGP_CompH comp, const A_Time* duration0,
                                   AEGP_LayerH* null_layer);
    A_UnlistedFn unlisted26[11];  // fields 26-36
};

inline constexpr const char* kAEGPUtilitySuite = "AEGP Utility Suite";
inline constexpr A_long kAEGPUtilitySuiteVersion5 = 11;
struct AEGP_UtilitySuite5 {
    A_UnlistedFn unlisted0[6];  // fields 0-5
    // Start and end are adjacent fields 6 and 7; the end call takes no argument.
    A_Err (*AEGP_StartUndoGroup)(const A_char* undo_name);
    A_Err (*AEGP_EndUndoGroup)(void);
    A_UnlistedFn unlisted8[23];  // fields 8-30
};
