#include "presets/PresetDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirewold
{
namespace
{
juce::File showSaveChooser (const juce::File& initial, const juce::String& pattern)
{
    constexpr bool warnAboutOverwriting = true;

    juce::FileChooser chooser ("Choose output file location...", initial, pattern);
    return chooser.browseForFileToSave (warnAboutOverwriting) ? chooser.getResult() : juce::File();
}

juce::File showOpenChooser (const juce::File& initial, const juce::String& pattern)
{
    juce::FileChooser chooser ("Choose preset...", initial, pattern);
    return chooser.browseForFileToOpen() ? chooser.getResult() : juce::File();
}

bool askToOverwrite (const juce::File& file)
{
    return juce::NativeMessageBox::showOkCancelBox (juce::MessageBoxIconType::WarningIcon, "Replace preset?",
                                                    file.getFileName().quoted() + " already exists. Replace it?");
}

void tellSaveFailed (const juce::File& file)
{
    juce::NativeMessageBox::showMessageBox (juce::MessageBoxIconType::WarningIcon, "Preset not saved",
                                            "Could not write " + file.getFullPathName().quoted() + ".");
}
} // namespace

PresetDialogs PresetDialogs::native()
{
    return { showSaveChooser, showOpenChooser, askToOverwrite, tellSaveFailed };
}
} // namespace mirewold
