/*
 * Sets a process-wide signal disposition, which programs started through exec inherit.
 */
#include "Process.h"

#include <csignal>

void PrepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
