/*
 * Checks AEGP_SuiteHandler against a fake basic suite that counts acquires and releases per
 * "name/version" key in static maps, which each test resets first. An accessor acquires its suite
 * on the first call and reuses it afterwards. Every acquired suite is released once when the
 * handler is destroyed, whether by normal scope exit or by exception unwinding. A null basic
 * suite, a refused suite or a null suite makes the handler throw the plain int
 * PF_Err_BAD_CALLBACK_PARAM.
 */
#include "hostsupport/suite_handler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

// A basic suite that serves every name except the ones listed as missing.
struct FakeBasic {
    // Static inline so that the plain function pointers in fakeBasic can reach them. They persist
    // across tests, which is why each test calls reset.
    static inline std::map<std::string, int> acquired;
    static inline std::map<std::string, int> released;
    static inline std::string missing;
    static inline int dummy = 0;

    // For example "AEGP Stream Suite" at version 7 gives "AEGP Stream Suite/7", the form the
    // expected maps use.
    static std::string key(const char* name, A_long version) { return std::string(name) + "/" + std::to_string(version); }
    static SPErr acquire(const char* name, A_long version, const void** suite) {
        if (key(name, version) == missing) {
            *suite = nullptr;
            // A refused suite returns nonzero with a null pointer and is not counted as acquired.
            return 1;
        }
        ++acquired[key(name, version)];
        *suite = &dummy;
        return 0;
    }
    static SPErr release(const char* name, A_long version) {
        ++released[key(name, version)];
        return 0;
    }
    static void reset(std::string missingSuite = "") {
        acquired.clear();
        released.clear();
        missing = std::move(missingSuite);
    }
};

// Only acquire and release are set; the remaining members are value-initialised.
SPBasicSuite fakeBasic{&FakeBasic::acquire, &FakeBasic::release, {}};

TEST(SuiteHandler, TenAsksAcquireOnceAndReleaseOnce) {
    FakeBasic::reset();
    {
        AEGP_SuiteHandler suites(&fakeBasic);
        for (int i = 0; i < 10; ++i) ASSERT_NE(suites.StreamSuite2(), nullptr);
        EXPECT_EQ(FakeBasic::acquired["AEGP Stream Suite/7"], 1);
        EXPECT_TRUE(FakeBasic::released.empty());
    }
    EXPECT_EQ(FakeBasic::released["AEGP Stream Suite/7"], 1);
    EXPECT_EQ(FakeBasic::released.size(), 1u);
}

TEST(SuiteHandler, EveryAccessorAsksForItsOwnNameAndVersion) {
    FakeBasic::reset();
    {
        AEGP_SuiteHandler s(&fakeBasic);
        // The accessor names' numbers differ from the versions they ask for, e.g. StreamSuite2
        // asks for version 7 and LayerSuite5 for "AEGP Layer Suite/11".
        s.ANSICallbacksSuite1(), s.ColorParamSuite1(), s.HandleSuite1(), s.WorldTransformSuite1();
        s.PFInterfaceSuite1(), s.StreamSuite2(), s.StreamSuite4(), s.DynamicStreamSuite2();
        s.DynamicStreamSuite3(), s.EffectSuite2(), s.LayerSuite5(), s.LayerSuite7(), s.CompSuite9();
        s.UtilitySuite5();
    }
    const std::map<std::string, int> expected = {
        {"PF ANSI Suite/1", 1}, {"PF ColorParamSuite/1", 1}, {"PF Handle Suite/2", 1},
        {"PF World Transform Suite/1", 1}, {"AEGP PF Interface Suite/1", 1}, {"AEGP Stream Suite/7", 1},
        {"AEGP Stream Suite/9", 1}, {"AEGP Dynamic Stream Suite/2", 1}, {"AEGP Dynamic Stream Suite/3", 1},
        {"AEGP Effect Suite/2", 1}, {"AEGP Layer Suite/11", 1}, {"AEGP Layer Suite/13", 1},
        {"AEGP Comp Suite/19", 1}, {"AEGP Utility Suite/11", 1}};
    EXPECT_EQ(FakeBasic::acquired, expected);
    EXPECT_EQ(FakeBasic::released, expected);
}

TEST(SuiteHandler, MissingSecondSuiteThrows516AndReleasesTheFirst) {
    FakeBasic::reset("AEGP Effect Suite/2");
    try {
        AEGP_SuiteHandler suites(&fakeBasic);
        suites.StreamSuite4();
        suites.EffectSuite2();
        FAIL() << "no exception";
    } catch (int err) {
        EXPECT_EQ(err, PF_Err_BAD_CALLBACK_PARAM);
    }
    EXPECT_EQ(FakeBasic::acquired, (std::map<std::string, int>{{"AEGP Stream Suite/9", 1}}));
    EXPECT_EQ(FakeBasic::released, (std::map<std::string, int>{{"AEGP Stream Suite/9", 1}}));
}

TEST(SuiteHandler, ReleasesWhenAnyExceptionUnwinds) {
    FakeBasic::reset();
    EXPECT_THROW(
        {
            AEGP_SuiteHandler suites(&fakeBasic);
            suites.HandleSuite1();
            throw std::runtime_error("frame abandoned");
        },
        std::runtime_error);
    EXPECT_EQ(FakeBasic::released["PF Handle Suite/2"], 1);
}

TEST(SuiteHandler, NullBasicSuiteOrNullSuiteIs516) {
    try {
        AEGP_SuiteHandler suites(nullptr);
        FAIL();
    } catch (int err) {
        EXPECT_EQ(err, 516);
    }
    // This basic suite reports success but hands back null; the handler must still throw for it.
    SPBasicSuite nullServing{[](const char*, A_long, const void** s) -> SPErr { *s = nullptr; return 0; },
                             [](const char*, A_long) -> SPErr { return 0; }, {}};
    AEGP_SuiteHandler suites(&nullServing);
    EXPECT_THROW(suites.ColorParamSuite1(), int);
}

}  // namespace
