// Test names for value-parameterised tests whose cases carry a readable
// `name`: gtest allows only letters, digits and '_' in a test name.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace testing_support {

// Each run of other characters becomes one '_'; none leads or trails.
inline std::string testNameOf(std::string_view name) {
    std::string out;
    bool gap = false;
    for (const char ch : name) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            if (gap && !out.empty()) out += '_';
            out += ch;
            gap = false;
        } else {
            gap = true;
        }
    }
    return out;
}

// The name generator for INSTANTIATE_TEST_SUITE_P over cases with a `name`.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return testNameOf(info.param.name);
    }
};

}  // namespace testing_support
