package gdnative

// The engine's named colours, as GDScript's Color constants (Color.aliceblue)
// and ColorN give them: the engine's own components, which for some names
// differ slightly from the web colours of the same name.
var (
	// ColorAliceBlue is the engine's aliceblue.
	ColorAliceBlue = Color{0.94, 0.97, 1, 1}
	// ColorAntiqueWhite is the engine's antiquewhite.
	ColorAntiqueWhite = Color{0.98, 0.92, 0.84, 1}
	// ColorAqua is the engine's aqua.
	ColorAqua = Color{0, 1, 1, 1}
	// ColorAquamarine is the engine's aquamarine.
	ColorAquamarine = Color{0.5, 1, 0.83, 1}
	// ColorAzure is the engine's azure.
	ColorAzure = Color{0.94, 1, 1, 1}
	// ColorBeige is the engine's beige.
	ColorBeige = Color{0.96, 0.96, 0.86, 1}
	// ColorBisque is the engine's bisque.
	ColorBisque = Color{1, 0.89, 0.77, 1}
	// ColorBlack is the engine's black.
	ColorBlack = Color{0, 0, 0, 1}
	// ColorBlanchedAlmond is the engine's blanchedalmond.
	ColorBlanchedAlmond = Color{1, 0.92, 0.8, 1}
	// ColorBlue is the engine's blue.
	ColorBlue = Color{0, 0, 1, 1}
	// ColorBlueViolet is the engine's blueviolet.
	ColorBlueViolet = Color{0.54, 0.17, 0.89, 1}
	// ColorBrown is the engine's brown.
	ColorBrown = Color{0.65, 0.16, 0.16, 1}
	// ColorBurlywood is the engine's burlywood.
	ColorBurlywood = Color{0.87, 0.72, 0.53, 1}
	// ColorCadetBlue is the engine's cadetblue.
	ColorCadetBlue = Color{0.37, 0.62, 0.63, 1}
	// ColorChartreuse is the engine's chartreuse.
	ColorChartreuse = Color{0.5, 1, 0, 1}
	// ColorChocolate is the engine's chocolate.
	ColorChocolate = Color{0.82, 0.41, 0.12, 1}
	// ColorCoral is the engine's coral.
	ColorCoral = Color{1, 0.5, 0.31, 1}
	// ColorCornflower is the engine's cornflower.
	ColorCornflower = Color{0.39, 0.58, 0.93, 1}
	// ColorCornsilk is the engine's cornsilk.
	ColorCornsilk = Color{1, 0.97, 0.86, 1}
	// ColorCrimson is the engine's crimson.
	ColorCrimson = Color{0.86, 0.08, 0.24, 1}
	// ColorCyan is the engine's cyan.
	ColorCyan = Color{0, 1, 1, 1}
	// ColorDarkBlue is the engine's darkblue.
	ColorDarkBlue = Color{0, 0, 0.55, 1}
	// ColorDarkCyan is the engine's darkcyan.
	ColorDarkCyan = Color{0, 0.55, 0.55, 1}
	// ColorDarkGoldenrod is the engine's darkgoldenrod.
	ColorDarkGoldenrod = Color{0.72, 0.53, 0.04, 1}
	// ColorDarkGray is the engine's darkgray.
	ColorDarkGray = Color{0.66, 0.66, 0.66, 1}
	// ColorDarkGreen is the engine's darkgreen.
	ColorDarkGreen = Color{0, 0.39, 0, 1}
	// ColorDarkKhaki is the engine's darkkhaki.
	ColorDarkKhaki = Color{0.74, 0.72, 0.42, 1}
	// ColorDarkMagenta is the engine's darkmagenta.
	ColorDarkMagenta = Color{0.55, 0, 0.55, 1}
	// ColorDarkOliveGreen is the engine's darkolivegreen.
	ColorDarkOliveGreen = Color{0.33, 0.42, 0.18, 1}
	// ColorDarkOrange is the engine's darkorange.
	ColorDarkOrange = Color{1, 0.55, 0, 1}
	// ColorDarkOrchid is the engine's darkorchid.
	ColorDarkOrchid = Color{0.6, 0.2, 0.8, 1}
	// ColorDarkRed is the engine's darkred.
	ColorDarkRed = Color{0.55, 0, 0, 1}
	// ColorDarkSalmon is the engine's darksalmon.
	ColorDarkSalmon = Color{0.91, 0.59, 0.48, 1}
	// ColorDarkSeaGreen is the engine's darkseagreen.
	ColorDarkSeaGreen = Color{0.56, 0.74, 0.56, 1}
	// ColorDarkSlateBlue is the engine's darkslateblue.
	ColorDarkSlateBlue = Color{0.28, 0.24, 0.55, 1}
	// ColorDarkSlateGray is the engine's darkslategray.
	ColorDarkSlateGray = Color{0.18, 0.31, 0.31, 1}
	// ColorDarkTurquoise is the engine's darkturquoise.
	ColorDarkTurquoise = Color{0, 0.81, 0.82, 1}
	// ColorDarkViolet is the engine's darkviolet.
	ColorDarkViolet = Color{0.58, 0, 0.83, 1}
	// ColorDeepPink is the engine's deeppink.
	ColorDeepPink = Color{1, 0.08, 0.58, 1}
	// ColorDeepSkyBlue is the engine's deepskyblue.
	ColorDeepSkyBlue = Color{0, 0.75, 1, 1}
	// ColorDimGray is the engine's dimgray.
	ColorDimGray = Color{0.41, 0.41, 0.41, 1}
	// ColorDodgerBlue is the engine's dodgerblue.
	ColorDodgerBlue = Color{0.12, 0.56, 1, 1}
	// ColorFirebrick is the engine's firebrick.
	ColorFirebrick = Color{0.7, 0.13, 0.13, 1}
	// ColorFloralWhite is the engine's floralwhite.
	ColorFloralWhite = Color{1, 0.98, 0.94, 1}
	// ColorForestGreen is the engine's forestgreen.
	ColorForestGreen = Color{0.13, 0.55, 0.13, 1}
	// ColorFuchsia is the engine's fuchsia.
	ColorFuchsia = Color{1, 0, 1, 1}
	// ColorGainsboro is the engine's gainsboro.
	ColorGainsboro = Color{0.86, 0.86, 0.86, 1}
	// ColorGhostWhite is the engine's ghostwhite.
	ColorGhostWhite = Color{0.97, 0.97, 1, 1}
	// ColorGold is the engine's gold.
	ColorGold = Color{1, 0.84, 0, 1}
	// ColorGoldenrod is the engine's goldenrod.
	ColorGoldenrod = Color{0.85, 0.65, 0.13, 1}
	// ColorGray is the engine's gray.
	ColorGray = Color{0.75, 0.75, 0.75, 1}
	// ColorWebGray is the engine's webgray.
	ColorWebGray = Color{0.5, 0.5, 0.5, 1}
	// ColorGreen is the engine's green.
	ColorGreen = Color{0, 1, 0, 1}
	// ColorWebGreen is the engine's webgreen.
	ColorWebGreen = Color{0, 0.5, 0, 1}
	// ColorGreenYellow is the engine's greenyellow.
	ColorGreenYellow = Color{0.68, 1, 0.18, 1}
	// ColorHoneydew is the engine's honeydew.
	ColorHoneydew = Color{0.94, 1, 0.94, 1}
	// ColorHotPink is the engine's hotpink.
	ColorHotPink = Color{1, 0.41, 0.71, 1}
	// ColorIndianRed is the engine's indianred.
	ColorIndianRed = Color{0.8, 0.36, 0.36, 1}
	// ColorIndigo is the engine's indigo.
	ColorIndigo = Color{0.29, 0, 0.51, 1}
	// ColorIvory is the engine's ivory.
	ColorIvory = Color{1, 1, 0.94, 1}
	// ColorKhaki is the engine's khaki.
	ColorKhaki = Color{0.94, 0.9, 0.55, 1}
	// ColorLavender is the engine's lavender.
	ColorLavender = Color{0.9, 0.9, 0.98, 1}
	// ColorLavenderBlush is the engine's lavenderblush.
	ColorLavenderBlush = Color{1, 0.94, 0.96, 1}
	// ColorLawnGreen is the engine's lawngreen.
	ColorLawnGreen = Color{0.49, 0.99, 0, 1}
	// ColorLemonChiffon is the engine's lemonchiffon.
	ColorLemonChiffon = Color{1, 0.98, 0.8, 1}
	// ColorLightBlue is the engine's lightblue.
	ColorLightBlue = Color{0.68, 0.85, 0.9, 1}
	// ColorLightCoral is the engine's lightcoral.
	ColorLightCoral = Color{0.94, 0.5, 0.5, 1}
	// ColorLightCyan is the engine's lightcyan.
	ColorLightCyan = Color{0.88, 1, 1, 1}
	// ColorLightGoldenrod is the engine's lightgoldenrod.
	ColorLightGoldenrod = Color{0.98, 0.98, 0.82, 1}
	// ColorLightGray is the engine's lightgray.
	ColorLightGray = Color{0.83, 0.83, 0.83, 1}
	// ColorLightGreen is the engine's lightgreen.
	ColorLightGreen = Color{0.56, 0.93, 0.56, 1}
	// ColorLightPink is the engine's lightpink.
	ColorLightPink = Color{1, 0.71, 0.76, 1}
	// ColorLightSalmon is the engine's lightsalmon.
	ColorLightSalmon = Color{1, 0.63, 0.48, 1}
	// ColorLightSeaGreen is the engine's lightseagreen.
	ColorLightSeaGreen = Color{0.13, 0.7, 0.67, 1}
	// ColorLightSkyBlue is the engine's lightskyblue.
	ColorLightSkyBlue = Color{0.53, 0.81, 0.98, 1}
	// ColorLightSlateGray is the engine's lightslategray.
	ColorLightSlateGray = Color{0.47, 0.53, 0.6, 1}
	// ColorLightSteelBlue is the engine's lightsteelblue.
	ColorLightSteelBlue = Color{0.69, 0.77, 0.87, 1}
	// ColorLightYellow is the engine's lightyellow.
	ColorLightYellow = Color{1, 1, 0.88, 1}
	// ColorLime is the engine's lime.
	ColorLime = Color{0, 1, 0, 1}
	// ColorLimeGreen is the engine's limegreen.
	ColorLimeGreen = Color{0.2, 0.8, 0.2, 1}
	// ColorLinen is the engine's linen.
	ColorLinen = Color{0.98, 0.94, 0.9, 1}
	// ColorMagenta is the engine's magenta.
	ColorMagenta = Color{1, 0, 1, 1}
	// ColorMaroon is the engine's maroon.
	ColorMaroon = Color{0.69, 0.19, 0.38, 1}
	// ColorWebMaroon is the engine's webmaroon.
	ColorWebMaroon = Color{0.5, 0, 0, 1}
	// ColorMediumAquamarine is the engine's mediumaquamarine.
	ColorMediumAquamarine = Color{0.4, 0.8, 0.67, 1}
	// ColorMediumBlue is the engine's mediumblue.
	ColorMediumBlue = Color{0, 0, 0.8, 1}
	// ColorMediumOrchid is the engine's mediumorchid.
	ColorMediumOrchid = Color{0.73, 0.33, 0.83, 1}
	// ColorMediumPurple is the engine's mediumpurple.
	ColorMediumPurple = Color{0.58, 0.44, 0.86, 1}
	// ColorMediumSeaGreen is the engine's mediumseagreen.
	ColorMediumSeaGreen = Color{0.24, 0.7, 0.44, 1}
	// ColorMediumSlateBlue is the engine's mediumslateblue.
	ColorMediumSlateBlue = Color{0.48, 0.41, 0.93, 1}
	// ColorMediumSpringGreen is the engine's mediumspringgreen.
	ColorMediumSpringGreen = Color{0, 0.98, 0.6, 1}
	// ColorMediumTurquoise is the engine's mediumturquoise.
	ColorMediumTurquoise = Color{0.28, 0.82, 0.8, 1}
	// ColorMediumVioletRed is the engine's mediumvioletred.
	ColorMediumVioletRed = Color{0.78, 0.08, 0.52, 1}
	// ColorMidnightBlue is the engine's midnightblue.
	ColorMidnightBlue = Color{0.1, 0.1, 0.44, 1}
	// ColorMintCream is the engine's mintcream.
	ColorMintCream = Color{0.96, 1, 0.98, 1}
	// ColorMistyRose is the engine's mistyrose.
	ColorMistyRose = Color{1, 0.89, 0.88, 1}
	// ColorMoccasin is the engine's moccasin.
	ColorMoccasin = Color{1, 0.89, 0.71, 1}
	// ColorNavajoWhite is the engine's navajowhite.
	ColorNavajoWhite = Color{1, 0.87, 0.68, 1}
	// ColorNavyBlue is the engine's navyblue.
	ColorNavyBlue = Color{0, 0, 0.5, 1}
	// ColorOldLace is the engine's oldlace.
	ColorOldLace = Color{0.99, 0.96, 0.9, 1}
	// ColorOlive is the engine's olive.
	ColorOlive = Color{0.5, 0.5, 0, 1}
	// ColorOliveDrab is the engine's olivedrab.
	ColorOliveDrab = Color{0.42, 0.56, 0.14, 1}
	// ColorOrange is the engine's orange.
	ColorOrange = Color{1, 0.65, 0, 1}
	// ColorOrangeRed is the engine's orangered.
	ColorOrangeRed = Color{1, 0.27, 0, 1}
	// ColorOrchid is the engine's orchid.
	ColorOrchid = Color{0.85, 0.44, 0.84, 1}
	// ColorPaleGoldenrod is the engine's palegoldenrod.
	ColorPaleGoldenrod = Color{0.93, 0.91, 0.67, 1}
	// ColorPaleGreen is the engine's palegreen.
	ColorPaleGreen = Color{0.6, 0.98, 0.6, 1}
	// ColorPaleTurquoise is the engine's paleturquoise.
	ColorPaleTurquoise = Color{0.69, 0.93, 0.93, 1}
	// ColorPaleVioletRed is the engine's palevioletred.
	ColorPaleVioletRed = Color{0.86, 0.44, 0.58, 1}
	// ColorPapayaWhip is the engine's papayawhip.
	ColorPapayaWhip = Color{1, 0.94, 0.84, 1}
	// ColorPeachPuff is the engine's peachpuff.
	ColorPeachPuff = Color{1, 0.85, 0.73, 1}
	// ColorPeru is the engine's peru.
	ColorPeru = Color{0.8, 0.52, 0.25, 1}
	// ColorPink is the engine's pink.
	ColorPink = Color{1, 0.75, 0.8, 1}
	// ColorPlum is the engine's plum.
	ColorPlum = Color{0.87, 0.63, 0.87, 1}
	// ColorPowderBlue is the engine's powderblue.
	ColorPowderBlue = Color{0.69, 0.88, 0.9, 1}
	// ColorPurple is the engine's purple.
	ColorPurple = Color{0.63, 0.13, 0.94, 1}
	// ColorWebPurple is the engine's webpurple.
	ColorWebPurple = Color{0.5, 0, 0.5, 1}
	// ColorRebeccaPurple is the engine's rebeccapurple.
	ColorRebeccaPurple = Color{0.4, 0.2, 0.6, 1}
	// ColorRed is the engine's red.
	ColorRed = Color{1, 0, 0, 1}
	// ColorRosyBrown is the engine's rosybrown.
	ColorRosyBrown = Color{0.74, 0.56, 0.56, 1}
	// ColorRoyalBlue is the engine's royalblue.
	ColorRoyalBlue = Color{0.25, 0.41, 0.88, 1}
	// ColorSaddleBrown is the engine's saddlebrown.
	ColorSaddleBrown = Color{0.55, 0.27, 0.07, 1}
	// ColorSalmon is the engine's salmon.
	ColorSalmon = Color{0.98, 0.5, 0.45, 1}
	// ColorSandyBrown is the engine's sandybrown.
	ColorSandyBrown = Color{0.96, 0.64, 0.38, 1}
	// ColorSeaGreen is the engine's seagreen.
	ColorSeaGreen = Color{0.18, 0.55, 0.34, 1}
	// ColorSeashell is the engine's seashell.
	ColorSeashell = Color{1, 0.96, 0.93, 1}
	// ColorSienna is the engine's sienna.
	ColorSienna = Color{0.63, 0.32, 0.18, 1}
	// ColorSilver is the engine's silver.
	ColorSilver = Color{0.75, 0.75, 0.75, 1}
	// ColorSkyBlue is the engine's skyblue.
	ColorSkyBlue = Color{0.53, 0.81, 0.92, 1}
	// ColorSlateBlue is the engine's slateblue.
	ColorSlateBlue = Color{0.42, 0.35, 0.8, 1}
	// ColorSlateGray is the engine's slategray.
	ColorSlateGray = Color{0.44, 0.5, 0.56, 1}
	// ColorSnow is the engine's snow.
	ColorSnow = Color{1, 0.98, 0.98, 1}
	// ColorSpringGreen is the engine's springgreen.
	ColorSpringGreen = Color{0, 1, 0.5, 1}
	// ColorSteelBlue is the engine's steelblue.
	ColorSteelBlue = Color{0.27, 0.51, 0.71, 1}
	// ColorTan is the engine's tan.
	ColorTan = Color{0.82, 0.71, 0.55, 1}
	// ColorTeal is the engine's teal.
	ColorTeal = Color{0, 0.5, 0.5, 1}
	// ColorThistle is the engine's thistle.
	ColorThistle = Color{0.85, 0.75, 0.85, 1}
	// ColorTomato is the engine's tomato.
	ColorTomato = Color{1, 0.39, 0.28, 1}
	// ColorTurquoise is the engine's turquoise.
	ColorTurquoise = Color{0.25, 0.88, 0.82, 1}
	// ColorViolet is the engine's violet.
	ColorViolet = Color{0.93, 0.51, 0.93, 1}
	// ColorWheat is the engine's wheat.
	ColorWheat = Color{0.96, 0.87, 0.7, 1}
	// ColorWhite is the engine's white.
	ColorWhite = Color{1, 1, 1, 1}
	// ColorWhiteSmoke is the engine's whitesmoke.
	ColorWhiteSmoke = Color{0.96, 0.96, 0.96, 1}
	// ColorYellow is the engine's yellow.
	ColorYellow = Color{1, 1, 0, 1}
	// ColorYellowGreen is the engine's yellowgreen.
	ColorYellowGreen = Color{0.6, 0.8, 0.2, 1}
	// ColorTransparent is the engine's transparent.
	ColorTransparent = Color{1, 1, 1, 0}
)

