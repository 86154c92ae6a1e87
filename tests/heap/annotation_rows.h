// What the rows of light annotations' operations start from beyond the bracket, and the outputs they hand out.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/heap/operations.h"

/// One hand-written annotation, named "a" and its position from 1.
struct Written {
  int type = 0;
  std::string att = " ";
  std::string children = {};
  std::string attributes = {};
};

/// A set of hand-written annotations and frames ("f1", ...), with the TTRS "t1" to "t3" and the geometries "g1" and
/// "g2"; `object` names the one that a row starts from.
inline From WrittenSet(std::vector<Written> annotations, std::string object, std::vector<std::string> frames = {}) {
  return {.set =
              [annotations = std::move(annotations), frames = std::move(frames)] {
                LightDocument document;
                const auto head = [](char prefix, int id, int type) {
                  return ElementHead{.id = id, .type = type, .name = prefix + std::to_string(id)};
                };
                int id = 0;
                for (const Written& written : annotations) {
                  ElementHead annotation = head('a', ++id, written.type);
                  annotation.att = written.att;
                  annotation.attributes = written.attributes;
                  document.annotations += Element("ANX", annotation, written.children);
                }
                id = 0;
                for (const std::string& frame : frames) {
                  document.frames += Element("RefFrame", head('f', ++id, TypeCode::kReferenceFrame), frame);
                }
                for (id = 1; id <= 3; ++id) document.ttrs += Element("TTRS", head('t', id, 0));
                for (id = 1; id <= 2; ++id) document.geometries += Element("ANXCG", head('g', id, TypeCode::kPlane));
                return Rebuild(document);
              },
          .object = std::move(object)};
}

/// Two numbers handed out through two pointers.
struct Numbers {
  double first = -7.25;
  double second = -7.25;
  std::string Show() const { return std::to_string(first) + " " + std::to_string(second); }
};

/// A list of the caller's, which holds an annotation of a set of its own already.
template <class List = ZEKIANXList>
struct CallersList {
  LoneAnnotation held{TypeCode::kText};
  Var<List> value = ListOf<List>({held.object});
  std::string Show() const { return NamesOf(value.Get()); }
};
