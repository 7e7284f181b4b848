#ifndef QUILLON_MODEL_ENUMS_TABLES_H_
#define QUILLON_MODEL_ENUMS_TABLES_H_

#include <cstdint>

#include "model/enums/name_table.h"

// The name tables of eight engine enumerations. A key is the binding
// library's constant name for a member, such as "PropertyHintRange"; lookups
// are exact. The property scan reads four of them to validate tag values
// (rpc mode, hint, usage) and to pick a property's variant type; the other
// four complete the vocabulary.
//
// Each enumeration has its own machine-word signed integer type, as the
// binding library declares it.
namespace quillon::model::enums {

enum class Error : std::intptr_t {};
enum class MethodRpcMode : std::intptr_t {};
enum class PropertyHint : std::intptr_t {};
enum class PropertyUsageFlags : std::intptr_t {};
enum class VariantType : std::intptr_t {};
enum class VariantCallErrorError : std::intptr_t {};
enum class VariantOperator : std::intptr_t {};
enum class Vector3Axis : std::intptr_t {};

// Keys carry no prefix: "Ok" is 0, "ErrFileNotFound" 7, "ErrPrinterOnFire" 48.
inline constexpr auto kErrorByName = SequentialNameTable<Error>({
    "Ok",
    "Failed",
    "ErrUnavailable",
    "ErrUnconfigured",
    "ErrUnauthorized",
    "ErrParameterRangeError",
    "ErrOutOfMemory",
    "ErrFileNotFound",
    "ErrFileBadDrive",
    "ErrFileBadPath",
    "ErrFileNoPermission",
    "ErrFileAlreadyInUse",
    "ErrFileCantOpen",
    "ErrFileCantWrite",
    "ErrFileCantRead",
    "ErrFileUnrecognized",
    "ErrFileCorrupt",
    "ErrFileMissingDependencies",
    "ErrFileEof",
    "ErrCantOpen",
    "ErrCantCreate",
    "ErrQueryFailed",
    "ErrAlreadyInUse",
    "ErrLocked",
    "ErrTimeout",
    "ErrCantConnect",
    "ErrCantResolve",
    "ErrConnectionError",
    "ErrCantAcquireResource",
    "ErrCantFork",
    "ErrInvalidData",
    "ErrInvalidParameter",
    "ErrAlreadyExists",
    "ErrDoesNotExist",
    "ErrDatabaseCantRead",
    "ErrDatabaseCantWrite",
    "ErrCompilationFailed",
    "ErrMethodNotFound",
    "ErrLinkFailed",
    "ErrScriptFailed",
    "ErrCyclicLink",
    "ErrInvalidDeclaration",
    "ErrDuplicateSymbol",
    "ErrParseError",
    "ErrBusy",
    "ErrSkip",
    "ErrHelp",
    "ErrBug",
    "ErrPrinterOnFire",
});

// Read by the property scan for the rset_type tag.
inline constexpr auto kMethodRpcModeByName = SequentialNameTable<MethodRpcMode>({
    "MethodRpcModeDisabled",
    "MethodRpcModeRemote",
    "MethodRpcModeMaster",
    "MethodRpcModePuppet",
    "MethodRpcModeSlave",
    "MethodRpcModeRemotesync",
    "MethodRpcModeSync",
    "MethodRpcModeMastersync",
    "MethodRpcModePuppetsync",
});

// Read by the property scan for the hint tag. "PropertyHintMax" (34) is an
// ordinary key.
inline constexpr auto kPropertyHintByName = SequentialNameTable<PropertyHint>({
    "PropertyHintNone",
    "PropertyHintRange",
    "PropertyHintExpRange",
    "PropertyHintEnum",
    "PropertyHintExpEasing",
    "PropertyHintLength",
    "PropertyHintSpriteFrame",
    "PropertyHintKeyAccel",
    "PropertyHintFlags",
    "PropertyHintLayers2DRender",
    "PropertyHintLayers2DPhysics",
    "PropertyHintLayers3DRender",
    "PropertyHintLayers3DPhysics",
    "PropertyHintFile",
    "PropertyHintDir",
    "PropertyHintGlobalFile",
    "PropertyHintGlobalDir",
    "PropertyHintResourceType",
    "PropertyHintMultilineText",
    "PropertyHintPlaceholderText",
    "PropertyHintColorNoAlpha",
    "PropertyHintImageCompressLossy",
    "PropertyHintImageCompressLossless",
    "PropertyHintObjectId",
    "PropertyHintTypeString",
    "PropertyHintNodePathToEditedNode",
    "PropertyHintMethodOfVariantType",
    "PropertyHintMethodOfBaseType",
    "PropertyHintMethodOfInstance",
    "PropertyHintMethodOfScript",
    "PropertyHintPropertyOfVariantType",
    "PropertyHintPropertyOfBaseType",
    "PropertyHintPropertyOfInstance",
    "PropertyHintPropertyOfScript",
    "PropertyHintMax",
});

// Read by the property scan for the usage tag. The prefix is
// "PropertyUsage", not the type's name; the last three keys name
// combinations of the single bits.
inline constexpr auto kPropertyUsageFlagsByName = ExplicitNameTable<PropertyUsageFlags>({
    {"PropertyUsageStorage", PropertyUsageFlags{1}},
    {"PropertyUsageEditor", PropertyUsageFlags{2}},
    {"PropertyUsageNetwork", PropertyUsageFlags{4}},
    {"PropertyUsageEditorHelper", PropertyUsageFlags{8}},
    {"PropertyUsageCheckable", PropertyUsageFlags{16}},
    {"PropertyUsageChecked", PropertyUsageFlags{32}},
    {"PropertyUsageInternationalized", PropertyUsageFlags{64}},
    {"PropertyUsageGroup", PropertyUsageFlags{128}},
    {"PropertyUsageCategory", PropertyUsageFlags{256}},
    {"PropertyUsageStoreIfNonZero", PropertyUsageFlags{512}},
    {"PropertyUsageStoreIfNonOne", PropertyUsageFlags{1024}},
    {"PropertyUsageNoInstanceState", PropertyUsageFlags{2048}},
    {"PropertyUsageRestartIfChanged", PropertyUsageFlags{4096}},
    {"PropertyUsageScriptVariable", PropertyUsageFlags{8192}},
    {"PropertyUsageStoreIfNull", PropertyUsageFlags{16384}},
    {"PropertyUsageAnimateAsTrigger", PropertyUsageFlags{32768}},
    {"PropertyUsageUpdateAllIfModified", PropertyUsageFlags{65536}},
    {"PropertyUsageDefault", PropertyUsageFlags{1 | 2 | 4}},           // Storage, Editor, Network
    {"PropertyUsageDefaultIntl", PropertyUsageFlags{1 | 2 | 4 | 64}},  // Default, Internationalized
    {"PropertyUsageNoEditor", PropertyUsageFlags{1 | 4}},              // Storage, Network
});

// Read by the property scan to choose a property's variant type.
inline constexpr auto kVariantTypeByName = SequentialNameTable<VariantType>({
    "VariantTypeNil",
    "VariantTypeBool",
    "VariantTypeInt",
    "VariantTypeReal",
    "VariantTypeString",
    "VariantTypeVector2",
    "VariantTypeRect2",
    "VariantTypeVector3",
    "VariantTypeTransform2D",
    "VariantTypePlane",
    "VariantTypeQuat",
    "VariantTypeAabb",
    "VariantTypeBasis",
    "VariantTypeTransform",
    "VariantTypeColor",
    "VariantTypeNodePath",
    "VariantTypeRid",
    "VariantTypeObject",
    "VariantTypeDictionary",
    "VariantTypeArray",
    "VariantTypePoolByteArray",
    "VariantTypePoolIntArray",
    "VariantTypePoolRealArray",
    "VariantTypePoolStringArray",
    "VariantTypePoolVector2Array",
    "VariantTypePoolVector3Array",
    "VariantTypePoolColorArray",
});

// The prefix is "CallError", and the members themselves begin with
// "CallError" again.
inline constexpr auto kVariantCallErrorByName = SequentialNameTable<VariantCallErrorError>({
    "CallErrorCallOk",
    "CallErrorCallErrorInvalidMethod",
    "CallErrorCallErrorInvalidArgument",
    "CallErrorCallErrorTooManyArguments",
    "CallErrorCallErrorTooFewArguments",
    "CallErrorCallErrorInstanceIsNull",
});

inline constexpr auto kVariantOperatorByName = SequentialNameTable<VariantOperator>({
    "VariantOpEqual",
    "VariantOpNotEqual",
    "VariantOpLess",
    "VariantOpLessEqual",
    "VariantOpGreater",
    "VariantOpGreaterEqual",
    "VariantOpAdd",
    "VariantOpSubtract",
    "VariantOpMultiply",
    "VariantOpDivide",
    "VariantOpNegate",
    "VariantOpPositive",
    "VariantOpModule",
    "VariantOpStringConcat",
    "VariantOpShiftLeft",
    "VariantOpShiftRight",
    "VariantOpBitAnd",
    "VariantOpBitOr",
    "VariantOpBitXor",
    "VariantOpBitNegate",
    "VariantOpAnd",
    "VariantOpOr",
    "VariantOpXor",
    "VariantOpNot",
    "VariantOpIn",
    "VariantOpMax",
});

inline constexpr auto kVector3AxisByName = SequentialNameTable<Vector3Axis>({
    "Vector3AxisX",
    "Vector3AxisY",
    "Vector3AxisZ",
});

}  // namespace quillon::model::enums

#endif  // QUILLON_MODEL_ENUMS_TABLES_H_
