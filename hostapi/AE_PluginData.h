// Registration: the module's registration entry and the callback through
// which it tells the host its name, match name, category and command entry.
// A header of its own, apart from the command records, as in the published
// SDK.
#pragma once

#include "A.h"

struct SPBasicSuite;

// The host's registration record, opaque: the module only hands it back.
struct PF_PluginData;
typedef struct PF_PluginData* PF_PluginDataPtr;

// Registers one effect; the texts are null-terminated.
typedef A_Err (*PF_PluginDataCB)(PF_PluginDataPtr inPtr, const A_u_char* inNameZ, const A_u_char* inMatchNameZ,
                                 const A_u_char* inCategoryZ, const A_u_char* inEntryPointNameZ, A_long inType,
                                 A_long inAPIVersionMajor, A_long inAPIVersionMinor, A_long inReservedInfo);

// The module's exported PluginDataEntryFunction: calls the callback once for
// each effect it holds, passing inPtr back, and returns the callback's result.
typedef A_Err (*PluginDataEntryFunctionPtr)(PF_PluginDataPtr inPtr, PF_PluginDataCB inPluginDataCallBackPtr,
                                            struct SPBasicSuite* inSPBasicSuitePtr, const char* inHostName,
                                            const char* inHostVersion);
