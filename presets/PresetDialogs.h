#pragma once

#include <juce_core/juce_core.h>

namespace mirewold
{
/** All that the preset manager asks of the user or tells them. The dialogs are modal: by the time one returns, the
    host may have closed the window or removed the insert. A cancelled chooser returns the empty file.
*/
struct PresetDialogs
{
    using Chooser = std::function<juce::File (const juce::File& initial, const juce::String& pattern)>;

    /** Every plug-in instance holds a juce::SharedResourcePointer to this, so that a dialog can tell if any is left. */
    struct Instances
    {
    };

    static PresetDialogs native();

    Chooser chooseFileToSave;
    Chooser chooseFileToOpen;
    std::function<bool (const juce::File&)> confirmOverwrite;
    std::function<void (const juce::File&)> reportFailedSave;
};
} // namespace mirewold
