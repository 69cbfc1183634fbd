/*
 * Opens the plugin's editor in a desktop window, sends mouse events to its peer and checks the
 * outcome in painted pixels, parameter values and the settings file. Points are design coordinates
 * on a panel 1100 wide, scaled to the window's present width, so one point finds the same control
 * at any size. Drawing is checked by finding which frame of a bundled picture a control shows. The
 * fixture owns the editor, which has to be closed before the processor goes.
 */
#include "editor/PresetLookAndFeel.h"
#include "resources/BinaryData.h"
#include "tests/editor/Pixels.h"
#include "tests/support/BareDisplay.h"
#include "tests/support/PluginTest.h"

namespace mirewold::test
{
namespace
{
using namespace ParameterId;

juce::Image picture (const char* name)
{
    int size = 0;
    const auto* png = BinaryData::getNamedResource (name, size);
    return juce::ImageCache::getFromMemory (png, size);
}

/** Whether the image shows one of the picture's frames, stretched over the given height. */
bool showsFrameOf (const char* name, int numFrames, const juce::Image& image, int height, juce::Colour ground = {})
{
    const auto strip = picture (name);
    const auto frameHeight = strip.getHeight() / numFrames;

    for (int frame = 0; frame < numFrames; ++frame)
    {
        juce::Image expected (juce::Image::ARGB, image.getWidth(), image.getHeight(), true);
        expected.clear (expected.getBounds(), ground);
        // Only the given height is covered. The rows below keep the ground colour, as in a push
        // button, which draws in its upper half.
        juce::Graphics (expected).drawImage (strip, 0, 0, image.getWidth(), height, 0, frame * frameHeight,
                                             strip.getWidth(), frameHeight);

        // The expected image serves as a strip with a single frame, so a match has index 0.
        if (findFrame (image, expected) == 0)
            return true;
    }

    return false;
}

/** Counts how often its component asks to be repainted. */
struct RepaintCounter final : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    void releaseResources() override {}
    // True lets JUCE pass the repaint on as it would without a cached image.
    bool invalidateAll() override { return ++count > 0; }
    bool invalidate (const juce::Rectangle<int>&) override { return invalidateAll(); }

    int count = 0;
};

/** Notes each change that the host is told of. */
struct HostLog : juce::AudioProcessorListener
{
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    void audioProcessorParameterChanged (juce::AudioProcessor* processor, int index, float value) override
    {
        // Nothing is put between name and value, so the space in "Type I 0;" belongs to the
        // parameter's name.
        text << processor->getParameters()[index]->getName (100) << value << ";";
    }

    juce::String text;
};

/** The editor in a real window, worked with the mouse at design coordinates. */
class Editor : public PluginTest
{
protected:
    void SetUp() override
    {
        // A failure here skips the test body but not TearDown, which then finds no editor to
        // close.
        ASSERT_TRUE (standInForWindowManager());
        open();
    }

    void TearDown() override { close(); }

    void close()
    {
        // The processor remembers its active editor and must forget it before the deletion, or
        // createEditorIfNeeded would hand out the dead one again. Without an editor the processor
        // is not touched, so it may be gone by then.
        if (editor != nullptr)
            processor->editorBeingDeleted (editor.get());

        editor = nullptr;
    }

    void open()
    {
        close();
        editor.reset (processor->createEditorIfNeeded());
        editor->addToDesktop (0);
        editor->setVisible (true);
    }

    template <typename Control = juce::Component>
    Control& controlAt (juce::Point<int> point)
    {
        auto* control = editor->getComponentAt (onScreen (point));

        // The hit may be a part inside a control, such as a slider's label, so this climbs to the
        // editor's direct child. The point has to lie on a control: starting from the editor
        // itself, the climb would end at null.
        while (control->getParentComponent() != editor.get())
            control = control->getParentComponent();

        return dynamic_cast<Control&> (*control);
    }

    void mouse (juce::Point<int> point, int modifiers)
    {
        editor->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, onScreen (point),
                                             modifiers, 0.0f, 0.0f, juce::Time::currentTimeMillis());
    }

    void press (juce::Point<int> point)
    {
        // The pointer first moves there with no button down, so the control under it is entered
        // before it is pressed.
        mouse (point, 0);
        mouse (point, juce::ModifierKeys::leftButtonModifier);
    }

    void click (juce::Point<int> point)
    {
        press (point);
        mouse (point, 0);
    }

    juce::Point<float> onScreen (juce::Point<int> point) const
    {
        // At a width of 825 the factor is 0.75, so the preset box at 380, 410 is hit at 285,
        // 307.5.
        return point.toFloat() * (static_cast<float> (editor->getWidth()) / 1100.0f);
    }

