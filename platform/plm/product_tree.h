// The product structure in memory. A reference owns its instances and an instance its reference, so holding the root
// keeps the whole tree loaded.
//
//   const auto car = Make<ZEKPLMReference>("Car", "car-xml-id");
//   const auto wheel = Make<ZEKPLMReference>("Wheel");
//   const auto shape = Make<ZEKPLMRepReference>("Wheel shape");
//   const auto left = car->AddInstance(wheel, "Wheel.1", "left-xml-id");
//   const auto shown = wheel->AddRepresentation(shape, "Wheel shape.1", "shape-xml-id");
//   const unsigned int relation_id = car_shape->GetDocument()->AddRelation(PLMIDOfPath({left, shown}));
//   ZEKPLMRepOccurrence* picked = car->Occurrence().Child(left)->RepOccurrence(shown);
#pragma once

#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "platform/object/alias.h"
#include "platform/plm/document.h"
#include "platform/plm/navigation.h"

class ZEKPLMReference;
class ZEKPLMOccurrence;

/// What the four kinds of component share: a name, and ids that resolve for as long as the component lives.
class ZEK_PLATFORM_API ZEKPLMEntity : public Object<ZEKIPLMComponent, ZEKIPLMNavEntity, ZEKIAlias> {
  ZEK_DECLARE_CLASS(ZEKPLMEntity)
  ZEKPLMEntity(ZEKPLMCoreType core_type, ZEKUnicodeString name, const ZEKUnicodeString& xml_id);

  ZEKPLMID_Simple GetPLMID() const override { return registration_.Id(); }
  ZEKPLMCoreType GetCoreType() const override { return core_type_; }
  void SetAlias(const ZEKUnicodeString& name) override { name_ = name; }
  ZEKUnicodeString GetAlias() override { return name_; }

 private:
  ZEKPLMCoreType core_type_;
  ZEKUnicodeString name_;
  ZEKPLMRegistration registration_;
};

/// The id of one component, or of a path of them.
ZEK_PLATFORM_API ZEKPLMID PLMIDOfPath(std::initializer_list<const ZEKPLMEntity*> path);

/// A representation reference, with the document that stores it. The class name is the late type that other modules
/// extend, as is that of the representation instance.
class ZEK_PLATFORM_API QWDMemKSMRepReference
    : public Implements<ZEKPLMEntity, ZEKIPLMNavRepReference, ZEKILinkableObject> {
  ZEK_DECLARE_CLASS(QWDMemKSMRepReference)
  /// Without a document it gets an empty one.
  explicit QWDMemKSMRepReference(const ZEKUnicodeString& name = {}, const ZEKUnicodeString& xml_id = {},
                                 const Ref<ZEKDocument>& document = {});

  ZEKDocument* GetDocument() override { return document_; }

 private:
  Ref<ZEKDocument> document_;
};
using ZEKPLMRepReference = QWDMemKSMRepReference;

class ZEK_PLATFORM_API QWDMemKSMRepInstance : public Implements<ZEKPLMEntity, ZEKIPLMNavRepInstance> {
  ZEK_DECLARE_CLASS(QWDMemKSMRepInstance)
  QWDMemKSMRepInstance(Ref<ZEKPLMRepReference> reference, const ZEKUnicodeString& name, const ZEKUnicodeString& xml_id);

  HRESULT GetRepReference(ZEKIPLMNavRepReference** reference) override;

 private:
  Ref<ZEKPLMRepReference> reference_;
};
using ZEKPLMRepInstance = QWDMemKSMRepInstance;

class ZEK_PLATFORM_API ZEKPLMInstance : public ZEKPLMEntity {
  ZEK_DECLARE_CLASS(ZEKPLMInstance)
  ZEKPLMInstance(ZEKPLMReference& owner, Ref<ZEKPLMReference> reference, const ZEKUnicodeString& name,
                 const ZEKUnicodeString& xml_id);

  /// The reference that holds this instance; null once it has been unloaded.
  ZEKPLMReference* Owner() const;
  /// The reference that this is an instance of.
  ZEKPLMReference& Reference() const { return *reference_; }

 private:
  Weak<ZEKPLMReference> owner_;
  Ref<ZEKPLMReference> reference_;
};

class ZEK_PLATFORM_API ZEKPLMRepOccurrence : public Object<ZEKIPLMNavRepOccurrence> {
  ZEK_DECLARE_CLASS(ZEKPLMRepOccurrence)
  ZEKPLMRepOccurrence(ZEKPLMOccurrence& occurrence, Ref<ZEKPLMRepInstance> instance);

  HRESULT GetOccurrence(ZEKIPLMNavOccurrence** occurrence) override;
  HRESULT GetRepOccurrenceData(ZEKIPLMNavRepReference** reference, ZEKIPLMNavRepInstance** instance = nullptr) override;

 private:
  Weak<ZEKPLMOccurrence> occurrence_;
  Ref<ZEKPLMRepInstance> instance_;
};

/// An occurrence owns those below it and makes each on first use, so one path always gives the same object.
class ZEK_PLATFORM_API ZEKPLMOccurrence : public Object<ZEKIPLMNavOccurrence> {
  ZEK_DECLARE_CLASS(ZEKPLMOccurrence)
  explicit ZEKPLMOccurrence(ZEKPLMReference& reference);

  /// The occurrence of an instance of this occurrence's reference, not counted; null for any other instance.
  ZEKPLMOccurrence* Child(const ZEKPLMInstance* instance);
  ZEKPLMRepOccurrence* RepOccurrence(ZEKPLMRepInstance* instance);

  HRESULT ListChildren(ZEKListVal<ZEKIPLMNavOccurrence_var>& children) override;
  HRESULT ListRepOccurrences(ZEKListVal<ZEKIPLMNavRepOccurrence_var>& representations) override;

 private:
  Weak<ZEKPLMReference> reference_;
  std::unordered_map<const ZEKPLMInstance*, Ref<ZEKPLMOccurrence>> children_;
  std::unordered_map<const ZEKPLMRepInstance*, Ref<ZEKPLMRepOccurrence>> representations_;
};

/// A product or a part. It must not contain itself, at any depth.
class ZEK_PLATFORM_API ZEKPLMReference : public ZEKPLMEntity {
  ZEK_DECLARE_CLASS(ZEKPLMReference)
  explicit ZEKPLMReference(const ZEKUnicodeString& name = {}, const ZEKUnicodeString& xml_id = {});

  Ref<ZEKPLMInstance> AddInstance(const Ref<ZEKPLMReference>& reference, const ZEKUnicodeString& name = {},
                                  const ZEKUnicodeString& xml_id = {});
  Ref<ZEKPLMRepInstance> AddRepresentation(const Ref<ZEKPLMRepReference>& reference, const ZEKUnicodeString& name = {},
                                           const ZEKUnicodeString& xml_id = {});
  const ZEKListVal<Ref<ZEKPLMInstance>>& Instances() const { return instances_; }
  const ZEKListVal<Ref<ZEKPLMRepInstance>>& Representations() const { return representations_; }
  /// The occurrence of this reference as the root of a tree.
  ZEKPLMOccurrence& Occurrence();

 private:
  ZEKListVal<Ref<ZEKPLMInstance>> instances_;
  ZEKListVal<Ref<ZEKPLMRepInstance>> representations_;
  Ref<ZEKPLMOccurrence> occurrence_;
};
