/* A disk on which every sync takes a while, for tests that must wait for the disk and never for the clock: preload it
 * with LD_PRELOAD. SLOW_SYNC_MS sets the wait in milliseconds, 600 by default. While a file is at the path that
 * FULL_DISK_WHILE names, the disk is full: every sync fails at once, with ENOSPC. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef int (*Sync)(int);

static void Wait(void) {
    const char* text = getenv("SLOW_SYNC_MS");
    const long milliseconds = text ? atol(text) : 600;
    struct timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0) {}
}

static int IsFull(void) {
    const char* marker = getenv("FULL_DISK_WHILE");
    return marker && access(marker, F_OK) == 0;
}

static int Slowed(const char* name, int descriptor) {
    Sync real;
    void* found = dlsym(RTLD_NEXT, name);
    *(void**)&real = found; /* ISO C has no cast from an object pointer to a function pointer. */
    if (IsFull()) {
        errno = ENOSPC;
        return -1;
    }
    Wait();
    return real(descriptor);
}

int fsync(int descriptor) { return Slowed("fsync", descriptor); }
int fdatasync(int descriptor) { return Slowed("fdatasync", descriptor); }
