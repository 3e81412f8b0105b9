/*
 * Defines the catalogue of rendered test and benchmark scenes and turns one of them into a ready
 * effect instance. Each Scene pairs a name with a 64-character hex string (null for benchmark
 * frames), a list of parameter settings and use flags, and optionally a frame size, an input layer
 * and a downsample factor. The settings are built from small helpers and reusable groups.
 * buildScenes runs once, when allScenes is first called. scenesFor and sceneNamed select from that
 * list and return pointers and references into it. applyScene builds the input layer, the effect
 * and its parameters from a scene, and packedPixels flattens a world into bytes.
 */
#include "testhost/scenes.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/draw_params.h"
#include "engine/param_index.h"

using namespace veltrace;

namespace {

using Settings = std::vector<SceneSetting>;

// Each helper fills a SceneSetting in field order: index, kind, x, then y and color where needed.
// A slider's value goes in x as given, so Scene::set also passes values outside a control's range,
// as arc_curvature_1000_clamped does.
SceneSetting slider(int index, double value) { return {index, SceneSetting::kSlider, value}; }
// The popup entry travels as a double in x, and Scene::set turns it back into A_long, so entry
// numbers come back exact.
SceneSetting popup(int index, A_long entry) { return {index, SceneSetting::kPopup, double(entry)}; }
// Checkboxes store 1 for on and 0 for off, and Scene::set writes that back as A_long.
SceneSetting on(int index) { return {index, SceneSetting::kCheckbox, 1}; }
SceneSetting off(int index) { return {index, SceneSetting::kCheckbox, 0}; }
// PF_Pixel's fields run alpha, red, green, blue, so every colour set through this helper is fully
// opaque.
SceneSetting color(int index, A_u_char red, A_u_char green, A_u_char blue) {
    return {index, SceneSetting::kColor, 0, 0, PF_Pixel{255, red, green, blue}};
}
// x and y are fractions of the frame, which Scene::set scales by the scene's width and height. On
// a 1920×1080 scene, (0.1, 0.5) becomes (192, 540).
SceneSetting point(int index, double x, double y) { return {index, SceneSetting::kPoint, x, y}; }

// Concatenates the groups in order. Scene::set applies settings one after another, so a later
// setting for the same parameter wins. For example, join({kLine, kTrimStagger, {slider(kStagger,
// 0)}}) leaves Stagger at 0, not 50.
Settings join(std::initializer_list<Settings> parts) {
    Settings all;
    for (const Settings& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The number of lines added to the main one: fan(6) gives the seven lines that easedFan's comment
// counts.
Settings fan(int lines) { return {slider(kAdditionalLines, lines)}; }
// Turns trimming on with start and end in the slider's own units. Nothing orders the two, so
// trim(80, 20) passes a start after the end, as the handles-only scene wants.
Settings trim(double start, double end) {
    return {on(kTrimEnable), slider(kTrimStart, start), slider(kTrimEnd, end)};
}
Settings order(A_long modifier) { return {popup(kOrderModifier, modifier)}; }
// Curve and direction are always set together, so each eased scene names both.
Settings ease(A_long curve, A_long direction) { return {popup(kEasing, curve), popup(kEasingType, direction)}; }
// Dash 20, gap 30 and width 10 are fixed, so the dash scenes differ only in their cap.
Settings dashes(A_long cap) {
    return {on(kDashEnable), slider(kDash, 20), slider(kGap, 30), slider(kLineWidth, 10), popup(kCapStyle, cap)};
}

// Shared settings are built first, as named groups and lambdas. Each scene then combines them with
// join, so a change to a group reaches every scene that uses it. kTrimStagger and kPipeTrimStagger
// differ only in Trim End (50 against 70). Scenes appear in the returned list, and so in
// scenesFor's results, in the order written here.
std::vector<Scene> buildScenes() {
    // Start and End placed so that the mirror image stays in the frame: above
    // the main line when the mirror is taken in the horizontal line through
    // Start (Line and Pipe on axis X, Arc on axis Y), left of it when taken in
    // the vertical one.
    const Settings kMirrorAbove = {point(kStart, 0.1, 0.5), point(kEnd, 0.9, 0.92)};
    const Settings kMirrorLeft = {point(kStart, 0.5, 0.1), point(kEnd, 0.9, 0.9)};
    // Only the Y-axis variants add this. The other scenes leave Bezier Axis at the value the
    // effect starts with.
    const Settings kAxisYSetting = {popup(kBezierAxis, kAxisY)};
    // kLine sets no mode, so Line scenes keep the mode the effect starts with, while Arc and Pipe
    // set kMode explicitly.
    const Settings kLine = kMirrorAbove;
    const Settings kLineY = join({kMirrorLeft, kAxisYSetting});
    // Arc takes the opposite placement from Line and Pipe on each axis: kMirrorLeft on the default
    // axis and kMirrorAbove on Y. This keeps its mirror image inside the frame.
    const Settings kArc = join({{popup(kMode, kModeArc)}, kMirrorLeft});
    const Settings kArcY = join({{popup(kMode, kModeArc)}, kMirrorAbove, kAxisYSetting});
    // Pipe takes the same placements as Line: kMirrorAbove on the default axis and kMirrorLeft on
    // Y.
    const Settings kPipe = join({{popup(kMode, kModePipe)}, kMirrorAbove});
    const Settings kPipeY = join({{popup(kMode, kModePipe)}, kMirrorLeft, kAxisYSetting});
    // Sets only the Symmetrical checkbox; the point placement above is what keeps the mirror image
    // visible.
    const Settings kMirror = {on(kSymmetrical)};
    // Half of each line drawn, the lines' windows 50 % staggered: every line
    // gets a window of its own, none clamped to the whole line or to nothing.
    const Settings kTrimStagger = {on(kTrimEnable), slider(kTrimEnd, 50), slider(kStagger, 50)};
    // The same for the two pipes, which share their first leg: windows
    // (0, 0.93) and (0, 0.6) both reach past it.
    const Settings kPipeTrimStagger = {on(kTrimEnable), slider(kTrimEnd, 70), slider(kStagger, 50)};
    // Inherit Symmetry alone. Most scenes pair it with kMirror and a staggered trim, and
    // line_fan_trim_inherit_symmetry_without_mirror leaves the mirror off.
    const Settings kInherit = {on(kInheritSymmetry)};
    // An outline 8 wide in (0, 200, 255). Scenes add Stroke Opacity separately when they vary it.
    const Settings kOutline = {on(kStrokeEnable), slider(kStrokeWidth, 8), color(kStrokeColor, 0, 200, 255)};
    // Both gradient groups also set Line Width to 14. Joined after dashes(...), they replace its
    // width of 10, and joined before it, they are overridden by it.
    const Settings kGradient = {on(kGradientEnable), slider(kLineWidth, 14)};
    // The same as kGradient plus the radial type popup.
    const Settings kRadial = {on(kGradientEnable), popup(kGradientType, kGradientRadial), slider(kLineWidth, 14)};
    // Composites over the input layer, so the scenes that use it are wrapped in withLayer, which
    // gives them a patterned layer rather than an undrawn one.
    const Settings kComposite = {on(kCompositeOverOriginal)};

    // Seven staggered lines, thin enough to tell apart: each line's window
    // ends where the curve takes it.
    auto easedFan = [&](A_long curve, A_long direction) {
        // Line Width 5 comes last, after kTrimStagger and the easing, so it is the value that
        // takes effect. Only the curve and direction vary across the easing scenes.
        return join({kLine, fan(6), kTrimStagger, ease(curve, direction), {slider(kLineWidth, 5)}});
    };
    // Takes the scene by value and returns the changed copy, so it can wrap a braced scene inside
    // the list.
    auto withLayer = [](Scene scene) {
        scene.layer = SceneLayer::kPattern;
        return scene;
    };
    // Does the same for the downsample factor, which applyScene passes on only when it is above 1.
    auto downsampled = [](int factor, Scene scene) {
        scene.downsample = factor;
        return scene;
    };
    // Handles drawn wide and opaque, so that any handle line would show.
    const Settings kBoldHandles = {on(kHandlesEnable), slider(kHandlesWidth, 6), slider(kHandlesOpacity, 100)};
    // Each braced entry fills Scene in order: name, the hex string, the settings, then, where
    // given, use flags, width and height. Entries that stop early keep Scene's defaults for the
    // rest. Entries sharing a hex string, such as pipe and pipe_fan_ignored, expect the same frame
    // from different settings. Benchmark entries carry nullptr instead of a string and set their
    // own frame size.
    return {
        // Line: every combination of mirror, fan and staggered trim.
        {"line_default", "d632f9c4d447f2463e3758ddd1915b849d9f3229fe921d03ee8319644324bbb1", {}},
        {"line_mirror", "4a1b84889dbcdf3d55d801cd2bb4b738ac14eb81a30527cbce770da9d6aac8e3", join({kLine, kMirror})},
        {"line_fan", "57d6d8f03cef853f1ca26870befe6f1e8addbf3f63c8a773ab06a179fbdedc9c", join({kLine, fan(4)})},
        {"line_mirror_fan", "50305d80d5727c6c986de11b8eb9f5e91a0813b4c82d1fa05e7915dda75030e1",
         join({kLine, kMirror, fan(4)})},
        {"line_trim", "827a3db38c5e784795b832f887115bcc66a3bdf4f80ce0c8c6ff7479b6d4a986", join({kLine, trim(20, 70)})},
        {"line_mirror_trim_stagger", "22b06e3ee7ff226c1f08fbbf3a1e96db194f7ac3dca31b8f94d3c8560367e184",
         join({kLine, kMirror, kTrimStagger})},
        {"line_fan_trim_stagger", "e7c49759a9fa23664a08e15d408f8864dbac14a2e5d204e58c2e119716729d18",
         join({kLine, fan(4), kTrimStagger})},
        {"line_mirror_fan_trim_stagger", "fb2c323cc49ceda8f1fa3269d7dbff871429c7748caa4f919f8c6ddc57e5699c",
         join({kLine, kMirror, fan(4), kTrimStagger})},
        {"line_fan_trim_stagger_0", "ca0da54239a3cc86c3c7cb5dae2f4e3b35f39d4b625c97e71023311bd4618b74",
         join({kLine, fan(4), kTrimStagger, {slider(kStagger, 0)}})},
        {"line_fan_trim_stagger_100", "d94f14d64cedf9ff2e5dc95d9cc63326a5cb9e08aad43323db06b7bca4990ea9",
         join({kLine, fan(4), kTrimStagger, {slider(kStagger, 100)}})},
        {"line_fan_trim_offset", "a85f87dc6e2ab06b8f210529559e9696fc15fdb9307f82fd925112ce726f68a3",
         join({kLine, fan(4), trim(20, 60), {slider(kTrimOffset, 25)}})},
        {"line_fan_trim_offset_negative", "2f5791c564ab84dbfdf9def2fc71cdc8a3d73bd74b0c72dfaf7471e28f4f956e",
         join({kLine, fan(4), trim(20, 90), {slider(kTrimOffset, -30)}})},
        {"line_fan_trim_start_after_end_handles_only",
         "d201220520742c8c460f3c32925f61b9d382ff5df2dd5f5ebf3f25f4162eea89",
         join({kLine, fan(2), trim(80, 20), {on(kHandlesEnable)}})},
        {"line_axis_y", "f3773beb25e77e7223a21be446e905e674d29fb4d5676b9e13a3ba1548d7d47a", kLineY},
        {"line_axis_y_mirror_fan_trim_stagger", "2f6042417aec7646602f1ff315516dbe132440d122d61579d15977e4a644d0ad",
         join({kLineY, kMirror, fan(4), kTrimStagger})},
        {"line_straight", "19cc0c133640d0a7096fe5b4e292cd395d9a9de46999ed0fb9604a01fd4f6dfa",
         join({kLine, {slider(kCurvature, 0)}})},
        {"line_curvature_negative", "aafcad0e80479804a4f9804fcc6c1e27952e515a0ce77ce4c3ddde028bfefb5c",
         join({kLine, {slider(kCurvature, -50)}})},
        {"line_curvature_end_differs", "df60c8f2c08754bc9a34055634842eb8a47345d43408c9824582e3d68e0829af",
         join({kLine, {off(kUniformCurvature), slider(kCurvature, 20), slider(kCurvatureEnd, 150)}})},
        {"line_fan_40", "beabfe69411b41f6db36081d68cc101b0d1793c2f7ef2ce27ffd9b1db189851c",
         join({kLine, fan(40), {slider(kLineWidth, 2)}})},

        // Order modifiers on six staggered lines.
        {"line_mirror_fan_trim_reverse", "fb4b10a103224d36820a9c5a77911d9d203b0cd3831d27fe4ec79d2730a99f4f",
         join({kLine, kMirror, fan(4), kTrimStagger, order(kOrderReverse)})},
        {"line_mirror_fan_trim_random", "a2c030c2dbce82ae34378c0548cfc24d761b2d2d543a478a7b79ab1c96c1aad5",
         join({kLine, kMirror, fan(4), kTrimStagger, order(kOrderRandom)})},
        {"line_mirror_fan_trim_inherit_symmetry", "4b8b63841431af42c343da79066c64003ec1a0f14f0c485e2450471ff6abee0f",
         join({kLine, kMirror, fan(4), kTrimStagger, kInherit})},
        {"line_mirror_fan_trim_reverse_inherit_symmetry",
         "b398a4d9b5b0e64c9a8257263c38e7ef0a8bf74f392797e7c58003a7a46a1086",
         join({kLine, kMirror, fan(4), kTrimStagger, order(kOrderReverse), kInherit})},
        {"line_mirror_fan_trim_random_inherit_symmetry",
         "42ea29972294ea7e2b008c1136d286e931b394f359a18d733b64c6d896dc88f6",
         join({kLine, kMirror, fan(4), kTrimStagger, order(kOrderRandom), kInherit})},
        {"line_fan_trim_inherit_symmetry_without_mirror",
         "7b77abbc9f47d243fb65bd6d5abb46d4d3cdc21b8595ad5187b5a14281fca9d6",
         join({kLine, fan(4), kTrimStagger, kInherit})},
        // Seven distinct windows dealt out by the Random order, at the default
        // Start and End: the Windows check compares this one across platforms.
        {"line_fan_trim_random", "38323b890b68a39713dce4a7fa667b57d03331b1775270b8236a83bd52fc75ab",
         join({fan(6), trim(0, 50), order(kOrderRandom)})},

        // Every easing curve and direction bends the staggered window ends.
        {"line_fan_trim_expo_in", "bb8b90881378c848e6ce61cf59bb6ac74c06565d3a2fab223ae04a734f710ae5",
         easedFan(kEasingExpo, kEaseIn)},
        {"line_fan_trim_expo_out", "c9319eb69e4a05265085b68a2e09b14e67838bbd2d85e4458675b11669d29986",
         easedFan(kEasingExpo, kEaseOut)},
        {"line_fan_trim_expo_in_out", "e5683d1ab94846165b2f314148548eb36fde958136d42c970437ec8c203f3846",
         easedFan(kEasingExpo, kEaseInOut)},
        {"line_fan_trim_quint_in", "e0964bb37b7428bc2f87f2096a2d1624c3dd86cce708fdc6d75e5fde264f021f",
         easedFan(kEasingQuint, kEaseIn)},
        {"line_fan_trim_quint_out", "f0b6538586f06dc2ccf707a25d2039cc1f0654eea91527d9a9c27cf8ace8f6a5",
         easedFan(kEasingQuint, kEaseOut)},
        {"line_fan_trim_quint_in_out", "d0651c70852e3a36e1f8143cc1b462261a62b772b141b8b8888bbf7a3790955d",
         easedFan(kEasingQuint, kEaseInOut)},
        {"line_fan_trim_quart_in", "a8d4ba06fe756414c9804b59fb6b7daa91f825b2e5ce9246dde9f48e1cb48cea",
         easedFan(kEasingQuart, kEaseIn)},
        {"line_fan_trim_quart_out", "2ae83e6af247e2ecb88973acde4f9e63a5faefd3ee067097e379027d209e41ee",
         easedFan(kEasingQuart, kEaseOut)},
        {"line_fan_trim_quart_in_out", "77db8866a4387a4f00517c3ce6b129cea758e0882a47397f38bc2867d6fd3c9c",
         easedFan(kEasingQuart, kEaseInOut)},
        {"line_fan_trim_sine_in", "9372896432319edb3b3d6d4c7a4e2e963706a32b9eb4944534eb8177a16e4d8e",
         easedFan(kEasingSine, kEaseIn)},
        {"line_fan_trim_sine_out", "0410fbc6fcb34d118bd28de10f53661e34be4c90fb42a8b6df2448ca021edf43",
         easedFan(kEasingSine, kEaseOut)},
        {"line_fan_trim_sine_in_out", "c7fcc530f79e9ad60500d34ea5d965c4a516cd30d3beb619f5e4da9c915e9a04",
         easedFan(kEasingSine, kEaseInOut)},
        {"line_fan_trim_no_easing", "7b7cc3c3187e9c20becb61a016eb80873caf1fd76ea60cdc9b8abcae894e1f45",
         easedFan(kEasingNone, kEaseIn)},

        // Arc: mirror, fan (odd counts add the middle line) and staggered trim.
        {"arc", "e93d9604b29ed5e8dae1f8a71259f4ddcf02e215c6b48b609c3cf5a8e033a47e", kArc},
        {"arc_mirror", "170894ecffdd8170f6e276daf4423ed7588a0a79f8498d5100484b3f122d4f4b", join({kArc, kMirror})},
        {"arc_fan", "7d38315a535095a65db1e97a9938a81fe3c7cbb4d6845be1a4e7a0a839080a86", join({kArc, fan(3)})},
        {"arc_mirror_fan", "a23eef53f2726f54665655546508fe6429e058decaa97d98ac5d11d2c275273d",
         join({kArc, kMirror, fan(4)})},
        {"arc_mirror_fan_middle", "0667e888004c9eb89f15961df1d0423cc3e51564fb4c2f646716060b877d26a1",
         join({kArc, kMirror, fan(3)})},
        {"arc_trim", "7346957ebd2a8b6178887c1f0197b26634c91cb060b586e4f0ecef14bcca8f50", join({kArc, trim(20, 70)})},
        {"arc_trim_corner_only", "1f31ec0f27b6782ac6a74859e5ba8929e9c6448f28025b3d6a4614f50d5d0090",
         join({kArc, trim(45, 60)})},
        {"arc_mirror_trim_stagger", "bce99fe0f01ee4d2cffa3701637e183697a51b037ce270e369e12152340f5d0d",
         join({kArc, kMirror, kTrimStagger})},
        {"arc_fan_trim_stagger", "5d93a6bf93f4b6412516e25b56418d20fe75ad6ac2afb7c7f88dc396e3ba42eb",
         join({kArc, fan(3), kTrimStagger})},
        {"arc_mirror_fan_trim_stagger", "c5b3ac1a4feb9670cc9a55415d19e1861edd6b26e4be15fe11bf949cfae915cf",
         join({kArc, kMirror, fan(4), kTrimStagger})},
        {"arc_mirror_fan_middle_trim_stagger", "f4efbe176895c3162a9a77e28546fbb10a3deabddf6eddcf41c5f7608231760d",
         join({kArc, kMirror, fan(3), kTrimStagger})},
        {"arc_mirror_fan_middle_trim_reverse", "46ccf8f6c149fcc15708df446635a6b89751b078cae52af14cb6958ab2ef1fe1",
         join({kArc, kMirror, fan(3), kTrimStagger, order(kOrderReverse)})},
        {"arc_mirror_fan_middle_trim_random", "bef22dd9ca0a41447000827ced02769ea2c12ff9de4b1f2045426f2fc7dd243d",
         join({kArc, kMirror, fan(3), kTrimStagger, order(kOrderRandom)})},
        {"arc_mirror_fan_middle_trim_inherit_symmetry",
         "c73517a1444b5b5627c1f0243f632e0607e89734b01e39a94917e9b01a62fd56",
         join({kArc, kMirror, fan(3), kTrimStagger, kInherit})},
        {"arc_mirror_fan_trim_reverse_inherit_symmetry",
         "7544b0d6702a3e4687ac169852156cb4257e34497aab2f6c8bf3089a391c929d",
         join({kArc, kMirror, fan(4), kTrimStagger, order(kOrderReverse), kInherit})},
        {"arc_mirror_fan_middle_trim_quart_in_out", "82715b7d45d98b610213a4443b70119a0260ce578a647e0b53683b879615dad1",
         join({kArc, kMirror, fan(3), kTrimStagger, ease(kEasingQuart, kEaseInOut)})},
        {"arc_axis_y", "3a3d5893c6873cd1718a1bf3fbe1d48d7e7cff9b61ff53f24ec54c3ef54dc36b", kArcY},
        {"arc_axis_y_fan", "7dcd0693ca7c47cbd355342a0c956c8263c3bf289c72fbff8f776e2e71780d7f", join({kArcY, fan(3)})},
        {"arc_axis_y_mirror_fan_middle_trim_stagger",
         "c965cd73763505a22adc3fbbff0601d887296b30b04cacfc576a440113575cc0",
         join({kArcY, kMirror, fan(5), kTrimStagger})},
        {"arc_curvature_0", "151d58d3966c6bcb43e7502ae77bd7df9717bbb5e782681f20cbc79be23ae6cc",
         join({kArc, {slider(kCurvature, 0)}})},
        {"arc_curvature_100", "2fbb36abfe256a4f08cbf809c51ed7bf5380165fb6aa7991769796f32b9b4577",
         join({kArc, {slider(kCurvature, 100)}})},
        // The largest value the slider's valid range takes (in Line mode; the
        // control narrows it to 0..100 for Arc, but a saved value can be
        // larger): the corner is clamped as at 100, the same frame.
        {"arc_curvature_1000_clamped", "2fbb36abfe256a4f08cbf809c51ed7bf5380165fb6aa7991769796f32b9b4577",
         join({kArc, {slider(kCurvature, 1000)}})},

        // Pipe: no fan (the count is ignored in this mode), mirror and trim.
        {"pipe", "db456bb23bea6600d621b2ad810920402f52fa72df179552d0ef51e9cc300324", kPipe},
        {"pipe_mirror", "f28dafb3ec7174e2515f5f005806d61cf348becfbf1bfc3f00f5dcca2c106e21", join({kPipe, kMirror})},
        {"pipe_fan_ignored", "db456bb23bea6600d621b2ad810920402f52fa72df179552d0ef51e9cc300324", join({kPipe, fan(4)})},
        {"pipe_trim_middle", "6295befde76bec37cb9eecfe45e7ec89508e34e44c5e479e7a13f8e3f4205934",
         join({kPipe, trim(25, 75)})},
        // Without the mirror the window is Start, End and Offset alone: the
        // easing and stagger settings change nothing.
        {"pipe_trim_offset_easing_ignored", "67683107bca1e6895750bab63b58b3cdc4bd36ceff85db66bb81a019df902bb7",
         join({kPipe, trim(20, 80), {slider(kTrimOffset, 30), slider(kStagger, 90)}, ease(kEasingExpo, kEaseIn)})},
        {"pipe_mirror_trim_stagger", "0a61893d246f6c402778d5c17ccf1f952958e98b65ecfe4c7cf5cf0239b369a6",
         join({kPipe, kMirror, kPipeTrimStagger})},
        {"pipe_mirror_fan_trim_stagger", "0a61893d246f6c402778d5c17ccf1f952958e98b65ecfe4c7cf5cf0239b369a6",
         join({kPipe, kMirror, fan(4), kPipeTrimStagger})},
        {"pipe_mirror_trim_reverse", "a4a11f9553129fa7684ad56c059fa033fc9df37658e92a657ac24393bcfe9513",
         join({kPipe, kMirror, kPipeTrimStagger, order(kOrderReverse)})},
        // Two windows: the BSD library's shuffle of this build leaves them in
        // place (the frame of pipe_mirror_trim_stagger); the Windows one swaps
        // them. It holds only that Random keeps the pipes' windows whole; the
        // shuffle itself is held by line_mirror_fan_12_trim_random_expo.
        {"pipe_mirror_trim_random", "0a61893d246f6c402778d5c17ccf1f952958e98b65ecfe4c7cf5cf0239b369a6",
         join({kPipe, kMirror, kPipeTrimStagger, order(kOrderRandom)})},
        {"pipe_mirror_trim_inherit_symmetry", "a4a11f9553129fa7684ad56c059fa033fc9df37658e92a657ac24393bcfe9513",
         join({kPipe, kMirror, kPipeTrimStagger, kInherit})},
        {"pipe_mirror_trim_sine_in", "d8eb3ad88e6ffa3c78a79f3c6464170a64146b648306e2049c7d65a15be336ad",
         join({kPipe, kMirror, kPipeTrimStagger, ease(kEasingSine, kEaseIn)})},
        {"pipe_axis_y", "2bed198d69af76bf1077c072d00150eb46dd74318a3818a569348b0294f7ff38", kPipeY},
        {"pipe_axis_y_mirror_trim_stagger", "c6910c1763accdc3684b3ffedcfac0cc2e06fc2b231204a7cff6cd794d266309",
         join({kPipeY, kMirror, kPipeTrimStagger})},
        {"pipe_curvature_100", "fe2235d6c97970f6bf031d5267072336fa9169e5dbece500d497c61ec756e479",
         join({kPipe, {slider(kCurvature, 100)}})},

        // Handles, outline, gradients, dashes and caps, opacity.
        {"line_handles", "d3fe25a78ebd7b95de94bb6c04480d71726d504424ad545f548803abbeed2bee",
         join({kLine, {on(kHandlesEnable)}})},
        {"line_mirror_fan_handles", "e07acd5886bff3c91be9716b3dd5b9b5bfc1ea5e7258c75fa018e68d16ec27ba",
         join({kLine, kMirror, fan(2), {on(kHandlesEnable)}})},
        {"line_axis_y_handles_thin_blue", "e452bf7747bc61a209cf2993d321a9f98beec90fd78c23c132694e67c3c6d911",
         join({kLineY,
               {on(kHandlesEnable), slider(kHandlesWidth, 3), slider(kHandlesOpacity, 100),
                color(kHandlesColor, 0, 80, 255)}})},
        // Arc and Pipe draw no handles (the controls hide the group in those
        // modes): the frames equal those without.
        {"arc_mirror_fan_handles_ignored", "a23eef53f2726f54665655546508fe6429e058decaa97d98ac5d11d2c275273d",
         join({kArc, kMirror, fan(4), kBoldHandles})},
        {"pipe_mirror_handles_ignored", "f28dafb3ec7174e2515f5f005806d61cf348becfbf1bfc3f00f5dcca2c106e21",
         join({kPipe, kMirror, kBoldHandles})},
        {"line_outline", "1afd7aa550ef3ba12b7d1180344e62d18bd0af0232454c2400b5d92c2bb0e585", join({kLine, kOutline})},
        {"arc_mirror_fan_outline_half_opacity", "715a62487ef79ddcacf393c842bf393805df3cf4f7f6c02d8de8a3867beee5eb",
         join({kArc, kMirror, fan(2), kOutline, {slider(kStrokeOpacity, 50)}})},
        {"pipe_outline", "33bd7455ac1e918cfba90ffe7b6faffaf0fb7a205396839f833063621153d5cb", join({kPipe, kOutline})},
        {"line_gradient_linear", "598d4c64c7c764429e093f7a4857bd2ac8e27029e92c466b433eefa7ce9aa0f0",
         join({kLine, kGradient})},
        {"line_axis_y_gradient_linear", "b5eed7dd3a31797cb705d6b8f2605481517071212777e987378d1bf0a422aa49",
         join({kLineY, kGradient})},
        {"arc_mirror_fan_gradient_linear", "cdabbccee1a3cc79c193e8f1c7bab677f244a675e69fc4c18abcf6e6c708536b",
         join({kArc, kMirror, fan(2), kGradient})},
        {"pipe_axis_y_gradient_linear", "195f986674f07ede1da8714138ac456dc8e4b8bb068adda83e889834c93b15fc",
         join({kPipeY, kGradient})},
        {"line_gradient_radial", "fdc14936e5d1a4610d900d96c72d85fcb962b3e818c6ccce9764996cac2b3ab4",
         join({kLine, kRadial})},
        {"arc_mirror_fan_gradient_radial_smoothness_100",
         "89e3b49adbec6ffc386a1f2f774f8f6251cead28ff50cc5e4ca7de1d9d1d86e3",
         join({kArc, kMirror, fan(2), kRadial, {slider(kSmoothness, 100)}})},
        {"line_gradient_radial_smoothness_floor", "9c9a4a4db589d8daa59a7dd559b662f5fcabf03d49e755df4ceaffc221a7e9eb",
         join({kLine, kRadial, {slider(kSmoothness, 2)}})},
        {"line_gradient_opacities_colours", "aa59e942cceda0a00515e6a2a65f4c401a0557674399748187eeaf73a42e8c3e",
         join({kLine, kGradient,
               {slider(kGradientStartOpacity, 100), slider(kGradientEndOpacity, 20), slider(kOpacity, 80),
                color(kGradientStartColor, 255, 200, 0), color(kGradientEndColor, 0, 0, 255)}})},
        {"line_dashes_butt", "aba98bdaa6b085ecd54f2ff8f2cbb27173df48cf3744f5754d60c5d56bd8200b",
         join({kLine, dashes(kCapButt)})},
        {"line_dashes_round", "f6c2fad932dc3f361869b5cf3f5956b62b01a39506e8bab9a90be72372c515c9",
         join({kLine, dashes(kCapRound)})},
        {"line_dashes_projecting", "d52dabc8606524c8d2d3d9cf41782fcc3a1c13b275dd498def35d09fc58da220",
         join({kLine, dashes(kCapProjecting)})},
        {"line_dashes_offset", "6431bbc30344d9758e82861ff18e20e634dbe5abc855bfe0cd4a44fa68bb59ef",
         join({kLine, dashes(kCapButt), {slider(kDashOffset, 9)}})},
        {"line_outline_dashes_butt", "f9e0476127104a69b50f2a8b93692d9c795a3d34e5bbdeb5fc6df08badb08be1",
         join({kLine, dashes(kCapButt), kOutline})},
        {"line_outline_dashes_projecting", "a98c8823df638105427276dee388662ad63ba3b443e0834894bb1365acde868d",
         join({kLine, dashes(kCapProjecting), kOutline})},
        {"arc_mirror_fan_dashes", "22386358125c15087902016b0c98730793f292081829c6f7898ad91e2d7a585d",
         join({kArc, kMirror, fan(2), dashes(kCapRound)})},
        {"pipe_radial_dashes", "5fa123aa0cc03b3bc2515c9f905213a6325fd471080c2ce50369c7f96310bc86",
         join({kPipe, kRadial, dashes(kCapRound)})},
        {"line_fan_trim_butt_caps", "8ca385f7c68e2b2e91716733745ae2fbaabdb6f4be469f1e9e31297a098b6fd6",
         join({kLine, fan(2), trim(20, 70), {slider(kLineWidth, 20), popup(kCapStyle, kCapButt)}})},
        {"line_fan_trim_projecting_caps", "3c3c07c38ceb4256a76c4a7e7148dd2c7ae25b65154d7d370b5c68557bade1ff",
         join({kLine, fan(2), trim(20, 70), {slider(kLineWidth, 20), popup(kCapStyle, kCapProjecting)}})},
        {"line_opacity_50_outline_opacity_50", "c48e5dbca3722c8549a159d18710f874d858b96cef24b73384853e59ba77eef5",
         join({kLine, kOutline, {slider(kOpacity, 50), slider(kStrokeOpacity, 50)}})},
        {"line_colour_width", "ee0b87f0e643cb175926b7c31108073f6a275088652c989cc6f4de7a729cd386",
         join({kLine, {color(kColor, 255, 120, 0), slider(kLineWidth, 30)}})},

        // Composite over an input layer that has content.
        withLayer({"composite_line", "0c80fc96bc834d50cd444c255ffb32e94286069060cf4d24efc9e4be34f0d526",
                   join({kLine, kComposite})}),
        withLayer({"composite_arc_mirror_fan_outline_gradient_opacity_60",
                   "5bf4d3c23dc358ebc8e53203560a89881b41b90401589887cb8d936baee4f6c6",
                   join({kArc, kMirror, fan(2), kOutline, kGradient, kComposite, {slider(kOpacity, 60)}})}),
        withLayer({"composite_nothing_drawn", "b2994bce0b6434398b7d4112fc07c73c2478069836bebcaf7bf269c2fa71af3a",
                   join({kComposite, {slider(kOpacity, 0)}})}),

        // At half resolution: Line Width, Dash and Gap are halved with the
        // points; the outline and handle widths are not.
        downsampled(2, {"line_dashes_outline_handles_half_resolution",
                        "e4db8ac00c72e47a1442223352915567eba1c1dcce916b2b54318f1aaf514eaf",
                        join({kLine, dashes(kCapButt), kOutline, kBoldHandles})}),

        // Also rendered on several threads at once.
        {"line_mirror_fan_12_trim_random_expo", "48fb6154ffe816732da47816998340a30add396f7d79173828be4c4b075814b4",
         join({kLine, fan(12), kMirror, trim(0, 60), order(kOrderRandom), ease(kEasingExpo, kEaseInOut)}),
         kReferenceScene | kConcurrentScene},
        {"arc_mirror_fan_5_radial_dashes_trim_random",
         "ef945184cac9a53dfabbc7a8e05accc06aba68bddf5b47494f6cd33393bfe1aa",
         join({kArc, fan(5), kMirror, kRadial, {on(kDashEnable)}, trim(10, 100), order(kOrderRandom)}),
         kReferenceScene | kConcurrentScene},
        withLayer({"pipe_outline_projecting_composite_opacity_60",
                   "2818bfa02808d33b810c74d88ec5a2002d092181d23516945d816f27d330e907",
                   join({kComposite, {popup(kMode, kModePipe), on(kStrokeEnable), popup(kCapStyle, kCapProjecting),
                                      slider(kOpacity, 60)}}),
                   kReferenceScene | kConcurrentScene}),
        {"line_axis_y_handles_linear_gradient_width_25",
         "3f7eb8e2b23d7d053adceb26d865dfd95d68d631f8690bec156caa3d32bfc052",
         {on(kHandlesEnable), on(kGradientEnable), popup(kBezierAxis, kAxisY), slider(kLineWidth, 25)},
         kReferenceScene | kConcurrentScene},

        // The benchmark's frames, at the sizes users render.
        {"default_1920x1080", nullptr, {}, kBenchComparison, 1920, 1080},
        {"fan_1000_mirror", nullptr, join({fan(1000), kMirror}), kBenchComparison, 1920, 1080},
        {"outline_linear_gradient_dashes", nullptr, {on(kStrokeEnable), on(kGradientEnable), on(kDashEnable)},
         kBenchComparison, 1920, 1080},
        {"arc_fan_100_mirror_random_trim", nullptr,
         join({{popup(kMode, kModeArc)}, fan(100), kMirror, trim(0, 70), order(kOrderRandom)}), kBenchComparison,
         1920, 1080},
        {"pipe_trim", nullptr, join({{popup(kMode, kModePipe)}, trim(20, 80)}), kBenchComparison, 1920, 1080},
        {"default_3840x2160", nullptr, {}, kBenchComparison, 3840, 2160},
        {"worst_4k_fan_1000_mirror_random_trim_outline_gradient_dashes", nullptr,
         join({fan(1000), kMirror, trim(0, 90), order(kOrderRandom),
               {on(kStrokeEnable), on(kGradientEnable), on(kDashEnable)}}),
         kBenchWorstCase, 3840, 2160},
        {"worst_4k_tiny_dashes_on_a_long_route", nullptr,
         {on(kDashEnable), slider(kDash, 0.2), slider(kGap, 0.2), slider(kCurvature, 1000)}, kBenchWorstCase, 3840,
         2160},
        {"worst_4k_fan_100_width_500_dashed", nullptr,
         join({fan(100), {slider(kLineWidth, 500), on(kDashEnable), slider(kDash, 5), slider(kGap, 5)}}),
         kBenchWorstCase, 3840, 2160},
    };
}

// Alpha thresholds use integer division. With h = 100, rows 0 to 59 are opaque and rows 60 to 79
// have alpha 128. From row 80 on, the left half has alpha 0 and the right half 64. The colour
// channels are set independently of alpha, so even the fully transparent band carries a colour.
void fillPattern(HostWorld& layer) {
    const int w = layer.width(), h = layer.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Opaque at the top, half-transparent lower down, then a band
            // that is transparent on the left and faint on the right.
            const A_u_char alpha = y < h * 3 / 5 ? 255 : y < h * 4 / 5 ? 128 : x < w / 2 ? 0 : 64;
            // Blue alternates between 40 and 220 in 24-pixel squares: (0, 0) to (23, 23) is 40,
            // and (24, 0) is 220.
            const A_u_char checker = (x / 24 + y / 24) % 2 ? 220 : 40;
            // Red rises from 0 at the left edge to 255 at the right, and green does the same from
            // top to bottom. max(…, 1) keeps a layer one pixel wide or tall from dividing by zero.
            // On a 1920-wide layer, x = 960 gives 960 * 255 / 1919 = 127.
            layer.at(x, y) = {alpha, A_u_char(x * 255 / std::max(w - 1, 1)), A_u_char(y * 255 / std::max(h - 1, 1)),
                              checker};
        }
    }
}

}  // namespace

