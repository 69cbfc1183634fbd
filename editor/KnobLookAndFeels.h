/*
 * Gives each knob design its own look: the derived structs only supply a strip, a frame size and a
 * taper, and the base class does the drawing. At each paint it turns the slider's value into a
 * frame number through the taper and copies that frame into the slider's area.
 */
#pragma once

#include "editor/KnobTaper.h"
#include "resources/BinaryData.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirewold
{
/** Draws a rotary slider as the frame of a film strip that matches its value. It keeps nothing per slider, so one
    can serve several. Message thread only.
*/
class KnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    struct Design
    {
        const char* png;
        int pngSize;
        // In strip pixels. They locate the frame, so they must match the artwork: with a height of
        // 175, frame 3 starts at row 525.
        int frameWidth, frameHeight;
        KnobTaper taper = KnobTaper::linear;
    };

    explicit KnobLookAndFeel (const Design& knobDesign);

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float proportion, float startAngle,
                           float endAngle, juce::Slider& slider) override;

private:
    // Must stay above knobStrip, which is loaded from it.
    const Design design;
    const juce::Image knobStrip;
};

struct CustomLookAndFeel final : KnobLookAndFeel
{
    CustomLookAndFeel() : KnobLookAndFeel ({ BinaryData::KnobL1_png, BinaryData::KnobL1_pngSize, 182, 175 }) {}
};

struct CustomLookAndFeelb final : KnobLookAndFeel
{
    CustomLookAndFeelb() : KnobLookAndFeel ({ BinaryData::KnobL2_png, BinaryData::KnobL2_pngSize, 180, 179 }) {}
};

struct CustomLookAndFeel2 final : KnobLookAndFeel
{
    CustomLookAndFeel2() : KnobLookAndFeel ({ BinaryData::KnobM1_png, BinaryData::KnobM1_pngSize, 79, 77 }) {}
};

struct CustomLookAndFeel2b final : KnobLookAndFeel
{
    CustomLookAndFeel2b() : KnobLookAndFeel ({ BinaryData::KnobM2_png, BinaryData::KnobM2_pngSize, 80, 81 }) {}
};

struct CustomLookAndFeel2c final : KnobLookAndFeel
{
    // The taper spreads out the low end: on a range from 20 to 20000, the value 40 shows frame 26,
    // where a linear knob would show frame 1.
    CustomLookAndFeel2c()
        : KnobLookAndFeel ({ BinaryData::KnobM3_png, BinaryData::KnobM3_pngSize, 80, 79, KnobTaper::skewed })
    {
    }
};

struct CustomLookAndFeel2d final : KnobLookAndFeel
{
    CustomLookAndFeel2d()
        : KnobLookAndFeel ({ BinaryData::KnobM4_png, BinaryData::KnobM4_pngSize, 80, 78, KnobTaper::skewed })
    {
    }
};

struct CustomLookAndFeel3 final : KnobLookAndFeel
{
    CustomLookAndFeel3() : KnobLookAndFeel ({ BinaryData::KnobS1_png, BinaryData::KnobS1_pngSize, 53, 54 }) {}
};
} // namespace mirewold
