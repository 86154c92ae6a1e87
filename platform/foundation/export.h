// Symbols are hidden unless one of these macros exports them.
#pragma once

#if defined(_WIN32)
#define ZEK_EXPORT __declspec(dllexport)
#define ZEK_IMPORT __declspec(dllimport)
#else
#define ZEK_EXPORT __attribute__((visibility("default")))
// Outside Windows a single visibility attribute serves the library and its users alike, so import
// is simply export; on Windows the two differ, which is why each library has its own building
// macro.
#define ZEK_IMPORT ZEK_EXPORT
#endif

#ifdef ZEK_BUILDING_PLATFORM
#define ZEK_PLATFORM_API ZEK_EXPORT
#else
#define ZEK_PLATFORM_API ZEK_IMPORT
#endif

#ifdef ZEK_BUILDING_SUITE
#define ZEK_SUITE_API ZEK_EXPORT
#else
#define ZEK_SUITE_API ZEK_IMPORT
#endif

#ifdef ZEK_BUILDING_MODULE
#define ZEK_MODULE_API ZEK_EXPORT
#else
#define ZEK_MODULE_API ZEK_IMPORT
#endif
