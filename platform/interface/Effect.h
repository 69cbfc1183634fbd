#pragma once

#include "platform/interface/Types.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

// What the library makes for the host. Every call, creation and deletion belongs on the host's one user-interface
// thread, unless it says otherwise.
namespace mirewold
{
/** The host owns these and may delete them in any order, but unloads the library only when all are gone. */
class LibraryObject
{
public:
    virtual ~LibraryObject() = default;
};

struct ParameterInfo
{
    std::string id, name, defaultText;
    float minimum, maximum;
    std::vector<std::string> choices; ///< The names of the plain values 0, 1 and so on. A knob has none.
};

struct StreamFormat
{
    AAX_EStemFormat input, output;
    double sampleRate;
    int maximumBlockSize;
};

using Chunk = std::vector<char>;

/** One insert. */
class EffectParameters : public LibraryObject
{
public:
    /** Never while a block is being rendered. Fails for a format that no component offers. */
    virtual bool prepare (const StreamFormat&) noexcept = 0;

    /** In samples. Preparing sets it at once; in between, it follows the parameters during idle. */
    virtual int getLatency() const noexcept = 0;

    // On any thread but the audio thread. A position runs from 0 to 1; an unknown index reads as 0 and cannot be set.
    virtual std::span<const ParameterInfo> listParameters() const noexcept = 0;
    virtual float positionOf (int index, float plainValue) const noexcept = 0;
    virtual float getPosition (int index) const noexcept = 0;
    virtual bool setPosition (int index, float position) noexcept = 0;

    // On any thread but the audio thread. Restoring fails, and changes nothing, if the chunk is damaged.
    virtual bool saveChunk (Chunk& destination) noexcept = 0;
    virtual bool restoreChunk (std::span<const char> chunk) noexcept = 0;

    /** Whether a file's content is a chunk that names one of the parameters. A project's chunk need not name any. */
    virtual bool isPreset (std::span<const char> content) const noexcept = 0;

    /** Runs the timers and windows of all inserts; to be called regularly, on any one of them.

        It does not return while a preset dialog is open. Whenever it takes long it calls keepHostRunning now and then,
        which may do all that the host otherwise does, down to deleting this insert.
    */
    virtual void idle (const std::function<void()>& keepHostRunning) noexcept = 0;
};

/** The window of one insert. Deleting either object closes it. */
class EffectGui : public LibraryObject
{
public:
    /** The parent is an X11 window, or 0 for the desktop. Fails without a display, or if either has a window open. */
    virtual bool open (EffectParameters& insert, std::uintptr_t parentWindow) noexcept = 0;
    virtual void close() noexcept = 0;
};

/** The ports of a component: what the host fills in for each block. Input and output may be the same buffers. */
struct RenderContext
{
    EffectParameters* instance;
    const float* const* audioIn;
    float* const* audioOut;
    int bufferLength;
    bool bypass;
};

/** Yields null if it fails, else the kind of object that its ProcPtrId names. */
using CreationProc = LibraryObject* (*) () noexcept;

/** For the audio thread: it neither allocates nor locks. */
using ProcessProc = void (*) (const RenderContext&) noexcept;
} // namespace mirewold
