#include "processor/GuipluginAudioProcessor.h"

namespace mirewold
{
namespace
{
using Block = juce::dsp::AudioBlock<float>;
using Filter = juce::dsp::IIR::Filter<float>;
using InPlace = juce::dsp::ProcessContextReplacing<float>;

constexpr double gainRampSeconds = 0.02;
constexpr float outputGainOffsetDb = 10.0f; // makes the knob's default of -10 unity

constexpr int initialAttackIndex = 1; // 0.8 ms
constexpr int plainAttackIndex = 7;   // 0.02 ms
constexpr int keyedAttackIndex = 8;   // instant
constexpr int releaseIndex = 6;       // 50 ms
constexpr int ratioIndex = 6;         // 16:1, with saturation

constexpr float compressorDriveOffsetDb = -1.0f;
constexpr float smashPerMakeupDbKeyed = 1.5f;
constexpr float smashPerMakeupDbPlain = 12.0f;
constexpr float keyScalePerSmash = 0.25f;

constexpr float sidechainCornerHz = 40.0f;
constexpr float sidechainResonance = 0.1f;

constexpr double needleOffsetDb = -2.15;

/** The first-order designs blow up at half the rate, which the corners reach at host rates below 40 kHz. */
constexpr double highestCornerPerRate = 0.499;

/** Bounds the oversamplers' memory, and the stack that the gains take, whatever block size the host names. */
constexpr int longestSlice = 1024;

/** 240 dB over full scale: above any real signal, yet low enough that nothing in the chain overflows. */
constexpr float largestSample = 1.0e12f;

struct TypeStage
{
    bool ChainSettings::*isOn;
    float drive, level;
};

constexpr TypeStage typeStages[] {
    { &ChainSettings::typeBOn, 2.0f, 1.0f },
    { &ChainSettings::typeCOn, 5.0f, 0.5f },
    { &ChainSettings::typeDOn, 10.0f, 0.5f },
};

bool isStereo (Block block)
{
    return block.getNumChannels() > 1;
}

template <typename Function>
void transformSamples (Block block, Function function)
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto* samples = block.getChannelPointer (channel);
        std::transform (samples, samples + block.getNumSamples(), samples, function);
    }
}

/** One NaN or overflow would stay in the recursive filters for good. */
void silenceBrokenSamples (Block block)
{
    transformSamples (block, [] (float x) { return std::abs (x) <= largestSample ? x : 0.0f; });
}

void filter (Block block, Filter& left, Filter& right)
{
    auto channel = block.getSingleChannelBlock (0);
    left.process (InPlace (channel));

    if (isStereo (block))
    {
        channel = block.getSingleChannelBlock (1);
        right.process (InPlace (channel));
    }
}

// A mono instance has no Type stages, and several stages add up: saved mixes depend on both.
void saturate (Block block, const ChainSettings& settings)
{
    constexpr float twoOverPi = 0.63661975f;

    if (! isStereo (block))
        return;

    for (const auto& stage : typeStages)
        if (settings.*stage.isOn)
            transformSamples (block,
                              [stage] (float x) { return std::atan (stage.drive * x) * twoOverPi * stage.level; });
}
} // namespace

void GuipluginAudioProcessor::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    preparedSampleRate = sampleRate;
    preparedBlockSize = maximumBlockSize;
    preparedChannels = static_cast<size_t> (getTotalNumOutputChannels());

    const juce::dsp::ProcessSpec hostSpec { sampleRate, static_cast<juce::uint32> (getSliceLength()), 1 };

    buildOversamplers();
    selectOversampling (settingsReader.readOversamplingIndex());

    for (auto* firstOrder : allFilters())
    {
        // Assigning once makes room for the coefficients, so that the audio thread never has to.
        *firstOrder->coefficients = std::array { 1.0f, 0.0f, 1.0f, 0.0f };
        firstOrder->prepare (hostSpec);
    }

    compressor.setAttackIndex (initialAttackIndex);
    compressor.setRatioIndex (ratioIndex);
    compressor.setReleaseIndex (releaseIndex);
    compressor.setInputGainDb (0.0f);

    // Prepared at the host rate on purpose: the corner rises with the oversampling factor,
    // and saved mixes depend on that sound.
    sidechainHighPass.reset();
    sidechainHighPass.prepare (hostSpec);
    sidechainHighPass.setMode (juce::dsp::LadderFilterMode::HPF24);

    inputGain.prepare (hostSpec);

    for (auto* gain : { &inputGain, &outputGain, &dryGain, &wetGain })
        gain->setRampDurationSeconds (gainRampSeconds);

    latencyReporter.prepare (currentOversamplingIndex);
}

