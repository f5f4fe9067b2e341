#include <dlfcn.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The software GL driver is loaded and unloaded with each test's context and leaves a little behind
    // each time. Keeping it resident lets the leak checker name it, so that the sanitizer run can leave
    // the driver's own leaks aside (tools/sanitizer-suppressions.txt) and still catch ours.
    for (const char* driver : {"libEGL_mesa.so.0", "swrast_dri.so"}) dlopen(driver, RTLD_NOW | RTLD_NODELETE);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
