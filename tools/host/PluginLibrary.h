#pragma once

#include "platform/interface/EntryPoints.h"

#include <memory>

namespace mirewold
{
/** The plug-in's library, loaded for as long as this lives, and its entry points. Throws if one is missing. */
class PluginLibrary
{
    struct Closer
    {
        void operator() (void*) const;
    };

    void* findSymbol (const char* name) const;

    const std::unique_ptr<void, Closer> handle;

public:
    explicit PluginLibrary (const char* path);

#define MIREWOLD_ENTRY_POINT(name)                                                                                     \
    decltype (&mirewold::name) const name = reinterpret_cast<decltype (&mirewold::name)> (findSymbol (#name))

    MIREWOLD_ENTRY_POINT (ACFRegisterPlugin);
    MIREWOLD_ENTRY_POINT (ACFRegisterComponent);
    MIREWOLD_ENTRY_POINT (ACFGetClassFactory);
    MIREWOLD_ENTRY_POINT (ACFCanUnloadNow);
    MIREWOLD_ENTRY_POINT (ACFStartup);
    MIREWOLD_ENTRY_POINT (ACFShutdown);
    MIREWOLD_ENTRY_POINT (ACFGetSDKVersion);

#undef MIREWOLD_ENTRY_POINT
};
} // namespace mirewold
