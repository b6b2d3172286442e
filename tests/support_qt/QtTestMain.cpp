// The main of every window test: the layer on an offscreen Qt platform, then the tests.
#include <gtest/gtest.h>

#include <cstdlib>

#include "WinApp.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    AfxWinInit(argc, argv);
    const int result = RUN_ALL_TESTS();
    AfxWinTerm();
    return result;
}