void GuipluginAudioProcessor::releaseResources()
{
    for (auto* firstOrder : allFilters())
        firstOrder->reset();

    sidechainHighPass.reset();
}

void GuipluginAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    const auto numChannels = std::min (static_cast<size_t> (buffer.getNumChannels()), preparedChannels);
    const auto numSamples = static_cast<size_t> (buffer.getNumSamples());

    if (numChannels == 0 || numSamples == 0)
        return;

    const auto settings = settingsReader.read();

    if (settings.oversamplingIndex != currentOversamplingIndex)
        selectOversampling (settings.oversamplingIndex);

    // Undelayed, whatever latency the host compensates for: saved mixes depend on that.
    if (! settings.powerOn)
        return;

    updateGains (settings);
    updateCompressor (settings);
    updateFilters (settings);

    const auto block = Block (buffer).getSubsetChannelBlock (0, numChannels);

    for (size_t start = 0; start < numSamples; start += getSliceLength())
        processSlice (block.getSubBlock (start, std::min (getSliceLength(), numSamples - start)), settings);

    publishNeedle();
}

void GuipluginAudioProcessor::processSlice (Block slice, const ChainSettings& settings)
{
    silenceBrokenSamples (slice);

    auto dry = dryOversampler->processSamplesUp (slice);
    inputGain.process (InPlace (slice));
    auto wet = mainOversampler->processSamplesUp (slice);

    // Only the left channel keys the compressor: saved mixes depend on that.
    auto key = sidechainOversampler->processSamplesUp (slice.getSingleChannelBlock (0));
    sidechainHighPass.process (InPlace (key));

    filter (wet, preHiCutLeft, preHiCutRight);
    filter (wet, preLoCutLeft, preLoCutRight);
    saturate (wet, settings);
    compress (wet, key.getChannelPointer (0), settings.smash * keyScalePerSmash);
    filter (wet, postHighCutLeft, postHighCutRight);
    filter (wet, postLoCutLeft, postLoCutRight);

    if (settings.phaseInverted)
        wet.negate();

    dryGain.process (InPlace (dry));
    wetGain.process (InPlace (wet));
    wet.add (dry);
    outputGain.process (InPlace (wet));

    mainOversampler->processSamplesDown (slice);
}

void GuipluginAudioProcessor::compress (Block wet, const float* key, float keyScale)
{
    auto* left = wet.getChannelPointer (0);

    if (isStereo (wet))
    {
        auto* right = wet.getChannelPointer (1);

        for (size_t i = 0; i < wet.getNumSamples(); ++i)
            compressor.processStereo (left + i, right + i, key[i] * keyScale);
    }
    else
    {
        for (size_t i = 0; i < wet.getNumSamples(); ++i)
            compressor.processMono (left + i, key[i] * keyScale);
    }
}

// The gains are born at zero and get their targets only here, so the very first block fades in.
void GuipluginAudioProcessor::updateGains (const ChainSettings& settings)
{
    const auto wetShare = settings.wetPercent / 100.0f;

    inputGain.setGainLinear (juce::Decibels::decibelsToGain (settings.crustDb));
    dryGain.setGainLinear (1.0f - wetShare);
    wetGain.setGainLinear (wetShare);
    outputGain.setGainLinear (juce::Decibels::decibelsToGain (settings.outputGainDb + outputGainOffsetDb));
}