// Writes each setting into the union member of its parameter kind, in list order, so a later entry
// for the same index replaces an earlier one.
void Scene::set(ParamArray& p) const {
    for (const SceneSetting& s : settings) {
        PF_ParamDef& def = p[s.index];
        switch (s.kind) {
            case SceneSetting::kSlider: def.u.fs_d.value = s.x; break;
            case SceneSetting::kPopup: def.u.pd.value = A_long(s.x); break;
            case SceneSetting::kCheckbox: def.u.bd.value = A_long(s.x); break;
            // The whole pixel is assigned, including the opaque alpha that the color helper put
            // in.
            case SceneSetting::kColor: def.u.cd.value = s.color; break;
            // Points are handed to setPoint in pixels of the scene's full size. applyScene calls
            // this before setting any downsample.
            case SceneSetting::kPoint: p.setPoint(s.index, s.x * width, s.y * height); break;
        }
    }
}

// The function-local static is built on the first call, and the language makes that initialisation
// happen once even when calls are concurrent. The vector is never changed afterwards, so the
// pointers and references that scenesFor and sceneNamed return stay valid for the rest of the
// program.
const std::vector<Scene>& allScenes() {
    static const std::vector<Scene> scenes = buildScenes();
    return scenes;
}

// A scene is chosen when it shares any bit with use, so a scene flagged kReferenceScene |
// kConcurrentScene appears under either flag. Results keep the order of buildScenes.
std::vector<const Scene*> scenesFor(SceneUse use) {
    std::vector<const Scene*> chosen;
    for (const Scene& scene : allScenes()) {
        if (scene.uses & use) chosen.push_back(&scene);
    }
    return chosen;
}

