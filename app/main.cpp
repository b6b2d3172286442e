#include "QuintaraApp.h"

// The one application object.
CQuintaraApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
