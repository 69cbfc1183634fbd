#pragma once

#include "platform/interface/Effect.h"

// What the host implements, for the library to describe itself through. The host owns every object that it hands out,
// and hands out null for what it cannot make or does not have.
namespace mirewold
{
class HostObject
{
public:
    virtual ~HostObject() = default;
};

class AAX_IPropertyMap : public HostObject
{
public:
    virtual void AddProperty (AAX_EProperty, std::uint32_t value) = 0;
};

class AAX_IComponentDescriptor : public HostObject
{
public:
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;
    virtual void AddProcessProc_Native (ProcessProc, AAX_IPropertyMap*) = 0;
};

class AAX_IEffectDescriptor : public HostObject
{
public:
    virtual void AddName (const char*) = 0;
    virtual void AddCategory (std::uint32_t) = 0;
    virtual void AddProcPtr (CreationProc, ProcPtrId) = 0;
    virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;
    virtual void AddComponent (AAX_IComponentDescriptor*) = 0;
};

class AAX_IFeatureInfo : public HostObject
{
public:
    virtual AAX_ESupportLevel SupportLevel() const = 0;

    /** Has a meaning only if the level is AAX_eSupportLevel_ByProperty. */
    virtual AAX_ESupportLevel SupportLevelOf (AAX_EStemFormat) const = 0;
};

class AAX_IDescriptionHost : public HostObject
{
public:
    virtual const AAX_IFeatureInfo* FeatureInfo (FeatureId) const = 0;
};

class AAX_ICollection : public HostObject
{
public:
    virtual const AAX_IDescriptionHost* DescriptionHost() const = 0;
    virtual AAX_IEffectDescriptor* NewDescriptor() = 0;
    virtual void AddEffect (const char* identifier, AAX_IEffectDescriptor*) = 0;
    virtual void SetManufacturerName (const char*) = 0;
    virtual void AddPackageName (const char*) = 0;
    virtual void SetPackageVersion (std::uint32_t) = 0;
    virtual HostObject* QueryInterface (InterfaceId) = 0;
};

class HostInterface : public HostObject
{
public:
    virtual AAX_ICollection* NewCollection() = 0;
    virtual void Trace (TracePriority, const char* text) noexcept = 0;
};
} // namespace mirewold
