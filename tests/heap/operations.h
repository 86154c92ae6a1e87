// Roads for the operations that a host can call on the module's bindings, one row an operation.
//
//   const std::vector<RoadCase> kRows = {
//       OperationOf<ZEKIANXToleranceZone, Number>("ZEKIANXToleranceZone::GetValue", {.object = "Base flatness"},
//                                                 [](auto& zone, Number& out) { return zone.GetValue(&out.value, 0);
//                                                 }),
//   };
//   ZEK_OPERATION_ROADS(Tolerances, kRows)
//
// A row is named after the operation as `tools/list-operations` lists it, optionally followed by ", " and what tells
// two rows of one operation apart. The object is found by name in the set that the row starts from, and asked for the
// interface before the walk, so that the walk sees the operation alone. Before each call the outputs are reset to
// their presets, which are never what a call hands out; a row whose call changes the object shows that too.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/wide_text.h"
#include "tests/heap/roads.h"

/// Where a row starts: a set, and the object of that name in it; the set itself when no name is given.
struct From {
  std::function<ZEKIANXLightSet_var()> set = LightBracket;
  std::string object;
};

/// The light object of the name in the set, or the set itself.
inline ZEKBaseUnknown_var ObjectOf(const ZEKIANXLightSet_var& set, const std::string& name) {
  if (name.empty()) return ZEKBaseUnknown_var(set);
  return Find(set, name);
}

/// Outputs of the common kinds, each preset to what no call hands out, each shown as text.
struct Nothing {
  std::string Show() const { return ""; }
};
struct Number {
  double value = -7.25;
  std::string Show() const { return std::to_string(value); }
};
struct Integer {
  int value = -7;
  std::string Show() const { return std::to_string(value); }
};
struct Flag {
  ZEKBoolean value = 7;
  std::string Show() const { return std::to_string(value); }
};
struct Text {
  ZEKUnicodeString value = "preset";
  std::string Show() const { return value.ToUtf8(); }
};
/// A text handed out as an array that the caller deletes.
struct Wide {
  WideText value;
  Wide() = default;
  Wide(const Wide&) = delete;
  Wide& operator=(Wide&&) noexcept {
    value.Out();
    return *this;
  }
  std::string Show() const { return value ? "\"" + value.Text().ToUtf8() + "\"" : "none"; }
};
/// A counted object handed out through a `T**`.
template <class Interface>
struct Handed {
  Var<Interface> value;
  std::string Show() const { return value ? "[" + LightNameOf(ZEKBaseUnknown_var(value)) + "]" : "none"; }
};
/// A list handed out through a `List**`; a row that gives the call a list of its own presets one.
template <class List>
struct HandedList {
  Var<List> value;
  std::string Show() const { return NamesOf(value.Get()); }
};
/// The objects of a list of the caller's, which holds one already: an operation appends to it.
struct Objects {
  ZEKListValZEKBaseUnknown_var value{ZEKBaseUnknown_var()};
  std::string Show() const {
    std::string shown = std::to_string(value.Size()) + ":";
    for (const ZEKBaseUnknown_var& object : value) shown += object ? "[" + LightNameOf(object) + "]" : "[]";
    return shown;
  }
};
/// The texts of a list of the caller's, which holds one already.
struct Texts {
  ZEKListValZEKUnicodeString value{ZEKUnicodeString("held")};
  std::string Show() const {
    std::string shown;
    for (const ZEKUnicodeString& text : value) shown += text.ToUtf8() + ";";
    return shown;
  }
};

/// One operation, on one object, with the outputs it hands out.
template <class Interface, class Outputs>
struct OperationRoad : Road {
  ZEKIANXLightSet_var set;
  Var<Interface> object;
  Outputs outputs{};
  std::function<HRESULT(Interface&, Outputs&)> call;
  /// What the object shows of itself after the call, for an operation that changes it.
  std::function<std::string(Interface&)> shows;

  void Reset() override { outputs = Outputs{}; }
  HRESULT Call() override { return call(*object, outputs); }
  std::string State() override { return outputs.Show() + (shows ? " | " + shows(*object) : std::string()); }
};

/// A row for an operation of `Interface`. It must answer S_OK on a clean run unless `answers` says otherwise.
template <class Interface, class Outputs = Nothing, class Call>
RoadCase OperationOf(std::string operation, From from, Call call, HRESULT answers = S_OK,
                     std::function<std::string(Interface&)> shows = {}) {
  return {std::move(operation),
          [from, call, shows]() -> std::unique_ptr<Road> {
            auto road = std::make_unique<OperationRoad<Interface, Outputs>>();
            road->set = from.set();
            road->object = ObjectOf(road->set, from.object);
            if (!road->object) ADD_FAILURE() << from.object << " does not answer " << Interface::kName;
            road->call = call;
            road->shows = shows;
            return road;
          },
          answers, Allocations::Any};
}

/// Keeps the rows' names for the check that every operation has a road, and gives the rows back.
std::vector<RoadCase> OperationRows(std::vector<RoadCase> rows);

class OperationWalk : public testing::TestWithParam<RoadCase> {};

/// Walks each row of `rows` as a test of its own, named after its operation.
#define ZEK_OPERATION_ROADS(Group, rows)                                                 \
  INSTANTIATE_TEST_SUITE_P(Group, OperationWalk, testing::ValuesIn(OperationRows(rows)), \
                           [](const testing::TestParamInfo<RoadCase>& info) { return TestName(info.param.name); });
