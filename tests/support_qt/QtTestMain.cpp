// The main of every window test: the layer on an offscreen Qt platform with the program's
// resources, then the tests.
#include <gtest/gtest.h>

#include <cstdlib>

#include "QuintaraRes.h"
#include "WinApp.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    AfxWinInit(argc, argv);
    // Dialogs find their templates by id, also those a test makes without the application.
    RegisterResources();
    const int result = RUN_ALL_TESTS();
    AfxWinTerm();
    return result;
}
