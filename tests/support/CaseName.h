#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

// Names a parameterised test's cases by what they are rather than by their bytes: a case's text is
// what its PrintTo writes, and its name that text in letters, digits and '_' after its position in
// the table, which keeps names apart ("3_spawn_p_Nope_C").
//
//   INSTANTIATE_TEST_SUITE_P(Lines, RefusedSpawnTest, testing::ValuesIn(Cases), FCaseName());
std::string CaseNameFromText(std::size_t Index, const std::string& Text);

struct FCaseName
{
    template <class T>
    std::string operator()(const testing::TestParamInfo<T>& Info) const
    {
        return CaseNameFromText(Info.index, testing::PrintToString(Info.param));
    }
};