    static constexpr juce::Point<int> presetBox { 380, 410 }, oversamplingBox { 770, 410 }, lamp { 549, 50 };
    static constexpr juce::Point<int> typeI { 434, 330 }, typeII { 510, 330 }, typeIII { 588, 330 };

    const juce::File allUsersSettings = homeFolder.getChildFile ("all-users/.MirewoldV2/MirewoldV2.settings");
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

// A null strip goes with an empty list of frames, so that picture is never looked up. A null text
// means that dragging shows no pop-up. Texts are compared exactly, trailing spaces included. The
// frames pair a parameter value with the index expected for it: for postHighCut, the step from 20
// to 20.1 already takes 8 frames, which pins down the skew of its range.
const struct
{
    const char* id;
    juce::Point<int> centre;
    const char *strip, *defaultText;
    std::vector<std::pair<float, int>> frames;
} knobs[] {
    { crust, { 351, 184 }, "KnobL1_png", nullptr, { { -24, 0 }, { 0, 91 }, { 10, 128 } } },
    { smash, { 747, 183 }, "KnobL2_png", nullptr, { { 0.01f, 1 }, { 10, 52 } } },
    { preLoCut, { 178, 154 }, "KnobM1_png", "20.0 Hz", { { 100, 57 } } },
    { preHiCut, { 203, 293 }, "KnobM2_png", "20000.0 Hz ", { { 12000, 26 } } },
    { postLoCut, { 921, 153 }, "KnobM4_png", "20.0 Hz ", { { 40, 26 }, { 10000, 109 } } },
    { postHighCut, { 895, 294 }, "KnobM3_png", "20000.0 Hz ", { { 20, 0 }, { 20.1f, 8 }, { 1000, 64 } } },
    { dryWet, { 490, 258 }, nullptr, "100.0 %", {} }, // shares the next one's strip, but stretched
    { outputGain, { 606, 258 }, "KnobS1_png", "-10.0 dB", { { -10, 113 } } },
};
} // namespace

TEST_F (Editor, ScalesAsOneWithinItsLimits)
{
    // The lamp's area is the smallest whole-pixel rectangle around the scaled one. At half size
    // its edges 521 and 577 become 260.5 and 288.5, so it reaches from 260 to 289 and is 29 wide,
    // while 22 and 78 become exactly 11 and 39, which makes 28.
    const struct
    {
        int draggedTo, width, height;
        juce::Rectangle<int> lampArea;
    } cases[] { { 1100, 1100, 444, { 521, 22, 56, 56 } },
                { 100, 550, 222, { 260, 11, 29, 28 } },
                { 3000, 1650, 666, { 781, 33, 85, 84 } } };

    auto& led = controlAt (lamp);

    for (const auto& [draggedTo, width, height, lampArea] : cases)
    {
        editor->setBoundsConstrained (editor->getBounds().withWidth (draggedTo));
        EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle (width, height));
        EXPECT_EQ (led.getBoundsInParent(), lampArea);

        juce::Image panel (juce::Image::ARGB, width, height, true);
        juce::Graphics g (panel);
        // Called directly, this paints the editor's own background without the controls on top.
        editor->paint (g);
        EXPECT_TRUE (showsFrameOf ("Mirewold_BG_png", 1, panel, height, juce::Colour (0xff323e44))) << width;
    }
}

TEST_F (Editor, ButtonsAndSelectorsWearTheirOwnLooks)
{
    const std::tuple<const char*, juce::Point<int>, int> buttons[] {
        { "P_Up_png", { 508, 412 }, 16 },    { "P_Down_png", { 529, 412 }, 16 }, { "P_Save_png", { 556, 412 }, 16 },
        { "P_Reset_png", { 578, 412 }, 16 }, { "ATK_png", { 767, 350 }, 32 },    { "Power_png", { 549, 215 }, 41 },
        { "Phase_png", { 549, 252 }, 19 },   { "Type1_png", typeI, 59 },         { "Type2_png", typeII, 61 },
        { "Type3_png", typeIII, 62 },        { "Type4_png", { 667, 330 }, 62 },
    };

    // Either of the two frames will do, since only the choice of picture and its height are at
    // stake here.
    for (const auto& [name, point, height] : buttons)
        EXPECT_TRUE (showsFrameOf (name, 2, painted (controlAt (point)), height)) << name;

    for (const auto point : { presetBox, oversamplingBox })
        EXPECT_NE (dynamic_cast<PresetLookAndFeel*> (&controlAt (point).getLookAndFeel()), nullptr);
}

