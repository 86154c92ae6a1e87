// Reading the answers of light objects by the names of what they list.
#pragma once

#include "tests/support/light_model.h"

using Names = std::vector<std::string>;

template <class List>
Names NamesIn(const Ref<List>& list) {
  return LightNamesOf(ItemsOf(list));
}

/// The names in the new list that an operation gives with S_OK.
template <class Object, class Interface, class List>
Names Listed(const Ref<Object>& object, HRESULT (Interface::*get)(List**)) {
  Var<List> list;
  EXPECT_EQ((object.Get()->*get)(list.Out()), S_OK);
  EXPECT_TRUE(list);
  return NamesIn(list);
}

/// Elements with the ids 1 to `count` and nothing in them, named "<tag>.<id>".
inline std::string Several(const std::string& tag, int count, int type = 0) {
  std::string elements;
  for (int id = 1; id <= count; ++id) elements += Element(tag, {.id = id, .type = type});
  return elements;
}
