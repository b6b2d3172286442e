#include "Process.h"
#include "QuintaraApp.h"

// The one application object.
CQuintaraApp theApp;

int main(int argc, char** argv)
{
    PrepareProcess();
    return AfxWinMain(argc, argv);
}
