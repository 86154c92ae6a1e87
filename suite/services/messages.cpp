#include "suite/services/messages.h"

namespace {

constexpr ZEKMessage kMessages[] = {
    // These three are stored as names, and a light object knows them again by these texts.
    {"ZEKANXLight.HideAll", "Hide All NOL"},
    {"ZEKANXLight.ShowNOL", "Show Assembly NOL"},
    {"ZEKANXLight.ShowAllNOL", "Show All NOL"},
    {"ZEKANXLight.TechAttrSetName", "Technological Attributes"},
    {"ZEKANXLight.ResultCantBeCopiedMessage", "An annotation result cannot be copied."},
    {"ZEKANXLight.ResultCantBeDeletedMessage", "An annotation result cannot be deleted."},
    {"TTRS.Class.", "Unclassified"},
    {"TTRS.Class.1", "Spherical"},
    {"TTRS.Class.2", "Planar"},
    {"TTRS.Class.3", "Cylindrical"},
    {"TTRS.Class.5", "Revolute"},
    {"TTRS.Class.6", "Prismatic"},
    {"TTRS.Class.7", "Complex"},
};

[[maybe_unused]] const ZEKMsgCatalog::Messages replaced_at_load = ZEKMsgCatalog::Register(kLightCatalog, kMessages);

}  // namespace
