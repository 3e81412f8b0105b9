// The built module, loaded by the test host as the compositing host loads it.
#include <gtest/gtest.h>

#include <cstring>

#include "hostsupport/host_values.h"
#include "modulehost/module_host.h"
#include "resources/effect_identity.h"
#include "resources/pipl.h"

namespace {

// Every byte is 0xAB, so a field that a command leaves alone keeps a known pattern, and memcmp
// against a copy shows whether anything was written.
PF_OutData sentinelOutData() {
    PF_OutData out;
    std::memset(&out, 0xAB, sizeof out);
    return out;
}

TEST(ModuleEntry, RegistersItsIdentity) {
    ModuleHost host;
    const EffectRegistration& r = host.registration();
    ASSERT_TRUE(r.called);
    EXPECT_EQ(r.name, "Veltrace");
    EXPECT_EQ(r.matchName, "ZOVA");
    EXPECT_EQ(r.category, "Orlenby");
    EXPECT_EQ(r.entryPoint, "EffectMain");
    EXPECT_EQ(r.kind, 0x65464B54);
    EXPECT_EQ(r.apiVersionMajor, 13);
    EXPECT_EQ(r.apiVersionMinor, 25);
    EXPECT_EQ(r.reservedInfo, 8);
}

// Whatever the registration callback returns is what registerEffect returns, both for an error and
// for PF_Err_NONE.
TEST(ModuleEntry, RegistrationPassesTheCallbackErrorBack) {
    ModuleHost host;
    EXPECT_EQ(host.registerEffect(7), 7);
    EXPECT_EQ(host.registerEffect(PF_Err_NONE), PF_Err_NONE);
}

// Walks the property list from byte 10: each entry has a 16-byte header with its four-byte key at
// offset 4 and a little-endian length at offset 12, followed by data padded to a multiple of four,
// so a length of 5 advances 16 + 8 bytes. Returns the first four data bytes, read little-endian,
// of the first entry whose key matches.
std::uint32_t piplValue(const std::vector<std::uint8_t>& pipl, const char* reversedKey) {
    for (std::size_t at = 10; at + 16 <= pipl.size();) {
        const std::uint32_t length = pipl[at + 12] | pipl[at + 13] << 8 | pipl[at + 14] << 16 | pipl[at + 15] << 24;
        if (std::memcmp(&pipl[at + 4], reversedKey, 4) == 0) {
            return pipl[at + 16] | pipl[at + 17] << 8 | pipl[at + 18] << 16 | std::uint32_t(pipl[at + 19]) << 24;
        }
        at += 16 + (length + 3) / 4 * 4;
    }
    // A missing key fails the test but returns 0, so the caller's comparisons still run.
    ADD_FAILURE() << "no property " << reversedKey;
    return 0;
}

TEST(ModuleEntry, GlobalSetupAgreesWithThePropertyList) {
    ModuleHost host;
    PF_OutData out = sentinelOutData();
    ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP, &out), PF_Err_NONE);
    EXPECT_EQ(out.my_version, 702465u);
    EXPECT_EQ(out.out_flags, 0x44);
    EXPECT_EQ(out.out_flags2, 0x08000008);
    const auto pipl = windowsPiplBytes(kEffectIdentity);
    // The values global setup writes must match those in the Windows property list built from the
    // same identity.
    EXPECT_EQ(piplValue(pipl, "REVe"), out.my_version);
    EXPECT_EQ(piplValue(pipl, "OLGe"), std::uint32_t(out.out_flags));
    EXPECT_EQ(piplValue(pipl, "2LGe"), std::uint32_t(out.out_flags2));
    // Global setup answers from constants alone, without any host call.
    EXPECT_EQ(host.ledger().totalCalls(), 0);
}

