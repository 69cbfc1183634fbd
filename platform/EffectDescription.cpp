/*
 * Fills in what the host learns about the effect at registration: its names, category, factories
 * and one component for each usable pair of stem formats. GetEffectDescriptions first asks what
 * the host knows of stem formats, then has describeEffect test the pairs, and addComponent writes
 * the properties and audio callback of those that pass. The processor that answers the questions
 * dies when describeEffect returns, so nothing registered may refer to it.
 */
#include "platform/EffectDescription.h"

#include "platform/Boundary.h"
#include "platform/InsertWindow.h"
#include "platform/ResultError.h"
#include "platform/StemFormats.h"
#include "processor/GuipluginAudioProcessor.h"

namespace mirewold
{
namespace
{
// The upper 16 bits of a format are its index. Where the host gives no answer by property, index
// 12 still passes and index 13 does not.
bool hostSupports (const AAX_IFeatureInfo* stemSupport, AAX_EStemFormat format)
{
    // A host that does not say is taken to know the formats up to 7.1.
    constexpr std::uint32_t firstUncommonIndex = 13;

    // A missing feature and any support level other than ByProperty both fall through to the index
    // test below.
    if (stemSupport != nullptr && stemSupport->SupportLevel() == AAX_eSupportLevel_ByProperty)
        return stemSupport->SupportLevelOf (format) == AAX_eSupportLevel_Supported;

    return (format >> 16) < firstUncommonIndex;
}

void addNames (AAX_IEffectDescriptor& effect, const juce::AudioProcessor& processor)
{
    // The description goes in first and so stays first, because removing duplicates keeps the
    // earliest of equal names. The comparison heeds case, so names that differ only in case both
    // remain.
    auto names = processor.getAlternateDisplayNames();
    names.insert (0, JucePlugin_Desc);
    names.removeDuplicates (false);

    for (const auto& name : names)
        effect.AddName (name.toRawUTF8());
}

void addComponent (AAX_IEffectDescriptor& effect, const juce::AudioProcessor& processor, AAX_EStemFormat input,
                   AAX_EStemFormat output)
{
    // The IDs depend on the channel sets, so each pair asks the processor for its own. The layout
    // is worked out once, in the capture, and serves both the native and the AudioSuite ID.
    const auto plugInId = [&, layout = layoutOf (input, output)] (bool forAudioSuite)
    {
        return static_cast<std::uint32_t> (processor.getAAXPluginIDForMainBusConfig (
            layout.getMainInputChannelSet(), layout.getMainOutputChannelSet(), forAudioSuite));
    };

    const std::pair<AAX_EProperty, std::uint32_t> properties[] {
        { AAX_eProperty_ManufacturerID, JucePlugin_AAXManufacturerCode },
        { AAX_eProperty_ProductID, JucePlugin_AAXProductId },
        { AAX_eProperty_CanBypass, ! JucePlugin_AAXDisableBypass },
        { AAX_eProperty_InputStemFormat, input },
        { AAX_eProperty_OutputStemFormat, output },
        { AAX_eProperty_PlugInID_Native, plugInId (false) },
        { AAX_eProperty_PlugInID_AudioSuite, plugInId (true) },
        { AAX_eProperty_Constraint_MultiMonoSupport, ! JucePlugin_AAXDisableMultiMono },
        { frameworkProperty, 1 },
    };

    auto& component = required (effect.NewComponentDescriptor());
    auto& map = required (component.NewPropertyMap());

    for (const auto& [property, value] : properties)
        map.AddProperty (property, value);

    // Only the output format picks the width: one channel for mono, two for anything else. It is
    // fixed here as a template argument because the callback receives nothing but its context.
    component.AddProcessProc_Native (output == AAX_eStemFormat_Mono ? Insert::render<1> : Insert::render<2>, &map);
    effect.AddComponent (&component);
}

void describeEffect (AAX_IEffectDescriptor& effect, const AAX_IFeatureInfo* stemSupport)
{
    const std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());

    addNames (effect, *processor);
    effect.AddCategory (JucePlugin_AAXCategory);
    effect.AddProcPtr (create<InsertWindow>, kAAX_ProcPtrID_Create_EffectGUI);
    effect.AddProcPtr (create<Insert>, kAAX_ProcPtrID_Create_EffectParameters);

    // Input and output vary independently, so mono to stereo is tested as a pair of its own. The
    // host has to know both formats and the processor has to accept the combination.
    for (const auto input : stemFormats)
        for (const auto output : stemFormats)
            if (hostSupports (stemSupport, input) && hostSupports (stemSupport, output)
                && processor->checkBusesLayoutSupported (layoutOf (input, output)))
                addComponent (effect, *processor, input, output);
}
} // namespace

AAX_Result GetEffectDescriptions (AAX_ICollection& collection)
{
    const auto* host = collection.DescriptionHost();
    const auto* stemSupport = host != nullptr ? host->FeatureInfo (AAXATTR_ClientFeature_StemFormat) : nullptr;
    auto* effect = collection.NewDescriptor();

    if (effect == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // The effect joins the collection only once it is complete, so an exception in here leaves the
    // collection without it.
    describeEffect (*effect, stemSupport);

    collection.AddEffect (JUCE_STRINGIFY (JucePlugin_AAXIdentifier), effect);
    collection.SetManufacturerName (JucePlugin_Manufacturer);
    collection.AddPackageName (JucePlugin_Desc);
    collection.AddPackageName (JucePlugin_Name);
    collection.SetPackageVersion (JucePlugin_VersionCode);
    return AAX_SUCCESS;
}
} // namespace mirewold
