/*
 * The base for tests of the whole processor. Each test gets its own temporary home, a running JUCE
 * and one processor, and reaches parameters, presets and stored state through short helpers built
 * on those in Driving.h.
 */
#pragma once

#include "processor/GuipluginAudioProcessor.h"
#include "tests/support/Driving.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace juce
{
// GoogleTest finds this by the argument's type, so it has to be in JUCE's namespace.
inline void PrintTo (const String& text, std::ostream* out)
{
    *out << text.quoted();
}
} // namespace juce

namespace mirewold::test
{
// A missing file gives an empty block, not an error.
inline juce::MemoryBlock contentOf (const juce::File& file)
{
    juce::MemoryBlock content;
    file.loadFileAsData (content);
    return content;
}

inline juce::ValueTree treeOf (const juce::MemoryBlock& chunk)
{
    return juce::ValueTree::readFromData (chunk.getData(), chunk.getSize());
}

/** A real processor in an empty home folder. The test runs on the message thread. */
class PluginTest : public testing::Test
{
protected:
    void set (const Values& values) { setValues (*processor, values); }
    float get (const char* id) { return valueOf (*processor, id); }

    ProcessorPresetManager& manager() { return *processor->getPresetManager(); }
    juce::File presetFile (const juce::String& path) const { return presetFolder.getChildFile (path); }

    juce::String storedName() { return treeOf (chunkOf (*processor))["Current_Selected_Preset"]; }
    bool storedMark() { return treeOf (chunkOf (*processor))["Preset_Has_Been_Modified"]; }

    /** Has another instance write a preset, which its value of Smash tells apart. */
    juce::File makePreset (const juce::String& path, float smash)
    {
        // A separate instance, so that the processor under test keeps its own values and preset.
        GuipluginAudioProcessor other;
        setValues (other, { { ParameterId::smash, smash } });

        const auto file = presetFile (path);
        file.getParentDirectory().createDirectory();
        other.getPresetManager()->savePreset (file);
        return file;
    }

    void answerSaveDialogWith (const juce::File& file)
    {
        // Holds its own copy of the file, as the dialog is asked for only after this returns.
        manager().dialogs.chooseFileToSave = [file] (auto&&...) { return file; };
    }

    // The order matters: the home has to exist before JUCE and the processor start, and it
    // outlives both, because members are destroyed in reverse. The last two can also be reset
    // early by a test.
    const TemporaryHome home;
    const juce::File homeFolder { home.path.string() }, presetFolder { home.presetFolder.string() };
    std::optional<juce::ScopedJuceInitialiser_GUI> framework { std::in_place };
    std::unique_ptr<GuipluginAudioProcessor> processor = std::make_unique<GuipluginAudioProcessor>();
};
} // namespace mirewold::test
