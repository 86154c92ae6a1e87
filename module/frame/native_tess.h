#pragma once

/// The text of `ZEK_NOL_NATIVE_TESS_Anti_QE` as it was when the module was loaded; only ever tested for null.
extern const char* const NativeTessAntiFlag;
