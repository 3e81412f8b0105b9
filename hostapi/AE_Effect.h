// The effect's side of the host contract: commands, error codes, flags, the
// records passed with every command and the parameter definitions, laid
// out as the published SDK lays them out. Fields the effect does not use
// keep their place and their SDK names.
#pragma once

#include "A.h"

struct SPBasicSuite;

// ---- scalar types of the effect interface ----
typedef A_long PF_Err;
// A_char on Windows (plain char: signed there, yet a type of its own, not
// signed char); the platform's unsigned Boolean on macOS.
#if defined(_WIN32)
typedef A_char PF_Boolean;
#else
typedef unsigned char PF_Boolean;
#endif
typedef A_long PF_Fixed;  // 16.16
typedef double PF_FpLong;
typedef float PF_FpShort;
typedef A_long PF_ParamIndex;
typedef A_long PF_ParamValue;
typedef A_long PF_ParamType;
typedef A_long PF_ParamFlags;
typedef A_long PF_ParamUIFlags;
typedef A_long PF_ChangeFlags;
typedef A_long PF_Quality;
typedef A_long PF_Field;
typedef A_long PF_OutFlags;
typedef A_long PF_OutFlags2;
typedef A_long PF_InFlags;
typedef A_long PF_ModeFlags;
typedef A_long PF_TransferMode;
typedef A_u_long PF_FSliderFlags;
typedef A_long PF_WorldFlags;
typedef A_short PF_ValueDisplayFlags;
typedef A_long PF_Cmd;

struct _PF_ProgressInfo;
typedef struct _PF_ProgressInfo* PF_ProgPtr;  // the host's effect reference, opaque
typedef void** PF_Handle;

// ---- commands ----
enum {
    PF_Cmd_ABOUT = 0,
    PF_Cmd_GLOBAL_SETUP = 1,
    PF_Cmd_GLOBAL_SETDOWN = 3,
    PF_Cmd_PARAMS_SETUP = 4,
    PF_Cmd_SEQUENCE_SETUP = 5,
    PF_Cmd_DO_DIALOG = 9,
    PF_Cmd_FRAME_SETUP = 10,
    PF_Cmd_RENDER = 11,
    PF_Cmd_USER_CHANGED_PARAM = 13,
    PF_Cmd_UPDATE_PARAMS_UI = 14,
    PF_Cmd_QUERY_DYNAMIC_FLAGS = 18,
    PF_Cmd_SMART_RENDER = 24,
};

// ---- error codes ----
enum {
    PF_Err_NONE = 0,
    PF_Err_OUT_OF_MEMORY = 4,
    PF_Err_INTERNAL_STRUCT_DAMAGED = 512,
    PF_Err_INVALID_INDEX = 513,
    PF_Err_UNRECOGNIZED_PARAM_TYPE = 514,
    PF_Err_INVALID_CALLBACK = 515,
    PF_Err_BAD_CALLBACK_PARAM = 516,
};

// ---- parameter kinds and flags ----
enum {
    PF_Param_LAYER = 0,
    PF_Param_CHECKBOX = 4,
    PF_Param_COLOR = 5,
    PF_Param_POINT = 6,
    PF_Param_POPUP = 7,
    PF_Param_FLOAT_SLIDER = 10,
    PF_Param_GROUP_START = 13,
    PF_Param_GROUP_END = 14,
    PF_Param_BUTTON = 15,
};

enum {
    PF_ParamFlag_COLLAPSE_TWIRLY = 0x20,
    PF_ParamFlag_SUPERVISE = 0x40,
    PF_ParamFlag_USE_VALUE_FOR_OLD_PROJECTS = 0x80,
    PF_ParamFlag_SKIP_REVEAL_WHEN_UNHIDDEN = 0x200,
};

enum { PF_PUI_INVISIBLE = 512 };
enum { PF_ValueDisplayFlag_PERCENT = 1 };
enum { PF_ChangeFlag_CHANGED_VALUE = 1 };

