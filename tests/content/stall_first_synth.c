/* Loaded into the generator by the rerun test: the thread that makes the
 * process's first FluidSynth synth stalls in the middle of FluidSynth's
 * one-time set-up, as a thread preempted on a busy machine would, while the
 * other threads make their synths. It marks the file named by
 * BEATPURSE_STALL_MARK so the test knows the stall took place. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

typedef struct _fluid_mod_t fluid_mod_t;

void fluid_mod_set_source1(fluid_mod_t* mod, int src, int flags) {
    static atomic_int first = 1;
    void (*real)(fluid_mod_t*, int, int) = (void (*)(fluid_mod_t*, int, int))dlsym(RTLD_NEXT, "fluid_mod_set_source1");
    if (atomic_exchange(&first, 0)) {
        const char* mark = getenv("BEATPURSE_STALL_MARK");
        FILE* file = mark ? fopen(mark, "w") : NULL;
        if (file) fclose(file);
        usleep(300000);
    }
    real(mod, src, flags);
}
