// The main of every test program: GoogleTest in the strict message environment.

#include "TestEnvironment.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new FStrictMessageEnvironment);
    return RUN_ALL_TESTS();
}
