// The host's binary interface, pinned at compile time: one assertion for
// each measured fact of the published SDK's layout (scalar sizes, record
// sizes, alignments, field offsets and types, the offsets and signatures of
// the callbacks and suite functions the effect calls, suite names and
// versions, constants, the registration types). Compiled into the module
// on every target and against whichever headers the build uses, so a
// record laid out differently from the host's fails the build instead of
// crashing the host.
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "hostsupport/host_sdk.h"

namespace {

// Holds only for a pointer type exactly 8 bytes wide, so on a 32-bit target every handle and
// pointer check below fails. The pointer offsets that follow also assume 8-byte pointers: in
// PF_InData, for example, global_data sits at 312 right after the 4-byte in_flags at 308.
template <typename T>
constexpr bool isPointer = std::is_pointer_v<T> && sizeof(T) == 8;

// Three tests must all pass: integral type, exact byte width, and the given signedness. For
// example, A_long as a 32-bit signed int passes as <4, true>, while a uint32_t of the same width
// would fail on signedness alone.
template <typename T, std::size_t bytes, bool isSigned>
constexpr bool isInteger = std::is_integral_v<T> && sizeof(T) == bytes && std::is_signed_v<T> == isSigned;

// PF_Boolean is plain char on Windows (A_char, signed there but not the
// type signed char) and an unsigned char on macOS.
#if defined(_WIN32)
using BooleanChar = char;
// Read only by the signedness check on PF_Boolean. A Windows build that makes plain char unsigned
// keeps PF_Boolean the same type as char but fails that check.
constexpr bool kBooleanSigned = true;
#else
using BooleanChar = unsigned char;
// On macOS PF_Boolean must be unsigned char exactly, so a signed char of the same width is
// rejected by the type check before signedness is even looked at.
constexpr bool kBooleanSigned = false;
#endif

// Compares suite names by their characters through std::string_view, whose comparison is
// constexpr. A name constant that points at different text therefore fails at compile time instead
// of making AcquireSuite ask the host for a suite it lacks.
constexpr bool sameText(std::string_view a, std::string_view b) { return a == b; }

}  // namespace

