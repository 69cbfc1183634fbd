#pragma once

#include "platform/interface/Effect.h"

namespace mirewold
{
/** Runs something on the host's behalf. No exception may reach the host, so one counts as failure. */
template <typename Action>
bool succeeds (Action action) noexcept
{
    try
    {
        action();
        return true;
    }
    catch (...)
    {
        return false;
    }
}

template <typename Object>
LibraryObject* create() noexcept
{
    LibraryObject* object = nullptr;
    succeeds ([&] { object = new Object(); });
    return object;
}
} // namespace mirewold