TEST(ModuleEntry, GlobalSetupInPremiereMarksTheEffectObsolete) {
    ModuleHost host;
    host.setApplicationId(kApplIdPremiere);
    PF_OutData out = sentinelOutData();
    ASSERT_EQ(host.command(PF_Cmd_GLOBAL_SETUP, &out), PF_Err_NONE);
    // With that application id the flags are replaced outright rather than combined with the usual
    // ones, while the version stays the same.
    EXPECT_EQ(out.out_flags, 0x00200000);
    EXPECT_EQ(out.my_version, 702465u);
}

TEST(ModuleEntry, AboutText) {
    ModuleHost host;
    PF_OutData out = sentinelOutData();
    ASSERT_EQ(host.command(PF_Cmd_ABOUT, &out), PF_Err_NONE);
    EXPECT_STREQ(out.return_msg, "Veltrace v1.5.7\nDraws a curved bezier from point A to point B.");
    const HostLedger ledger = host.ledger();
    // The ANSI suite is acquired exactly once and released again.
    EXPECT_EQ(ledger.acquired.at("PF ANSI Suite/1"), 1);
    EXPECT_EQ(ledger.outstandingSuites(), 0);
}

TEST(ModuleEntry, AboutInPremiereWritesNothing) {
    ModuleHost host;
    host.setApplicationId(kApplIdPremiere);
    PF_OutData out = sentinelOutData();
    const PF_OutData before = out;
    ASSERT_EQ(host.command(PF_Cmd_ABOUT, &out), PF_Err_NONE);
    EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0);
    EXPECT_EQ(host.ledger().totalCalls(), 0);
}

TEST(ModuleEntry, AboutWithoutTheAnsiSuiteIs516) {
    ModuleHost host;
    host.setFaults({.missingSuites = {"PF ANSI Suite/1"}});
    PF_OutData out = sentinelOutData();
    // Without the suite the command refuses with PF_Err_BAD_CALLBACK_PARAM and still leaves no
    // suite acquired.
    EXPECT_EQ(host.command(PF_Cmd_ABOUT, &out), PF_Err_BAD_CALLBACK_PARAM);
    EXPECT_EQ(host.ledger().outstandingSuites(), 0);
}

TEST(ModuleEntry, OtherCommandsReturnAtOnceAndTouchNothing) {
    ModuleHost host;
    for (PF_Cmd cmd : std::initializer_list<PF_Cmd>{PF_Cmd_GLOBAL_SETDOWN, PF_Cmd_SEQUENCE_SETUP, PF_Cmd_DO_DIALOG, PF_Cmd_FRAME_SETUP,
                       PF_Cmd_QUERY_DYNAMIC_FLAGS, PF_Cmd_SMART_RENDER, 2, 99, -1}) {
        PF_OutData out = sentinelOutData();
        const PF_OutData before = out;
        EXPECT_EQ(host.command(cmd, &out), PF_Err_NONE) << cmd;
        EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0) << cmd;
    }
    EXPECT_EQ(host.ledger().totalCalls(), 0);
}

}  // namespace

namespace {

// Missing records are refused before any host call, while a command that is not handled returns
// before it looks at its records, even when the output is null.
TEST(ModuleEntry, CallsWithoutTheRecordsACommandNeedsAreRefused) {
    ModuleHost host;
    PF_OutData out{};
    EXPECT_EQ(host.command(PF_Cmd_USER_CHANGED_PARAM, &out, nullptr, nullptr, nullptr), PF_Err_BAD_CALLBACK_PARAM);
    EXPECT_EQ(host.command(PF_Cmd_RENDER, &out), PF_Err_BAD_CALLBACK_PARAM);
    EXPECT_EQ(host.command(PF_Cmd_UPDATE_PARAMS_UI, &out), PF_Err_BAD_CALLBACK_PARAM);
    EXPECT_EQ(host.command(PF_Cmd_GLOBAL_SETUP, nullptr), PF_Err_BAD_CALLBACK_PARAM);
    EXPECT_EQ(host.command(PF_Cmd_DO_DIALOG, nullptr), PF_Err_NONE) << "unhandled commands still return at once";
    EXPECT_EQ(host.ledger().totalCalls(), 0);
}

}  // namespace