TEST_F (Editor, PresetKeysArePaintedWhereTheyTakeClicks)
{
    const auto panel = picture ("Mirewold_BG_png");

    for (const auto x : { 508, 529, 556, 578 })
    {
        const auto gapTowards = [&] (juce::Point<int> step)
        {
            juce::Point point (x, 421);

            // Walks from inside the bright key to the first nearly black pixel, which belongs to
            // the gap around it.
            while (panel.getPixelAt (point.x, point.y).getBrightness() > 0.03f)
                point += step;

            return point;
        };

        const auto withGap =
            juce::Rectangle<int>::leftTopRightBottom (gapTowards ({ -1, 0 }).x, gapTowards ({ 0, -1 }).y,
                                                      gapTowards ({ 1, 0 }).x + 1, gapTowards ({ 0, 1 }).y + 1);
        // Trimming one pixel per side removes the gap again. getBounds leaves out a component's
        // transform, so it can be compared with the unscaled picture; the lamp's scaled area comes
        // from getBoundsInParent.
        EXPECT_EQ (withGap.reduced (1).toString(), controlAt ({ x, 421 }).getBounds().toString());
    }
}

TEST_F (Editor, KnobsDrawTheFrameForTheirParameter)
{
    for (const auto& knob : knobs)
    {
        for (const auto& [value, frame] : knob.frames)
        {
            set ({ { knob.id, value } });
            EXPECT_EQ (findFrame (painted (controlAt (knob.centre)), picture (knob.strip)), frame) << knob.id;
        }
    }
}

TEST_F (Editor, KnobsDragTheirParameterShowItAndReturnToItsDefault)
{
    for (const auto& knob : knobs)
    {
        SCOPED_TRACE (knob.id);
        auto& parameter = parameterOf (*processor, knob.id);
        parameter.setValueNotifyingHost (0.5f);

        // 250 units are the whole travel.
        const auto above = knob.centre.translated (0, -50);
        press (knob.centre);
        mouse (above, juce::ModifierKeys::leftButtonModifier);
        // 50 of 250 units are 0.2, on top of the 0.5 set before.
        EXPECT_NEAR (parameter.getValue(), 0.7, 0.01);

        const auto isPopup = [] (auto* child) { return dynamic_cast<juce::BubbleComponent*> (child) != nullptr; };
        // Looked for while the button is still down, because the pop-up belongs to the drag.
        EXPECT_EQ (std::ranges::any_of (editor->getChildren(), isPopup), knob.defaultText != nullptr);
        mouse (above, 0);

        // Two clicks on the same spot make the double click that resets the knob.
        click (knob.centre.translated (0, 15));
        click (knob.centre.translated (0, 15));
        EXPECT_NEAR (parameter.getValue(), parameter.getDefaultValue(), 1e-6);

        if (auto& slider = controlAt<juce::Slider> (knob.centre); knob.defaultText != nullptr)
        {
            EXPECT_EQ (slider.getTextFromValue (slider.getValue()), knob.defaultText);
        }
    }
}

TEST_F (Editor, SwitchesDriveAndFollowTheirParameters)
{
    // The power switch lies on top of the output knob's corner.
    const std::pair<const char*, juce::Point<int>> switches[] {
        { attack, { 767, 350 } }, { power, { 581, 233 } }, { phase, { 549, 252 } }, { typeB, typeII },
        { typeA, typeI },         { typeC, typeIII },      { typeD, { 667, 330 } },
    };

    // The order matters for the types. typeA is on at the start, and clicking the active type
    // leaves it on, so typeB goes first and switches it off. Each later type is then off when its
    // turn comes.
    for (const auto& [id, point] : switches)
    {
        const auto before = get (id);
        click (point);
        EXPECT_EQ (get (id), 1 - before) << id;

        set ({ { id, before } });
        EXPECT_EQ (controlAt<juce::Button> (point).getToggleState(), before == 1) << id;
    }
}

TEST_F (Editor, TypesExcludeEachOtherAndTheOldOneGoesOffFirst)
{
    HostLog log;
    processor->addListener (&log);
    click (typeIII);
    // The second click hits the type that is already on and must add nothing to the log.
    click (typeIII);
    processor->removeListener (&log);

    EXPECT_EQ (log.text, "Type I 0;Type III 1;");
    EXPECT_EQ (findFrame (painted (controlAt (typeIII)), picture ("Type3_png")), 1);
    EXPECT_EQ (findFrame (painted (controlAt (typeI)), picture ("Type1_png")), 0);

    close();
    // With no editor open, nothing switches the other type off, so both are on until the next
    // editor settles it in favour of typeC.
    set ({ { typeA, 1 } });
    EXPECT_EQ (get (typeC), 1);

    open();
    EXPECT_EQ (get (typeA), 0);
    EXPECT_EQ (get (typeC), 1);
}