// A linear search for the exact name that returns the first match. An unknown name throws
// std::out_of_range with the name in its message.
const Scene& sceneNamed(std::string_view name) {
    for (const Scene& scene : allScenes()) {
        if (name == scene.name) return scene;
    }
    throw std::out_of_range("no scene called " + std::string(name));
}

// The layer takes the scene's size, and only kPattern scenes are drawn into. Ownership of the
// layer moves into the effect instance.
std::unique_ptr<EffectInstance> applyScene(ModuleHost& host, const Scene& scene) {
    auto layer = std::make_unique<HostWorld>(scene.width, scene.height);
    if (scene.layer == SceneLayer::kPattern) fillPattern(*layer);
    auto effect = std::make_unique<EffectInstance>(host, std::move(layer));
    // Settings are applied after the instance exists, so they overwrite the parameters it starts
    // with. A downsample of 1 or less is not passed on.
    scene.set(effect->params());
    if (scene.downsample > 1) effect->setDownsample(scene.downsample);
    return effect;
}

// Copies row by row from at(0, y), taking width * 4 bytes from each row, so the result is tightly
// packed whatever lies past each row's end. The bytes keep the world's in-memory order: alpha,
// red, green, blue per pixel.
std::vector<std::uint8_t> packedPixels(const HostWorld& world) {
    std::vector<std::uint8_t> bytes;
    // The product is taken in size_t, so a 3840 × 2160 × 4 count never goes through int
    // arithmetic. reserve stops the buffer regrowing as rows are appended.
    bytes.reserve(std::size_t(world.width()) * std::size_t(world.height()) * 4);
    for (int y = 0; y < world.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(&world.at(0, y));
        bytes.insert(bytes.end(), row, row + std::size_t(world.width()) * 4);
    }
    return bytes;
}
