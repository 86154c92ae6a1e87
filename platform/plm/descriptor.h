// Virtual object descriptors: a path of instances, possibly ending at a representation instance, as one object.
#pragma once

#include "platform/plm/navigation.h"

ZEK_HANDLES(PLMIWkbVirtualObjectDescriptor, PLMIWkbVirtualObjectDescriptorFactory)

/// Every pointer handed out is counted.
class PLMIWkbVirtualObjectDescriptor : public ZEKBaseUnknown {
  ZEK_INTERFACE(PLMIWkbVirtualObjectDescriptor)
  /// The instances, from the context down.
  virtual ZEKListPtrZEKIPLMComponent GetInstances() { return {}; }
  /// Replaces the instances. E_INVALIDARG for an empty list or a missing entry.
  virtual HRESULT LoadInstances(const ZEKListPtrZEKIPLMComponent&) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  virtual HRESULT SetRepInstance(ZEKIPLMComponent*) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20, 21)
  /// The component at the end of the path; E_FAIL when the path is empty.
  virtual HRESULT GetLeafComponent(ZEKIPLMComponent**) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39)
  /// E_FAIL when the path does not end at a representation instance.
  virtual HRESULT GetRepInstance(ZEKIPLMComponent**) { return E_NOTIMPL; }
};

class PLMIWkbVirtualObjectDescriptorFactory : public ZEKBaseUnknown {
  ZEK_INTERFACE(PLMIWkbVirtualObjectDescriptorFactory)
  /// The name under which the factory is created.
  static constexpr std::string_view kComponentName = "PLMWkbVirtualObjectDescriptorFactory";
  /// A new empty descriptor, counted.
  virtual HRESULT CreateDescriptor(PLMIWkbVirtualObjectDescriptor**) { return E_NOTIMPL; }
};

/// Finds the occurrence that a descriptor stands for.
class ZEK_PLATFORM_API ZEKPLMOccurrenceWrapper {
 public:
  explicit ZEKPLMOccurrenceWrapper(PLMIWkbVirtualObjectDescriptor_var descriptor)
      : descriptor_(std::move(descriptor)) {}

  /// The occurrence of the instances under the reference that holds the first of them. Empty when they are no path of
  /// the loaded product structure, and when the path goes on to a representation, which is no such occurrence.
  ZEKIPLMNavOccurrence_var GetPLMNavOccurrenceObject() const;

 private:
  PLMIWkbVirtualObjectDescriptor_var descriptor_;
};