// ---- scalar types ----
static_assert(std::is_same_v<A_char, char>);
// A_u_char is the character type of every text the registration callback takes, so it must be a
// 1-byte unsigned integer.
static_assert(isInteger<A_u_char, 1, false>);
static_assert(isInteger<A_short, 2, true>);
static_assert(isInteger<A_u_short, 2, false>);
static_assert(isInteger<A_long, 4, true>);
static_assert(isInteger<A_u_long, 4, false>);
// A_Boolean is pinned to 1 byte and unsigned on every target, unlike PF_Boolean, whose type
// differs by platform. The AEGP stream calls take A_Boolean.
static_assert(isInteger<A_Boolean, 1, false>);
// Pinning the exact type, not just its width, keeps overloads and template deductions on
// PF_Boolean the same as the host headers produce.
static_assert(std::is_same_v<PF_Boolean, BooleanChar>);
static_assert(std::is_signed_v<PF_Boolean> == kBooleanSigned);
static_assert(isInteger<A_Err, 4, true>);
// PF_Err is a 4-byte signed integer, so the int that runGuarded catches comes back as the command
// result with its value unchanged on targets with a 32-bit int.
static_assert(isInteger<PF_Err, 4, true>);
static_assert(isInteger<SPErr, 4, true>);
// PF_Fixed is a 4-byte signed integer; it is the type of shutter_angle, shutter_phase and the
// point parameter coordinates below.
static_assert(isInteger<PF_Fixed, 4, true>);
// PF_FpLong must be double because float slider values and matrix entries are read as 8-byte
// doubles at the offsets asserted below.
static_assert(std::is_same_v<PF_FpLong, double>);
static_assert(std::is_same_v<PF_FpShort, float>);
// PF_ParamIndex is the index type passed to add_param and to the stream lookups by effect index.
static_assert(isInteger<PF_ParamIndex, 4, true>);
static_assert(isInteger<PF_ParamValue, 4, true>);
static_assert(isInteger<PF_ParamType, 4, true>);
static_assert(isInteger<PF_ParamFlags, 4, true>);
static_assert(isInteger<PF_ParamUIFlags, 4, true>);
static_assert(isInteger<PF_ChangeFlags, 4, true>);
static_assert(isInteger<PF_Quality, 4, true>);
static_assert(isInteger<PF_Field, 4, true>);
static_assert(isInteger<PF_OutFlags, 4, true>);
static_assert(isInteger<PF_OutFlags2, 4, true>);
static_assert(isInteger<PF_ModeFlags, 4, true>);
static_assert(isInteger<PF_TransferMode, 4, true>);
// The float slider flags are unsigned 4-byte values, unlike most flag types here, which are
// signed.
static_assert(isInteger<PF_FSliderFlags, 4, false>);
static_assert(isInteger<AEGP_PluginID, 4, true>);
static_assert(isInteger<AEGP_LayerStream, 4, true>);
// The dynamic stream flag passed to AEGP_SetDynamicStreamFlag is unsigned, matching that call's
// signature below.
static_assert(isInteger<AEGP_DynStreamFlags, 4, false>);
// Both flag types are the SDK's A_u_long itself, not only as wide.
static_assert(std::is_same_v<PF_FSliderFlags, A_u_long>);
static_assert(std::is_same_v<AEGP_DynStreamFlags, A_u_long>);
// The display flags take only 2 bytes. That is why, in PF_FloatSliderDef, display_flags sits at 70
// right after the 2-byte precision at 68, and fs_flags starts at 72 without padding.
static_assert(isInteger<PF_ValueDisplayFlags, 2, true>);
// UTF-16 code units are 2-byte unsigned values; AEGP_CreateNullInComp takes its layer name as a
// pointer to them.
static_assert(isInteger<A_UTF16Char, 2, false>);
// Opaque host references; the effect only passes them back, so only their 8-byte pointer width
// matters.
static_assert(isPointer<PF_ProgPtr>);
static_assert(isPointer<AEGP_EffectRefH>);
static_assert(isPointer<AEGP_StreamRefH>);
static_assert(isPointer<AEGP_LayerH>);
static_assert(isPointer<AEGP_CompH>);
static_assert(isPointer<PF_Handle>);
static_assert(isPointer<PF_PixelPtr>);
// Pointer-sized and signed; with the 8-byte pointer checks above, this makes it 8 bytes.
static_assert(isInteger<A_intptr_t, sizeof(void*), true>);
// The size argument of host_new_handle is an unsigned 8-byte value, so a requested size is never
// truncated to 32 bits.
static_assert(isInteger<A_HandleSize, 8, false>);
static_assert(std::is_same_v<A_FpLong, double>);
// The in and world flag words are 4-byte signed values read from PF_InData and PF_LayerDef.
static_assert(isInteger<PF_InFlags, 4, true>);
static_assert(isInteger<PF_WorldFlags, 4, true>);
// The suite version argument of AcquireSuite and ReleaseSuite is a 4-byte signed int32.
static_assert(isInteger<int32, 4, true>);
// ---- registration (AE_PluginData.h, which the SDK include point includes) ----
static_assert(std::is_same_v<PF_PluginDataPtr, struct PF_PluginData *>);
// Each parameter type and the count of nine are pinned. A callback with an A_u_long type argument
// or a missing reserved argument fails here instead of passing misplaced arguments to the host.
static_assert(std::is_same_v<PF_PluginDataCB, A_Err (*)(PF_PluginDataPtr, const A_u_char *, const A_u_char *, const A_u_char *, const A_u_char *, A_long, A_long, A_long, A_long)>);
// The exported entry's signature must match what the host calls: the opaque record, the callback,
// the basic suite and two C strings naming the host and its version.
static_assert(std::is_same_v<PluginDataEntryFunctionPtr, A_Err (*)(PF_PluginDataPtr, PF_PluginDataCB, struct SPBasicSuite *, const char *, const char *)>);
// ---- PF_InData ----
static_assert(sizeof(PF_InData) == 408);
// The record is 8-byte aligned because it holds pointers and handles. Its total of 408 is the 404
// bytes that end at shutter_phase, rounded up to that alignment.
static_assert(alignof(PF_InData) == 8);
static_assert(offsetof(PF_InData, inter) == 0);
// inter is the callback table held inside the record, not a pointer to it, so its 176 bytes come
// first and push utils to 176.
static_assert(std::is_same_v<decltype(PF_InData::inter), PF_InteractCallbacks>);
// 176 is exactly the size of PF_InteractCallbacks, so there is no padding between the two.
static_assert(offsetof(PF_InData, utils) == 176);
static_assert(std::is_same_v<decltype(PF_InData::utils), struct _PF_UtilCallbacks *>);
static_assert(offsetof(PF_InData, effect_ref) == 184);
static_assert(std::is_same_v<decltype(PF_InData::effect_ref), PF_ProgPtr>);
// effect_ref is an 8-byte pointer at 184, so quality begins at 192.
static_assert(offsetof(PF_InData, quality) == 192);
static_assert(std::is_same_v<decltype(PF_InData::quality), PF_Quality>);
// PF_SpecVersion is two 2-byte shorts, 4 bytes in all, so serial_num follows at 200.
static_assert(offsetof(PF_InData, version) == 196);
static_assert(std::is_same_v<decltype(PF_InData::version), PF_SpecVersion>);
// From serial_num to local_time_step, ten 4-byte A_long fields run in a row with no gaps: 200,
// 204, and so on up to 236.
static_assert(offsetof(PF_InData, serial_num) == 200);
static_assert(std::is_same_v<decltype(PF_InData::serial_num), A_long>);
static_assert(offsetof(PF_InData, appl_id) == 204);
static_assert(std::is_same_v<decltype(PF_InData::appl_id), A_long>);
static_assert(offsetof(PF_InData, num_params) == 208);
static_assert(std::is_same_v<decltype(PF_InData::num_params), A_long>);
static_assert(offsetof(PF_InData, reserved) == 212);
static_assert(std::is_same_v<decltype(PF_InData::reserved), A_long>);
static_assert(offsetof(PF_InData, what_cpu) == 216);
static_assert(std::is_same_v<decltype(PF_InData::what_cpu), A_long>);
static_assert(offsetof(PF_InData, what_fpu) == 220);
static_assert(std::is_same_v<decltype(PF_InData::what_fpu), A_long>);
static_assert(offsetof(PF_InData, current_time) == 224);
static_assert(std::is_same_v<decltype(PF_InData::current_time), A_long>);
static_assert(offsetof(PF_InData, time_step) == 228);
static_assert(std::is_same_v<decltype(PF_InData::time_step), A_long>);
static_assert(offsetof(PF_InData, total_time) == 232);
static_assert(std::is_same_v<decltype(PF_InData::total_time), A_long>);
static_assert(offsetof(PF_InData, local_time_step) == 236);
static_assert(std::is_same_v<decltype(PF_InData::local_time_step), A_long>);
// time_scale is unsigned, unlike the signed times before it; it takes the next 4 bytes at 240.
static_assert(offsetof(PF_InData, time_scale) == 240);
static_assert(std::is_same_v<decltype(PF_InData::time_scale), A_u_long>);
static_assert(offsetof(PF_InData, field) == 244);
static_assert(std::is_same_v<decltype(PF_InData::field), PF_Field>);
static_assert(offsetof(PF_InData, shutter_angle) == 248);
static_assert(std::is_same_v<decltype(PF_InData::shutter_angle), PF_Fixed>);
static_assert(offsetof(PF_InData, width) == 252);
static_assert(std::is_same_v<decltype(PF_InData::width), A_long>);
static_assert(offsetof(PF_InData, height) == 256);
static_assert(std::is_same_v<decltype(PF_InData::height), A_long>);
// PF_LRect is four A_longs, 16 bytes, so extent_hint runs from 260 to 276, where output_origin_x
// begins.
static_assert(offsetof(PF_InData, extent_hint) == 260);
static_assert(std::is_same_v<decltype(PF_InData::extent_hint), PF_LRect>);
static_assert(offsetof(PF_InData, output_origin_x) == 276);
static_assert(std::is_same_v<decltype(PF_InData::output_origin_x), A_long>);
static_assert(offsetof(PF_InData, output_origin_y) == 280);
static_assert(std::is_same_v<decltype(PF_InData::output_origin_y), A_long>);
// Each PF_RationalScale is 8 bytes: downsample_x at 284, downsample_y at 292, pixel_aspect_ratio
// at 300, and in_flags at 308.
static_assert(offsetof(PF_InData, downsample_x) == 284);
static_assert(std::is_same_v<decltype(PF_InData::downsample_x), PF_RationalScale>);
static_assert(offsetof(PF_InData, downsample_y) == 292);
static_assert(std::is_same_v<decltype(PF_InData::downsample_y), PF_RationalScale>);
static_assert(offsetof(PF_InData, pixel_aspect_ratio) == 300);
static_assert(std::is_same_v<decltype(PF_InData::pixel_aspect_ratio), PF_RationalScale>);
static_assert(offsetof(PF_InData, in_flags) == 308);
static_assert(std::is_same_v<decltype(PF_InData::in_flags), PF_InFlags>);
// in_flags ends at 312, which is already a multiple of 8, so the first handle needs no padding.
static_assert(offsetof(PF_InData, global_data) == 312);
static_assert(std::is_same_v<decltype(PF_InData::global_data), PF_Handle>);
static_assert(offsetof(PF_InData, sequence_data) == 320);
static_assert(std::is_same_v<decltype(PF_InData::sequence_data), PF_Handle>);
static_assert(offsetof(PF_InData, frame_data) == 328);
static_assert(std::is_same_v<decltype(PF_InData::frame_data), PF_Handle>);
// The sample counts follow the three 8-byte handles: 312, 320 and 328 end at 336.
static_assert(offsetof(PF_InData, start_sampL) == 336);
static_assert(std::is_same_v<decltype(PF_InData::start_sampL), A_long>);
static_assert(offsetof(PF_InData, dur_sampL) == 340);
static_assert(std::is_same_v<decltype(PF_InData::dur_sampL), A_long>);
static_assert(offsetof(PF_InData, total_sampL) == 344);
static_assert(std::is_same_v<decltype(PF_InData::total_sampL), A_long>);
// total_sampL ends at 348 but src_snd starts at 352, leaving a 4-byte gap. src_snd is 32 bytes
// (asserted with the unions below), so the next field lands at 384.
static_assert(offsetof(PF_InData, src_snd) == 352);
static_assert(std::is_same_v<decltype(PF_InData::src_snd), PF_SoundWorld>);
// pica_basicP is the basic suite through which every other suite is acquired by name and version;
// a wrong offset here would break all suite use.
static_assert(offsetof(PF_InData, pica_basicP) == 384);
static_assert(std::is_same_v<decltype(PF_InData::pica_basicP), struct SPBasicSuite *>);
// The two pre-effect origins fill 392 to 400, and shutter_phase fills 400 to 404, the last data
// byte of the 408-byte record.
static_assert(offsetof(PF_InData, pre_effect_source_origin_x) == 392);
static_assert(std::is_same_v<decltype(PF_InData::pre_effect_source_origin_x), A_long>);
static_assert(offsetof(PF_InData, pre_effect_source_origin_y) == 396);
static_assert(std::is_same_v<decltype(PF_InData::pre_effect_source_origin_y), A_long>);
static_assert(offsetof(PF_InData, shutter_phase) == 400);
static_assert(std::is_same_v<decltype(PF_InData::shutter_phase), PF_Fixed>);
// ---- PF_OutData ----
static_assert(sizeof(PF_OutData) == 408);
// PF_OutData is also 408 bytes and 8-aligned, but its layout differs completely from PF_InData.
static_assert(alignof(PF_OutData) == 8);
static_assert(offsetof(PF_OutData, my_version) == 0);
static_assert(std::is_same_v<decltype(PF_OutData::my_version), A_u_long>);
// name is 32 chars, from 4 to 36; global_data is 8-byte aligned, so it starts at 40 after a 4-byte
// gap.
static_assert(offsetof(PF_OutData, name) == 4);
static_assert(std::is_same_v<decltype(PF_OutData::name), A_char[32]>);
static_assert(offsetof(PF_OutData, global_data) == 40);
static_assert(std::is_same_v<decltype(PF_OutData::global_data), PF_Handle>);
// num_params occupies 48 to 52, and the next handle starts at 56, so there is another 4-byte gap.
static_assert(offsetof(PF_OutData, num_params) == 48);
static_assert(std::is_same_v<decltype(PF_OutData::num_params), A_long>);
static_assert(offsetof(PF_OutData, sequence_data) == 56);
static_assert(std::is_same_v<decltype(PF_OutData::sequence_data), PF_Handle>);
// flat_sdata_size at 64 is followed by 4 bytes of padding before frame_data at 72.
static_assert(offsetof(PF_OutData, flat_sdata_size) == 64);
static_assert(std::is_same_v<decltype(PF_OutData::flat_sdata_size), A_long>);
static_assert(offsetof(PF_OutData, frame_data) == 72);
static_assert(std::is_same_v<decltype(PF_OutData::frame_data), PF_Handle>);
// width and height are 4 bytes each, 80 and 84, and origin is an 8-byte PF_Point at 88, so
// out_flags sits at 96.
static_assert(offsetof(PF_OutData, width) == 80);
static_assert(std::is_same_v<decltype(PF_OutData::width), A_long>);
static_assert(offsetof(PF_OutData, height) == 84);
static_assert(std::is_same_v<decltype(PF_OutData::height), A_long>);
static_assert(offsetof(PF_OutData, origin) == 88);
static_assert(std::is_same_v<decltype(PF_OutData::origin), PF_Point>);
static_assert(offsetof(PF_OutData, out_flags) == 96);
static_assert(std::is_same_v<decltype(PF_OutData::out_flags), PF_OutFlags>);
// return_msg holds PF_MAX_EFFECT_MSG_LEN (255) chars plus a terminator, 256 bytes, so it ends at
// 356, where start_sampL begins.
static_assert(offsetof(PF_OutData, return_msg) == 100);
static_assert(std::is_same_v<decltype(PF_OutData::return_msg), A_char[256]>);
static_assert(offsetof(PF_OutData, start_sampL) == 356);
static_assert(std::is_same_v<decltype(PF_OutData::start_sampL), A_long>);
// dur_sampL ends at 364; dest_snd starts at 368 and takes 32 bytes, so out_flags2 sits at 400.
static_assert(offsetof(PF_OutData, dur_sampL) == 360);
static_assert(std::is_same_v<decltype(PF_OutData::dur_sampL), A_long>);
static_assert(offsetof(PF_OutData, dest_snd) == 368);
static_assert(std::is_same_v<decltype(PF_OutData::dest_snd), PF_SoundWorld>);
static_assert(offsetof(PF_OutData, out_flags2) == 400);
static_assert(std::is_same_v<decltype(PF_OutData::out_flags2), PF_OutFlags2>);
// ---- PF_LayerDef ----
static_assert(sizeof(PF_LayerDef) == 120);
// Pointer members make PF_LayerDef 8-aligned; its fields end exactly at 120, the size.
static_assert(alignof(PF_LayerDef) == 8);
static_assert(offsetof(PF_LayerDef, reserved0) == 0);
static_assert(std::is_same_v<decltype(PF_LayerDef::reserved0), void *>);
static_assert(offsetof(PF_LayerDef, reserved1) == 8);
static_assert(std::is_same_v<decltype(PF_LayerDef::reserved1), void *>);
// world_flags is 4 bytes at 16, and the pixel pointer data is 8-aligned, so it sits at 24.
static_assert(offsetof(PF_LayerDef, world_flags) == 16);
static_assert(std::is_same_v<decltype(PF_LayerDef::world_flags), PF_WorldFlags>);
static_assert(offsetof(PF_LayerDef, data) == 24);
static_assert(std::is_same_v<decltype(PF_LayerDef::data), PF_PixelPtr>);
// rowbytes, width and height are consecutive 4-byte fields at 32, 36 and 40, and the 16-byte
// extent_hint follows at 44.
static_assert(offsetof(PF_LayerDef, rowbytes) == 32);
static_assert(std::is_same_v<decltype(PF_LayerDef::rowbytes), A_long>);
static_assert(offsetof(PF_LayerDef, width) == 36);
static_assert(std::is_same_v<decltype(PF_LayerDef::width), A_long>);
static_assert(offsetof(PF_LayerDef, height) == 40);
static_assert(std::is_same_v<decltype(PF_LayerDef::height), A_long>);
static_assert(offsetof(PF_LayerDef, extent_hint) == 44);
static_assert(std::is_same_v<decltype(PF_LayerDef::extent_hint), PF_LRect>);
// extent_hint ends at 60; the pointer platform_ref needs 8-byte alignment and so starts at 64.
static_assert(offsetof(PF_LayerDef, platform_ref) == 64);
static_assert(std::is_same_v<decltype(PF_LayerDef::platform_ref), void *>);
// reserved_long1 is an A_long at 72, but reserved_long4, despite its name, is a void* and starts
// at 80 after a 4-byte gap.
static_assert(offsetof(PF_LayerDef, reserved_long1) == 72);
static_assert(std::is_same_v<decltype(PF_LayerDef::reserved_long1), A_long>);
static_assert(offsetof(PF_LayerDef, reserved_long4) == 80);
static_assert(std::is_same_v<decltype(PF_LayerDef::reserved_long4), void *>);
// pix_aspect_ratio takes 88 to 96, and reserved_long2, also a pointer, sits at 96.
static_assert(offsetof(PF_LayerDef, pix_aspect_ratio) == 88);
static_assert(std::is_same_v<decltype(PF_LayerDef::pix_aspect_ratio), PF_RationalScale>);
static_assert(offsetof(PF_LayerDef, reserved_long2) == 96);
static_assert(std::is_same_v<decltype(PF_LayerDef::reserved_long2), void *>);
// The last four A_longs fill 104 to 120 with no gap.
static_assert(offsetof(PF_LayerDef, origin_x) == 104);
static_assert(std::is_same_v<decltype(PF_LayerDef::origin_x), A_long>);
static_assert(offsetof(PF_LayerDef, origin_y) == 108);
static_assert(std::is_same_v<decltype(PF_LayerDef::origin_y), A_long>);
static_assert(offsetof(PF_LayerDef, reserved_long3) == 112);
static_assert(std::is_same_v<decltype(PF_LayerDef::reserved_long3), A_long>);
static_assert(offsetof(PF_LayerDef, dephault) == 116);
static_assert(std::is_same_v<decltype(PF_LayerDef::dephault), A_long>);
// ---- PF_ParamDef ----
static_assert(sizeof(PF_ParamDef) == 176);
// PF_ParamDef's alignment of 8 comes from the pointers in its union u; the size is 56 plus the
// 120-byte union, 176.
static_assert(alignof(PF_ParamDef) == 8);
// uu is a 4-byte union at offset 0, read either as id or as change_flags.
static_assert(offsetof(PF_ParamDef, uu) == 0);
static_assert(offsetof(PF_ParamDef, ui_flags) == 4);
static_assert(std::is_same_v<decltype(PF_ParamDef::ui_flags), PF_ParamUIFlags>);
// The two UI shorts sit at 8 and 10, so param_type is at 12.
static_assert(offsetof(PF_ParamDef, ui_width) == 8);
static_assert(std::is_same_v<decltype(PF_ParamDef::ui_width), A_short>);
static_assert(offsetof(PF_ParamDef, ui_height) == 10);
static_assert(std::is_same_v<decltype(PF_ParamDef::ui_height), A_short>);
static_assert(offsetof(PF_ParamDef, param_type) == 12);
static_assert(std::is_same_v<decltype(PF_ParamDef::param_type), PF_ParamType>);
// name holds PF_MAX_EFFECT_PARAM_NAME_LEN (31) chars plus a terminator, from 16 to 48.
static_assert(offsetof(PF_ParamDef, name) == 16);
static_assert(std::is_same_v<decltype(PF_ParamDef::name), A_char[32]>);
static_assert(offsetof(PF_ParamDef, flags) == 48);
static_assert(std::is_same_v<decltype(PF_ParamDef::flags), PF_ParamFlags>);
static_assert(offsetof(PF_ParamDef, unused) == 52);
static_assert(std::is_same_v<decltype(PF_ParamDef::unused), A_long>);
// u starts at 56, after flags at 48 and unused at 52, which keeps it 8-aligned.
static_assert(offsetof(PF_ParamDef, u) == 56);
static_assert(std::is_same_v<decltype(PF_ParamDef::u), PF_ParamDefUnion>);
// ---- PF_CheckBoxDef ----
static_assert(sizeof(PF_CheckBoxDef) == 16);
// The 8-byte name pointer union at 8 sets both the alignment and the 16-byte size.
static_assert(alignof(PF_CheckBoxDef) == 8);
static_assert(offsetof(PF_CheckBoxDef, value) == 0);
static_assert(std::is_same_v<decltype(PF_CheckBoxDef::value), PF_ParamValue>);
// dephault is a 1-byte PF_Boolean, followed by a reserved char at 5 and a reserved short at 6, so
// u starts at 8 with no compiler padding.
static_assert(offsetof(PF_CheckBoxDef, dephault) == 4);
static_assert(std::is_same_v<decltype(PF_CheckBoxDef::dephault), PF_Boolean>);
static_assert(offsetof(PF_CheckBoxDef, reserved) == 5);
static_assert(std::is_same_v<decltype(PF_CheckBoxDef::reserved), A_char>);
static_assert(offsetof(PF_CheckBoxDef, reserved1) == 6);
static_assert(std::is_same_v<decltype(PF_CheckBoxDef::reserved1), A_short>);
static_assert(offsetof(PF_CheckBoxDef, u) == 8);
// ---- PF_ColorDef ----
static_assert(sizeof(PF_ColorDef) == 8);
// PF_ColorDef is made only of 1-byte channels, so it has alignment 1: two 4-byte pixels, value
// then dephault.
static_assert(alignof(PF_ColorDef) == 1);
static_assert(offsetof(PF_ColorDef, value) == 0);
static_assert(std::is_same_v<decltype(PF_ColorDef::value), PF_Pixel>);
static_assert(offsetof(PF_ColorDef, dephault) == 4);
static_assert(std::is_same_v<decltype(PF_ColorDef::dephault), PF_Pixel>);
// ---- PF_PopupDef ----
static_assert(sizeof(PF_PopupDef) == 16);
// The popup default is a 2-byte A_short, narrower than the 4-byte value. num_choices and dephault
// together fill bytes 4 to 8.
static_assert(alignof(PF_PopupDef) == 8);
static_assert(offsetof(PF_PopupDef, value) == 0);
static_assert(std::is_same_v<decltype(PF_PopupDef::value), PF_ParamValue>);
static_assert(offsetof(PF_PopupDef, num_choices) == 4);
static_assert(std::is_same_v<decltype(PF_PopupDef::num_choices), A_short>);
static_assert(offsetof(PF_PopupDef, dephault) == 6);
static_assert(std::is_same_v<decltype(PF_PopupDef::dephault), A_short>);
static_assert(offsetof(PF_PopupDef, u) == 8);
// ---- PF_FloatSliderDef ----
static_assert(sizeof(PF_FloatSliderDef) == 88);
// The float slider record is 88 bytes and is read in place in the union; its value and phase are
// doubles at 0 and 8.
static_assert(alignof(PF_FloatSliderDef) == 8);
static_assert(offsetof(PF_FloatSliderDef, value) == 0);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::value), PF_FpLong>);
static_assert(offsetof(PF_FloatSliderDef, phase) == 8);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::phase), PF_FpLong>);
// value_desc is a 32-char buffer from 16 to 48, after which come five 4-byte floats, from 48 to
// 68.
static_assert(offsetof(PF_FloatSliderDef, value_desc) == 16);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::value_desc), A_char[32]>);
static_assert(offsetof(PF_FloatSliderDef, valid_min) == 48);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::valid_min), PF_FpShort>);
static_assert(offsetof(PF_FloatSliderDef, valid_max) == 52);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::valid_max), PF_FpShort>);
static_assert(offsetof(PF_FloatSliderDef, slider_min) == 56);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::slider_min), PF_FpShort>);
static_assert(offsetof(PF_FloatSliderDef, slider_max) == 60);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::slider_max), PF_FpShort>);
static_assert(offsetof(PF_FloatSliderDef, dephault) == 64);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::dephault), PF_FpShort>);
// precision and display_flags are shorts at 68 and 70, so the 4-byte fs_flags begins aligned at
// 72.
static_assert(offsetof(PF_FloatSliderDef, precision) == 68);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::precision), A_short>);
static_assert(offsetof(PF_FloatSliderDef, display_flags) == 70);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::display_flags), PF_ValueDisplayFlags>);
static_assert(offsetof(PF_FloatSliderDef, fs_flags) == 72);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::fs_flags), PF_FSliderFlags>);
static_assert(offsetof(PF_FloatSliderDef, curve_tolerance) == 76);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::curve_tolerance), PF_FpShort>);
// useExponent is a 1-byte PF_Boolean at 80; exponent starts at 84 after 3 bytes of padding, ending
// the record at 88.
static_assert(offsetof(PF_FloatSliderDef, useExponent) == 80);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::useExponent), PF_Boolean>);
static_assert(offsetof(PF_FloatSliderDef, exponent) == 84);
static_assert(std::is_same_v<decltype(PF_FloatSliderDef::exponent), PF_FpShort>);
// ---- PF_PointDef ----
static_assert(sizeof(PF_PointDef) == 20);
// No pointers, so alignment 4; the record is 20 bytes.
static_assert(alignof(PF_PointDef) == 4);
static_assert(offsetof(PF_PointDef, x_value) == 0);
static_assert(std::is_same_v<decltype(PF_PointDef::x_value), PF_Fixed>);
static_assert(offsetof(PF_PointDef, y_value) == 4);
static_assert(std::is_same_v<decltype(PF_PointDef::y_value), PF_Fixed>);
// Three reserved chars and the 1-byte restrict_bounds fill 8 to 12, so x_dephault starts aligned
// with no padding.
static_assert(offsetof(PF_PointDef, reserved) == 8);
static_assert(std::is_same_v<decltype(PF_PointDef::reserved), A_char[3]>);
static_assert(offsetof(PF_PointDef, restrict_bounds) == 11);
static_assert(std::is_same_v<decltype(PF_PointDef::restrict_bounds), PF_Boolean>);
static_assert(offsetof(PF_PointDef, x_dephault) == 12);
static_assert(std::is_same_v<decltype(PF_PointDef::x_dephault), PF_Fixed>);
static_assert(offsetof(PF_PointDef, y_dephault) == 16);
static_assert(std::is_same_v<decltype(PF_PointDef::y_dephault), PF_Fixed>);
// ---- PF_ButtonDef ----
static_assert(sizeof(PF_ButtonDef) == 16);
// value takes 4 bytes and the name pointer union starts at 8, so 4 bytes between them are padding.
static_assert(alignof(PF_ButtonDef) == 8);
static_assert(offsetof(PF_ButtonDef, value) == 0);
static_assert(std::is_same_v<decltype(PF_ButtonDef::value), PF_ParamValue>);
static_assert(offsetof(PF_ButtonDef, u) == 8);
// ---- PF_UserChangedParamExtra ----
static_assert(sizeof(PF_UserChangedParamExtra) == 4);
// The extra record of a user parameter change holds only the 4-byte index of the changed
// parameter.
static_assert(alignof(PF_UserChangedParamExtra) == 4);
static_assert(offsetof(PF_UserChangedParamExtra, param_index) == 0);
static_assert(std::is_same_v<decltype(PF_UserChangedParamExtra::param_index), PF_ParamIndex>);
// ---- PF_CompositeMode ----
static_assert(sizeof(PF_CompositeMode) == 12);
// xfer and rand_seed take 8 bytes; opacity and rgb_only are 1 byte each at 8 and 9, and opacitySu
// is a 2-byte value at 10, giving 12.
static_assert(alignof(PF_CompositeMode) == 4);
static_assert(offsetof(PF_CompositeMode, xfer) == 0);
static_assert(std::is_same_v<decltype(PF_CompositeMode::xfer), PF_TransferMode>);
static_assert(offsetof(PF_CompositeMode, rand_seed) == 4);
static_assert(std::is_same_v<decltype(PF_CompositeMode::rand_seed), A_long>);
static_assert(offsetof(PF_CompositeMode, opacity) == 8);
static_assert(std::is_same_v<decltype(PF_CompositeMode::opacity), A_u_char>);
static_assert(offsetof(PF_CompositeMode, rgb_only) == 9);
static_assert(std::is_same_v<decltype(PF_CompositeMode::rgb_only), PF_Boolean>);
static_assert(offsetof(PF_CompositeMode, opacitySu) == 10);
static_assert(std::is_same_v<decltype(PF_CompositeMode::opacitySu), A_u_short>);
// ---- AEGP_StreamValue2 ----
static_assert(sizeof(AEGP_StreamValue2) == 40);
// The 8-byte stream reference comes first, then the 32-byte value union at 8, for 40 in all.
static_assert(alignof(AEGP_StreamValue2) == 8);
static_assert(offsetof(AEGP_StreamValue2, streamH) == 0);
static_assert(std::is_same_v<decltype(AEGP_StreamValue2::streamH), AEGP_StreamRefH>);
static_assert(offsetof(AEGP_StreamValue2, val) == 8);
static_assert(std::is_same_v<decltype(AEGP_StreamValue2::val), AEGP_StreamVal2>);
// ---- PF_LRect ----
static_assert(sizeof(PF_LRect) == 16);
// Four signed A_longs in left, top, right, bottom order; extent_hint fields in both PF_InData and
// PF_LayerDef use this layout.
static_assert(alignof(PF_LRect) == 4);
static_assert(offsetof(PF_LRect, left) == 0);
static_assert(std::is_same_v<decltype(PF_LRect::left), A_long>);
static_assert(offsetof(PF_LRect, top) == 4);
static_assert(std::is_same_v<decltype(PF_LRect::top), A_long>);
static_assert(offsetof(PF_LRect, right) == 8);
static_assert(std::is_same_v<decltype(PF_LRect::right), A_long>);
static_assert(offsetof(PF_LRect, bottom) == 12);
static_assert(std::is_same_v<decltype(PF_LRect::bottom), A_long>);
// ---- PF_RationalScale ----
static_assert(sizeof(PF_RationalScale) == 8);
// The numerator is signed and the denominator unsigned, 4 bytes each.
static_assert(alignof(PF_RationalScale) == 4);
static_assert(offsetof(PF_RationalScale, num) == 0);
static_assert(std::is_same_v<decltype(PF_RationalScale::num), A_long>);
static_assert(offsetof(PF_RationalScale, den) == 4);
static_assert(std::is_same_v<decltype(PF_RationalScale::den), A_u_long>);
// ---- PF_Pixel ----
static_assert(sizeof(PF_Pixel) == 4);
// Channel order is alpha, red, green, blue, with alpha at byte 0, not red.
static_assert(alignof(PF_Pixel) == 1);
static_assert(offsetof(PF_Pixel, alpha) == 0);
static_assert(std::is_same_v<decltype(PF_Pixel::alpha), A_u_char>);
static_assert(offsetof(PF_Pixel, red) == 1);
static_assert(std::is_same_v<decltype(PF_Pixel::red), A_u_char>);
static_assert(offsetof(PF_Pixel, green) == 2);
static_assert(std::is_same_v<decltype(PF_Pixel::green), A_u_char>);
static_assert(offsetof(PF_Pixel, blue) == 3);
static_assert(std::is_same_v<decltype(PF_Pixel::blue), A_u_char>);
// ---- PF_PixelFloat ----
static_assert(sizeof(PF_PixelFloat) == 16);
// The float pixel keeps the same alpha-first order with 4-byte floats, filled by
// PF_GetFloatingPointColorFromColorDef.
static_assert(alignof(PF_PixelFloat) == 4);
static_assert(offsetof(PF_PixelFloat, alpha) == 0);
static_assert(std::is_same_v<decltype(PF_PixelFloat::alpha), PF_FpShort>);
static_assert(offsetof(PF_PixelFloat, red) == 4);
static_assert(std::is_same_v<decltype(PF_PixelFloat::red), PF_FpShort>);
static_assert(offsetof(PF_PixelFloat, green) == 8);
static_assert(std::is_same_v<decltype(PF_PixelFloat::green), PF_FpShort>);
static_assert(offsetof(PF_PixelFloat, blue) == 12);
static_assert(std::is_same_v<decltype(PF_PixelFloat::blue), PF_FpShort>);
// ---- PF_Point ----
static_assert(sizeof(PF_Point) == 8);
// h is horizontal and v vertical, two A_longs; PF_OutData.origin has this type.
static_assert(alignof(PF_Point) == 4);
static_assert(offsetof(PF_Point, h) == 0);
static_assert(std::is_same_v<decltype(PF_Point::h), A_long>);
static_assert(offsetof(PF_Point, v) == 4);
static_assert(std::is_same_v<decltype(PF_Point::v), A_long>);
// ---- A_Time ----
static_assert(sizeof(A_Time) == 8);
// A time is value divided by scale, with a signed value and an unsigned scale;
// AEGP_CreateNullInComp takes a pointer to one.
static_assert(alignof(A_Time) == 4);
static_assert(offsetof(A_Time, value) == 0);
static_assert(std::is_same_v<decltype(A_Time::value), A_long>);
static_assert(offsetof(A_Time, scale) == 4);
static_assert(std::is_same_v<decltype(A_Time::scale), A_u_long>);
// ---- A_FloatPoint ----
static_assert(sizeof(A_FloatPoint) == 16);
// Two doubles, so 8-aligned and 16 bytes.
static_assert(alignof(A_FloatPoint) == 8);
static_assert(offsetof(A_FloatPoint, x) == 0);
static_assert(std::is_same_v<decltype(A_FloatPoint::x), A_FpLong>);
static_assert(offsetof(A_FloatPoint, y) == 8);
static_assert(std::is_same_v<decltype(A_FloatPoint::y), A_FpLong>);
// ---- PF_FloatMatrix ----
static_assert(sizeof(PF_FloatMatrix) == 72);
// A 3 by 3 matrix of doubles, 9 times 8 is 72 bytes, stored row by row as a C array.
static_assert(alignof(PF_FloatMatrix) == 8);
static_assert(offsetof(PF_FloatMatrix, mat) == 0);
static_assert(std::is_same_v<decltype(PF_FloatMatrix::mat), PF_FpLong[3][3]>);
// ---- AEGP_ThreeDVal ----
static_assert(sizeof(AEGP_ThreeDVal) == 24);
// Three doubles, 24 bytes; this is the position value written through AEGP_SetStreamValue.
static_assert(alignof(AEGP_ThreeDVal) == 8);
static_assert(offsetof(AEGP_ThreeDVal, x) == 0);
static_assert(std::is_same_v<decltype(AEGP_ThreeDVal::x), A_FpLong>);
static_assert(offsetof(AEGP_ThreeDVal, y) == 8);
static_assert(std::is_same_v<decltype(AEGP_ThreeDVal::y), A_FpLong>);
static_assert(offsetof(AEGP_ThreeDVal, z) == 16);
static_assert(std::is_same_v<decltype(AEGP_ThreeDVal::z), A_FpLong>);
// ---- AEGP_TwoDVal ----
static_assert(sizeof(AEGP_TwoDVal) == 16);
// Its x and y overlay the first 16 bytes of AEGP_ThreeDVal inside the stream value union, since
// both start at offset 0.
static_assert(alignof(AEGP_TwoDVal) == 8);
static_assert(offsetof(AEGP_TwoDVal, x) == 0);
static_assert(std::is_same_v<decltype(AEGP_TwoDVal::x), A_FpLong>);
static_assert(offsetof(AEGP_TwoDVal, y) == 8);
static_assert(std::is_same_v<decltype(AEGP_TwoDVal::y), A_FpLong>);
// ---- PF_SpecVersion ----
static_assert(sizeof(PF_SpecVersion) == 4);
// Two shorts, so alignment 2.
static_assert(alignof(PF_SpecVersion) == 2);
static_assert(offsetof(PF_SpecVersion, major) == 0);
static_assert(std::is_same_v<decltype(PF_SpecVersion::major), A_short>);
static_assert(offsetof(PF_SpecVersion, minor) == 2);
static_assert(std::is_same_v<decltype(PF_SpecVersion::minor), A_short>);
// ---- unions and records held in the records above ----
static_assert(sizeof(PF_ParamDefUnion) == 120);
// AEGP_StreamVal2 is 32 bytes, larger than the 24-byte ThreeDVal it holds, which with the 8-byte
// stream reference gives AEGP_StreamValue2 its 40 bytes.
static_assert(sizeof(AEGP_StreamVal2) == 32);
// This 32-byte sound record is embedded twice, as src_snd and dest_snd, and its size fixes the
// offsets after each.
static_assert(sizeof(PF_SoundWorld) == 32);
// The members of those unions the effect reads and writes, each at offset 0.
static_assert(std::is_same_v<decltype(PF_ParamDefUnion::ld), PF_LayerDef>);
static_assert(std::is_same_v<decltype(PF_ParamDefUnion::bd), PF_CheckBoxDef>);
static_assert(std::is_same_v<decltype(PF_ParamDefUnion::cd), PF_ColorDef>);
static_assert(std::is_same_v<decltype(PF_ParamDefUnion::pd), PF_PopupDef>);
static_assert(std::is_same_v<decltype(PF_ParamDefUnion::fs_d), PF_FloatSliderDef>);
static_assert(std::is_same_v<decltype(PF_ParamDefUnion::td), PF_PointDef>);
static_assert(std::is_same_v<decltype(PF_ParamDefUnion::button_d), PF_ButtonDef>);
// Every member starts at 0, so a definition is written or read through the member that matches
// param_type with no offset adjustment.
static_assert(offsetof(PF_ParamDefUnion, ld) == 0 && offsetof(PF_ParamDefUnion, bd) == 0 &&
              offsetof(PF_ParamDefUnion, cd) == 0 && offsetof(PF_ParamDefUnion, pd) == 0 &&
              offsetof(PF_ParamDefUnion, fs_d) == 0 && offsetof(PF_ParamDefUnion, td) == 0 &&
              offsetof(PF_ParamDefUnion, button_d) == 0);