void GuipluginAudioProcessor::updateCompressor (const ChainSettings& settings)
{
    const auto keyed = settings.attackOn;

    compressor.setInputGainDb (settings.smash + compressorDriveOffsetDb);
    compressor.setAttackIndex (keyed ? keyedAttackIndex : plainAttackIndex);
    compressor.setKeyInputMode (keyed);
    compressor.setOutputGainDb (settings.smash / (keyed ? smashPerMakeupDbKeyed : smashPerMakeupDbPlain));
}

void GuipluginAudioProcessor::updateFilters (const ChainSettings& settings)
{
    using Design = juce::dsp::IIR::ArrayCoefficients<float>;

    const auto rate = preparedSampleRate * static_cast<double> (mainOversampler->getOversamplingFactor());

    const auto tune = [rate] (Filter& left, Filter& right, auto design, float cornerHz)
    {
        const auto coefficients = design (rate, std::min (cornerHz, static_cast<float> (rate * highestCornerPerRate)));
        *left.coefficients = coefficients;
        *right.coefficients = coefficients;
    };

    tune (preHiCutLeft, preHiCutRight, Design::makeFirstOrderLowPass, settings.preHiCutHz);
    tune (preLoCutLeft, preLoCutRight, Design::makeFirstOrderHighPass, settings.preLoCutHz);
    tune (postHighCutLeft, postHighCutRight, Design::makeFirstOrderLowPass, settings.postHighCutHz);
    tune (postLoCutLeft, postLoCutRight, Design::makeFirstOrderHighPass, settings.postLoCutHz);

    // Set here and not in preparation: the ladder's first glide, down from its own default, is part of the sound.
    sidechainHighPass.setCutoffFrequencyHz (sidechainCornerHz);
    sidechainHighPass.setResonance (sidechainResonance);
}

void GuipluginAudioProcessor::publishNeedle()
{
    const auto gainChangeDb = static_cast<double> (compressor.getGainReductionDb());
    gainReductionNeedle.exchange (needleFromGainReduction (gainFromDb (gainChangeDb + needleOffsetDb)));
}

void GuipluginAudioProcessor::buildOversamplers()
{
    for (size_t index = 0; index < idleOversamplers.size(); ++index)
        idleOversamplers[index] = { .main = makeOversampler (preparedChannels, index, getSliceLength()),
                                    .sidechain = makeOversampler (1, index, getSliceLength()),
                                    .dry = makeOversampler (preparedChannels, index, getSliceLength()) };

    mainOversampler = nullptr;
    sidechainOversampler = nullptr;
    dryOversampler = nullptr;
    currentOversamplingIndex = -1;
}

/** Puts a factor's oversamplers to use, as good as new, and brings all that runs between them to their rate. */
void GuipluginAudioProcessor::selectOversampling (int index)
{
    if (currentOversamplingIndex >= 0)
        swapOversamplers (idleOversamplers[static_cast<size_t> (currentOversamplingIndex)]);

    swapOversamplers (idleOversamplers[static_cast<size_t> (index)]);
    currentOversamplingIndex = index;

    for (auto* oversampler : { mainOversampler.get(), sidechainOversampler.get(), dryOversampler.get() })
        oversampler->reset();

    const auto factor = mainOversampler->getOversamplingFactor();
    const auto rate = static_cast<float> (factor) * static_cast<float> (preparedSampleRate);

    compressor.prepare (rate);

    for (auto* gain : { &outputGain, &dryGain, &wetGain })
        gain->prepare ({ static_cast<double> (rate), static_cast<juce::uint32> (getSliceLength() * factor),
                         static_cast<juce::uint32> (preparedChannels) });
}

void GuipluginAudioProcessor::swapOversamplers (OversamplerSet& other)
{
    mainOversampler.swap (other.main);
    sidechainOversampler.swap (other.sidechain);
    dryOversampler.swap (other.dry);
}

size_t GuipluginAudioProcessor::getSliceLength() const
{
    return static_cast<size_t> (std::clamp (preparedBlockSize, 1, longestSlice));
}

std::array<Filter*, 8> GuipluginAudioProcessor::allFilters()
{
    return { &preHiCutLeft,    &preHiCutRight,    &preLoCutLeft,  &preLoCutRight,
             &postHighCutLeft, &postHighCutRight, &postLoCutLeft, &postLoCutRight };
}
} // namespace mirewold