// ---- output flags ----
enum {
    PF_OutFlag_NON_PARAM_VARY = 0x4,
    PF_OutFlag_USE_OUTPUT_EXTENT = 0x40,
    PF_OutFlag_I_AM_OBSOLETE = 0x200000,
};
enum {
    PF_OutFlag2_PARAM_GROUP_START_COLLAPSED_FLAG = 0x8,
    PF_OutFlag2_SUPPORTS_THREADED_RENDERING = 0x8000000,
};

enum { PF_Xfer_BEHIND = 1 };

enum {
    PF_MAX_EFFECT_MSG_LEN = 255,
    PF_MAX_EFFECT_PARAM_NAME_LEN = 31,
};

// ---- value records ----
struct PF_LRect {
    A_long left;
    A_long top;
    A_long right;
    A_long bottom;
};
typedef PF_LRect PF_Rect;

struct PF_RationalScale {
    A_long num;
    A_u_long den;
};

struct PF_Point {
    A_long h;
    A_long v;
};

struct PF_SpecVersion {
    A_short major;
    A_short minor;
};

// 8-bit straight-alpha pixel, in memory order alpha, red, green, blue.
struct PF_Pixel {
    A_u_char alpha;
    A_u_char red;
    A_u_char green;
    A_u_char blue;
};
typedef PF_Pixel PF_Pixel8;
typedef PF_Pixel* PF_PixelPtr;

struct PF_PixelFloat {
    PF_FpShort alpha;
    PF_FpShort red;
    PF_FpShort green;
    PF_FpShort blue;
};

// 3x3 matrix, [row][column]; points are row vectors (x, y, 1) * M.
struct PF_FloatMatrix {
    PF_FpLong mat[3][3];
};

// Sound of the input and output records; the effect has none. Only its
// size and alignment matter here.
struct PF_SoundWorld {
    alignas(8) A_u_char unlisted[32];
};

// ---- worlds ----
// An 8-bit image: the input layer (parameter 0) and the output buffer.
struct PF_LayerDef {
    void* reserved0;
    void* reserved1;
    PF_WorldFlags world_flags;
    PF_PixelPtr data;
    A_long rowbytes;
    A_long width;
    A_long height;
    PF_LRect extent_hint;
    void* platform_ref;
    A_long reserved_long1;
    void* reserved_long4;
    PF_RationalScale pix_aspect_ratio;
    void* reserved_long2;
    A_long origin_x;
    A_long origin_y;
    A_long reserved_long3;
    A_long dephault;
};
typedef PF_LayerDef PF_EffectWorld;

struct PF_MaskWorld;

struct PF_CompositeMode {
    PF_TransferMode xfer;
    A_long rand_seed;
    A_u_char opacity;
    PF_Boolean rgb_only;
    A_u_short opacitySu;
};

// ---- parameter definitions ----
struct PF_CheckBoxDef {
    PF_ParamValue value;
    PF_Boolean dephault;
    A_char reserved;
    A_short reserved1;
    union {
        const A_char* nameptr;  // label shown beside the box
    } u;
};

struct PF_ColorDef {
    PF_Pixel value;
    PF_Pixel dephault;
};

struct PF_PopupDef {
    PF_ParamValue value;  // 1-based
    A_short num_choices;
    A_short dephault;
    union {
        const A_char* namesptr;  // choices separated by '|'
    } u;
};

struct PF_FloatSliderDef {
    PF_FpLong value;
    PF_FpLong phase;
    A_char value_desc[32];
    PF_FpShort valid_min;
    PF_FpShort valid_max;
    PF_FpShort slider_min;
    PF_FpShort slider_max;
    PF_FpShort dephault;
    A_short precision;
    PF_ValueDisplayFlags display_flags;
    PF_FSliderFlags fs_flags;
    PF_FpShort curve_tolerance;
    PF_Boolean useExponent;
    PF_FpShort exponent;
};

