// The component that streams one set at a time, for the hosts that switch the generator over to it.
//
// The stand-in's stream is an inventory of the set. Its root is not that of the light document, so nothing can take
// it for a light model whose values are missing.
#include "interfaces/set.h"
#include "platform/foundation/file.h"
#include "platform/foundation/number_text.h"
#include "platform/object/alias.h"
#include "platform/xml/writer.h"
#include "suite/services/components.h"
#include "suite/services/lists.h"
#include "suite/services/type_mapping.h"

namespace {

ZEKXmlWriter Describe(const ZEKXmlWriter& parent, ZEKXmlName element, IUnknown* object) {
  const ZEKXmlWriter written = parent.Child(element);
  if (const ZEKIAlias_var alias{object}) written.Attribute("Name", alias->GetAlias().View());
  if (const ZEKIANXSemanticValidity_var validity{object}) {
    const IID *type = nullptr, *family = nullptr;
    unsigned short code = TypeCode::kUnknown;
    validity->GetType(&type);
    validity->GetSuperType(&family);
    ZEKANXTypeMappingToolbox::GetTypeMapping(type, family, code);
    written.Attribute("Type", NumberText(int{code}).View());
  }
  return written;
}

class ZEKEANXSAXReadWriteServices : public Object<ZEKIANXSAXReadWriteServices> {
  ZEK_CLASS(ZEKEANXSAXReadWriteServices, ZEKObject)

  HRESULT GenerateStream(ZEKBaseUnknown* object, int* format, ZEKUnicodeString& text) override {
    const ZEKINOLSet_var set(object);
    if (!set || format == nullptr) return E_INVALIDARG;
    ZEKIXMLDOMDocumentBuilder_var builder;
    ZEKIDOMDocument_var document;
    ZEKIDOMElement_var root;
    if (FAILED(CreateZEKIXMLDOMDocumentBuilder(builder)) || FAILED(builder->createDocument("SetInventory", document)) ||
        FAILED(document->getDocumentElement(root))) {
      return E_FAIL;
    }

    const ZEKXmlWriter inventory = ZEKXmlWriter(document, root).Attribute("Format", NumberText(*format).View());
    const ZEKXmlWriter written = Describe(inventory, "Set", object);
    ZEKIANXList_var components;
    set->GetComponents(components.Out(), 0);
    for (const auto& component : ItemsOf(components)) Describe(written, "Component", component);
    return builder->write(document, text, ZEKIXMLDOMDocumentBuilder::Layout::Compact);
  }

  HRESULT DumpStream(ZEKBaseUnknown* set, int* format, const ZEKUnicodeString& path, int /*mode*/) override {
    ZEKUnicodeString text;
    const HRESULT result = GenerateStream(set, format, text);
    return SUCCEEDED(result) ? ZEKWriteFile(path, "wb", text.ToUtf8()) : result;
  }
};

const ProvideComponent<ZEKEANXSAXReadWriteServices> sax_services{"ZEKEANXSAXReadWriteServices"};

}  // namespace
