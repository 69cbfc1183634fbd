#pragma once

#include <atomic>

namespace mirewold
{
/** A member of whatever must be gone before the library is unloaded. Declared first, so that it is the last to go. */
class LivingObject
{
public:
    LivingObject() { ++numAlive; }
    LivingObject (const LivingObject&) = delete;
    ~LivingObject() { --numAlive; }

    static int count() { return numAlive; }

private:
    static inline std::atomic<int> numAlive { 0 };
};
} // namespace mirewold
