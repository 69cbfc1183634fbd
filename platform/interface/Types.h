#pragma once

#include <cstdint>

// This folder is all that a host includes. It stands in for the AAX SDK and is not binary-compatible with it: host and
// library are built together, so standard types may pass between them.
namespace mirewold
{
using AAX_Result = std::int32_t;

inline constexpr AAX_Result AAX_SUCCESS = 0;
inline constexpr AAX_Result AAX_ERROR_NULL_OBJECT = -20004;
inline constexpr AAX_Result AAX_ERROR_UNIMPLEMENTED = -20009;
inline constexpr AAX_Result AAX_ERROR_UNKNOWN_EXCEPTION = -20042;

/** The format's index in the high 16 bits, its channel count in the low 16. */
enum AAX_EStemFormat : std::uint32_t
{
    AAX_eStemFormat_Mono = 0x00000001,
    AAX_eStemFormat_Stereo = 0x00010002,
    AAX_eStemFormat_None = 0xff9c0000
};

constexpr int channelCountOf (AAX_EStemFormat format)
{
    return static_cast<int> (format & 0xffff);
}

enum AAX_EProperty
{
    AAX_eProperty_ManufacturerID = 11,
    AAX_eProperty_ProductID = 12,
    AAX_eProperty_PlugInID_Native = 13,
    AAX_eProperty_PlugInID_AudioSuite = 14,
    AAX_eProperty_InputStemFormat = 51,
    AAX_eProperty_OutputStemFormat = 52,
    AAX_eProperty_CanBypass = 60,
    AAX_eProperty_Constraint_MultiMonoSupport = 304,
    frameworkProperty = 309 ///< JUCE sets it on every component, and so does the stand-in.
};

enum AAX_ESupportLevel
{
    AAX_eSupportLevel_Unsupported = 1,
    AAX_eSupportLevel_Supported = 2,
    AAX_eSupportLevel_ByProperty = 4
};

enum ProcPtrId
{
    kAAX_ProcPtrID_Create_EffectParameters = 0,
    kAAX_ProcPtrID_Create_EffectGUI = 1
};

enum FeatureId
{
    AAXATTR_ClientFeature_StemFormat
};

enum InterfaceId
{
    IID_IACFPluginDefinition
};

enum TracePriority
{
    AAX_eTracePriorityHost_High = 0x08000000
};
} // namespace mirewold
