// The attribute that builds a hot loop once per vector unit; the loader picks the widest one the
// machine has, so one build runs on every x86-64. The thread sanitizer cannot run the loader's
// choice, so its builds have one loop.
#pragma once

#if (defined(__x86_64__) || defined(__i386__)) && !defined(__SANITIZE_THREAD__)
#define FAST_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define FAST_CLONES
#endif
