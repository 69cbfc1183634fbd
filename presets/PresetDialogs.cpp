#include "presets/PresetDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirewold
{
namespace
{
/** The plug-in formats shut JUCE down with their last instance, which the host may remove while a dialog is open. */
struct KeepJuceAlive
{
    ~KeepJuceAlive()
    {
        // The click that opened the dialog has yet to return through JUCE, and no instance is left to stop it later.
        if (juce::SharedResourcePointer<PresetDialogs::Instances>().getReferenceCount() == 1)
            static const juce::ScopedJuceInitialiser_GUI untilUnloaded;
    }

    const juce::ScopedJuceInitialiser_GUI untilClosed;
};

juce::File showSaveChooser (const juce::File& initial, const juce::String& pattern)
{
    constexpr bool warnAboutOverwriting = true;

    const KeepJuceAlive framework;
    juce::FileChooser chooser ("Choose output file location...", initial, pattern);
    return chooser.browseForFileToSave (warnAboutOverwriting) ? chooser.getResult() : juce::File();
}

juce::File showOpenChooser (const juce::File& initial, const juce::String& pattern)
{
    const KeepJuceAlive framework;
    juce::FileChooser chooser ("Choose preset...", initial, pattern);
    return chooser.browseForFileToOpen() ? chooser.getResult() : juce::File();
}

bool askToOverwrite (const juce::File& file)
{
    const KeepJuceAlive framework;
    return juce::NativeMessageBox::showOkCancelBox (juce::MessageBoxIconType::WarningIcon, "Replace preset?",
                                                    file.getFileName().quoted() + " already exists. Replace it?");
}

void tellSaveFailed (const juce::File& file)
{
    const KeepJuceAlive framework;
    juce::NativeMessageBox::showMessageBox (juce::MessageBoxIconType::WarningIcon, "Preset not saved",
                                            "Could not write " + file.getFullPathName().quoted() + ".");
}
} // namespace

PresetDialogs PresetDialogs::native()
{
    return { showSaveChooser, showOpenChooser, askToOverwrite, tellSaveFailed };
}
} // namespace mirewold
