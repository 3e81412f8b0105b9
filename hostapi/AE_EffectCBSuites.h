// The PF suites the effect acquires through the basic suite: their names,
// version numbers and records, laid out as the published SDK lays them out.
// A record is named by the suite's ordinal, not its version number (version
// 2 of the handle suite is PF_HandleSuite1).
#pragma once

#include "AE_Effect.h"

inline constexpr const char* kPFANSISuite = "PF ANSI Suite";
inline constexpr A_long kPFANSISuiteVersion1 = 1;
struct PF_ANSICallbacksSuite1 {
    A_UnlistedFn unlisted0[15];  // fields 0-14
    int (*sprintf)(A_char* buffer, const A_char* format, ...);
    A_UnlistedFn unlisted16[3];  // fields 16-18
};

inline constexpr const char* kPFHandleSuite = "PF Handle Suite";
inline constexpr A_long kPFHandleSuiteVersion1 = 2;
struct PF_HandleSuite1 {
    PF_Handle (*host_new_handle)(A_HandleSize size);
    void* (*host_lock_handle)(PF_Handle handle);
    void (*host_unlock_handle)(PF_Handle handle);
    void (*host_dispose_handle)(PF_Handle handle);
    A_UnlistedFn unlisted4[2];  // fields 4-5
};

inline constexpr const char* kPFWorldTransformSuite = "PF World Transform Suite";
inline constexpr A_long kPFWorldTransformSuiteVersion1 = 1;
struct PF_WorldTransformSuite1 {
    A_UnlistedFn unlisted0[5];  // fields 0-4
    // Composites src_rect of src_world into dst_world with its top-left
    // corner at (dest_x, dest_y).
    PF_Err (*transfer_rect)(PF_ProgPtr effect_ref, PF_Quality quality, PF_ModeFlags m_flags, PF_Field field,
                            const PF_Rect* src_rect, const PF_EffectWorld* src_world,
                            const PF_CompositeMode* comp_mode, const PF_MaskWorld* mask_world0, A_long dest_x,
                            A_long dest_y, PF_EffectWorld* dst_world);
    A_UnlistedFn unlisted6[1];  // field 6
};
