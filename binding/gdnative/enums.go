package gdnative

import "fmt"

// The engine's enumerations under their Go names, with the values of the
// engine's C interface.

// VariantType names the engine's variant types.
type VariantType int

const (
	VariantTypeNil VariantType = iota
	VariantTypeBool
	VariantTypeInt
	VariantTypeReal
	VariantTypeString
	VariantTypeVector2
	VariantTypeRect2
	VariantTypeVector3
	VariantTypeTransform2D
	VariantTypePlane
	VariantTypeQuat
	VariantTypeAabb
	VariantTypeBasis
	VariantTypeTransform
	VariantTypeColor
	VariantTypeNodePath
	VariantTypeRid
	VariantTypeObject
	VariantTypeDictionary
	VariantTypeArray
	VariantTypePoolByteArray
	VariantTypePoolIntArray
	VariantTypePoolRealArray
	VariantTypePoolStringArray
	VariantTypePoolVector2Array
	VariantTypePoolVector3Array
	VariantTypePoolColorArray
)

var variantTypeNames = [...]string{
	"null", "bool", "int", "float", "String", "Vector2", "Rect2", "Vector3", "Transform2D", "Plane", "Quat",
	"AABB", "Basis", "Transform", "Color", "NodePath", "RID", "Object", "Dictionary", "Array",
	"PoolByteArray", "PoolIntArray", "PoolRealArray", "PoolStringArray", "PoolVector2Array",
	"PoolVector3Array", "PoolColorArray",
}

// String returns the type's name as GDScript writes it ("int", "Vector2").
func (t VariantType) String() string {
	if t >= 0 && int(t) < len(variantTypeNames) {
		return variantTypeNames[t]
	}
	return fmt.Sprintf("VariantType(%d)", int(t))
}

// PropertyHint tells the editor how to edit a property.
type PropertyHint int

const (
	PropertyHintNone PropertyHint = iota
	PropertyHintRange
	PropertyHintExpRange
	PropertyHintEnum
	PropertyHintExpEasing
	PropertyHintLength
	PropertyHintSpriteFrame
	PropertyHintKeyAccel
	PropertyHintFlags
	PropertyHintLayers2DRender
	PropertyHintLayers2DPhysics
	PropertyHintLayers3DRender
	PropertyHintLayers3DPhysics
	PropertyHintFile
	PropertyHintDir
	PropertyHintGlobalFile
	PropertyHintGlobalDir
	PropertyHintResourceType
	PropertyHintMultilineText
	PropertyHintPlaceholderText
	PropertyHintColorNoAlpha
	PropertyHintImageCompressLossy
	PropertyHintImageCompressLossless
	PropertyHintObjectId
	PropertyHintTypeString
	PropertyHintNodePathToEditedNode
	PropertyHintMethodOfVariantType
	PropertyHintMethodOfBaseType
	PropertyHintMethodOfInstance
	PropertyHintMethodOfScript
	PropertyHintPropertyOfVariantType
	PropertyHintPropertyOfBaseType
	PropertyHintPropertyOfInstance
	PropertyHintPropertyOfScript
	PropertyHintMax
)

// PropertyUsageFlags says where a property is stored and shown.
type PropertyUsageFlags int

const (
	PropertyUsageStorage             PropertyUsageFlags = 1
	PropertyUsageEditor              PropertyUsageFlags = 2
	PropertyUsageNetwork             PropertyUsageFlags = 4
	PropertyUsageEditorHelper        PropertyUsageFlags = 8
	PropertyUsageCheckable           PropertyUsageFlags = 16
	PropertyUsageChecked             PropertyUsageFlags = 32
	PropertyUsageInternationalized   PropertyUsageFlags = 64
	PropertyUsageGroup               PropertyUsageFlags = 128
	PropertyUsageCategory            PropertyUsageFlags = 256
	PropertyUsageStoreIfNonZero      PropertyUsageFlags = 512
	PropertyUsageStoreIfNonOne       PropertyUsageFlags = 1024
	PropertyUsageNoInstanceState     PropertyUsageFlags = 2048
	PropertyUsageRestartIfChanged    PropertyUsageFlags = 4096
	PropertyUsageScriptVariable      PropertyUsageFlags = 8192
	PropertyUsageStoreIfNull         PropertyUsageFlags = 16384
	PropertyUsageAnimateAsTrigger    PropertyUsageFlags = 32768
	PropertyUsageUpdateAllIfModified PropertyUsageFlags = 65536
	PropertyUsageDefault                                = PropertyUsageStorage | PropertyUsageEditor | PropertyUsageNetwork
	PropertyUsageDefaultIntl                            = PropertyUsageDefault | PropertyUsageInternationalized
	PropertyUsageNoEditor                               = PropertyUsageStorage | PropertyUsageNetwork
)

// MethodRpcMode says how a property or method is reached over the network.
type MethodRpcMode int

const (
	MethodRpcModeDisabled MethodRpcMode = iota
	MethodRpcModeRemote
	MethodRpcModeMaster
	MethodRpcModePuppet
	MethodRpcModeSlave
	MethodRpcModeRemotesync
	MethodRpcModeSync
	MethodRpcModeMastersync
	MethodRpcModePuppetsync
)
