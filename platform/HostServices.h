#pragma once

#include "platform/interface/Description.h"

#include <mutex>

namespace mirewold
{
/** The library's way back to the host, between start-up and shut-down. Any thread may use it. */
class HostServices
{
public:
    /** Another host does not displace the one that is held. */
    void hold (HostInterface& newHost)
    {
        const std::scoped_lock lock (mutex);

        if (host == nullptr)
            host = &newHost;
    }

    void release()
    {
        const std::scoped_lock lock (mutex);
        host = nullptr;
    }

    void trace (TracePriority priority, const char* text) const
    {
        const std::scoped_lock lock (mutex);

        if (host != nullptr)
            host->Trace (priority, text);
    }

private:
    mutable std::mutex mutex;
    HostInterface* host = nullptr;
};
} // namespace mirewold
