#pragma once

#include "platform/Framework.h"
#include "platform/LivingObject.h"
#include "platform/interface/Effect.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace mirewold
{
/** Presents one processor to the host. It owns the editor too, which therefore never outlives the processor. */
class Insert final : public EffectParameters
{
public:
    Insert();
    ~Insert() override;

    bool prepare (const StreamFormat&) noexcept override;
    int getLatency() const noexcept override { return processor->getLatencySamples(); }

    std::span<const ParameterInfo> listParameters() const noexcept override { return parameterInfos; }
    float positionOf (int index, float plainValue) const noexcept override;
    float getPosition (int index) const noexcept override;
    bool setPosition (int index, float position) noexcept override;

    bool saveChunk (Chunk& destination) noexcept override;
    bool restoreChunk (std::span<const char> chunk) noexcept override;
    bool isPreset (std::span<const char> content) const noexcept override;

    void idle (const std::function<void()>& keepHostRunning) noexcept override;

    /** A component's native audio callback. The width is the component's: the processor's is stereo until prepared. */
    template <int numChannels>
    static void render (const RenderContext& context) noexcept
    {
        static_cast<Insert*> (context.instance)->process (context, numChannels);
    }

    bool openEditor (std::uintptr_t parentWindow) noexcept;
    void closeEditor() noexcept;

private:
    void process (const RenderContext&, int numChannels) noexcept;
    juce::RangedAudioParameter* findParameter (int index) const;

    const LivingObject living;
    const FrameworkUse framework;

    const std::unique_ptr<juce::AudioProcessor> processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::vector<ParameterInfo> parameterInfos;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Insert)
};
} // namespace mirewold
