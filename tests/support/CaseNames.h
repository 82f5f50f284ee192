#pragma once

// Names of parameterised cases, from the sentence each case is described by:
// "a refused raw-material return label" reports as ARefusedRawMaterialReturnLabel.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testsupport {

inline std::string caseName(const char* sentence) {
    std::string name;
    bool upper = true;
    for (const char* p = sentence; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (std::isalnum(c) && c < 0x80) {
            name += upper ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for cases with a `name`.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return caseName(info.param.name);
    }
};

} // namespace testsupport
