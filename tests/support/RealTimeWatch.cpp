/*
 * Counts calls that could stall an audio thread. The linker routes allocation, release and locking
 * through wrappers, which add to a counter and then make the real call.
 */
#include "tests/support/RealTimeWatch.h"

#include <pthread.h>

// One for each thread, so what other threads do meanwhile is not counted.
static thread_local int violations = 0;

int mirewold::test::countRealTimeViolations (const std::function<void()>& action)
{
    // Cleared only now, after the caller has built the function object, which may allocate. A
    // nested call would clear the outer count.
    violations = 0;
    action();
    return violations;
}

// The linker's --wrap option sends the calls here, which unlike replacing the allocator also works with a sanitizer.
#define WATCH(Result, name, parameters, ...)                                                                           \
    extern "C" Result __real_##name parameters;                                                                        \
    extern "C" [[gnu::visibility ("default")]] Result __wrap_##name parameters                                         \
    {                                                                                                                  \
        ++violations;                                                                                                  \
        return __real_##name (__VA_ARGS__);                                                                            \
    }

// Each name here needs its own --wrap option, or its calls go uncounted.
WATCH (void*, malloc, (size_t size), size)
WATCH (void*, calloc, (size_t count, size_t size), count, size)
WATCH (void*, realloc, (void* memory, size_t size), memory, size)
WATCH (void, free, (void* memory), memory)
WATCH (void*, _Znwm, (size_t size), size) // operator new
WATCH (void*, _Znam, (size_t size), size) // operator new[]
WATCH (int, pthread_mutex_lock, (pthread_mutex_t * mutex), mutex)