// colorNames maps the lowercase names of ColorNamed to the colours.
var colorNames = map[string]*Color{
	"aliceblue":         &ColorAliceBlue,
	"antiquewhite":      &ColorAntiqueWhite,
	"aqua":              &ColorAqua,
	"aquamarine":        &ColorAquamarine,
	"azure":             &ColorAzure,
	"beige":             &ColorBeige,
	"bisque":            &ColorBisque,
	"black":             &ColorBlack,
	"blanchedalmond":    &ColorBlanchedAlmond,
	"blue":              &ColorBlue,
	"blueviolet":        &ColorBlueViolet,
	"brown":             &ColorBrown,
	"burlywood":         &ColorBurlywood,
	"cadetblue":         &ColorCadetBlue,
	"chartreuse":        &ColorChartreuse,
	"chocolate":         &ColorChocolate,
	"coral":             &ColorCoral,
	"cornflower":        &ColorCornflower,
	"cornsilk":          &ColorCornsilk,
	"crimson":           &ColorCrimson,
	"cyan":              &ColorCyan,
	"darkblue":          &ColorDarkBlue,
	"darkcyan":          &ColorDarkCyan,
	"darkgoldenrod":     &ColorDarkGoldenrod,
	"darkgray":          &ColorDarkGray,
	"darkgreen":         &ColorDarkGreen,
	"darkkhaki":         &ColorDarkKhaki,
	"darkmagenta":       &ColorDarkMagenta,
	"darkolivegreen":    &ColorDarkOliveGreen,
	"darkorange":        &ColorDarkOrange,
	"darkorchid":        &ColorDarkOrchid,
	"darkred":           &ColorDarkRed,
	"darksalmon":        &ColorDarkSalmon,
	"darkseagreen":      &ColorDarkSeaGreen,
	"darkslateblue":     &ColorDarkSlateBlue,
	"darkslategray":     &ColorDarkSlateGray,
	"darkturquoise":     &ColorDarkTurquoise,
	"darkviolet":        &ColorDarkViolet,
	"deeppink":          &ColorDeepPink,
	"deepskyblue":       &ColorDeepSkyBlue,
	"dimgray":           &ColorDimGray,
	"dodgerblue":        &ColorDodgerBlue,
	"firebrick":         &ColorFirebrick,
	"floralwhite":       &ColorFloralWhite,
	"forestgreen":       &ColorForestGreen,
	"fuchsia":           &ColorFuchsia,
	"gainsboro":         &ColorGainsboro,
	"ghostwhite":        &ColorGhostWhite,
	"gold":              &ColorGold,
	"goldenrod":         &ColorGoldenrod,
	"gray":              &ColorGray,
	"webgray":           &ColorWebGray,
	"green":             &ColorGreen,
	"webgreen":          &ColorWebGreen,
	"greenyellow":       &ColorGreenYellow,
	"honeydew":          &ColorHoneydew,
	"hotpink":           &ColorHotPink,
	"indianred":         &ColorIndianRed,
	"indigo":            &ColorIndigo,
	"ivory":             &ColorIvory,
	"khaki":             &ColorKhaki,
	"lavender":          &ColorLavender,
	"lavenderblush":     &ColorLavenderBlush,
	"lawngreen":         &ColorLawnGreen,
	"lemonchiffon":      &ColorLemonChiffon,
	"lightblue":         &ColorLightBlue,
	"lightcoral":        &ColorLightCoral,
	"lightcyan":         &ColorLightCyan,
	"lightgoldenrod":    &ColorLightGoldenrod,
	"lightgray":         &ColorLightGray,
	"lightgreen":        &ColorLightGreen,
	"lightpink":         &ColorLightPink,
	"lightsalmon":       &ColorLightSalmon,
	"lightseagreen":     &ColorLightSeaGreen,
	"lightskyblue":      &ColorLightSkyBlue,
	"lightslategray":    &ColorLightSlateGray,
	"lightsteelblue":    &ColorLightSteelBlue,
	"lightyellow":       &ColorLightYellow,
	"lime":              &ColorLime,
	"limegreen":         &ColorLimeGreen,
	"linen":             &ColorLinen,
	"magenta":           &ColorMagenta,
	"maroon":            &ColorMaroon,
	"webmaroon":         &ColorWebMaroon,
	"mediumaquamarine":  &ColorMediumAquamarine,
	"mediumblue":        &ColorMediumBlue,
	"mediumorchid":      &ColorMediumOrchid,
	"mediumpurple":      &ColorMediumPurple,
	"mediumseagreen":    &ColorMediumSeaGreen,
	"mediumslateblue":   &ColorMediumSlateBlue,
	"mediumspringgreen": &ColorMediumSpringGreen,
	"mediumturquoise":   &ColorMediumTurquoise,
	"mediumvioletred":   &ColorMediumVioletRed,
	"midnightblue":      &ColorMidnightBlue,
	"mintcream":         &ColorMintCream,
	"mistyrose":         &ColorMistyRose,
	"moccasin":          &ColorMoccasin,
	"navajowhite":       &ColorNavajoWhite,
	"navyblue":          &ColorNavyBlue,
	"oldlace":           &ColorOldLace,
	"olive":             &ColorOlive,
	"olivedrab":         &ColorOliveDrab,
	"orange":            &ColorOrange,
	"orangered":         &ColorOrangeRed,
	"orchid":            &ColorOrchid,
	"palegoldenrod":     &ColorPaleGoldenrod,
	"palegreen":         &ColorPaleGreen,
	"paleturquoise":     &ColorPaleTurquoise,
	"palevioletred":     &ColorPaleVioletRed,
	"papayawhip":        &ColorPapayaWhip,
	"peachpuff":         &ColorPeachPuff,
	"peru":              &ColorPeru,
	"pink":              &ColorPink,
	"plum":              &ColorPlum,
	"powderblue":        &ColorPowderBlue,
	"purple":            &ColorPurple,
	"webpurple":         &ColorWebPurple,
	"rebeccapurple":     &ColorRebeccaPurple,
	"red":               &ColorRed,
	"rosybrown":         &ColorRosyBrown,
	"royalblue":         &ColorRoyalBlue,
	"saddlebrown":       &ColorSaddleBrown,
	"salmon":            &ColorSalmon,
	"sandybrown":        &ColorSandyBrown,
	"seagreen":          &ColorSeaGreen,
	"seashell":          &ColorSeashell,
	"sienna":            &ColorSienna,
	"silver":            &ColorSilver,
	"skyblue":           &ColorSkyBlue,
	"slateblue":         &ColorSlateBlue,
	"slategray":         &ColorSlateGray,
	"snow":              &ColorSnow,
	"springgreen":       &ColorSpringGreen,
	"steelblue":         &ColorSteelBlue,
	"tan":               &ColorTan,
	"teal":              &ColorTeal,
	"thistle":           &ColorThistle,
	"tomato":            &ColorTomato,
	"turquoise":         &ColorTurquoise,
	"violet":            &ColorViolet,
	"wheat":             &ColorWheat,
	"white":             &ColorWhite,
	"whitesmoke":        &ColorWhiteSmoke,
	"yellow":            &ColorYellow,
	"yellowgreen":       &ColorYellowGreen,
	"transparent":       &ColorTransparent,
}
