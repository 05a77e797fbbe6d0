// Every test program starts here: tests find the built asset library and never open a sound
// device, whoever runs them.
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("PXM2_ASSETS", PXM2_BINARY_DIR "/assets", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