TEST_F (Editor, OversamplingSelectorDrivesAndFollowsItsParameter)
{
    auto& box = controlAt<juce::ComboBox> (oversamplingBox);
    // A combo box reserves id 0 for no selection, so the ids are one above the parameter's value:
    // id 4 stands for 3.
    box.setSelectedId (4, juce::sendNotificationSync);
    EXPECT_EQ (get (oversampling), 3);

    onAnotherThread ([this] { set ({ { oversampling, 1 } }); });
    deliverMessages();
    EXPECT_EQ (box.getText(), "2x");
}

TEST_F (Editor, PresetButtonsSaveStepAndDelete)
{
    makePreset ("A.rcp", 5);
    answerSaveDialogWith (presetFile ("New.rcp"));
    click (typeIII);

    // Save, two steps that lead away and back, then delete. The box is read only after the timers
    // have run.
    for (const auto& [x, shown] : { std::pair { 556, "New" }, { 508, "Default" }, { 529, "New" }, { 578, "" } })
    {
        click ({ x, 412 });
        letTimersRun();
        EXPECT_EQ (controlAt<juce::ComboBox> (presetBox).getText(), shown);
    }

    // Deleting the preset removes its file but leaves the values that it had loaded.
    EXPECT_EQ (get (typeC), 1);
    EXPECT_FALSE (presetFile ("New.rcp").exists());
}

// The sanitizer run is what sees the click return through a JUCE that is gone.
TEST_F (Editor, LastInstanceMayBeRemovedDuringTheSaveDialog)
{
    hideDialogPrograms();

    // Queued before the click, because the click returns only once the dialog has ended. The
    // dialog's own message loop runs this, and cancelling the modal components at the end lets the
    // click return.
    juce::MessageManager::callAsync (
        [this]
        {
            close();
            processor = nullptr;
            framework.reset();
            juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        });

    click ({ 556, 412 });
    EXPECT_EQ (processor, nullptr);
}

TEST_F (Editor, LampShowsTheGainReduction)
{
    EXPECT_EQ (findFrame (painted (controlAt (lamp)), picture ("LEDBig_png")), 0);

    prepare (*processor);
    render (*processor, hits (0.01));
    EXPECT_NEAR (findFrame (painted (controlAt (lamp)), picture ("LEDBig_png")), 95, 1);

    // The lamp takes ownership of the counter, so the pointer is good only while this editor is
    // open.
    auto* repaints = new RepaintCounter();
    controlAt (lamp).setCachedComponentImage (repaints);
    EXPECT_TRUE (eventually ([&] { return repaints->count > 10; }));
}

TEST_F (Editor, ReopensAtTheWidthItWasClosedAt)
{
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle (825, 333));

    for (const auto& [width, height] : { std::pair { 550, 222 }, { 1650, 666 }, { 1000, 404 }, { 700, 283 } })
    {
        // The height of 400 is wrong on purpose: only the width counts, and 700 / 1100 x 444 =
        // 282.5 reopens as 283. Opening twice shows that the size does not drift.
        editor->setSize (width, 400);
        open();
        open();
        EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle (width, height));
    }

    // The last width gives 700 / 1100, stored as a float and written out with a double's digits.
    EXPECT_THAT (allUsersSettings.loadFileAsString().toStdString(),
                 testing::HasSubstr (R"(name="sizeRatio" val="0.6363636255264282")"));
}

TEST_F (Editor, UnusableStoredRatioStillGivesAUsableWindow)
{
    // Finite positive ratios are held within 0.5 and 1.5 of 1100. Zero, negative, non-finite and
    // unreadable ones give the default of 0.75, which is 825.
    const std::pair<const char*, int> cases[] { { "0.1", 550 },  { "1e30", 1650 }, { "0", 825 },  { "-1", 825 },
                                                { "wide", 825 }, { "nan", 825 },   { "inf", 825 } };

    for (const auto& [stored, width] : cases)
    {
        close();
        allUsersSettings.replaceWithText (R"(<PROPERTIES><VALUE name="sizeRatio" val=")" + juce::String (stored)
                                          + R"("/></PROPERTIES>)");
        open();
        EXPECT_EQ (editor->getWidth(), width) << stored;
    }
}

TEST_F (Editor, RemembersItsScaleForTheUserWhenItCannotForAll)
{
    close();
    allUsersSettings.getParentDirectory().deleteRecursively();
    // This creates a plain file under the folder's name, so no settings file can be made inside
    // it.
    allUsersSettings.getParentDirectory().create();

    open();
    editor->setSize (1100, 444);
    open();
    EXPECT_EQ (editor->getWidth(), 1100);
    EXPECT_TRUE (homeFolder.getChildFile (".MirewoldV2/MirewoldV2.settings").existsAsFile());
}
} // namespace mirewold::test