struct PF_PointDef {
    PF_Fixed x_value;  // 16.16
    PF_Fixed y_value;
    A_char reserved[3];
    PF_Boolean restrict_bounds;
    PF_Fixed x_dephault;
    PF_Fixed y_dephault;
};

struct PF_ButtonDef {
    PF_ParamValue value;
    union {
        const A_char* namesptr;  // text written on the button
    } u;
};

// The SDK's union has further members (sliders of other kinds, angles,
// paths...); none is larger than the layer, which sets the size.
union PF_ParamDefUnion {
    PF_LayerDef ld;
    PF_CheckBoxDef bd;
    PF_ColorDef cd;
    PF_PopupDef pd;
    PF_FloatSliderDef fs_d;
    PF_PointDef td;
    PF_ButtonDef button_d;
};

struct PF_ParamDef {
    // The identifier saved with projects when a definition is registered;
    // the change flags when the effect hands a changed definition back.
    union {
        A_long id;
        PF_ChangeFlags change_flags;
    } uu;
    PF_ParamUIFlags ui_flags;
    A_short ui_width;
    A_short ui_height;
    PF_ParamType param_type;
    A_char name[32];
    PF_ParamFlags flags;
    A_long unused;
    PF_ParamDefUnion u;
};
typedef PF_ParamDef* PF_ParamDefPtr;

// extra of PF_Cmd_USER_CHANGED_PARAM.
struct PF_UserChangedParamExtra {
    PF_ParamIndex param_index;
};

// ---- callbacks of the input record ----
struct PF_InteractCallbacks {
    A_UnlistedFn unlisted0[2];  // fields 0-1
    // Appends (index -1) or inserts a parameter definition; the host copies it.
    PF_Err (*add_param)(PF_ProgPtr effect_ref, PF_ParamIndex index, PF_ParamDefPtr def);
    A_UnlistedFn unlisted3[6];  // fields 3-8
    void* reserved_str[3];
    void* reserved[10];
};

struct _PF_UtilCallbacks;  // AE_EffectCB.h

// ---- the records of a command ----
struct PF_InData {
    PF_InteractCallbacks inter;
    struct _PF_UtilCallbacks* utils;
    PF_ProgPtr effect_ref;
    PF_Quality quality;
    PF_SpecVersion version;
    A_long serial_num;
    A_long appl_id;
    A_long num_params;
    A_long reserved;
    A_long what_cpu;
    A_long what_fpu;
    A_long current_time;
    A_long time_step;
    A_long total_time;
    A_long local_time_step;
    A_u_long time_scale;
    PF_Field field;
    PF_Fixed shutter_angle;
    A_long width;
    A_long height;
    PF_LRect extent_hint;
    A_long output_origin_x;
    A_long output_origin_y;
    PF_RationalScale downsample_x;
    PF_RationalScale downsample_y;
    PF_RationalScale pixel_aspect_ratio;
    PF_InFlags in_flags;
    PF_Handle global_data;
    PF_Handle sequence_data;
    PF_Handle frame_data;
    A_long start_sampL;
    A_long dur_sampL;
    A_long total_sampL;
    PF_SoundWorld src_snd;
    struct SPBasicSuite* pica_basicP;
    A_long pre_effect_source_origin_x;
    A_long pre_effect_source_origin_y;
    PF_Fixed shutter_phase;
};

struct PF_OutData {
    A_u_long my_version;
    A_char name[32];
    PF_Handle global_data;
    A_long num_params;
    PF_Handle sequence_data;
    A_long flat_sdata_size;
    PF_Handle frame_data;
    A_long width;
    A_long height;
    PF_Point origin;
    PF_OutFlags out_flags;
    A_char return_msg[PF_MAX_EFFECT_MSG_LEN + 1];
    A_long start_sampL;
    A_long dur_sampL;
    PF_SoundWorld dest_snd;
    PF_OutFlags2 out_flags2;
};
