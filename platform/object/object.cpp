#include "platform/object/object.h"

#include <memory>

#include "platform/object/allocator.h"
#include "platform/object/boundary.h"
#include "platform/object/modeler.h"

/// An object has a handful of these at most, so a chain is the smallest and fastest home for them.
struct ZEKObject::Attachment {
  const ZEKMetaClass* key;
  std::unique_ptr<ZEKBaseUnknown> value;
  Attachment* older;
};

ZEKObject::~ZEKObject() { LetGo(); }

HRESULT ZEKObject::QueryInterface(const IID& iid, void** answer) try {
  if (answer == nullptr) return E_INVALIDARG;
  const bool wants_identity = iid == ZEKBaseUnknown::kIID || iid == IUnknown::kIID;
  if (IUnknown* own = wants_identity ? this : FindOwnInterface(iid)) {
    ++count_;
    *answer = own;
    return S_OK;
  }
  const auto* binding = qrv::internal::Modeler::BindingsOf(*GetMetaObject()).Find(iid);
  if (binding == nullptr || (binding->condition != nullptr && binding->condition(this, iid) != 1)) return E_NOINTERFACE;
  // A binding or extension that could not be made for want of memory is no missing interface.
  const std::uint64_t failures = ZEKAllocationFailureCount();
  IUnknown* bound = binding->creator(this, nullptr);
  if (bound == nullptr) return ZEKAllocationFailureCount() != failures ? E_OUTOFMEMORY : E_NOINTERFACE;
  *answer = bound;
  return S_OK;
}
ZEK_BOUNDARY

std::uint32_t ZEKObject::Release() {
  if (--count_ != 0) return count_;
  // Extensions end while their object is still whole, and may take and drop handles on it as they do.
  count_ = 1;
  LetGo();
  delete this;
  return 0;
}

ZEKBaseUnknown* ZEKObject::FindAttachment(const ZEKMetaClass* key) const {
  for (const Attachment* attachment = attachments_; attachment != nullptr; attachment = attachment->older) {
    if (attachment->key == key) return attachment->value.get();
  }
  return nullptr;
}

void ZEKObject::Attach(const ZEKMetaClass* key, ZEKBaseUnknown* attachment) {
  // Owned before the record is asked for, so that it is freed, not lost, when the record cannot be made.
  std::unique_ptr<ZEKBaseUnknown> owned(attachment);
  attachments_ = new Attachment{key, std::move(owned), attachments_};
}

qrv::internal::WeakAnchor* ZEKObject::Anchor() {
  if (!anchor_) anchor_ = Make<qrv::internal::WeakAnchor>(this);
  return anchor_;
}

void ZEKObject::LetGo() {
  if (anchor_) anchor_->object = nullptr;
  while (attachments_ != nullptr) delete std::exchange(attachments_, attachments_->older);
}
