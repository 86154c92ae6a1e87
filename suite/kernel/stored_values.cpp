#include "suite/kernel/stored_values.h"

#include "platform/foundation/base64.h"
#include "platform/foundation/log.h"
#include "platform/visu/scene_graph.h"

ZEKRep* StoredRep::Get() {
  if (base64_.empty()) return rep_;
  std::string bytes;
  if (SUCCEEDED(ZEKCodePage::ConvertFromBase64(base64_, bytes))) rep_ = ZEKReadSceneGraph(bytes.data(), bytes.size());
  if (!rep_) ZEKErrorLog("A representation of the light document cannot be read\n");
  std::string().swap(base64_);
  return rep_;
}

HRESULT StoredImage::Get(_SEQUENCE_octet& image) const {
  return base64_.empty() ? E_FAIL : ZEKCodePage::ConvertFromBase64(base64_, image);
}

HRESULT Links::Add(IUnknown* object) {
  ZEKObject* linked = ObjectOf(object);
  if (linked == nullptr) return E_INVALIDARG;
  objects_.emplace_back(linked);
  return S_OK;
}

const ZEKLightCollection* Links::Collection() {
  alive_.clear();
  for (const Weak<>& link : objects_) {
    if (ZEKObject* object = link.Get()) alive_.push_back(object);
  }
  return &alive_;
}

HRESULT Links::AppendTo(ZEKListValZEKBaseUnknown_var& output) const {
  for (const Weak<>& link : objects_) {
    if (ZEKObject* object = link.Get()) output.Append(object);
  }
  return S_OK;
}

HRESULT StoredPaths::Adopt(ZEKRawCollint* path) {
  if (path == nullptr) return E_INVALIDARG;
  // Owned before the list is asked for room, so that it is freed, not lost, when there is none.
  std::unique_ptr<ZEKRawCollint> owned(path);
  paths_.push_back(std::move(owned));
  return S_OK;
}

HRESULT StoredPaths::AppendTo(ZEKRawCollPV& output) const {
  for (const auto& path : paths_) output.Append(path.get());
  return S_OK;
}

HRESULT GiveIds(const ZEKRawCollint& ids, ZEKRawCollint** output) {
  if (output == nullptr) return E_INVALIDARG;
  *output = new ZEKRawCollint(ids);
  return S_OK;
}

HRESULT GiveId(int id, int* output) {
  if (output == nullptr) return E_INVALIDARG;
  if (id != 0) *output = id;
  return S_OK;
}

HRESULT GiveLinked(const Weak<>& link, ZEKBaseUnknown_var& output) {
  if (ZEKObject* object = link.Get()) output = object;
  return S_OK;
}

HRESULT GiveTriple(const ZEKMathPoint& triple, double* x, double* y, double* z) {
  if (x == nullptr || y == nullptr || z == nullptr) return E_INVALIDARG;
  *x = triple.x;
  *y = triple.y;
  *z = triple.z;
  return S_OK;
}

HRESULT KeepText(ZEKUnicodeString& field, const wchar_t* text) {
  return text != nullptr ? Keep(field, ZEKUnicodeString(text)) : E_INVALIDARG;
}
