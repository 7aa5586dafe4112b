#pragma once

#include "Object/ObjectGlobals.h"

#include <gtest/gtest.h>

// Every test starts and ends with only the compiled-in types alive.
class ObjectTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetObjectSystemForTests(); }
    void TearDown() override { ResetObjectSystemForTests(); }
};
