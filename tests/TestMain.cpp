#include <gtest/gtest.h>

// Weak, so that a test main with set-up of its own can take its place without a clash.
__attribute__((weak)) int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
