#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests capture what they assert on; the console stays readable.
    eng::Log::SetStderrEnabled(false);
    return RUN_ALL_TESTS();
}
