#pragma once

#include <string>

class ZEKBaseUnknown;

/// One line per annotation of a set, exact or light, with what the annotation interfaces say of it.
std::string AnnotationTable(ZEKBaseUnknown* set);
