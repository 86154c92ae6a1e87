// What an annotation answers, as text that a test can compare with a hand-written one.
#pragma once

#include <string>
#include <vector>

#include "interfaces/annotation.h"
#include "interfaces/light_set.h"
#include "tests/support/light_model.h"

/// "name=value" for every value that the annotation's interfaces give, without zeros and empty texts.
std::string ValuesOf(IUnknown* annotation);

/// The conditional interfaces that the annotation offers, without "ZEKIANX"; "ZEKINOL" is shortened to "NOL".
std::vector<std::string> InterfacesOf(IUnknown* annotation);

/// The names of light objects, with a blank between them.
std::string NamesOf(ZEKIANXList* list);
std::string NamesOf(ZEKITTRSList* list);
std::string NamesOf(const ZEKListValZEKBaseUnknown_var& list);

/// One annotation of a hand-written document. Its id is its position, from 1, and its name "a" and the id.
struct Written {
  int type = 0;
  std::string attribute_string = " ";
  std::string children = {};    ///< further XML inside the element
  std::string attributes = {};  ///< further XML attributes of the element
};

/// A light set of hand-written annotations, with the TTRS t1 to t3 and the geometries g1 and g2.
class WrittenSet {
 public:
  /// Each of `frames` is the XML inside one reference frame: f1, f2 and so on.
  explicit WrittenSet(const std::vector<Written>& annotations, const std::vector<std::string>& frames = {}) {
    Fill(annotations, frames);
  }
  /// Fills the same set anew.
  void Fill(const std::vector<Written>& annotations, const std::vector<std::string>& frames);

  ZEKBaseUnknown_var operator[](int id) const;
  const ZEKIANXLightSet_var& Set() const { return set_; }

 private:
  ZEKIANXLightSet_var set_;
};
