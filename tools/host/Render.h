#pragma once

#include "tools/host/AudioFiles.h"
#include "tools/host/HostedInsert.h"

namespace mirewold
{
/** Streams the input through the insert, moved earlier by the latency that it reports. Returns the frames written. */
size_t render (AudioReader& input, HostedInsert& insert, AudioWriter& output);
} // namespace mirewold
