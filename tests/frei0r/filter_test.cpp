// The frei0r filter as a frei0r host loads it: its description, its
// parameters and their mapping onto the controls, Start and End by
// coordinate, the input kept by default, presets, bad input, and frames
// equal to the module's own render in the test host.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "controls/param_table.h"
#include "engine/param_index.h"
#include "filter_fixture.h"
#include "modulehost/effect_instance.h"
#include "paramtext/preset_file.h"

namespace {

using namespace veltrace;
using namespace frei0r_testing;

TEST(Frei0rFilter, DescribesItselfAndEveryControl) {
    // dlerror explains a failed module load; the test stops here because every later call goes
    // through the module.
    ASSERT_NE(filter().module, nullptr) << dlerror();
    f0r_plugin_info_t info{};
    filter().pluginInfo(&info);
    EXPECT_STREQ(info.name, "veltrace");
    EXPECT_EQ(info.plugin_type, F0R_PLUGIN_TYPE_FILTER);
    EXPECT_EQ(info.color_model, F0R_COLOR_MODEL_RGBA8888);
    EXPECT_EQ(info.frei0r_version, 1);
    // Parameter 0 is the preset path, a string, so control parameters start at 1, which is where
    // next begins.
    f0r_param_info_t preset{};
    filter().paramInfo(&preset, 0);
    EXPECT_STREQ(preset.name, "preset");
    EXPECT_EQ(preset.type, F0R_PARAM_STRING);

    // Every control in table order, but group markers, buttons and the layer.
    int next = 1;
    // Checks the next parameter in order: its name, its frei0r type, and an explanation that says
    // what 0 and 1 stand for.
    const auto expect = [&](const std::string& name, int type) {
        f0r_param_info_t p{};
        filter().paramInfo(&p, next++);
        SCOPED_TRACE(name);
        EXPECT_EQ(p.name, name);
        EXPECT_EQ(p.type, type);
        ASSERT_NE(p.explanation, nullptr);
        const std::string explanation = p.explanation;
        EXPECT_NE(explanation.find("0 = "), std::string::npos) << explanation;
        EXPECT_NE(explanation.find("1 = "), std::string::npos) << explanation;
    };
    // Table position 0 is skipped. Checkboxes map to bool, float sliders and popups to double,
    // colours to colour and points to position. Any other kind gets -1 and has no frei0r
    // parameter.
    for (int index = 1; index < kParamCount; ++index) {
        const PF_ParamType kind = kParamTable[std::size_t(index)].kind;
        const int type = kind == PF_Param_CHECKBOX                                   ? F0R_PARAM_BOOL
                         : kind == PF_Param_FLOAT_SLIDER || kind == PF_Param_POPUP ? F0R_PARAM_DOUBLE
                         : kind == PF_Param_COLOR                                   ? F0R_PARAM_COLOR
                         : kind == PF_Param_POINT                                   ? F0R_PARAM_POSITION
                                                                                    : -1;
        if (type >= 0) expect(paramSpelling(index), type);
    }
    // Then the points' coordinates as doubles, which MLT can set.
    for (const char* name : {"Start X", "Start Y", "End X", "End Y"}) expect(name, F0R_PARAM_DOUBLE);
    // num_params must count exactly the preset, the mapped controls and the four coordinates, so
    // no parameter follows them.
    EXPECT_EQ(info.num_params, next);
}

struct DoubleCase {
    const char* name;
    double set;
    double got;  // what f0r_get_param_value answers
};

class Frei0rDoubles : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(Frei0rDoubles, AreKeptAsSetOrClampedIntoZeroToOne) {
    Instance f(64, 36);
    // Trim End serves as a sample double. Values inside 0 .. 1 read back unchanged, values outside
    // are clamped, NaN reads as 0 and infinity as 1.
    const int param = filter().paramOf(kTrimEnd);
    f.setDouble(param, GetParam().set);
    EXPECT_EQ(f.getDouble(param), GetParam().got);
}

INSTANTIATE_TEST_SUITE_P(Values, Frei0rDoubles,
                         ::testing::Values(DoubleCase{"inside", 0.3, 0.3}, DoubleCase{"zero", 0.0, 0.0},
                                           DoubleCase{"above", 2.5, 1.0}, DoubleCase{"below", -1.0, 0.0},
                                           DoubleCase{"nan", std::numeric_limits<double>::quiet_NaN(), 0.0},
                                           DoubleCase{"infinite", std::numeric_limits<double>::infinity(), 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same values through frei0r and in the test host render the same
// frame. The preset states the frame size, so the filter draws at full
// resolution.
TEST(Frei0rFilter, MapsOntoTheControlsAsTheModuleRendersThem) {
    constexpr int kW = 160, kH = 90;
    Instance f(kW, kH);
    f.setPreset(presetFile("frame_160x90", R"({"frame": [160, 90]})"));
    f.setDouble(filter().paramOf(kMode), 0.5);              // Arc: the second of three choices
    f.setDouble(filter().paramOf(kAdditionalLines), 0.04);  // 4 of the slider's 0 .. 100
    f.setDouble(filter().paramOf(kLineWidth), 0.001);       // 5 px of 0 .. 5000
    f.setDouble(filter().paramOf(kSymmetrical), 1.0);
    f0r_param_color_t yellow{1.0f, 0.8f, 0.0f};
    filter().set(f.handle, &yellow, filter().paramOf(kColor));
    f.setPosition(filter().paramOf(kStart), 0.1, 0.2);

    ModuleHost host;
    EffectInstance effect(host, kW, kH);
    effect.params()[kMode].u.pd.value = kModeArc;
    effect.params()[kAdditionalLines].u.fs_d.value = 4;
    effect.params()[kLineWidth].u.fs_d.value = 5;
    effect.params()[kSymmetrical].u.bd.value = 1;
    // PF_Pixel lists alpha first: opaque, red 255, green 204 (0.8 × 255), blue 0, the frei0r
    // yellow set above.
    effect.params()[kColor].u.cd.value = PF_Pixel{255, 255, 204, 0};
    // The module side turns compositing on explicitly, matching the frei0r default that the next
    // test checks.
    effect.params()[kCompositeOverOriginal].u.bd.value = 1;
    // 0.1 × 160 = 16 and 0.2 × 90 = 18, the module's pixels for the frei0r position (0.1, 0.2).
    effect.params().setPoint(kStart, 16, 18);
    auto out = effect.newOutput();
    ASSERT_EQ(effect.render(*out), PF_Err_NONE);
    // The filter's RGBA words must equal the module's render converted by rgbaOf.
    EXPECT_EQ(f.render(), rgbaOf(*out));
}

// Applied to a clip, the filter draws over it unless a preset says otherwise.
TEST(Frei0rFilter, KeepsTheInputFrameBehindTheDrawingByDefault) {
    constexpr int kW = 96, kH = 54;
    ModuleHost host;
    auto layer = std::make_unique<HostWorld>(kW, kH);
    for (int y = 0; y < kH; ++y) {
        // Every pixel gets its own colour from its position and alpha 200, so a dropped or shifted
        // input pixel shows in the comparison.
        for (int x = 0; x < kW; ++x) layer->at(x, y) = PF_Pixel{A_u_char(x * 2), A_u_char(y * 4), A_u_char(x), 200};
    }
    const std::vector<std::uint32_t> in = rgbaOf(*layer);
    EffectInstance effect(host, std::move(layer));
    effect.params()[kLineWidth].u.fs_d.value = 8;
    effect.params()[kCompositeOverOriginal].u.bd.value = 1;
    auto over = effect.newOutput();
    ASSERT_EQ(effect.render(*over), PF_Err_NONE);
    // The same effect is rendered twice, over the input and alone, to give both expected frames.
    effect.params()[kCompositeOverOriginal].u.bd.value = 0;
    auto alone = effect.newOutput();
    ASSERT_EQ(effect.render(*alone), PF_Err_NONE);

    Instance f(kW, kH);
    // A fresh instance reports Composite Over Original as on, 1.0, before any preset.
    EXPECT_EQ(f.getDouble(filter().paramOf(kCompositeOverOriginal)), 1.0);
    f.setPreset(presetFile("composite_default", R"({"frame": [96, 54], "Line Width": 8})"));
    const auto got = f.render(in);
    EXPECT_EQ(got, rgbaOf(*over));
    EXPECT_EQ(got[kW - 1], in[kW - 1]) << "the input shows where nothing is drawn";
    // The preset value "off" turns compositing off, and the frame must then match the module's
    // render without the input.
    f.setPreset(presetFile("composite_off", R"({"frame": [96, 54], "Line Width": 8, "Composite Over Original": "off"})"));
    EXPECT_EQ(f.render(in), rgbaOf(*alone));
}

struct OverInputCase {
    const char* name;
    const char* preset;  // for a 96 x 54 frame; sets Line Width and Opacity
};

class Frei0rOverInput : public ::testing::TestWithParam<OverInputCase> {};

// The filter converts and copies only the drawn box and lets the input
// show through around it: every kind of input pixel (opaque, partly and
// fully transparent, the transparent ones still carrying colour) must come
// out as the module's composite makes it, wherever the box lies, also after
// a frame whose box was larger left its pixels in the filter's buffers.
TEST_P(Frei0rOverInput, GivesTheModulesFrameAroundAndInsideTheDrawnBox) {
    constexpr int kW = 96, kH = 54;
    const OverInputCase c = GetParam();
    const std::string path = presetFile(c.name, c.preset);
    auto layer = std::make_unique<HostWorld>(kW, kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // Alpha is 0 where x + y is a multiple of 3, 255 on odd columns and 40 + y elsewhere.
            // Every pixel still carries colour, so transparent pixels that keep colour are
            // exercised.
            const A_u_char alpha = (x + y) % 3 == 0 ? 0 : (x % 2 ? 255 : A_u_char(40 + y));
            layer->at(x, y) = PF_Pixel{alpha, A_u_char(x * 2), A_u_char(y * 4), 99};
        }
    }
    const std::vector<std::uint32_t> in = rgbaOf(*layer);
    ModuleHost host;
    EffectInstance effect(host, std::move(layer));
    effect.params()[kCompositeOverOriginal].u.bd.value = 1;
    // The same preset file is applied to the module's controls, so both sides draw from identical
    // values.
    applyPresetFile(effect.params(), path);
    auto expected = effect.newOutput();
    ASSERT_EQ(effect.render(*expected), PF_Err_NONE);

    Instance f(kW, kH);
    // A first render with a 60 px line at full opacity over a uniform input leaves a large drawn
    // box in the filter's buffers. The next, smaller render must not keep anything from it.
    f.setPreset(presetFile("wide_first", R"({"frame": [96, 54], "Line Width": 60, "Opacity": 100})"));
    f.render(std::vector<std::uint32_t>(in.size(), 0x80FF00FFu));
    f.setPreset(path);
    EXPECT_EQ(f.render(in), rgbaOf(*expected));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Frei0rOverInput,
    ::testing::Values(
        OverInputCase{"arc_inside", R"({"frame": [96, 54], "Mode": "Arc", "Start": "20,14", "End": "70,40",
                                        "Line Width": 3, "Opacity": 100})"},
        OverInputCase{"arc_inside_alone", R"({"frame": [96, 54], "Mode": "Arc", "Start": "20,14", "End": "70,40",
                                              "Line Width": 3, "Opacity": 100, "Composite Over Original": "off"})"},
        OverInputCase{"past_every_edge", R"({"frame": [96, 54], "Start": "-10,-5", "End": "110,60",
                                             "Line Width": 70, "Opacity": 60})"},
        OverInputCase{"nothing_shows", R"({"frame": [96, 54], "Line Width": 20, "Opacity": 0})"},
        OverInputCase{"nothing_shows_alone", R"({"frame": [96, 54], "Line Width": 20, "Opacity": 0,
                                                 "Composite Over Original": "off"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Frei0rFilter, StartAndEndAreSetByPointOrByCoordinateWhicheverComesLast) {
    constexpr int kW = 160, kH = 90;
    Instance f(kW, kH);
    f.setPreset(presetFile("frame_160x90", R"({"frame": [160, 90]})"));
    const int start = filter().paramOf(kStart);
    const int startX = filter().paramNamed("Start X");
    const int startY = filter().paramNamed("Start Y");
    const int endX = filter().paramNamed("End X");
    // Coordinates are fractions of the frame; the default Start X is 0.25.
    EXPECT_EQ(f.getDouble(startX), 0.25) << "the default Start";
    f.setDouble(startX, 0.5);
    f.setDouble(startY, 0.1);
    f.setDouble(endX, 0.125);
    // Setting X and Y separately moves the Start point that the position parameter reports.
    EXPECT_EQ(f.getPosition(start).x, 0.5);
    EXPECT_EQ(f.getPosition(start).y, 0.1);

    ModuleHost host;
    EffectInstance effect(host, kW, kH);
    // 0.5 × 160 = 80 and 0.1 × 90 = 9; End X 0.125 × 160 = 20.
    effect.params().setPoint(kStart, 80, 9);
    effect.params().setPoint(kEnd, 20, 67.5);  // End's y stays at its default, 75 %
    auto out = effect.newOutput();
    ASSERT_EQ(effect.render(*out), PF_Err_NONE);
    EXPECT_EQ(f.render(), rgbaOf(*out));

    // Setting the point afterwards replaces both coordinates, and a later coordinate again changes
    // only its own half.
    f.setPosition(start, 0.75, 0.5);
    EXPECT_EQ(f.getDouble(startX), 0.75);
    EXPECT_EQ(f.getDouble(startY), 0.5);
    f.setDouble(startY, 0.25);
    EXPECT_EQ(f.getPosition(start).x, 0.75);
    EXPECT_EQ(f.getPosition(start).y, 0.25);
}

TEST(Frei0rFilter, PresetLoadsOverTheCurrentValues) {
    // The preset names controls by their spelling, here a grouped slider by its group and name and
    // a popup by its choice.
    const std::string path = presetFile("over", R"({"Trim Paths/End": 40, "Mode": "Pipe"})");
    Instance f(64, 36);
    f.setDouble(filter().paramOf(kLineWidth), 0.002);
    f.setPreset(path);
    // Trim End 40 in the preset reads back as the fraction 0.4.
    EXPECT_DOUBLE_EQ(f.getDouble(filter().paramOf(kTrimEnd)), 0.4);
    // Pipe is the third of three choices; its value reads back as the middle of the last third, (2
    // + 0.5) / 3.
    EXPECT_DOUBLE_EQ(f.getDouble(filter().paramOf(kMode)), 2.5 / 3);  // the middle of Pipe's third
    EXPECT_EQ(f.getDouble(filter().paramOf(kLineWidth)), 0.002) << "values the preset does not name stay";
    char* got = nullptr;
    // Parameter 0 reads back the path of the preset last applied.
    filter().get(f.handle, &got, 0);
    EXPECT_EQ(std::string(got), path);
}

// Hosts pass the preset's path again with every frame (MLT does).
TEST(Frei0rFilter, PresetIsReadOnlyWhenItsPathChanges) {
    const std::string first = presetFile("first", R"({"Trim Paths/End": 40})");
    const std::string second = presetFile("second", R"({"Trim Paths/End": 20})");
    Instance f(64, 36);
    const int trimEnd = filter().paramOf(kTrimEnd);
    f.setPreset(first);
    // Rewrites the first file with a new value. Passing that same path again does not reread it,
    // but passing it after another path does.
    presetFile("first", R"({"Trim Paths/End": 60})");
    f.setPreset(first);
    EXPECT_DOUBLE_EQ(f.getDouble(trimEnd), 0.4) << "the same path is not read again";
    f.setPreset(second);
    EXPECT_DOUBLE_EQ(f.getDouble(trimEnd), 0.2);
    f.setPreset(first);
    EXPECT_DOUBLE_EQ(f.getDouble(trimEnd), 0.6) << "a changed path is read";
}

// A preset made for another frame size: the points it does not set keep
// their place in the picture, the ones it sets are in its frame's pixels.
TEST(Frei0rFilter, PointsKeepTheirPlaceWhenAPresetStatesItsFrame) {
    Instance f(320, 180);
    f.setPosition(filter().paramOf(kStart), 0.1, 0.2);
    f.setPreset(presetFile("frame_640x360", R"({"frame": [640, 360], "End": "480,90"})"));
    // Start was set as fractions and keeps them after the preset.
    EXPECT_DOUBLE_EQ(f.getPosition(filter().paramOf(kStart)).x, 0.1);
    EXPECT_DOUBLE_EQ(f.getPosition(filter().paramOf(kStart)).y, 0.2);
    // End "480,90" is in the preset's 640 x 360 pixels: 480 / 640 = 0.75 and 90 / 360 = 0.25.
    EXPECT_DOUBLE_EQ(f.getPosition(filter().paramOf(kEnd)).x, 0.75);
    EXPECT_DOUBLE_EQ(f.getPosition(filter().paramOf(kEnd)).y, 0.25);
}

struct BadPreset {
    const char* name;
    const char* contents;        // nullptr: no file is written
    const char* path = nullptr;  // a file of the system, read in place of a written one
};

class Frei0rBadPresets : public ::testing::TestWithParam<BadPreset> {};

TEST_P(Frei0rBadPresets, LeaveEveryValueAndSayWhyOnOneLineOnce) {
    std::string path =
        ::testing::TempDir() + "veltrace_bad_" + std::to_string(::getpid()) + "_" + GetParam().name + ".json";
    // The file is removed first so a leftover from an earlier run cannot pass for the missing
    // file.
    std::remove(path.c_str());
    if (GetParam().contents) std::ofstream(path) << GetParam().contents;
    // Rows with a system path read that path in place of a written file.
    if (GetParam().path) path = GetParam().path;
    Instance f(64, 36);
    const int trimEnd = filter().paramOf(kTrimEnd);
    f.setDouble(trimEnd, 0.25);
    const auto before = f.render();
    ::testing::internal::CaptureStderr();
    // The same bad path is passed on three frames, as hosts repeat it, yet exactly one line naming
    // the path is expected on standard error.
    for (int frame = 0; frame < 3; ++frame) {
        f.setPreset(path);
        f.render();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(f.getDouble(trimEnd), 0.25);
    EXPECT_EQ(f.render(), before);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
}

// Several rows also hold a valid Trim Paths/End of 10, yet Trim End must stay 0.25, so a bad
// preset applies none of its values.
INSTANTIATE_TEST_SUITE_P(
    Files, Frei0rBadPresets,
    ::testing::Values(BadPreset{"missing", nullptr}, BadPreset{"not_json", "{\"Mode\": "},
                      BadPreset{"not_an_object", "[1, 2]"},
                      BadPreset{"unknown_name", "{\"Trim Paths/End\": 10, \"Wobble\": 3}"},
                      BadPreset{"bad_value", "{\"Trim Paths/End\": 10, \"Mode\": \"Spiral\"}"},
                      BadPreset{"bad_frame", "{\"Trim Paths/End\": 10, \"frame\": [1920.5, 1080]}"},
                      BadPreset{"endless_device", nullptr, "/dev/zero"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two instances with different values render on two threads at once, and each must give the frame
// it gives alone.
TEST(Frei0rFilter, InstancesShareNothingAcrossThreads) {
    Instance a(160, 90), b(160, 90);
    a.setDouble(filter().paramOf(kMode), 0.9);
    b.setDouble(filter().paramOf(kAdditionalLines), 0.1);
    const auto aAlone = a.render();
    const auto bAlone = b.render();
    std::vector<std::uint32_t> aGot, bGot;
    for (int round = 0; round < 5; ++round) {
        std::thread ta([&] { aGot = a.render(); });
        std::thread tb([&] { bGot = b.render(); });
        ta.join();
        tb.join();
        EXPECT_EQ(aGot, aAlone);
        EXPECT_EQ(bGot, bAlone);
    }
    // The two frames must differ, so a frame drawn with the other instance's values would be
    // caught.
    EXPECT_NE(aAlone, bAlone);
}

TEST(Frei0rFilter, RefusesFramesItCannotHold) {
    // construct returns null for a zero width and for a width of 40000.
    EXPECT_EQ(filter().construct(0, 10), nullptr);
    EXPECT_EQ(filter().construct(40000, 1), nullptr);
}

}  // namespace
