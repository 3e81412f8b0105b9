// Each check of the test host catches the fault it is there for, shown on
// modules broken on purpose (tests/shims/broken_module.cpp).
#include <gtest/gtest.h>

#include "engine/param_index.h"
#include "modulehost/effect_instance.h"

namespace {

using namespace veltrace;

// The module leaves one stream undisposed after a parameter change, and the project's live stream
// count of 1 is what makes that visible.
TEST(BrokenModules, LeakedStreamShows) {
    ModuleHost host(VELTRACE_BROKEN_MODULE_1);
    EffectInstance effect(host, 32, 32);
    ASSERT_EQ(effect.userChangedParam(kGradientType), PF_Err_NONE);
    EXPECT_EQ(host.project().liveStreams(), 1);
}

TEST(BrokenModules, IgnoredHostErrorShows) {
    ModuleHost host(VELTRACE_BROKEN_MODULE_2);
    EffectInstance effect(host, 32, 32);
    host.resetLedger();
    // The first call of AEGP_GetNewEffectStreamByIndex fails with 0x55; a result other than 0x55,
    // together with a second call of that operation, shows the module went on past the failure.
    host.setFaults({.failOperation = "AEGP_GetNewEffectStreamByIndex", .failAt = 1, .failWith = 0x55});
    EXPECT_NE(effect.updateParamsUI(), 0x55) << "the error is lost";
    EXPECT_GT(host.ledger().callCount("AEGP_GetNewEffectStreamByIndex"), 1) << "later steps ran";
}

TEST(BrokenModules, PixelPastTheRowShows) {
    ModuleHost host(VELTRACE_BROKEN_MODULE_3);
    EffectInstance effect(host, 32, 32);
    auto out = effect.newOutput(8);
    // The host answers a pixel access outside the row by throwing std::logic_error rather than by
    // returning a code.
    EXPECT_THROW(effect.render(*out), std::logic_error);
}

TEST(BrokenModules, HiddenAllocationFailureShows) {
    ModuleHost host(VELTRACE_BROKEN_MODULE_4);
    EffectInstance effect(host, 40000, 1);
    auto out = effect.newOutput();
    EXPECT_EQ(effect.render(*out), PF_Err_NONE) << "a frame that was never drawn is reported as drawn";
    EXPECT_EQ(host.ledger().callCount("get_pixel_data8"), 0);
}

TEST(BrokenModules, CallOfTheNeighbouringSuiteFieldShows) {
    ModuleHost host(VELTRACE_BROKEN_MODULE_5);
    EffectInstance effect(host, 32, 32);
    effect.params()[kCompositeOverOriginal].u.bd.value = 1;
    auto out = effect.newOutput();
    try {
        effect.render(*out);
        FAIL() << "the call of the wrong suite field went unnoticed";
    } catch (const std::logic_error& e) {
        // The host throws for any suite field it was not set up to serve, and its message names
        // the suite and the field; zero transfer_rect calls confirm the intended copy was never
        // reached.
        EXPECT_STREQ(e.what(), "command 11: unexpected host function called: PF_WorldTransformSuite1 field 6");
    }
    EXPECT_EQ(host.ledger().callCount("transfer_rect"), 0);
}

}  // namespace
