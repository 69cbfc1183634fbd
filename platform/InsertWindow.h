#pragma once

#include "platform/Insert.h"

namespace mirewold
{
/** The host's handle on the editor of an insert, which may be deleted before it. */
class InsertWindow final : public EffectGui
{
public:
    ~InsertWindow() override { close(); }

    bool open (EffectParameters& insert, std::uintptr_t parentWindow) noexcept override;
    void close() noexcept override;

private:
    const LivingObject living;
    juce::WeakReference<Insert> shownInsert;
};
} // namespace mirewold
