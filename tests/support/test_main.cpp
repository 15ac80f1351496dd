#include <gtest/gtest.h>

#include "platform/platform.h"

// Every test binary runs on the headless backend: no window, no audio device,
// a virtual clock the tests advance themselves.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::UseHeadlessBackend();
    return RUN_ALL_TESTS();
}
