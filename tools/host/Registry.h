/*
 * Stores what a library passes in while it registers, for the host to read afterwards. The
 * registry acts as both host and collection, and the objects it hands out are its own members, so
 * the library has nothing to free and the pointers last as long as the registry. A component is
 * filled in as a draft and copied to the list when it is added.
 */
#pragma once

#include "platform/interface/Description.h"

#include <map>

// The host's side of registration: plain records of what the library says about itself.
namespace mirewold
{
struct PropertyRecord final : AAX_IPropertyMap
{
    void AddProperty (AAX_EProperty property, std::uint32_t value) override { entries.emplace_back (property, value); }

    /** 0 for one that was not added. */
    std::uint32_t operator[] (AAX_EProperty) const;

    std::vector<std::pair<AAX_EProperty, std::uint32_t>> entries;
};

struct ComponentRecord final : AAX_IComponentDescriptor
{
    // Each call gives the same map, so properties from several calls add up. The process proc's
    // map argument can go unread, since the properties are already here.
    AAX_IPropertyMap* NewPropertyMap() override { return &properties; }
    void AddProcessProc_Native (ProcessProc proc, AAX_IPropertyMap*) override { process = proc; }

    AAX_EStemFormat getInput() const { return AAX_EStemFormat { properties[AAX_eProperty_InputStemFormat] }; }
    AAX_EStemFormat getOutput() const { return AAX_EStemFormat { properties[AAX_eProperty_OutputStemFormat] }; }

    PropertyRecord properties;
    ProcessProc process = nullptr;
};

struct EffectRecord final : AAX_IEffectDescriptor
{
    void AddName (const char* name) override { names.emplace_back (name); }
    // Flags from several calls are combined: 1 and then 4 give 5.
    void AddCategory (std::uint32_t flags) override { category |= flags; }
    // A second proc with the same id replaces the first.
    void AddProcPtr (CreationProc proc, ProcPtrId id) override { creationProcs[id] = proc; }
    // Clears the draft, so that nothing carries over from the previous component. The address is
    // the same each time, so one component must be added before the next is begun.
    AAX_IComponentDescriptor* NewComponentDescriptor() override { return &(draft = {}); }
    // Copies the draft whatever pointer is passed, so later changes to the draft do not reach the
    // list.
    void AddComponent (AAX_IComponentDescriptor*) override { components.push_back (draft); }

    std::vector<std::string> names;
    std::uint32_t category = 0;
    std::map<ProcPtrId, CreationProc> creationProcs;
    std::vector<ComponentRecord> components;

private:
    ComponentRecord draft;
};

/** Has room for one effect, and says nothing about the stem formats that it supports. */
struct Registry : HostInterface, AAX_ICollection
{
    AAX_ICollection* NewCollection() override { return this; }
    void Trace (TracePriority, const char* text) noexcept override { lastTrace = text; }

    const AAX_IDescriptionHost* DescriptionHost() const override { return nullptr; }
    AAX_IEffectDescriptor* NewDescriptor() override { return &effect; }
    void AddEffect (const char* identifier, AAX_IEffectDescriptor*) override { effectId = identifier; }
    void SetManufacturerName (const char* name) override { manufacturer = name; }
    void AddPackageName (const char* name) override { packageNames.emplace_back (name); }
    void SetPackageVersion (std::uint32_t code) override { packageVersion = code; }
    // The id is not examined: each request gets the effect.
    HostObject* QueryInterface (InterfaceId) override { return &effect; }

    EffectRecord effect;
    std::string effectId, manufacturer, lastTrace;
    std::vector<std::string> packageNames;
    std::uint32_t packageVersion = 0;
};
} // namespace mirewold
