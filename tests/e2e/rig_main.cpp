// Main of the end-to-end tests: one private X server for the process.

#include "rig.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new e2e::XServerEnvironment);
    return RUN_ALL_TESTS();
}