static_assert(std::is_same_v<decltype(AEGP_StreamVal2::three_d), AEGP_ThreeDVal>);
static_assert(std::is_same_v<decltype(AEGP_StreamVal2::two_d), AEGP_TwoDVal>);
// three_d and two_d share offset 0, so the x and y of a position are the same bytes in either
// view.
static_assert(offsetof(AEGP_StreamVal2, three_d) == 0 && offsetof(AEGP_StreamVal2, two_d) == 0);
// The small unnamed unions: PF_ParamDef.uu, and the name pointers of the
// checkbox, popup and button definitions.
static_assert(sizeof(PF_ParamDef::uu) == 4);
// id and change_flags alias the same 4 bytes; which one holds depends on when the host reads the
// record.
static_assert(std::is_same_v<decltype(PF_ParamDef::uu.id), A_long>);
static_assert(std::is_same_v<decltype(PF_ParamDef::uu.change_flags), PF_ChangeFlags>);
static_assert(sizeof(PF_CheckBoxDef::u) == 8);
// The checkbox name pointer union is 8 bytes, the size of the pointer, and sits at offset 8 of the
// checkbox record.
static_assert(std::is_same_v<decltype(PF_CheckBoxDef::u.nameptr), const A_char *>);
static_assert(sizeof(PF_PopupDef::u) == 8);
// The popup and button unions each hold one const char pointer to the text of their names.
static_assert(std::is_same_v<decltype(PF_PopupDef::u.namesptr), const A_char *>);
static_assert(sizeof(PF_ButtonDef::u) == 8);
static_assert(std::is_same_v<decltype(PF_ButtonDef::u.namesptr), const A_char *>);
// ---- PF_InteractCallbacks: 11 fields ----
// Its other fields are single function pointers, so these offsets fix all
// eleven: fields 0-1 before add_param, 3-8 between it and reserved_str.
static_assert(sizeof(PF_InteractCallbacks) == 176);
// add_param at 16 means two 8-byte fields before it. reserved_str at 72 leaves six fields from 24
// to 72. reserved then runs from 96 for 10 pointers, 96 plus 80 giving 176.
static_assert(offsetof(PF_InteractCallbacks, add_param) == 16);
// add_param takes the effect reference, an index and the definition to add; a different parameter
// list would call the host with misplaced arguments.
static_assert(std::is_same_v<decltype(PF_InteractCallbacks::add_param), PF_Err (*)(PF_ProgPtr, PF_ParamIndex, PF_ParamDefPtr)>);
static_assert(offsetof(PF_InteractCallbacks, reserved_str) == 72);
static_assert(std::is_same_v<decltype(PF_InteractCallbacks::reserved_str), void *[3]>);
static_assert(offsetof(PF_InteractCallbacks, reserved) == 96);
static_assert(std::is_same_v<decltype(PF_InteractCallbacks::reserved), void *[10]>);
// ---- PF_UtilCallbacks: 43 fields ----
static_assert(sizeof(PF_UtilCallbacks) == 552);
// Field 3 at 24 is a plain data pointer, not a function pointer, so nothing here calls through it.
static_assert(offsetof(PF_UtilCallbacks, get_batch_func_is_deprecated) == 24);
static_assert(std::is_same_v<decltype(PF_UtilCallbacks::get_batch_func_is_deprecated), void*>);
// fill sits at 72, field 9, counting 8 bytes per field from 0.
static_assert(offsetof(PF_UtilCallbacks, fill) == 72);
static_assert(std::is_same_v<decltype(PF_UtilCallbacks::fill), PF_Err (*)(PF_ProgPtr, const PF_Pixel *, const PF_Rect *, PF_EffectWorld *)>);
// With 8-byte fields, 208 makes ansi field 26. Its 160 bytes end at 368, exactly where colorCB
// begins, which confirms that ansi is embedded rather than pointed to.
static_assert(offsetof(PF_UtilCallbacks, ansi) == 208);
static_assert(std::is_same_v<decltype(PF_UtilCallbacks::ansi), PF_ANSICallbacks>);
static_assert(offsetof(PF_UtilCallbacks, colorCB) == 368);
static_assert(std::is_same_v<decltype(PF_UtilCallbacks::colorCB), PF_ColorCallbacks>);
// Fields 28 to 39 are twelve function pointers between colorCB (field 27,
// at 368) and get_pixel_data8 (field 40, at 528): colorCB takes 64 bytes.
// With it every field number of the table, and so its 43 fields, is fixed.
static_assert(sizeof(PF_ColorCallbacks) == 64);
// Field 41 occupies 536 to 544; reserved at 544 is field 42, a single 4-byte A_long, and the table
// is padded to 552.
static_assert(offsetof(PF_UtilCallbacks, get_pixel_data8) == 528);
static_assert(std::is_same_v<decltype(PF_UtilCallbacks::get_pixel_data8), PF_Err (*)(PF_EffectWorld *, PF_PixelPtr, PF_Pixel8 **)>);
static_assert(offsetof(PF_UtilCallbacks, reserved) == 544);
static_assert(std::is_same_v<decltype(PF_UtilCallbacks::reserved), A_long[1]>);
// ---- PF_ANSICallbacks: 20 fields ----
static_assert(sizeof(PF_ANSICallbacks) == 160);
// sprintf and strcpy are fields 15 and 16 at 8 bytes each; ansi_procs at 152 is field 19, a 4-byte
// A_long padded to the 160-byte size.
static_assert(offsetof(PF_ANSICallbacks, sprintf) == 120);
// sprintf is variadic; calling it through a pointer with a different signature would mis-pass the
// variable arguments.
static_assert(std::is_same_v<decltype(PF_ANSICallbacks::sprintf), int (*)(A_char *, const A_char *, ...)>);
static_assert(offsetof(PF_ANSICallbacks, strcpy) == 128);
static_assert(std::is_same_v<decltype(PF_ANSICallbacks::strcpy), A_char * (*)(A_char *, const A_char *)>);
static_assert(offsetof(PF_ANSICallbacks, ansi_procs) == 152);
static_assert(std::is_same_v<decltype(PF_ANSICallbacks::ansi_procs), A_long[1]>);
// ---- SPBasicSuite: 7 fields ----
static_assert(sizeof(SPBasicSuite) == 56);
// AcquireSuite and ReleaseSuite are the first two of seven 8-byte fields, the other five being the
// unlisted array, 56 bytes in all.
static_assert(offsetof(SPBasicSuite, AcquireSuite) == 0);
static_assert(std::is_same_v<decltype(SPBasicSuite::AcquireSuite), SPErr (*)(const char *, int32, const void **)>);
static_assert(offsetof(SPBasicSuite, ReleaseSuite) == 8);
static_assert(std::is_same_v<decltype(SPBasicSuite::ReleaseSuite), SPErr (*)(const char *, int32)>);
// ---- PF_ANSICallbacksSuite1: 19 fields ----
static_assert(sizeof(PF_ANSICallbacksSuite1) == 152);
// The ANSI suite is 19 pointers, 152 bytes, and its sprintf is at the same 120 offset as in the
// embedded ANSI table.
static_assert(offsetof(PF_ANSICallbacksSuite1, sprintf) == 120);
static_assert(std::is_same_v<decltype(PF_ANSICallbacksSuite1::sprintf), int (*)(A_char *, const A_char *, ...)>);
// ---- PF_ColorParamSuite1: 1 fields ----
static_assert(sizeof(PF_ColorParamSuite1) == 8);
// The one function of this suite converts a color definition to a float pixel.
static_assert(offsetof(PF_ColorParamSuite1, PF_GetFloatingPointColorFromColorDef) == 0);
static_assert(std::is_same_v<decltype(PF_ColorParamSuite1::PF_GetFloatingPointColorFromColorDef), PF_Err (*)(PF_ProgPtr, const PF_ParamDef *, PF_PixelFloat *)>);
// ---- PF_HandleSuite1: 6 fields ----
static_assert(sizeof(PF_HandleSuite1) == 48);
// Six function pointers, 48 bytes; the four handle calls used are the first four, at 0, 8, 16 and
// 24.
static_assert(offsetof(PF_HandleSuite1, host_new_handle) == 0);
static_assert(std::is_same_v<decltype(PF_HandleSuite1::host_new_handle), PF_Handle (*)(A_HandleSize)>);
static_assert(offsetof(PF_HandleSuite1, host_lock_handle) == 8);
static_assert(std::is_same_v<decltype(PF_HandleSuite1::host_lock_handle), void * (*)(PF_Handle)>);
static_assert(offsetof(PF_HandleSuite1, host_unlock_handle) == 16);
static_assert(std::is_same_v<decltype(PF_HandleSuite1::host_unlock_handle), void (*)(PF_Handle)>);
static_assert(offsetof(PF_HandleSuite1, host_dispose_handle) == 24);
static_assert(std::is_same_v<decltype(PF_HandleSuite1::host_dispose_handle), void (*)(PF_Handle)>);
// ---- PF_WorldTransformSuite1: 7 fields ----
static_assert(sizeof(PF_WorldTransformSuite1) == 56);
// transfer_rect is field 5 of 7, at 40, and takes eleven arguments, including two A_long positions
// before the destination world.
static_assert(offsetof(PF_WorldTransformSuite1, transfer_rect) == 40);
static_assert(std::is_same_v<decltype(PF_WorldTransformSuite1::transfer_rect), PF_Err (*)(PF_ProgPtr, PF_Quality, PF_ModeFlags, PF_Field, const PF_Rect *, const PF_EffectWorld *, const PF_CompositeMode *, const PF_MaskWorld *, A_long, A_long, PF_EffectWorld *)>);
// ---- AEGP_PFInterfaceSuite1: 5 fields ----
static_assert(sizeof(AEGP_PFInterfaceSuite1) == 40);
// Five pointers, 40 bytes; the effect's layer and its effect reference come from the first two.
static_assert(offsetof(AEGP_PFInterfaceSuite1, AEGP_GetEffectLayer) == 0);
static_assert(std::is_same_v<decltype(AEGP_PFInterfaceSuite1::AEGP_GetEffectLayer), A_Err (*)(PF_ProgPtr, AEGP_LayerH *)>);
static_assert(offsetof(AEGP_PFInterfaceSuite1, AEGP_GetNewEffectForEffect) == 8);
static_assert(std::is_same_v<decltype(AEGP_PFInterfaceSuite1::AEGP_GetNewEffectForEffect), A_Err (*)(AEGP_PluginID, PF_ProgPtr, AEGP_EffectRefH *)>);
// ---- AEGP_StreamSuite2: 22 fields ----
static_assert(sizeof(AEGP_StreamSuite2) == 176);
// Stream suites 2 and 4 are both 22 pointers and place GetNewEffectStreamByIndex at 40 and
// DisposeStream at 56, yet their version constants differ.
static_assert(offsetof(AEGP_StreamSuite2, AEGP_GetNewEffectStreamByIndex) == 40);
static_assert(std::is_same_v<decltype(AEGP_StreamSuite2::AEGP_GetNewEffectStreamByIndex), A_Err (*)(AEGP_PluginID, AEGP_EffectRefH, PF_ParamIndex, AEGP_StreamRefH *)>);
static_assert(offsetof(AEGP_StreamSuite2, AEGP_DisposeStream) == 56);
static_assert(std::is_same_v<decltype(AEGP_StreamSuite2::AEGP_DisposeStream), A_Err (*)(AEGP_StreamRefH)>);
static_assert(offsetof(AEGP_StreamSuite2, AEGP_GetStreamName) == 64);
static_assert(std::is_same_v<decltype(AEGP_StreamSuite2::AEGP_GetStreamName), A_Err (*)(AEGP_StreamRefH, A_Boolean, A_char *)>);
// ---- AEGP_StreamSuite4: 22 fields ----
static_assert(sizeof(AEGP_StreamSuite4) == 176);
// GetNewLayerStream at 24 is checked only in version 4, where it fetches a layer stream such as
// AEGP_LayerStream_POSITION.
static_assert(offsetof(AEGP_StreamSuite4, AEGP_GetNewLayerStream) == 24);
static_assert(std::is_same_v<decltype(AEGP_StreamSuite4::AEGP_GetNewLayerStream), A_Err (*)(AEGP_PluginID, AEGP_LayerH, AEGP_LayerStream, AEGP_StreamRefH *)>);
static_assert(offsetof(AEGP_StreamSuite4, AEGP_GetNewEffectStreamByIndex) == 40);
static_assert(std::is_same_v<decltype(AEGP_StreamSuite4::AEGP_GetNewEffectStreamByIndex), A_Err (*)(AEGP_PluginID, AEGP_EffectRefH, PF_ParamIndex, AEGP_StreamRefH *)>);
static_assert(offsetof(AEGP_StreamSuite4, AEGP_DisposeStream) == 56);
static_assert(std::is_same_v<decltype(AEGP_StreamSuite4::AEGP_DisposeStream), A_Err (*)(AEGP_StreamRefH)>);
// SetStreamValue at 120 takes a pointer to the 40-byte AEGP_StreamValue2 checked above.
static_assert(offsetof(AEGP_StreamSuite4, AEGP_SetStreamValue) == 120);
static_assert(std::is_same_v<decltype(AEGP_StreamSuite4::AEGP_SetStreamValue), A_Err (*)(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamValue2 *)>);
static_assert(offsetof(AEGP_StreamSuite4, AEGP_SetExpression) == 160);
static_assert(std::is_same_v<decltype(AEGP_StreamSuite4::AEGP_SetExpression), A_Err (*)(AEGP_PluginID, AEGP_StreamRefH, const A_char *)>);
// ---- AEGP_DynamicStreamSuite2: 17 fields ----
static_assert(sizeof(AEGP_DynamicStreamSuite2) == 136);
// SetDynamicStreamFlag at 40 takes the flag and two A_Booleans.
static_assert(offsetof(AEGP_DynamicStreamSuite2, AEGP_SetDynamicStreamFlag) == 40);
static_assert(std::is_same_v<decltype(AEGP_DynamicStreamSuite2::AEGP_SetDynamicStreamFlag), A_Err (*)(AEGP_StreamRefH, AEGP_DynStreamFlags, A_Boolean, A_Boolean)>);
// ---- AEGP_DynamicStreamSuite3: 18 fields ----
static_assert(sizeof(AEGP_DynamicStreamSuite3) == 144);
// Version 3 adds one pointer to version 2 (18 fields against 17); GetNewParentStreamRef sits at
// 120.
static_assert(offsetof(AEGP_DynamicStreamSuite3, AEGP_GetNewParentStreamRef) == 120);
static_assert(std::is_same_v<decltype(AEGP_DynamicStreamSuite3::AEGP_GetNewParentStreamRef), A_Err (*)(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamRefH *)>);
// ---- AEGP_EffectSuite2: 17 fields ----
static_assert(sizeof(AEGP_EffectSuite2) == 136);
// DisposeEffect at 64 frees the reference returned by AEGP_GetNewEffectForEffect.
static_assert(offsetof(AEGP_EffectSuite2, AEGP_DisposeEffect) == 64);
static_assert(std::is_same_v<decltype(AEGP_EffectSuite2::AEGP_DisposeEffect), A_Err (*)(AEGP_EffectRefH)>);
// ---- AEGP_LayerSuite5: 46 fields ----
static_assert(sizeof(AEGP_LayerSuite5) == 368);
// GetLayerName at 56 writes two char buffers, the layer name and the source name.
static_assert(offsetof(AEGP_LayerSuite5, AEGP_GetLayerName) == 56);
static_assert(std::is_same_v<decltype(AEGP_LayerSuite5::AEGP_GetLayerName), A_Err (*)(AEGP_LayerH, A_char *, A_char *)>);
// ---- AEGP_LayerSuite7: 48 fields ----
static_assert(sizeof(AEGP_LayerSuite7) == 384);
// Layer suite 7 is two pointers longer than suite 5, 384 against 368 bytes; GetLayerParentComp is
// at 48.
static_assert(offsetof(AEGP_LayerSuite7, AEGP_GetLayerParentComp) == 48);
static_assert(std::is_same_v<decltype(AEGP_LayerSuite7::AEGP_GetLayerParentComp), A_Err (*)(AEGP_LayerH, AEGP_CompH *)>);
// ---- AEGP_CompSuite9: 37 fields ----
static_assert(sizeof(AEGP_CompSuite9) == 296);
// CreateNullInComp at 200 takes a UTF-16 name, the comp, a duration time and an out layer.
static_assert(offsetof(AEGP_CompSuite9, AEGP_CreateNullInComp) == 200);
static_assert(std::is_same_v<decltype(AEGP_CompSuite9::AEGP_CreateNullInComp), A_Err (*)(const A_UTF16Char *, AEGP_CompH, const A_Time *, AEGP_LayerH *)>);
// ---- AEGP_UtilitySuite5: 31 fields ----
static_assert(sizeof(AEGP_UtilitySuite5) == 248);
// StartUndoGroup and EndUndoGroup are adjacent at 48 and 56.
static_assert(offsetof(AEGP_UtilitySuite5, AEGP_StartUndoGroup) == 48);
static_assert(std::is_same_v<decltype(AEGP_UtilitySuite5::AEGP_StartUndoGroup), A_Err (*)(const A_char *)>);
static_assert(offsetof(AEGP_UtilitySuite5, AEGP_EndUndoGroup) == 56);
static_assert(std::is_same_v<decltype(AEGP_UtilitySuite5::AEGP_EndUndoGroup), A_Err (*)(void)>);
// ---- suite names and versions ----
static_assert(sameText(kPFANSISuite, "PF ANSI Suite"));
static_assert(kPFANSISuiteVersion1 == 1);
static_assert(sizeof(PF_ANSICallbacksSuite1) > 0);
static_assert(sameText(kPFColorParamSuite, "PF ColorParamSuite"));
static_assert(kPFColorParamSuiteVersion1 == 1);
static_assert(sizeof(PF_ColorParamSuite1) > 0);
static_assert(sameText(kPFHandleSuite, "PF Handle Suite"));
// The version passed for PF_HandleSuite1 is 2, not 1; the number in a record's name and its
// version constant need not agree.
static_assert(kPFHandleSuiteVersion1 == 2);
static_assert(sizeof(PF_HandleSuite1) > 0);
static_assert(sameText(kPFWorldTransformSuite, "PF World Transform Suite"));
static_assert(kPFWorldTransformSuiteVersion1 == 1);
static_assert(sizeof(PF_WorldTransformSuite1) > 0);
static_assert(sameText(kAEGPPFInterfaceSuite, "AEGP PF Interface Suite"));
static_assert(kAEGPPFInterfaceSuiteVersion1 == 1);
static_assert(sizeof(AEGP_PFInterfaceSuite1) > 0);
static_assert(sameText(kAEGPStreamSuite, "AEGP Stream Suite"));
// Stream suites 2 and 4 share one name, so the version constant alone selects the table layout the
// host returns.
static_assert(kAEGPStreamSuiteVersion2 == 7);
static_assert(sizeof(AEGP_StreamSuite2) > 0);
static_assert(sameText(kAEGPStreamSuite, "AEGP Stream Suite"));
// Version 9 goes with the StreamSuite4 record; requesting it with another record type's version
// would return a table of a different layout.
static_assert(kAEGPStreamSuiteVersion4 == 9);
static_assert(sizeof(AEGP_StreamSuite4) > 0);
static_assert(sameText(kAEGPDynamicStreamSuite, "AEGP Dynamic Stream Suite"));
static_assert(kAEGPDynamicStreamSuiteVersion2 == 2);
static_assert(sizeof(AEGP_DynamicStreamSuite2) > 0);
static_assert(sameText(kAEGPDynamicStreamSuite, "AEGP Dynamic Stream Suite"));
static_assert(kAEGPDynamicStreamSuiteVersion3 == 3);
static_assert(sizeof(AEGP_DynamicStreamSuite3) > 0);
static_assert(sameText(kAEGPEffectSuite, "AEGP Effect Suite"));
static_assert(kAEGPEffectSuiteVersion2 == 2);
static_assert(sizeof(AEGP_EffectSuite2) > 0);
static_assert(sameText(kAEGPLayerSuite, "AEGP Layer Suite"));
// Layer suite records 5 and 7 carry versions 11 and 13 under the same name.
static_assert(kAEGPLayerSuiteVersion5 == 11);
static_assert(sizeof(AEGP_LayerSuite5) > 0);
static_assert(sameText(kAEGPLayerSuite, "AEGP Layer Suite"));
static_assert(kAEGPLayerSuiteVersion7 == 13);
static_assert(sizeof(AEGP_LayerSuite7) > 0);
static_assert(sameText(kAEGPCompSuite, "AEGP Comp Suite"));
// CompSuite9's version constant is 19.
static_assert(kAEGPCompSuiteVersion9 == 19);
static_assert(sizeof(AEGP_CompSuite9) > 0);
static_assert(sameText(kAEGPUtilitySuite, "AEGP Utility Suite"));
// UtilitySuite5's version constant is 11; it provides the undo group calls.
static_assert(kAEGPUtilitySuiteVersion5 == 11);
static_assert(sizeof(AEGP_UtilitySuite5) > 0);
// ---- constants ----
static_assert(PF_Cmd_ABOUT == 0);
static_assert(PF_Cmd_GLOBAL_SETUP == 1);
static_assert(PF_Cmd_PARAMS_SETUP == 4);
static_assert(PF_Cmd_RENDER == 11);
static_assert(PF_Cmd_USER_CHANGED_PARAM == 13);
static_assert(PF_Cmd_UPDATE_PARAMS_UI == 14);
static_assert(PF_Err_NONE == 0);
static_assert(PF_Err_OUT_OF_MEMORY == 4);
// 512 is the value runGuarded returns for any exception that is not an int.
static_assert(PF_Err_INTERNAL_STRUCT_DAMAGED == 512);
static_assert(PF_Err_INVALID_INDEX == 513);
// 516 is the value a missing suite throws, which runGuarded returns unchanged.
static_assert(PF_Err_BAD_CALLBACK_PARAM == 516);
// param_type values decide which union member of PF_ParamDef is valid.
static_assert(PF_Param_LAYER == 0);
static_assert(PF_Param_CHECKBOX == 4);
static_assert(PF_Param_COLOR == 5);
static_assert(PF_Param_POINT == 6);
static_assert(PF_Param_POPUP == 7);
static_assert(PF_Param_FLOAT_SLIDER == 10);
static_assert(PF_Param_GROUP_START == 13);
static_assert(PF_Param_GROUP_END == 14);
static_assert(PF_Param_BUTTON == 15);
// Each parameter flag is a single bit, so flags combine with bitwise or.
static_assert(PF_ParamFlag_COLLAPSE_TWIRLY == 0x20);
static_assert(PF_ParamFlag_SUPERVISE == 0x40);
static_assert(PF_ParamFlag_USE_VALUE_FOR_OLD_PROJECTS == 0x80);
static_assert(PF_ParamFlag_SKIP_REVEAL_WHEN_UNHIDDEN == 0x200);
// 512 is the bit 0x200, the same bit as SKIP_REVEAL_WHEN_UNHIDDEN, but it goes in ui_flags rather
// than flags.
static_assert(PF_PUI_INVISIBLE == 512);
static_assert(PF_ValueDisplayFlag_PERCENT == 1);
static_assert(PF_ChangeFlag_CHANGED_VALUE == 1);
// Output flag bits are set in PF_OutData.out_flags; the threaded rendering bit belongs in
// out_flags2.
static_assert(PF_OutFlag_NON_PARAM_VARY == 4);
static_assert(PF_OutFlag_USE_OUTPUT_EXTENT == 0x40);
static_assert(PF_OutFlag_I_AM_OBSOLETE == 0x200000);
static_assert(PF_OutFlag2_PARAM_GROUP_START_COLLAPSED_FLAG == 8);
static_assert(PF_OutFlag2_SUPPORTS_THREADED_RENDERING == 0x8000000);
// BEHIND is transfer mode 1, placed in PF_CompositeMode.xfer.
static_assert(PF_Xfer_BEHIND == 1);
// 255 plus a terminator is the 256-byte return_msg, and 31 plus a terminator is the 32-byte
// parameter name.
static_assert(PF_MAX_EFFECT_MSG_LEN == 255);
static_assert(PF_MAX_EFFECT_PARAM_NAME_LEN == 31);
// The layer, item and stream name buffers are each sized 32 by these constants.
static_assert(AEGP_MAX_LAYER_NAME_SIZE == 32);
static_assert(AEGP_MAX_ITEM_NAME_SIZE == 32);
static_assert(AEGP_MAX_STREAM_NAME_SIZE == 32);
// HIDDEN is the value 2 passed as an AEGP_DynStreamFlags, and POSITION is layer stream 1.
static_assert(AEGP_DynStreamFlag_HIDDEN == 2);
static_assert(AEGP_LayerStream_POSITION == 1);
