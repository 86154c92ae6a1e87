// The components that carry the annotation sets of a product document over to a shape.
#pragma once

#include "interfaces/lists.h"
#include "platform/object/interface.h"

ZEK_HANDLES(ZEKINOLLightModelWriter, ZEKINOLResultSetBuilder, ZEKINOLResultFeature)

class ZEKINOLLightModelWriter : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLLightModelWriter)
  /// The light model of the sets as plain text, and the first of the sets. `service` is the
  /// `ZEKANXResultSetFromW5PrdSetServices` whose target receives the relations that the text names.
  virtual HRESULT WriteSets(ZEKIANXList* sets, ZEKBaseUnknown_var& first_set, ZEKUnicodeString& text,
                            const ZEKBaseUnknown_var& service) {
    return E_NOTIMPL;
  }
};

class ZEKINOLResultSetBuilder : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLResultSetBuilder)
  ZEK_UNNAMED_SLOTS(16, 17, 18, 19, 20)
  /// Makes a result set from the text, which the shape keeps in place of any set before it.
  virtual HRESULT BuildResultSet(ZEKBaseUnknown* shape, int mode, ZEKINOLResultFeature** result,
                                 const ZEKUnicodeString& text, int& annotation_count) {
    return E_NOTIMPL;
  }
};

/// A result set that has just been built.
class ZEKINOLResultFeature : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLResultFeature)
  ZEK_UNNAMED_SLOTS(16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30)
  ZEK_UNNAMED_SLOTS(31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45)
  /// Marks the set as up to date and hands it out. Raises a platform error outside a compatibility context of the
  /// geometric modeler.
  virtual HRESULT Update(ZEKBaseUnknown** set) { return E_NOTIMPL; }
};
