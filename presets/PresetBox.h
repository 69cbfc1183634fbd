#pragma once

#include "presets/ProcessorPresetManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <filesystem>
#include <set>

namespace mirewold
{
/** The preset selector: a menu of the preset folder that shows the current preset's name, with a "*" once it has
    been modified. Only the user's choice ever loads a preset; all else merely changes what is shown.
    Message thread only.
*/
class PresetBox final : public juce::ComboBox, public juce::ValueTree::Listener
{
public:
    explicit PresetBox (ProcessorPresetManager& manager);
    ~PresetBox() override;

    /** Binds the name and the mark to the tree that is current now. */
    void rebindValues();

    void refreshPresetList();

    void saveCurrentPreset();
    void deleteSelectedPreset();
    void selectNextPreset();
    void selectPreviousPreset();

    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property) override;
    void valueTreeRedirected (juce::ValueTree&) override;

private:
    void rescan();
    void addPresetsFromDirectory (juce::PopupMenu& menu, const juce::File& directory);
    bool shouldScan (const juce::File& folder) const;
    void loadSelectedPreset();
    bool loadQuietly (const juce::File& file);
    void step (int fromIndex, int direction);

    int findCurrentItem() const;
    void showNameAndMark (int itemIndex);
    void showName (int itemIndex);
    void showMark();
    void showWithoutSelecting (const juce::String& text);

    ProcessorPresetManager& presetManager;
    bool ignoreCallbacks = false;
    int nextItemId = 1;
    const juce::File presetDirectory = presetManager.presetDirectory;
    const juce::String presetExtension = presetManager.presetExtension;
    juce::Value modifiedValue;
    juce::Value currentNameValue;

    std::set<std::filesystem::path> scannedDirectories;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBox)
};
} // namespace mirewold
