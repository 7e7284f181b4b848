// A GDNative library that checks the call layer against the real engine.
//
// Its godot_gdnative_init calls, through the forwarders only, all but two of
// the 744 functions of the core table (godot_color_new_rgba, the first, and
// godot_print, the last, among them) and the android and ARVR functions that
// work without a device, checks each result, and prints one summary line that
// engine_probe_test reads:
//
//   quillon probe: N passed, M failed
//
// preceded by one "quillon probe FAIL: ..." line per failed check. Its
// godot_nativescript_init then registers two classes through the NativeScript
// forwarders, which main.gd instantiates and calls. A wrong
// parameter or result type shows up as a wrong value (or a crash), which is
// the point: results returned by value in registers or in memory, strings
// passed by value, 32-bit integers, floats, doubles and booleans all travel
// here.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <quillon/engine/alloc_helpers.h>
#include <quillon/engine/extensions.h>
#include <quillon/engine/forwarders.h>

namespace {

// Set once, at the top of godot_gdnative_init, before any helper runs. The helpers and checks
// below pass it to the forwarders without testing it for null, so a call made before that
// assignment would hand the forwarders a null table.
const godot_gdnative_core_api_struct* api = nullptr;
// Extensions fills this in while it walks the extension tables. It stays null when the
// NativeScript table is not found, and godot_nativescript_init uses that to decide whether to
// register classes. Add reads it later, when the engine calls the method.
const godot_gdnative_ext_nativescript_api_struct* nativescript = nullptr;
// Only Check changes the two counters, and it raises exactly one of them per call. They are
// printed at the end of godot_gdnative_init, so a check made after that point would be counted but
// not reported in the summary line.
int passed = 0;
int failed = 0;

// Output takes the same route as the code under test: the text becomes an engine string, the
// engine prints it, and the string is destroyed. A broken string forwarder can therefore also
// spoil the report, and godot_print has no named check because each printed line exercises it.
void Print(const std::string& line) {
  godot_string s = go_godot_string_chars_to_utf8(api, line.c_str());
  go_godot_print(api, &s);
  go_godot_string_destroy(api, &s);
}

// A failure is recorded and the run goes on, so one run can report many mismatches. The code after
// a failed check still uses whatever value came back; where that would dereference a missing
// table, as in Extensions, the caller adds its own test.
void Check(bool ok, const std::string& what) {
  if (ok) {
    passed++;
  } else {
    failed++;
    Print("quillon probe FAIL: " + what);
  }
}

// The tolerance is absolute, not relative, which suits the small values used here. It absorbs
// float rounding, such as a sine or cosine of a float quarter turn that misses zero by less than
// one millionth. A NaN fails, because a comparison with NaN is false.
bool Near(double a, double b) { return std::fabs(a - b) < 1e-4; }

// Float results widen to double on the way in, so one helper serves float and double forwarders.
// std::to_string prints six decimals, enough to show a difference that just exceeds the 1e-4
// tolerance.
void CheckNear(double got, double want, const std::string& what) {
  Check(Near(got, want), what + ": got " + std::to_string(got) + ", want " + std::to_string(want));
}

// Taking 64 bits lets the same helper compare 32-bit results, 64-bit results and unsigned 32-bit
// hashes without losing bits. A uint32_t argument widens without a sign, so 0xFF0000FFu is
// compared as 4278190335.
void CheckInt(int64_t got, int64_t want, const std::string& what) {
  Check(got == want, what + ": got " + std::to_string(got) + ", want " + std::to_string(want));
}

// Engine strings from and to UTF-8; the helpers themselves go through
// godot_string_chars_to_utf8, godot_string_utf8 and the char_string family.
godot_string Str(const char* utf8) { return go_godot_string_chars_to_utf8(api, utf8); }

// The character data belongs to the temporary char string, so it must be copied into the
// std::string before that temporary is destroyed. The explicit length makes the copy independent
// of a terminator. The engine string itself stays with the caller.
std::string Utf8(const godot_string& s) {
  godot_char_string cs = go_godot_string_utf8(api, &s);
  std::string out(go_godot_char_string_get_data(api, &cs), go_godot_char_string_length(api, &cs));
  go_godot_char_string_destroy(api, &cs);
  return out;
}

// Takes an engine string made for a check, returns its text, destroys it.
std::string Take(godot_string s) {
  // The parameter is a plain C struct copied by value, so it refers to the same engine string as
  // the caller's variable. Once Take returns, that variable must be neither used nor destroyed
  // again. CheckStr and CheckDigits pass the same rule on to their callers.
  std::string out = Utf8(s);
  go_godot_string_destroy(api, &s);
  return out;
}

// Compares only the digits of a value's text form, which is what the check
// is after: the result came back as an engine string holding the numbers.
void CheckDigits(godot_string got, const std::string& want, const std::string& what) {
  // Everything except the characters 0 to 9 is dropped, so a vector printed as "(3, 4)" becomes
  // "34". Signs, commas and decimal points do not count, but a value printed as "3.0" would add a
  // 0, which is why the callers pass whole numbers. The full text still appears in the failure
  // message.
  std::string text = Take(got), digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  Check(digits == want, what + ": got \"" + text + "\"");
}

// Consumes the string through Take, so a caller can pass a forwarder's result straight in and has
// nothing left to clean up. The comparison is on UTF-8 bytes.
void CheckStr(godot_string got, const std::string& want, const std::string& what) {
  std::string text = Take(got);
  Check(text == want, what + ": got \"" + text + "\", want \"" + want + "\"");
}

// The engine constructor writes through the pointer into a local struct, which is then returned by
// value. Vectors hold plain floats, so no destroy call belongs with the results of V2 and V3.
godot_vector2 V2(float x, float y) {
  godot_vector2 v;
  go_godot_vector2_new(api, &v, x, y);
  return v;
}

godot_vector3 V3(float x, float y, float z) {
  godot_vector3 v;
  go_godot_vector3_new(api, &v, x, y, z);
  return v;
}

// Components are read back through the getters, not by casting the opaque struct, so the probe
// assumes nothing about its layout. One call counts as two checks in the summary, and CheckV3
// counts as three.
void CheckV2(const godot_vector2& v, float x, float y, const std::string& what) {
  CheckNear(go_godot_vector2_get_x(api, &v), x, what + " x");
  CheckNear(go_godot_vector2_get_y(api, &v), y, what + " y");
}

void CheckV3(const godot_vector3& v, float x, float y, float z, const std::string& what) {
  CheckNear(go_godot_vector3_get_axis(api, &v, GODOT_VECTOR3_AXIS_X), x, what + " x");
  CheckNear(go_godot_vector3_get_axis(api, &v, GODOT_VECTOR3_AXIS_Y), y, what + " y");
  CheckNear(go_godot_vector3_get_axis(api, &v, GODOT_VECTOR3_AXIS_Z), z, what + " z");
}

// An integer variant holds its value inline and owns no engine memory, so the callers let these go
// out of scope without go_godot_variant_destroy. That does not hold for the string variants made
// by StrVariant.
godot_variant IntVariant(int64_t i) {
  godot_variant v;
  go_godot_variant_new_int(api, &v, i);
  return v;
}

// The variant keeps its own reference to the text, so the temporary string can be destroyed as
// soon as the variant is built. A string variant has to be released with go_godot_variant_destroy.
godot_variant StrVariant(const char* utf8) {
  godot_string s = Str(utf8);
  godot_variant v;
  go_godot_variant_new_string(api, &v, &s);
  go_godot_string_destroy(api, &s);
  return v;
}

// The components are binary fractions that float holds exactly, and all four differ, so a swapped
// or shifted argument shows up in one of the getters.
void Colors() {
  godot_color c;
  go_godot_color_new_rgba(api, &c, 0.25f, 0.5f, 0.75f, 1.0f);
  CheckNear(go_godot_color_get_r(api, &c), 0.25, "color_get_r");
  CheckNear(go_godot_color_get_g(api, &c), 0.5, "color_get_g");
  CheckNear(go_godot_color_get_b(api, &c), 0.75, "color_get_b");
  CheckNear(go_godot_color_get_a(api, &c), 1.0, "color_get_a");
  // The expected gray is the plain average of the three colour components: (0.25 + 0.5 + 0.75) / 3
  // = 0.5. Alpha plays no part.
  CheckNear(go_godot_color_gray(api, &c), 0.5, "color_gray");
  // Inverting takes each colour component from 1, so red goes from 0.25 to 0.75. The result is a
  // new colour and c keeps its values for the setter check that follows.
  godot_color inverted = go_godot_color_inverted(api, &c);
  CheckNear(go_godot_color_get_r(api, &inverted), 0.75, "color_inverted");
  go_godot_color_set_b(api, &c, 0.125f);
  CheckNear(go_godot_color_get_b(api, &c), 0.125, "color_set_b");

  // The rgb constructor sets alpha to 1. The packed and text forms below rely on that: they expect
  // a full alpha byte and a fourth digit of 1.
  godot_color red, blue;
  go_godot_color_new_rgb(api, &red, 1, 0, 0);
  go_godot_color_new_rgb(api, &blue, 0, 0, 1);
  CheckNear(go_godot_color_get_s(api, &red), 1.0, "color_get_s");
  CheckNear(go_godot_color_get_v(api, &red), 1.0, "color_get_v");
  // Hue is a fraction of the full colour circle. Blue sits at 240 of 360 degrees, hence two
  // thirds.
  CheckNear(go_godot_color_get_h(api, &blue), 2.0 / 3.0, "color_get_h");
  // The cast to uint32_t comes before widening to 64 bits, because a signed 32-bit result with the
  // top bit set would otherwise widen to a negative number. Red with full alpha packs to FF 00 00
  // FF in RGBA order, and to FF FF 00 00 in ARGB order.
  CheckInt(static_cast<uint32_t>(go_godot_color_to_rgba32(api, &red)), 0xFF0000FFu, "color_to_rgba32");
  CheckInt(static_cast<uint32_t>(go_godot_color_to_argb32(api, &red)), 0xFFFF0000u, "color_to_argb32");
  CheckStr(go_godot_color_to_html(api, &red, false), "ff0000", "color_to_html without alpha");
  // With alpha the text grows from six hex digits to eight. Only the length is checked, so the
  // position of the alpha pair is left open.
  Check(Take(go_godot_color_to_html(api, &red, true)).size() == 8, "color_to_html with alpha");
  CheckDigits(go_godot_color_as_string(api, &red), "1001", "color_as_string");
  godot_color mid = go_godot_color_linear_interpolate(api, &red, &blue, 0.5f);
  CheckNear(go_godot_color_get_r(api, &mid), 0.5, "color_linear_interpolate r");
  CheckNear(go_godot_color_get_b(api, &mid), 0.5, "color_linear_interpolate b");
  Check(go_godot_color_operator_equal(api, &red, &red), "color_operator_equal same");
  Check(!go_godot_color_operator_equal(api, &red, &blue), "color_operator_equal different");
  // Ordering starts with the red component: blue has 0 there and red has 1, so blue sorts first.
  Check(go_godot_color_operator_less(api, &blue, &red), "color_operator_less");
  // Blue is fully opaque, so blending it over red hides the red and leaves a blue component of 1.
  godot_color blended = go_godot_color_blend(api, &red, &blue);
  CheckNear(go_godot_color_get_b(api, &blended), 1.0, "color_blend");
}

// The vector (3, 4) has length 5, which gives round expected values: squared length 25, normalized
// (0.6, 0.8). Results that must leave v unchanged come first, and the setter that overwrites y
// comes near the end.
void Vector2s() {
  godot_vector2 v = V2(3, 4);
  CheckNear(go_godot_vector2_length(api, &v), 5, "vector2_length");
  CheckNear(go_godot_vector2_length_squared(api, &v), 25, "vector2_length_squared");
  CheckNear(go_godot_vector2_angle(api, &v), std::atan2(4.0, 3.0), "vector2_angle");
  CheckV2(go_godot_vector2_normalized(api, &v), 0.6f, 0.8f, "vector2_normalized");
  godot_vector2 e = V2(1, 0);
  CheckNear(go_godot_vector2_dot(api, &v, &e), 3, "vector2_dot");
  // The difference is (3 - 1, 4 - 0) = (2, 4), and 4 + 16 = 20 under the root.
  CheckNear(go_godot_vector2_distance_to(api, &v, &e), std::sqrt(20.0), "vector2_distance_to");
  CheckV2(go_godot_vector2_operator_add(api, &v, &e), 4, 4, "vector2_operator_add");
  CheckV2(go_godot_vector2_operator_multiply_scalar(api, &v, 2), 6, 8, "vector2_operator_multiply_scalar");
  CheckV2(go_godot_vector2_operator_neg(api, &v), -3, -4, "vector2_operator_neg");
  // A quarter turn takes (1, 0) to (0, 1). The angle is rounded to float, so the x result is close
  // to zero but not exactly zero, which the tolerance in Near allows for.
  CheckV2(go_godot_vector2_rotated(api, &e, static_cast<float>(M_PI / 2)), 0, 1, "vector2_rotated");
  // The negative component separates rounding down from rounding toward zero: floor takes -1.5 to
  // -2, where truncation would give -1.
  godot_vector2 f = V2(-1.5f, 2.5f);
  CheckV2(go_godot_vector2_floor(api, &f), -2, 2, "vector2_floor");
  CheckV2(go_godot_vector2_abs(api, &f), 1.5f, 2.5f, "vector2_abs");
  // The vector is longer than the limit of 1, so it is scaled down from length 5 and must match
  // the normalized vector.
  CheckV2(go_godot_vector2_clamped(api, &v, 1), 0.6f, 0.8f, "vector2_clamped");
  CheckDigits(go_godot_vector2_as_string(api, &v), "34", "vector2_as_string");
  // From here on v is (3, -7), so the normalization check below runs on the changed vector, whose
  // length is far from 1.
  go_godot_vector2_set_y(api, &v, -7);
  CheckNear(go_godot_vector2_get_y(api, &v), -7, "vector2_set_y");
  Check(!go_godot_vector2_is_normalized(api, &v), "vector2_is_normalized");
}

void Vector3s() {
  godot_vector3 x = V3(1, 0, 0), y = V3(0, 1, 0), v = V3(1, 2, 3);
  // The order of the operands matters: x cross y is +z, while swapped arguments would give -z.
  CheckV3(go_godot_vector3_cross(api, &x, &y), 0, 0, 1, "vector3_cross");
  CheckNear(go_godot_vector3_length(api, &v), std::sqrt(14.0), "vector3_length");
  CheckNear(go_godot_vector3_dot(api, &v, &v), 14, "vector3_dot");
  CheckV3(go_godot_vector3_operator_add(api, &v, &x), 2, 2, 3, "vector3_operator_add");
  CheckV3(go_godot_vector3_operator_multiply_scalar(api, &v, 2), 2, 4, 6, "vector3_operator_multiply_scalar");
  CheckV3(go_godot_vector3_operator_neg(api, &v), -1, -2, -3, "vector3_operator_neg");
  // A quarter turn of the x axis about y ends at -z. The sign pins down both the direction of the
  // turn and which argument is the axis.
  CheckV3(go_godot_vector3_rotated(api, &x, &y, static_cast<float>(M_PI / 2)), 0, 0, -1, "vector3_rotated");
  CheckV3(go_godot_vector3_linear_interpolate(api, &x, &y, 0.5f), 0.5f, 0.5f, 0, "vector3_linear_interpolate");
  // The axes are numbered from 0. In (1, 2, 3) the smallest component is at index 0 and the
  // largest at index 2.
  CheckInt(go_godot_vector3_min_axis(api, &v), 0, "vector3_min_axis");
  CheckInt(go_godot_vector3_max_axis(api, &v), 2, "vector3_max_axis");
  CheckNear(go_godot_vector3_distance_to(api, &x, &y), std::sqrt(2.0), "vector3_distance_to");
  CheckDigits(go_godot_vector3_as_string(api, &v), "123", "vector3_as_string");
  // The vector's components land on the diagonal of a matrix, so the determinant is their product,
  // 1 * 2 * 3 = 6.
  godot_basis diagonal = go_godot_vector3_to_diagonal_matrix(api, &v);
  CheckNear(go_godot_basis_determinant(api, &diagonal), 6, "vector3_to_diagonal_matrix");
  // This changes v itself, so it comes after the checks that need (1, 2, 3). Checking all three
  // components afterwards shows that only y moved.
  go_godot_vector3_set_axis(api, &v, GODOT_VECTOR3_AXIS_Y, 5.5f);
  CheckV3(v, 1, 5.5f, 3, "vector3_set_axis");
  Check(go_godot_vector3_operator_equal(api, &x, &x) && !go_godot_vector3_operator_equal(api, &x, &y),
        "vector3_operator_equal");
}

// Begins with the unit quaternion, x = y = z = 0 and w = 1, which stands for no rotation, and
// measures the later results against it.
void Quats() {
  godot_quat q;
  go_godot_quat_new(api, &q, 0, 0, 0, 1);
  CheckNear(go_godot_quat_get_w(api, &q), 1, "quat_get_w");
  CheckNear(go_godot_quat_length(api, &q), 1, "quat_length");
  godot_vector3 z = V3(0, 0, 1), x = V3(1, 0, 0);
  godot_quat half_turn;
  // A rotation by an angle stores the axis times the sine of half the angle, and the cosine of
  // that half in w. For pi about z that gives (0, 0, 1, 0). So z is 1, the x axis flips to (-1, 0,
  // 0), and the dot product with the unit quaternion is 0.
  go_godot_quat_new_with_axis_angle(api, &half_turn, &z, static_cast<float>(M_PI));
  CheckNear(go_godot_quat_get_z(api, &half_turn), 1, "quat_new_with_axis_angle");
  CheckV3(go_godot_quat_xform(api, &half_turn, &x), -1, 0, 0, "quat_xform");
  // This operator multiplies by a number, so w goes from 1 to 2. Normalizing then brings it back
  // to 1, so the second check depends on the first result.
  godot_quat doubled = go_godot_quat_operator_multiply(api, &q, 2);
  CheckNear(go_godot_quat_get_w(api, &doubled), 2, "quat_operator_multiply");
  godot_quat normalized = go_godot_quat_normalized(api, &doubled);
  CheckNear(go_godot_quat_get_w(api, &normalized), 1, "quat_normalized");
  CheckNear(go_godot_quat_dot(api, &q, &half_turn), 0, "quat_dot");
  go_godot_quat_set_x(api, &q, 0.5f);
  CheckNear(go_godot_quat_get_x(api, &q), 0.5, "quat_set_x");
  // Both ends are the same quaternion, so any weight must return it unchanged.
  godot_quat slerped = go_godot_quat_slerp(api, &normalized, &normalized, 0.5f);
  CheckNear(go_godot_quat_get_w(api, &slerped), 1, "quat_slerp");
}

// Most expected values here are determinants, since one number shows that a whole 3x3 matrix
// returned by value arrived intact. The rest read single rows or transform a known vector.
void Bases() {
  godot_basis identity;
  go_godot_basis_new(api, &identity);
  CheckNear(go_godot_basis_determinant(api, &identity), 1, "basis_new determinant");
  CheckV3(go_godot_basis_get_row(api, &identity, 1), 0, 1, 0, "basis_get_row");
  // Scaling the identity by (2, 3, 4) puts those factors on the diagonal: the determinant is 24
  // and (1, 1, 1) maps to (2, 3, 4).
  godot_vector3 scale = V3(2, 3, 4);
  godot_basis scaled = go_godot_basis_scaled(api, &identity, &scale);
  CheckNear(go_godot_basis_determinant(api, &scaled), 24, "basis_scaled");
  CheckV3(go_godot_basis_get_scale(api, &scaled), 2, 3, 4, "basis_get_scale");
  godot_vector3 one = V3(1, 1, 1);
  CheckV3(go_godot_basis_xform(api, &scaled, &one), 2, 3, 4, "basis_xform");
  // The inverse divides by the same factors, so (1, 1, 1) maps to (1/2, 1/3, 1/4).
  godot_basis inverse = go_godot_basis_inverse(api, &scaled);
  CheckV3(go_godot_basis_xform(api, &inverse, &one), 0.5f, 1.0f / 3, 0.25f, "basis_inverse");
  // The rows are deliberately not symmetric: with the 2 in row 0, column 1, a mix-up of rows and
  // columns would show. Transposing moves the 2 to row 1, column 0, so that row reads (2, 1, 0).
  godot_vector3 r0 = V3(1, 2, 0), r1 = V3(0, 1, 0), r2 = V3(0, 0, 1);
  godot_basis rows;
  go_godot_basis_new_with_rows(api, &rows, &r0, &r1, &r2);
  CheckV3(go_godot_basis_get_row(api, &rows, 0), 1, 2, 0, "basis_new_with_rows");
  godot_basis transposed = go_godot_basis_transposed(api, &rows);
  CheckV3(go_godot_basis_get_row(api, &transposed, 1), 2, 1, 0, "basis_transposed");
  // The forwarder writes into memory the caller supplies, so the buffer must have room for three
  // vectors. The first element is row 0, (1, 2, 0).
  godot_vector3 elements[3];
  go_godot_basis_get_elements(api, &rows, elements);
  CheckV3(elements[0], 1, 2, 0, "basis_get_elements");
  Check(go_godot_basis_operator_equal(api, &identity, &identity), "basis_operator_equal");
  // Adding the identity to itself doubles the diagonal, and 2 * 2 * 2 = 8. The row setter below
  // alters sum, so the determinant has to be read before it.
  godot_basis sum = go_godot_basis_operator_add(api, &identity, &identity);
  CheckNear(go_godot_basis_determinant(api, &sum), 8, "basis_operator_add");
  go_godot_basis_set_row(api, &sum, 2, &scale);
  CheckV3(go_godot_basis_get_row(api, &sum, 2), 2, 3, 4, "basis_set_row");
  godot_vector3 y = V3(0, 1, 0);
  godot_basis turned;
  // A pure rotation preserves volume, so its determinant is 1 for any axis and angle.
  go_godot_basis_new_with_axis_and_angle(api, &turned, &y, static_cast<float>(M_PI / 2));
  CheckNear(go_godot_basis_determinant(api, &turned), 1, "basis_new_with_axis_and_angle");
  CheckDigits(go_godot_basis_as_string(api, &identity), "100010001", "basis_as_string");
}

// One pool array family: build [a, b, c] through push_back, append and
// insert, read it back directly and through read and write access.
#define QUILLON_PROBE_POOL(word, T, a, b, c, same)                                          \
  {                                                                                         \
    godot_pool_##word##_array p;                                                            \
    go_godot_pool_##word##_array_new(api, &p);                                              \
    go_godot_pool_##word##_array_push_back(api, &p, a);                                     \
    go_godot_pool_##word##_array_append(api, &p, c);                                        \
    CheckInt(go_godot_pool_##word##_array_insert(api, &p, 1, b), GODOT_OK, #word " insert"); \
    CheckInt(go_godot_pool_##word##_array_size(api, &p), 3, #word " size");                 \
    T got = go_godot_pool_##word##_array_get(api, &p, 1);                                   \
    Check(same(got, b), #word " get");                                                      \
    godot_pool_##word##_array_read_access* r = go_godot_pool_##word##_array_read(api, &p);  \
    godot_pool_##word##_array_read_access* r2 = go_godot_pool_##word##_array_read_access_copy(api, r); \
    go_godot_pool_##word##_array_read_access_operator_assign(api, r2, r);                   \
    Check(same(go_godot_pool_##word##_array_read_access_ptr(api, r2)[2], c), #word " read access"); \
    go_godot_pool_##word##_array_read_access_destroy(api, r2);                              \
    go_godot_pool_##word##_array_read_access_destroy(api, r);                               \
    godot_pool_##word##_array copy;                                                         \
    go_godot_pool_##word##_array_new_copy(api, &copy, &p);                                  \
    godot_pool_##word##_array_write_access* w = go_godot_pool_##word##_array_write(api, &copy); \
    godot_pool_##word##_array_write_access* w2 = go_godot_pool_##word##_array_write_access_copy(api, w); \
    go_godot_pool_##word##_array_write_access_operator_assign(api, w2, w);                  \
    Check(same(go_godot_pool_##word##_array_write_access_ptr(api, w2)[0], a), #word " write access"); \
    go_godot_pool_##word##_array_write_access_destroy(api, w2);                             \
    go_godot_pool_##word##_array_write_access_destroy(api, w);                              \
    go_godot_pool_##word##_array_set(api, &copy, 0, c);                                     \
    Check(same(go_godot_pool_##word##_array_get(api, &copy, 0), c), #word " set");          \
    go_godot_pool_##word##_array_invert(api, &copy);                                        \
    Check(same(go_godot_pool_##word##_array_get(api, &copy, 0), c), #word " invert");       \
    go_godot_pool_##word##_array_remove(api, &copy, 0);                                     \
    go_godot_pool_##word##_array_append_array(api, &copy, &p);                              \
    CheckInt(go_godot_pool_##word##_array_size(api, &copy), 5, #word " remove, append_array"); \
    go_godot_pool_##word##_array_resize(api, &copy, 1);                                     \
    CheckInt(go_godot_pool_##word##_array_size(api, &copy), 1, #word " resize");            \
    godot_array array;                                                                      \
    go_godot_array_new_pool_##word##_array(api, &array, &p);                                \
    CheckInt(go_godot_array_size(api, &array), 3, "array_new_pool_" #word "_array");        \
    godot_pool_##word##_array back;                                                         \
    go_godot_pool_##word##_array_new_with_array(api, &back, &array);                        \
    CheckInt(go_godot_pool_##word##_array_size(api, &back), 3, #word " new_with_array");    \
    godot_variant variant;                                                                  \
    go_godot_variant_new_pool_##word##_array(api, &variant, &p);                            \
    godot_pool_##word##_array from_variant = go_godot_variant_as_pool_##word##_array(api, &variant); \
    CheckInt(go_godot_pool_##word##_array_size(api, &from_variant), 3, "variant pool_" #word "_array"); \
    go_godot_variant_destroy(api, &variant);                                                \
    go_godot_pool_##word##_array_destroy(api, &from_variant);                               \
    go_godot_pool_##word##_array_destroy(api, &back);                                       \
    go_godot_array_destroy(api, &array);                                                    \
    go_godot_pool_##word##_array_destroy(api, &copy);                                       \
    go_godot_pool_##word##_array_destroy(api, &p);                                          \
  }

// The macro takes the comparison as an argument because numbers are compared by value and engine
// types through pointers. Double holds every byte, 32-bit integer and float value exactly, so a
// strict == loses nothing.
bool SameNumber(double x, double y) { return x == y; }
// The two parameters differ on purpose: x is the element read out of the pool array, while y is
// the pointer the macro was given, in the same form push_back and insert take. The three
// comparisons below follow the same pattern.
bool SameString(const godot_string& x, const godot_string* y) { return go_godot_string_operator_equal(api, &x, y); }
bool SameVector2(const godot_vector2& x, const godot_vector2* y) { return go_godot_vector2_operator_equal(api, &x, y); }
bool SameVector3(const godot_vector3& x, const godot_vector3* y) { return go_godot_vector3_operator_equal(api, &x, y); }
bool SameColor(const godot_color& x, const godot_color* y) { return go_godot_color_operator_equal(api, &x, y); }

void PoolArrays() {
  // Each use is a block of its own, so the local names can repeat. With 7, 200, 255 the array
  // becomes [7, 200, 255]; setting the copy's first element gives [255, 200, 255], removing it
  // leaves [200, 255], and appending the first array makes five. The sample values also probe
  // widths: 200 and 255 need an unsigned byte, 70000 needs more than 16 bits, and 2147483647 is
  // the largest signed 32-bit integer.
  QUILLON_PROBE_POOL(byte, uint8_t, 7, 200, 255, SameNumber)
  QUILLON_PROBE_POOL(int, godot_int, -5, 70000, 2147483647, SameNumber)
  QUILLON_PROBE_POOL(real, godot_real, 0.5f, -1.25f, 1e6f, SameNumber)
  godot_string sa = Str("a"), sb = Str("bé"), sc = Str("c");
  // Engine strings are passed by address, so sa, sb and sc must outlive this block. They still
  // belong to this function, which destroys them at the end. The middle one has a two-byte UTF-8
  // character.
  QUILLON_PROBE_POOL(string, godot_string, &sa, &sb, &sc, SameString)
  godot_vector2 va = V2(1, 2), vb = V2(3, 4), vc = V2(5, 6);
  // The addresses passed here point at locals that the macro reads several times, both when
  // filling the array and when comparing. Vectors and colours need no cleanup, unlike the strings
  // above.
  QUILLON_PROBE_POOL(vector2, godot_vector2, &va, &vb, &vc, SameVector2)
  godot_vector3 wa = V3(1, 2, 3), wb = V3(4, 5, 6), wc = V3(7, 8, 9);
  QUILLON_PROBE_POOL(vector3, godot_vector3, &wa, &wb, &wc, SameVector3)
  godot_color ca, cb, cc;
  // The three colours differ in which component is 1, so an element read from the wrong index
  // compares unequal.
  go_godot_color_new_rgb(api, &ca, 1, 0, 0);
  go_godot_color_new_rgb(api, &cb, 0, 1, 0);
  go_godot_color_new_rgb(api, &cc, 0, 0, 1);
  QUILLON_PROBE_POOL(color, godot_color, &ca, &cb, &cc, SameColor)
  go_godot_string_destroy(api, &sa);
  // These release the probe's own references. The pool arrays built from the strings were already
  // destroyed inside the macro's block.
  go_godot_string_destroy(api, &sb);
  go_godot_string_destroy(api, &sc);
}

// A single array is carried through the whole function, and each expected value depends on the
// calls before it. Reordering or removing a step changes the later results.
void Arrays() {
  godot_array a;
  go_godot_array_new(api, &a);
  Check(go_godot_array_empty(api, &a), "array_empty");
  godot_variant one = IntVariant(1), two = IntVariant(2), three = IntVariant(3);
  // Adding 3 and 1 at the back and 2 at the front gives [2, 3, 1]. So index 0 holds 2, and a
  // search for 1 from the start finds it at index 2.
  go_godot_array_append(api, &a, &three);
  go_godot_array_push_back(api, &a, &one);
  go_godot_array_push_front(api, &a, &two);
  CheckInt(go_godot_array_size(api, &a), 3, "array_size");
  godot_variant got = go_godot_array_get(api, &a, 0);
  CheckInt(go_godot_variant_as_int(api, &got), 2, "array_push_front, array_get");
  CheckInt(go_godot_array_find(api, &a, &one, 0), 2, "array_find");
  CheckInt(go_godot_array_count(api, &a, &one), 1, "array_count");
  Check(go_godot_array_has(api, &a, &three), "array_has");
  // Sorting turns [2, 3, 1] into [1, 2, 3]. The binary search below needs sorted contents, so it
  // must come after this call; it finds 2 at index 1.
  go_godot_array_sort(api, &a);
  godot_variant front = go_godot_array_front(api, &a), back = go_godot_array_back(api, &a);
  CheckInt(go_godot_variant_as_int(api, &front), 1, "array_sort, array_front");
  CheckInt(go_godot_variant_as_int(api, &back), 3, "array_back");
  CheckInt(go_godot_array_bsearch(api, &a, &two, true), 1, "array_bsearch");
  // This forwarder returns a pointer to the element inside the array, not a new variant. It is
  // read at once, before a later call changes the array.
  CheckInt(go_godot_variant_as_int(api, go_godot_array_operator_index_const(api, &a, 2)), 3,
           "array_operator_index_const");
  // The returned pointer is the array's own slot, and a new integer variant is built right on top
  // of it. The slot held an integer, so nothing in it needed releasing first. The array is now [1,
  // 2, 30], and popping the last element proves that the write reached it.
  go_godot_variant_new_int(api, go_godot_array_operator_index(api, &a, 2), 30);
  godot_variant popped = go_godot_array_pop_back(api, &a);
  CheckInt(go_godot_variant_as_int(api, &popped), 30, "array_operator_index, array_pop_back");
  // After the pop the array is [1, 2]. Inserting 3 at the front gives [3, 1, 2], and overwriting
  // index 1 gives [3, 3, 2]. The start of -1 makes rfind begin at the last element, so it meets
  // the 3 at index 1 before the one at index 0.
  go_godot_array_insert(api, &a, 0, &three);
  go_godot_array_set(api, &a, 1, &three);
  CheckInt(go_godot_array_rfind(api, &a, &three, -1), 1, "array_insert, array_set, array_rfind");
  CheckInt(go_godot_array_find_last(api, &a, &three), 1, "array_find_last");
  // Erase removes just the first match, so [3, 3, 2] becomes [3, 2]. Inverting gives [2, 3], and
  // the element popped from the front is 2.
  go_godot_array_erase(api, &a, &three);
  go_godot_array_invert(api, &a);
  godot_variant first = go_godot_array_pop_front(api, &a);
  CheckInt(go_godot_variant_as_int(api, &first), 2, "array_erase, array_invert, array_pop_front");
  godot_array copy;
  // The array being copied holds one element. Resizing to 4 and removing one leaves 3. The array a
  // is not read again after the copy, only destroyed, so these checks hold whether or not the two
  // share their elements.
  go_godot_array_new_copy(api, &copy, &a);
  go_godot_array_resize(api, &copy, 4);
  CheckInt(go_godot_array_size(api, &copy), 4, "array_new_copy, array_resize");
  go_godot_array_remove(api, &copy, 0);
  CheckInt(go_godot_array_size(api, &copy), 3, "array_remove");
  Check(go_godot_array_hash(api, &copy) != 0, "array_hash");
  go_godot_array_clear(api, &copy);
  CheckInt(go_godot_array_size(api, &copy), 0, "array_clear");
  go_godot_array_destroy(api, &copy);
  go_godot_array_destroy(api, &a);
}

// The dictionary starts with the single entry "a": 1, and the size, JSON, key list and iteration
// checks count on exactly that. The second key is added only after they have run.
void Dictionaries() {
  godot_dictionary d;
  go_godot_dictionary_new(api, &d);
  Check(go_godot_dictionary_empty(api, &d), "dictionary_empty");
  godot_variant key = StrVariant("a"), value = IntVariant(1), other = StrVariant("b");
  go_godot_dictionary_set(api, &d, &key, &value);
  CheckInt(go_godot_dictionary_size(api, &d), 1, "dictionary_set, dictionary_size");
  godot_variant got = go_godot_dictionary_get(api, &d, &key);
  CheckInt(go_godot_variant_as_int(api, &got), 1, "dictionary_get");
  Check(go_godot_dictionary_has(api, &d, &key) && !go_godot_dictionary_has(api, &d, &other), "dictionary_has");
  CheckStr(go_godot_dictionary_to_json(api, &d), "{\"a\":1}", "dictionary_to_json");
  // The key and value arrays come back by value and belong to this function, which destroys them
  // at the end. They are taken while there is one entry, so the entry added later does not affect
  // their sizes.
  godot_array keys = go_godot_dictionary_keys(api, &d);
  CheckInt(go_godot_array_size(api, &keys), 1, "dictionary_keys");
  Check(go_godot_dictionary_has_all(api, &d, &keys), "dictionary_has_all");
  godot_array values = go_godot_dictionary_values(api, &d);
  CheckInt(go_godot_array_size(api, &values), 1, "dictionary_values");
  // Passing a null key asks for the first key. The result points at a key and may be null when
  // there is none, so the null test comes before the comparison.
  godot_variant* first_key = go_godot_dictionary_next(api, &d, nullptr);
  Check(first_key != nullptr && go_godot_variant_operator_equal(api, first_key, &key), "dictionary_next");
  // The key "b" is not present yet, as the has check above showed. Indexing with it creates an
  // entry and returns a pointer to its value, which is then built in place as the integer 5. The
  // const form reads the same entry back.
  go_godot_variant_new_int(api, go_godot_dictionary_operator_index(api, &d, &other), 5);
  CheckInt(go_godot_variant_as_int(api, go_godot_dictionary_operator_index_const(api, &d, &other)), 5,
           "dictionary_operator_index");
  godot_dictionary copy;
  // By now there are two entries, "a" and "b", so erasing "a" through the copy must leave one.
  // Equality is tested before the erase, while the contents still match.
  go_godot_dictionary_new_copy(api, &copy, &d);
  Check(go_godot_dictionary_operator_equal(api, &copy, &d), "dictionary_operator_equal");
  go_godot_dictionary_erase(api, &copy, &key);
  CheckInt(go_godot_dictionary_size(api, &copy), 1, "dictionary_erase");
  Check(go_godot_dictionary_hash(api, &d) != 0, "dictionary_hash");
  go_godot_dictionary_clear(api, &copy);
  CheckInt(go_godot_dictionary_size(api, &copy), 0, "dictionary_clear");
  go_godot_array_destroy(api, &keys);
  go_godot_array_destroy(api, &values);
  go_godot_dictionary_destroy(api, &copy);
  go_godot_dictionary_destroy(api, &d);
}

// The path "a/b:c" has two names, a and b, and one subname, c, after the colon. With no leading
// slash it is relative.
void NodePaths() {
  godot_string text = Str("a/b:c");
  godot_node_path p;
  go_godot_node_path_new(api, &p, &text);
  // The path has been parsed from the text by now, so the source string can be released here; the
  // checks below read from the path alone.
  go_godot_string_destroy(api, &text);
  CheckInt(go_godot_node_path_get_name_count(api, &p), 2, "node_path_get_name_count");
  CheckStr(go_godot_node_path_get_name(api, &p, 1), "b", "node_path_get_name");
  CheckInt(go_godot_node_path_get_subname_count(api, &p), 1, "node_path_get_subname_count");
  CheckStr(go_godot_node_path_get_subname(api, &p, 0), "c", "node_path_get_subname");
  // With one subname, the concatenated form is the same as that subname.
  CheckStr(go_godot_node_path_get_concatenated_subnames(api, &p), "c", "node_path_get_concatenated_subnames");
  CheckStr(go_godot_node_path_as_string(api, &p), "a/b:c", "node_path_as_string");
  Check(!go_godot_node_path_is_absolute(api, &p), "node_path_is_absolute");
  Check(!go_godot_node_path_is_empty(api, &p), "node_path_is_empty");
  godot_node_path copy;
  go_godot_node_path_new_copy(api, &copy, &p);
  Check(go_godot_node_path_operator_equal(api, &copy, &p), "node_path_operator_equal");
  go_godot_node_path_destroy(api, &copy);
  go_godot_node_path_destroy(api, &p);
}

// The plane has normal (0, 1, 0) and d = 2, so it is the horizontal plane y = 2. The sign
// convention matters: a point lies on the plane when the dot product of point and normal equals d.
void Planes() {
  godot_plane p;
  go_godot_plane_new_with_reals(api, &p, 0, 1, 0, 2);
  CheckNear(go_godot_plane_get_d(api, &p), 2, "plane_get_d");
  CheckV3(go_godot_plane_get_normal(api, &p), 0, 1, 0, "plane_get_normal");
  // The point (1, 5, 0) is 5 - 2 = 3 above the plane. Projecting it changes only y, which gives
  // (1, 2, 0).
  godot_vector3 above = V3(1, 5, 0);
  CheckNear(go_godot_plane_distance_to(api, &p, &above), 3, "plane_distance_to");
  Check(go_godot_plane_is_point_over(api, &p, &above), "plane_is_point_over");
  CheckV3(go_godot_plane_project(api, &p, &above), 1, 2, 0, "plane_project");
  CheckV3(go_godot_plane_center(api, &p), 0, 2, 0, "plane_center");
  godot_vector3 on = V3(3, 2, 1);
  Check(go_godot_plane_has_point(api, &p, &on, 0.001f), "plane_has_point");
  // The intersection point comes back through the pointer, and the boolean result says whether
  // there was one. A ray going down from (1, 5, 0) meets y = 2 at (1, 2, 0).
  godot_vector3 down = V3(0, -1, 0), hit;
  Check(go_godot_plane_intersects_ray(api, &p, &hit, &above, &down), "plane_intersects_ray");
  CheckV3(hit, 1, 2, 0, "plane_intersects_ray point");
  // Negating flips both the normal and d, which describes the same set of points seen from the
  // other side.
  godot_plane negated = go_godot_plane_operator_neg(api, &p);
  CheckNear(go_godot_plane_get_d(api, &negated), -2, "plane_operator_neg");
  godot_vector3 normal = V3(0, 0, 1);
  godot_plane q;
  go_godot_plane_new_with_normal(api, &q, &normal, 4);
  CheckNear(go_godot_plane_get_d(api, &q), 4, "plane_new_with_normal");
  Check(!go_godot_plane_operator_equal(api, &p, &q), "plane_operator_equal");
  // The text lists the normal first and d last, so the digits read 0, 1, 0, 2.
  CheckDigits(go_godot_plane_as_string(api, &p), "0102", "plane_as_string");
}

// The rectangle starts at (1, 2) and has size (3, 4). All four numbers differ, so a mix-up of
// position and size would change the results.
void Rect2s() {
  godot_rect2 r;
  go_godot_rect2_new(api, &r, 1, 2, 3, 4);
  CheckNear(go_godot_rect2_get_area(api, &r), 12, "rect2_get_area");
  CheckV2(go_godot_rect2_get_position(api, &r), 1, 2, "rect2_get_position");
  CheckV2(go_godot_rect2_get_size(api, &r), 3, 4, "rect2_get_size");
  godot_vector2 inside = V2(2, 3), outside = V2(0, 0);
  Check(go_godot_rect2_has_point(api, &r, &inside) && !go_godot_rect2_has_point(api, &r, &outside),
        "rect2_has_point");
  // Growing by 1 moves every side outward, so each dimension gains 2: 5 * 6 = 30.
  godot_rect2 grown = go_godot_rect2_grow(api, &r, 1);
  CheckNear(go_godot_rect2_get_area(api, &grown), 30, "rect2_grow");
  Check(go_godot_rect2_encloses(api, &grown, &r), "rect2_encloses");
  // Expanding to include (0, 0) pulls the position back to that point, because it lies below and
  // to the left of the rectangle.
  godot_rect2 expanded = go_godot_rect2_expand(api, &r, &outside);
  CheckV2(go_godot_rect2_get_position(api, &expanded), 0, 0, "rect2_expand");
  godot_vector2 pos = V2(10, 10), size = V2(1, 1);
  godot_rect2 far;
  go_godot_rect2_new_with_position_and_size(api, &far, &pos, &size);
  Check(!go_godot_rect2_intersects(api, &r, &far), "rect2_intersects");
  // The merged rectangle runs from (1, 2) to the far corner of the second one, (11, 11), so its
  // size is (10, 9).
  godot_rect2 merged = go_godot_rect2_merge(api, &r, &far);
  CheckV2(go_godot_rect2_get_size(api, &merged), 10, 9, "rect2_merge");
  CheckDigits(go_godot_rect2_as_string(api, &r), "1234", "rect2_as_string");
  go_godot_rect2_set_size(api, &r, &size);
  CheckNear(go_godot_rect2_get_area(api, &r), 1, "rect2_set_size");
}

// The box starts at the origin and measures 1 by 2 by 3. Three different sides make the longest
// and shortest axis unambiguous: index 2 and index 0.
void Aabbs() {
  godot_vector3 origin = V3(0, 0, 0), size = V3(1, 2, 3);
  godot_aabb b;
  go_godot_aabb_new(api, &b, &origin, &size);
  // For a box, this function named area gives the volume: 1 * 2 * 3 = 6. The grown box follows the
  // same rule, with each side 2 longer: 3 * 4 * 5 = 60.
  CheckNear(go_godot_aabb_get_area(api, &b), 6, "aabb_get_area");
  CheckInt(go_godot_aabb_get_longest_axis_index(api, &b), 2, "aabb_get_longest_axis_index");
  CheckNear(go_godot_aabb_get_longest_axis_size(api, &b), 3, "aabb_get_longest_axis_size");
  CheckInt(go_godot_aabb_get_shortest_axis_index(api, &b), 0, "aabb_get_shortest_axis_index");
  // Endpoints are the eight corners, numbered from 0 to 7. The last one has the largest value on
  // each axis, which for this box is (1, 2, 3).
  CheckV3(go_godot_aabb_get_endpoint(api, &b, 7), 1, 2, 3, "aabb_get_endpoint");
  CheckV3(go_godot_aabb_get_size(api, &b), 1, 2, 3, "aabb_get_size");
  godot_vector3 inside = V3(0.5f, 0.5f, 0.5f);
  Check(go_godot_aabb_has_point(api, &b, &inside), "aabb_has_point");
  godot_aabb grown = go_godot_aabb_grow(api, &b, 1);
  CheckNear(go_godot_aabb_get_area(api, &grown), 60, "aabb_grow");
  Check(go_godot_aabb_encloses(api, &grown, &b), "aabb_encloses");
  // The grown box contains the first one completely, so their intersection is the first box again,
  // with volume 6.
  godot_aabb inter = go_godot_aabb_intersection(api, &grown, &b);
  CheckNear(go_godot_aabb_get_area(api, &inter), 6, "aabb_intersection");
  godot_vector3 far = V3(5, 5, 5);
  godot_aabb expanded = go_godot_aabb_expand(api, &b, &far);
  CheckV3(go_godot_aabb_get_size(api, &expanded), 5, 5, 5, "aabb_expand");
  // The segment runs along x from outside one face to outside the opposite one, passing through
  // the inside at y = z = 0.5. Neither end lies in the box, so the test cannot succeed on an
  // endpoint alone.
  godot_vector3 from = V3(-1, 0.5f, 0.5f), to = V3(2, 0.5f, 0.5f);
  Check(go_godot_aabb_intersects_segment(api, &b, &from, &to), "aabb_intersects_segment");
  Check(!go_godot_aabb_has_no_area(api, &b), "aabb_has_no_area");
  // Moving the box comes last, because the checks above assume that it starts at the origin.
  go_godot_aabb_set_position(api, &b, &far);
  CheckV3(go_godot_aabb_get_position(api, &b), 5, 5, 5, "aabb_set_position");
  Check(go_godot_aabb_operator_equal(api, &b, &b), "aabb_operator_equal");
}

// Freshly made identifiers are empty: the number is 0, two of them are equal, and neither is less
// than the other. That gives fixed expected values without creating a server resource.
void Rids() {
  godot_rid a, b;
  go_godot_rid_new(api, &a);
  go_godot_rid_new(api, &b);
  CheckInt(go_godot_rid_get_id(api, &a), 0, "rid_get_id");
  Check(go_godot_rid_operator_equal(api, &a, &b), "rid_operator_equal");
  Check(!go_godot_rid_operator_less(api, &a, &b), "rid_operator_less");
}

// Most checks start from moved, the identity shifted by (1, 2, 3). With no rotation in it, the
// expected results are simple sums and differences.
void Transforms() {
  godot_transform t;
  go_godot_transform_new_identity(api, &t);
  godot_vector3 offset = V3(1, 2, 3);
  godot_transform moved = go_godot_transform_translated(api, &t, &offset);
  CheckV3(go_godot_transform_get_origin(api, &moved), 1, 2, 3, "transform_translated, transform_get_origin");
  godot_vector3 one = V3(1, 1, 1);
  // Forward adds the offset, giving (2, 3, 4). The inverse form subtracts it from the same input,
  // giving (0, -1, -2).
  CheckV3(go_godot_transform_xform_vector3(api, &moved, &one), 2, 3, 4, "transform_xform_vector3");
  CheckV3(go_godot_transform_xform_inv_vector3(api, &moved, &one), 0, -1, -2, "transform_xform_inv_vector3");
  godot_transform inverse = go_godot_transform_inverse(api, &moved);
  CheckV3(go_godot_transform_get_origin(api, &inverse), -1, -2, -3, "transform_inverse");
  godot_transform product = go_godot_transform_operator_multiply(api, &moved, &moved);
  CheckV3(go_godot_transform_get_origin(api, &product), 2, 4, 6, "transform_operator_multiply");
  godot_vector3 y = V3(0, 1, 0);
  // The rotation applies to the origin as well as to the axes. A quarter turn about y sends (x, y,
  // z) to (z, y, -x), so (1, 2, 3) becomes (3, 2, -1).
  godot_transform turned = go_godot_transform_rotated(api, &moved, &y, static_cast<float>(M_PI / 2));
  CheckV3(go_godot_transform_get_origin(api, &turned), 3, 2, -1, "transform_rotated");
  godot_vector3 scale = V3(2, 2, 2);
  godot_transform scaled = go_godot_transform_scaled(api, &moved, &scale);
  // The scale factor of 2 on three axes multiplies the determinant by 8. This scaled basis is then
  // reused to build a transform from its parts.
  godot_basis basis = go_godot_transform_get_basis(api, &scaled);
  CheckNear(go_godot_basis_determinant(api, &basis), 8, "transform_scaled, transform_get_basis");
  godot_transform built;
  go_godot_transform_new(api, &built, &basis, &offset);
  CheckV3(go_godot_transform_get_origin(api, &built), 1, 2, 3, "transform_new");
  // The unit axes plus the same offset describe the same transform as moved, so the two can be
  // compared directly. The setter below changes axes, and so it follows the comparison.
  godot_vector3 x = V3(1, 0, 0), z = V3(0, 0, 1);
  godot_transform axes;
  go_godot_transform_new_with_axis_origin(api, &axes, &x, &y, &z, &offset);
  Check(go_godot_transform_operator_equal(api, &axes, &moved), "transform_new_with_axis_origin");
  go_godot_transform_set_origin(api, &axes, &one);
  CheckV3(go_godot_transform_get_origin(api, &axes), 1, 1, 1, "transform_set_origin");
  // The plane y = 0 is lifted by the offset's y component, so its d becomes 2. The x and z parts
  // of the offset slide it along itself and change nothing.
  godot_plane plane;
  go_godot_plane_new_with_reals(api, &plane, 0, 1, 0, 0);
  godot_plane moved_plane = go_godot_transform_xform_plane(api, &moved, &plane);
  CheckNear(go_godot_plane_get_d(api, &moved_plane), 2, "transform_xform_plane");
  // The box starts at (1, 0, 0), so shifting it by (1, 2, 3) puts it at (2, 2, 3).
  godot_aabb box;
  go_godot_aabb_new(api, &box, &x, &one);
  godot_aabb moved_box = go_godot_transform_xform_aabb(api, &moved, &box);
  CheckV3(go_godot_aabb_get_position(api, &moved_box), 2, 2, 3, "transform_xform_aabb");
  // The text gives the three basis rows first and the origin last: 100, 010, 001, then 123.
  CheckDigits(go_godot_transform_as_string(api, &moved), "100010001123", "transform_as_string");
}

// The transform t has no rotation and its origin at (5, 6), so the axes are exactly (1, 0) and (0,
// 1). That makes the later equality checks against transforms built in other ways meaningful.
void Transform2ds() {
  godot_vector2 pos = V2(5, 6);
  godot_transform2d t;
  go_godot_transform2d_new(api, &t, 0, &pos);
  CheckV2(go_godot_transform2d_get_origin(api, &t), 5, 6, "transform2d_new, transform2d_get_origin");
  CheckNear(go_godot_transform2d_get_rotation(api, &t), 0, "transform2d_get_rotation");
  godot_vector2 one = V2(1, 1);
  // The full transform adds the origin, so (1, 1) becomes (6, 7). The basis form below leaves the
  // origin out and returns (1, 1) unchanged.
  CheckV2(go_godot_transform2d_xform_vector2(api, &t, &one), 6, 7, "transform2d_xform_vector2");
  CheckV2(go_godot_transform2d_basis_xform_vector2(api, &t, &one), 1, 1, "transform2d_basis_xform_vector2");
  godot_transform2d inverse = go_godot_transform2d_inverse(api, &t);
  CheckV2(go_godot_transform2d_get_origin(api, &inverse), -5, -6, "transform2d_inverse");
  godot_vector2 scale = V2(2, 3);
  godot_transform2d identity;
  go_godot_transform2d_new_identity(api, &identity);
  godot_transform2d scaled = go_godot_transform2d_scaled(api, &identity, &scale);
  CheckV2(go_godot_transform2d_get_scale(api, &scaled), 2, 3, "transform2d_scaled, transform2d_get_scale");
  godot_transform2d turned = go_godot_transform2d_rotated(api, &identity, 0.5f);
  CheckNear(go_godot_transform2d_get_rotation(api, &turned), 0.5, "transform2d_rotated");
  godot_transform2d moved = go_godot_transform2d_translated(api, &identity, &pos);
  Check(go_godot_transform2d_operator_equal(api, &moved, &t), "transform2d_translated, transform2d_operator_equal");
  // Applying the shift twice doubles it to (10, 12). Interpolating halfway from the identity gives
  // half of it, (2.5, 3).
  godot_transform2d product = go_godot_transform2d_operator_multiply(api, &t, &t);
  CheckV2(go_godot_transform2d_get_origin(api, &product), 10, 12, "transform2d_operator_multiply");
  godot_transform2d halfway = go_godot_transform2d_interpolate_with(api, &identity, &t, 0.5f);
  CheckV2(go_godot_transform2d_get_origin(api, &halfway), 2.5f, 3, "transform2d_interpolate_with");
  godot_rect2 r;
  go_godot_rect2_new(api, &r, 0, 0, 1, 1);
  godot_rect2 moved_rect = go_godot_transform2d_xform_rect2(api, &t, &r);
  CheckV2(go_godot_rect2_get_position(api, &moved_rect), 5, 6, "transform2d_xform_rect2");
  godot_vector2 x = V2(1, 0), y = V2(0, 1);
  godot_transform2d axes;
  go_godot_transform2d_new_axis_origin(api, &axes, &x, &y, &pos);
  Check(go_godot_transform2d_operator_equal(api, &axes, &t), "transform2d_new_axis_origin");
  // The digits are the x axis, the y axis and then the origin: 10, 01, 56.
  CheckDigits(go_godot_transform2d_as_string(api, &t), "100156", "transform2d_as_string");
}

// Stores one value of each kind in a variant and reads it back with the matching accessor. Beyond
// that it covers the copy, comparison and method call functions.
void Variants() {
  // The number does not fit in 32 bits. Cut down to the low half it would come back as -705032704,
  // so the check notices a result or parameter declared too narrow.
  godot_variant v = IntVariant(-5000000000LL);
  CheckInt(go_godot_variant_get_type(api, &v), GODOT_VARIANT_TYPE_INT, "variant_get_type int");
  CheckInt(go_godot_variant_as_int(api, &v), -5000000000LL, "variant_new_int, variant_as_int");
  godot_variant copy;
  go_godot_variant_new_copy(api, &copy, &v);
  Check(go_godot_variant_operator_equal(api, &copy, &v), "variant_new_copy, variant_operator_equal");
  Check(go_godot_variant_hash_compare(api, &copy, &v), "variant_hash_compare");
  godot_variant bigger = IntVariant(1);
  Check(go_godot_variant_operator_less(api, &v, &bigger), "variant_operator_less");
  godot_variant u;
  go_godot_variant_new_uint(api, &u, 7);
  CheckInt(static_cast<int64_t>(go_godot_variant_as_uint(api, &u)), 7, "variant_new_uint, variant_as_uint");
  godot_variant b;
  go_godot_variant_new_bool(api, &b, true);
  Check(go_godot_variant_as_bool(api, &b), "variant_new_bool, variant_as_bool");
  CheckInt(go_godot_variant_get_type(api, &b), GODOT_VARIANT_TYPE_BOOL, "variant_get_type bool");
  godot_variant r;
  go_godot_variant_new_real(api, &r, 2.5);
  CheckNear(go_godot_variant_as_real(api, &r), 2.5, "variant_new_real, variant_as_real");
  // A number counts as true when it is not zero, so 2.5 gives true.
  Check(go_godot_variant_booleanize(api, &r), "variant_booleanize");
  godot_variant nil;
  go_godot_variant_new_nil(api, &nil);
  CheckInt(go_godot_variant_get_type(api, &nil), GODOT_VARIANT_TYPE_NIL, "variant_new_nil");

  // The text is five characters but six bytes in UTF-8. The call to length below must return 5, so
  // it also shows that the text was decoded and not copied byte by byte.
  godot_variant s = StrVariant("héllo");
  CheckStr(go_godot_variant_as_string(api, &s), "héllo", "variant_new_string, variant_as_string");
  godot_string length = Str("length");
  Check(go_godot_variant_has_method(api, &s, &length), "variant_has_method");
  // The call reports success or failure through this struct, separately from its result. It is
  // checked before the result, because a failed call gives no meaningful value.
  godot_variant_call_error error{};
  godot_variant called = go_godot_variant_call(api, &s, &length, nullptr, 0, &error);
  CheckInt(error.error, GODOT_CALL_ERROR_CALL_OK, "variant_call error");
  CheckInt(go_godot_variant_as_int(api, &called), 5, "variant_call result");
  godot_string find = Str("find");
  godot_variant what = StrVariant("l");
  // Arguments travel as an array of pointers to variants, with the count passed separately. In
  // "héllo" the first "l" is at index 2, counted in characters.
  const godot_variant* args[] = {&what};
  godot_variant found = go_godot_variant_call(api, &s, &find, args, 1, &error);
  CheckInt(go_godot_variant_as_int(api, &found), 2, "variant_call with an argument");

  // From here on v is reused as the container: each block builds a value, stores it in v, reads it
  // back as its own type and compares. The source values must stay intact until after their
  // comparison.
  godot_vector2 v2 = V2(1, 2);
  go_godot_variant_new_vector2(api, &v, &v2);
  CheckV2(go_godot_variant_as_vector2(api, &v), 1, 2, "variant vector2");
  godot_vector3 v3 = V3(1, 2, 3);
  go_godot_variant_new_vector3(api, &v, &v3);
  CheckInt(go_godot_variant_get_type(api, &v), GODOT_VARIANT_TYPE_VECTOR3, "variant_get_type vector3");
  CheckV3(go_godot_variant_as_vector3(api, &v), 1, 2, 3, "variant vector3");
  godot_rect2 rect;
  go_godot_rect2_new(api, &rect, 1, 2, 3, 4);
  go_godot_variant_new_rect2(api, &v, &rect);
  godot_rect2 rect_back = go_godot_variant_as_rect2(api, &v);
  Check(go_godot_rect2_operator_equal(api, &rect_back, &rect), "variant rect2");
  godot_transform2d t2;
  // The rotation of 0.25 puts sines and cosines into the axes, so this round trip carries more
  // than zeros and ones.
  go_godot_transform2d_new(api, &t2, 0.25f, &v2);
  go_godot_variant_new_transform2d(api, &v, &t2);
  godot_transform2d t2_back = go_godot_variant_as_transform2d(api, &v);
  Check(go_godot_transform2d_operator_equal(api, &t2_back, &t2), "variant transform2d");
  godot_plane plane;
  go_godot_plane_new_with_reals(api, &plane, 0, 1, 0, 3);
  go_godot_variant_new_plane(api, &v, &plane);
  godot_plane plane_back = go_godot_variant_as_plane(api, &v);
  CheckNear(go_godot_plane_get_d(api, &plane_back), 3, "variant plane");
  godot_quat quat;
  go_godot_quat_new(api, &quat, 0, 0, 0, 1);
  go_godot_variant_new_quat(api, &v, &quat);
  godot_quat quat_back = go_godot_variant_as_quat(api, &v);
  Check(go_godot_quat_operator_equal(api, &quat_back, &quat), "variant quat");
  godot_aabb box;
  go_godot_aabb_new(api, &box, &v3, &v3);
  go_godot_variant_new_aabb(api, &v, &box);
  godot_aabb box_back = go_godot_variant_as_aabb(api, &v);
  Check(go_godot_aabb_operator_equal(api, &box_back, &box), "variant aabb");
  // The diagonal matrix of (1, 2, 3) has determinant 6. The transform built next reuses this
  // basis, with the same vector as its origin.
  godot_basis basis = go_godot_vector3_to_diagonal_matrix(api, &v3);
  go_godot_variant_new_basis(api, &v, &basis);
  godot_basis basis_back = go_godot_variant_as_basis(api, &v);
  CheckNear(go_godot_basis_determinant(api, &basis_back), 6, "variant basis");
  godot_transform t;
  go_godot_transform_new(api, &t, &basis, &v3);
  go_godot_variant_new_transform(api, &v, &t);
  godot_transform t_back = go_godot_variant_as_transform(api, &v);
  CheckV3(go_godot_transform_get_origin(api, &t_back), 1, 2, 3, "variant transform");
  godot_color color;
  go_godot_color_new_rgba(api, &color, 0.5f, 0.25f, 1, 1);
  go_godot_variant_new_color(api, &v, &color);
  godot_color color_back = go_godot_variant_as_color(api, &v);
  CheckNear(go_godot_color_get_g(api, &color_back), 0.25, "variant color");
  godot_string path_text = Str("x/y");
  godot_node_path path;
  go_godot_node_path_new(api, &path, &path_text);
  go_godot_variant_new_node_path(api, &v, &path);
  godot_node_path path_back = go_godot_variant_as_node_path(api, &v);
  Check(go_godot_node_path_operator_equal(api, &path_back, &path), "variant node_path");
  godot_rid rid;
  go_godot_rid_new(api, &rid);
  go_godot_variant_new_rid(api, &v, &rid);
  godot_rid rid_back = go_godot_variant_as_rid(api, &v);
  Check(go_godot_rid_operator_equal(api, &rid_back, &rid), "variant rid");
  // The array and the dictionary each hold the string variant s. The values read back from v are
  // separate engine handles, so each of them is destroyed below along with the one it came from.
  godot_array array;
  go_godot_array_new(api, &array);
  go_godot_array_append(api, &array, &s);
  go_godot_variant_new_array(api, &v, &array);
  godot_array array_back = go_godot_variant_as_array(api, &v);
  CheckInt(go_godot_array_size(api, &array_back), 1, "variant array");
  godot_dictionary dict;
  go_godot_dictionary_new(api, &dict);
  go_godot_dictionary_set(api, &dict, &s, &s);
  go_godot_variant_new_dictionary(api, &v, &dict);
  godot_dictionary dict_back = go_godot_variant_as_dictionary(api, &v);
  CheckInt(go_godot_dictionary_size(api, &dict_back), 1, "variant dictionary");
  // The forwarder's parameter is a non-const char pointer, hence the cast on the literal. The
  // returned object belongs to the engine and is not destroyed here; the check is that the same
  // address comes back out of the variant.
  godot_object* engine = go_godot_global_get_singleton(api, const_cast<char*>("Engine"));
  go_godot_variant_new_object(api, &v, engine);
  CheckInt(go_godot_variant_get_type(api, &v), GODOT_VARIANT_TYPE_OBJECT, "variant_get_type object");
  Check(go_godot_variant_as_object(api, &v) == engine, "variant object");

  // Each handle that owns engine data is released once. The variants holding plain numbers, and
  // the math structs, are left out because they own nothing.
  go_godot_variant_destroy(api, &v);
  go_godot_array_destroy(api, &array_back);
  go_godot_array_destroy(api, &array);
  go_godot_dictionary_destroy(api, &dict_back);
  go_godot_dictionary_destroy(api, &dict);
  go_godot_node_path_destroy(api, &path_back);
  go_godot_node_path_destroy(api, &path);
  go_godot_string_destroy(api, &path_text);
  go_godot_string_destroy(api, &length);
  go_godot_string_destroy(api, &find);
  go_godot_variant_destroy(api, &s);
  go_godot_variant_destroy(api, &what);
}

// The rest of the math families: the functions the checks above leave out.
void MoreVectors() {
  // These inputs serve the whole 2D half. Only v changes, in the setter check that closes that
  // half, so the earlier expected values can rely on (3, 4).
  godot_vector2 x = V2(1, 0), y = V2(0, 1), zero = V2(0, 0), v = V2(3, 4);
  CheckNear(go_godot_vector2_angle_to(api, &x, &y), M_PI / 2, "vector2_angle_to");
  // The angle is measured on the difference between the first point and the second, (0, 1) - (0,
  // 0), which points straight up: a quarter turn.
  CheckNear(go_godot_vector2_angle_to_point(api, &y, &zero), M_PI / 2, "vector2_angle_to_point");
  // Aspect is width over height, so 3 / 4 and not 4 / 3.
  CheckNear(go_godot_vector2_aspect(api, &v), 0.75, "vector2_aspect");
  CheckNear(go_godot_vector2_distance_squared_to(api, &v, &zero), 25, "vector2_distance_squared_to");
  godot_vector2 down = V2(1, -1);
  // Sliding removes the part of the vector along the normal. From (1, -1) with normal (0, 1), only
  // the horizontal (1, 0) remains.
  CheckV2(go_godot_vector2_slide(api, &down, &y), 1, 0, "vector2_slide");
  // In this engine the two results are exact opposites, so their sum is compared with zero instead
  // of each sign being checked alone.
  godot_vector2 bounced = go_godot_vector2_bounce(api, &down, &y), reflected = go_godot_vector2_reflect(api, &down, &y);
  CheckV2(go_godot_vector2_operator_add(api, &bounced, &reflected), 0, 0, "vector2_bounce, vector2_reflect");
  godot_vector2 two_four = V2(2, 4), three_two = V2(3, 2), two_three = V2(2, 3);
  CheckV2(go_godot_vector2_linear_interpolate(api, &zero, &two_four, 0.5f), 1, 2, "vector2_linear_interpolate");
  // At weight 1 a cubic curve has arrived at its second point, whatever the two outer control
  // points are, so the expected result is simply (2, 4).
  CheckV2(go_godot_vector2_cubic_interpolate(api, &zero, &two_four, &zero, &two_four, 1), 2, 4,
          "vector2_cubic_interpolate");
  CheckV2(go_godot_vector2_operator_divide_scalar(api, &v, 2), 1.5f, 2, "vector2_operator_divide_scalar");
  CheckV2(go_godot_vector2_operator_divide_vector(api, &v, &three_two), 1, 2, "vector2_operator_divide_vector");
  CheckV2(go_godot_vector2_operator_multiply_vector(api, &v, &two_three), 6, 12, "vector2_operator_multiply_vector");
  CheckV2(go_godot_vector2_operator_subtract(api, &v, &x), 2, 4, "vector2_operator_subtract");
  // The x components are compared first, and 1 is less than 2, so y does not matter here.
  Check(go_godot_vector2_operator_less(api, &x, &two_four), "vector2_operator_less");
  // Snapping rounds to the nearest multiple of the step. 1.26 is 2.52 steps of 0.5 and rounds to 3
  // steps, 1.5; 2.74 is 5.48 steps and rounds to 5, which is 2.5.
  godot_vector2 rough = V2(1.26f, 2.74f), half = V2(0.5f, 0.5f);
  CheckV2(go_godot_vector2_snapped(api, &rough, &half), 1.5f, 2.5f, "vector2_snapped");
  // The tangent is perpendicular to the vector: (x, y) becomes (y, -x), so (3, 4) gives (4, -3).
  CheckV2(go_godot_vector2_tangent(api, &v), 4, -3, "vector2_tangent");
  go_godot_vector2_set_x(api, &v, 9);
  CheckV2(v, 9, 4, "vector2_set_x");

  // The negative first component makes ceil and floor differ from truncation and from each other:
  // -1.5 goes up to -1 and down to -2. The powers of two in b have exact inverses.
  godot_vector3 a = V3(-1.5f, 2.5f, 3), b = V3(2, 4, 8), e = V3(0, 1, 0), z3 = V3(0, 0, 0);
  CheckV3(go_godot_vector3_abs(api, &a), 1.5f, 2.5f, 3, "vector3_abs");
  CheckV3(go_godot_vector3_ceil(api, &a), -1, 3, 3, "vector3_ceil");
  CheckV3(go_godot_vector3_floor(api, &a), -2, 2, 3, "vector3_floor");
  CheckV3(go_godot_vector3_inverse(api, &b), 0.5f, 0.25f, 0.125f, "vector3_inverse");
  Check(go_godot_vector3_is_normalized(api, &e), "vector3_is_normalized");
  // 4 + 16 + 64 = 84. The squared distance from b to the origin, checked further down, must give
  // the same number.
  CheckNear(go_godot_vector3_length_squared(api, &b), 84, "vector3_length_squared");
  godot_vector3 c = V3(3, 0, 4);
  CheckV3(go_godot_vector3_normalized(api, &c), 0.6f, 0, 0.8f, "vector3_normalized");
  CheckV3(go_godot_vector3_operator_divide_scalar(api, &b, 2), 1, 2, 4, "vector3_operator_divide_scalar");
  CheckV3(go_godot_vector3_operator_divide_vector(api, &b, &b), 1, 1, 1, "vector3_operator_divide_vector");
  CheckV3(go_godot_vector3_operator_multiply_vector(api, &b, &b), 4, 16, 64, "vector3_operator_multiply_vector");
  CheckV3(go_godot_vector3_operator_subtract(api, &b, &e), 2, 3, 8, "vector3_operator_subtract");
  Check(go_godot_vector3_operator_less(api, &a, &b), "vector3_operator_less");
  godot_vector3 r0 = V3(1, 2, 3), r1 = V3(4, 5, 6);
  // Each row of the outer product is one component of the first vector times the whole second
  // vector. Row 1 is 2 * (4, 5, 6) = (8, 10, 12); swapped arguments would give (5, 10, 15).
  godot_basis outer = go_godot_vector3_outer(api, &r0, &r1);
  CheckV3(go_godot_basis_get_row(api, &outer, 1), 8, 10, 12, "vector3_outer");
  godot_vector3 slanted = V3(1, -1, 0);
  CheckV3(go_godot_vector3_slide(api, &slanted, &e), 1, 0, 0, "vector3_slide");
  godot_vector3 bounced3 = go_godot_vector3_bounce(api, &slanted, &e);
  godot_vector3 reflected3 = go_godot_vector3_reflect(api, &slanted, &e);
  CheckV3(go_godot_vector3_operator_add(api, &bounced3, &reflected3), 0, 0, 0, "vector3_bounce, vector3_reflect");
  // The third component tests rounding across zero: -0.2 is -0.4 steps of 0.5, which rounds to 0.
  godot_vector3 rough3 = V3(1.26f, 2.74f, -0.2f), half3 = V3(0.5f, 0.5f, 0.5f);
  CheckV3(go_godot_vector3_snapped(api, &rough3, &half3), 1.5f, 2.5f, 0, "vector3_snapped");
  godot_vector3 x3 = V3(1, 0, 0);
  CheckNear(go_godot_vector3_angle_to(api, &x3, &e), M_PI / 2, "vector3_angle_to");
  CheckNear(go_godot_vector3_distance_squared_to(api, &b, &z3), 84, "vector3_distance_squared_to");
  CheckV3(go_godot_vector3_cubic_interpolate(api, &z3, &b, &z3, &b, 1), 2, 4, 8, "vector3_cubic_interpolate");
}

// Covers the quaternion and basis functions that Quats and Bases leave out. The quaternion half
// has four components of 0.5, so its length is exactly 1.
void MoreQuatsAndBases() {
  godot_quat q, half;
  go_godot_quat_new(api, &q, 0, 0, 0, 1);
  go_godot_quat_new(api, &half, 0.5f, 0.5f, 0.5f, 0.5f);
  CheckDigits(go_godot_quat_as_string(api, &q), "0001", "quat_as_string");
  godot_quat cubic = go_godot_quat_cubic_slerp(api, &q, &q, &q, &q, 0.5f);
  CheckNear(go_godot_quat_get_w(api, &cubic), 1, "quat_cubic_slerp");
  godot_quat slerped = go_godot_quat_slerpni(api, &q, &q, 0.5f);
  CheckNear(go_godot_quat_get_w(api, &slerped), 1, "quat_slerpni");
  // For a unit quaternion the inverse negates x, y and z and keeps w, so y becomes -0.5.
  godot_quat inverse = go_godot_quat_inverse(api, &half);
  CheckNear(go_godot_quat_get_y(api, &inverse), -0.5, "quat_inverse, quat_get_y");
  Check(go_godot_quat_is_normalized(api, &half), "quat_is_normalized");
  CheckNear(go_godot_quat_length_squared(api, &half), 1, "quat_length_squared");
  // Doubling half gives four ones. Subtracting half returns the starting value, and dividing by 4
  // gives 0.25, so the next checks all build on this sum.
  godot_quat sum = go_godot_quat_operator_add(api, &half, &half);
  CheckNear(go_godot_quat_get_x(api, &sum), 1, "quat_operator_add");
  godot_quat difference = go_godot_quat_operator_subtract(api, &sum, &half);
  Check(go_godot_quat_operator_equal(api, &difference, &half), "quat_operator_subtract");
  godot_quat quotient = go_godot_quat_operator_divide(api, &sum, 4);
  CheckNear(go_godot_quat_get_z(api, &quotient), 0.25, "quat_operator_divide");
  godot_quat negated = go_godot_quat_operator_neg(api, &half);
  CheckNear(go_godot_quat_get_w(api, &negated), -0.5, "quat_operator_neg");
  go_godot_quat_set_y(api, &q, 2);
  go_godot_quat_set_z(api, &q, 3);
  go_godot_quat_set_w(api, &q, 4);
  // Each setter is given its own decimal place: 2 + 3 * 10 + 4 * 100 = 432. A setter that wrote to
  // the wrong component would change the total.
  CheckNear(go_godot_quat_get_y(api, &q) + go_godot_quat_get_z(api, &q) * 10 + go_godot_quat_get_w(api, &q) * 100,
            432, "quat_set_y, quat_set_z, quat_set_w");

  godot_basis identity;
  go_godot_basis_new(api, &identity);
  godot_vector3 zero = V3(0, 0, 0), scale = V3(2, 3, 4), v = V3(1, 2, 3), y = V3(0, 1, 0);
  CheckV3(go_godot_basis_get_euler(api, &identity), 0, 0, 0, "basis_get_euler");
  CheckInt(go_godot_basis_get_orthogonal_index(api, &identity), 0, "basis_get_orthogonal_index");
  // Zero Euler angles and the unit quaternion both mean no rotation, so both constructors must
  // reproduce the identity.
  godot_basis from_euler, from_quat;
  go_godot_basis_new_with_euler(api, &from_euler, &zero);
  Check(go_godot_basis_operator_equal(api, &from_euler, &identity), "basis_new_with_euler");
  godot_quat unit;
  go_godot_quat_new(api, &unit, 0, 0, 0, 1);
  go_godot_basis_new_with_euler_quat(api, &from_quat, &unit);
  Check(go_godot_basis_operator_equal(api, &from_quat, &identity), "basis_new_with_euler_quat");
  godot_basis doubled = go_godot_basis_operator_multiply_scalar(api, &identity, 2);
  CheckNear(go_godot_basis_determinant(api, &doubled), 8, "basis_operator_multiply_scalar");
  godot_basis scaled = go_godot_basis_scaled(api, &identity, &scale);
  // Despite the name, both operands are matrices here. Twice the identity times a diagonal of (2,
  // 3, 4) gives (4, 6, 8), with determinant 192.
  godot_basis product = go_godot_basis_operator_multiply_vector(api, &doubled, &scaled);
  CheckNear(go_godot_basis_determinant(api, &product), 192, "basis_operator_multiply_vector");
  godot_basis basis_difference = go_godot_basis_operator_subtract(api, &doubled, &identity);
  Check(go_godot_basis_operator_equal(api, &basis_difference, &identity), "basis_operator_subtract");
  // Orthonormalizing strips the scale and leaves pure axes, so the determinant drops from 24 to 1.
  godot_basis ortho = go_godot_basis_orthonormalized(api, &scaled);
  CheckNear(go_godot_basis_determinant(api, &ortho), 1, "basis_orthonormalized");
  godot_basis turned = go_godot_basis_rotated(api, &identity, &y, static_cast<float>(M_PI / 2));
  CheckNear(go_godot_basis_determinant(api, &turned), 1, "basis_rotated");
  CheckV3(go_godot_basis_get_axis(api, &scaled, 1), 0, 3, 0, "basis_get_axis");
  // Overwrites the first axis of scaled, so the product, the orthonormalized basis and the reading
  // of axis 1 all have to come before it.
  go_godot_basis_set_axis(api, &scaled, 0, &v);
  CheckV3(go_godot_basis_get_axis(api, &scaled, 0), 1, 2, 3, "basis_set_axis");
  // The three functions take the dot product of the vector with the x, y and z axis in turn. For
  // the identity that simply picks out 1, 2 and 3.
  CheckNear(go_godot_basis_tdotx(api, &identity, &v), 1, "basis_tdotx");
  CheckNear(go_godot_basis_tdoty(api, &identity, &v), 2, "basis_tdoty");
  CheckNear(go_godot_basis_tdotz(api, &identity, &v), 3, "basis_tdotz");
  // In this engine xform_inv multiplies by the transpose, which equals the inverse only for
  // matrices without scale. A diagonal of (2, 3, 4) therefore gives (4, 9, 16), where a true
  // inverse would give (1, 1, 1).
  godot_basis diagonal = go_godot_vector3_to_diagonal_matrix(api, &scale);
  CheckV3(go_godot_basis_xform_inv(api, &diagonal, &scale), 4, 9, 16, "basis_xform_inv");
}

void MoreShapes() {
  godot_color c;
  go_godot_color_new_rgba(api, &c, 0.25f, 0.5f, 0.75f, 1);
  // Contrasting moves each component half the range away, wrapping at 1, so 0.25 becomes 0.75.
  godot_color contrasted = go_godot_color_contrasted(api, &c);
  CheckNear(go_godot_color_get_r(api, &contrasted), 0.75, "color_contrasted");
  // One sum checks three setters: 0.1 + 0.2 + 0.4 = 0.7. A setter without effect would leave its
  // old component in the sum; if red stayed at 0.25, for example, the total would be 0.85.
  go_godot_color_set_r(api, &c, 0.1f);
  go_godot_color_set_g(api, &c, 0.2f);
  go_godot_color_set_a(api, &c, 0.4f);
  CheckNear(go_godot_color_get_r(api, &c) + go_godot_color_get_g(api, &c) + go_godot_color_get_a(api, &c), 0.7,
            "color_set_r, color_set_g, color_set_a");

  // The planes are y = 2, x = 1 and z = 3. They are at right angles to one another, so they meet
  // in the single point (1, 2, 3).
  godot_plane p, x_plane, z_plane;
  go_godot_plane_new_with_reals(api, &p, 0, 1, 0, 2);
  go_godot_plane_new_with_reals(api, &x_plane, 1, 0, 0, 1);
  go_godot_plane_new_with_reals(api, &z_plane, 0, 0, 1, 3);
  CheckV3(go_godot_plane_get_any_point(api, &p), 0, 2, 0, "plane_get_any_point");
  godot_vector3 corner;
  Check(go_godot_plane_intersect_3(api, &p, &corner, &x_plane, &z_plane), "plane_intersect_3");
  CheckV3(corner, 1, 2, 3, "plane_intersect_3 point");
  // The segment crosses y = 2 on its way from y = 5 down to y = -5. Unlike the ray test in Planes,
  // both ends are given as points, not as a start and a direction.
  godot_vector3 from = V3(1, 5, 0), to = V3(1, -5, 0), hit;
  Check(go_godot_plane_intersects_segment(api, &p, &hit, &from, &to), "plane_intersects_segment");
  CheckV3(hit, 1, 2, 0, "plane_intersects_segment point");
  // Three points in the z = 0 plane give a normal along z. Its sign depends on the order of the
  // points, so the check takes the absolute value.
  godot_vector3 o = V3(0, 0, 0), ex = V3(1, 0, 0), ey = V3(0, 1, 0);
  godot_plane through;
  go_godot_plane_new_with_vectors(api, &through, &o, &ex, &ey);
  godot_vector3 normal = go_godot_plane_get_normal(api, &through);
  CheckNear(std::fabs(go_godot_vector3_get_axis(api, &normal, GODOT_VECTOR3_AXIS_Z)), 1, "plane_new_with_vectors");
  // The normal has length 2, so normalizing halves d as well, from 4 to 2. The plane is still y =
  // 2.
  godot_plane unnormalized;
  go_godot_plane_new_with_reals(api, &unnormalized, 0, 2, 0, 4);
  godot_plane normalized = go_godot_plane_normalized(api, &unnormalized);
  CheckNear(go_godot_plane_get_d(api, &normalized), 2, "plane_normalized");
  // The plane p now has normal (1, 0, 0) and d = -1, which is x = -1. The point (1, 0, 0) lies 1 -
  // (-1) = 2 away from it, a distance that needs both setters to have worked.
  go_godot_plane_set_d(api, &p, -1);
  go_godot_plane_set_normal(api, &p, &ex);
  CheckNear(go_godot_plane_distance_to(api, &p, &ex), 2, "plane_set_d, plane_set_normal");

  // The first two squares run from 0 to 2 and from 1 to 3, so they overlap in a unit square. The
  // third has zero width and hence no area.
  godot_rect2 a, b, flat;
  go_godot_rect2_new(api, &a, 0, 0, 2, 2);
  go_godot_rect2_new(api, &b, 1, 1, 2, 2);
  go_godot_rect2_new(api, &flat, 0, 0, 0, 1);
  godot_rect2 clipped = go_godot_rect2_clip(api, &a, &b);
  CheckNear(go_godot_rect2_get_area(api, &clipped), 1, "rect2_clip");
  Check(go_godot_rect2_has_no_area(api, &flat) && !go_godot_rect2_has_no_area(api, &a), "rect2_has_no_area");
  godot_vector2 pos = V2(7, 8);
  go_godot_rect2_set_position(api, &a, &pos);
  CheckV2(go_godot_rect2_get_position(api, &a), 7, 8, "rect2_set_position");

  // The second box starts exactly at the far corner of the first, (1, 2, 3). They share one point
  // and no volume, and intersects is expected to answer no for that. Merged, they reach from the
  // origin to (2, 3, 4).
  godot_vector3 size = V3(1, 2, 3), one = V3(1, 1, 1);
  godot_aabb box, other;
  go_godot_aabb_new(api, &box, &o, &size);
  go_godot_aabb_new(api, &other, &size, &one);
  CheckDigits(go_godot_aabb_as_string(api, &box), "000123", "aabb_as_string");
  CheckV3(go_godot_aabb_get_longest_axis(api, &box), 0, 0, 1, "aabb_get_longest_axis");
  CheckV3(go_godot_aabb_get_shortest_axis(api, &box), 1, 0, 0, "aabb_get_shortest_axis");
  CheckNear(go_godot_aabb_get_shortest_axis_size(api, &box), 1, "aabb_get_shortest_axis_size");
  // This engine's support point lies on the side the direction points away
  // from.
  godot_vector3 back = V3(-1, -1, -1);
  CheckV3(go_godot_aabb_get_support(api, &box, &back), 1, 2, 3, "aabb_get_support");
  Check(!go_godot_aabb_has_no_surface(api, &box), "aabb_has_no_surface");
  Check(go_godot_aabb_intersects(api, &box, &box) && !go_godot_aabb_intersects(api, &box, &other), "aabb_intersects");
  // The plane y = 1 passes through the middle of the box, whose height is 2.
  godot_plane level;
  go_godot_plane_new_with_reals(api, &level, 0, 1, 0, 1);
  Check(go_godot_aabb_intersects_plane(api, &box, &level), "aabb_intersects_plane");
  godot_aabb merged = go_godot_aabb_merge(api, &box, &other);
  CheckV3(go_godot_aabb_get_size(api, &merged), 2, 3, 4, "aabb_merge");
  go_godot_aabb_set_size(api, &box, &one);
  CheckNear(go_godot_aabb_get_area(api, &box), 1, "aabb_set_size");

  // The lookup returns a function pointer, and calling it creates an object that this function
  // owns and must destroy.
  godot_class_constructor make_resource = go_godot_get_class_constructor(api, "Resource");
  godot_object* resource = make_resource();
  godot_rid rid;
  // A plain Resource has no server identifier, so the number is 0. The object must still be alive
  // during this call, and so it is destroyed only after the check.
  go_godot_rid_new_with_resource(api, &rid, resource);
  CheckInt(go_godot_rid_get_id(api, &rid), 0, "rid_new_with_resource");
  go_godot_object_destroy(api, resource);
}

void MoreTransforms() {
  godot_vector2 pos = V2(5, 6), one = V2(1, 1);
  godot_transform2d t;
  go_godot_transform2d_new(api, &t, 0, &pos);
  godot_transform2d inverse = go_godot_transform2d_affine_inverse(api, &t);
  CheckV2(go_godot_transform2d_get_origin(api, &inverse), -5, -6, "transform2d_affine_inverse");
  // This goes there and back: (1, 1) moves to (6, 7), and the inverse form must return it to (1,
  // 1).
  godot_vector2 moved = go_godot_transform2d_xform_vector2(api, &t, &one);
  CheckV2(go_godot_transform2d_xform_inv_vector2(api, &t, &moved), 1, 1, "transform2d_xform_inv_vector2");
  CheckV2(go_godot_transform2d_basis_xform_inv_vector2(api, &t, &one), 1, 1, "transform2d_basis_xform_inv_vector2");
  godot_vector2 scale = V2(2, 2);
  // Scaling by 2 gives orthonormalized something to remove; the scale of the result must be 1 on
  // both axes.
  godot_transform2d scaled = go_godot_transform2d_scaled(api, &t, &scale);
  godot_transform2d ortho = go_godot_transform2d_orthonormalized(api, &scaled);
  CheckV2(go_godot_transform2d_get_scale(api, &ortho), 1, 1, "transform2d_orthonormalized");
  godot_rect2 r;
  go_godot_rect2_new(api, &r, 5, 6, 1, 1);
  godot_rect2 back = go_godot_transform2d_xform_inv_rect2(api, &t, &r);
  CheckV2(go_godot_rect2_get_position(api, &back), 0, 0, "transform2d_xform_inv_rect2");

  godot_transform identity, moved3;
  go_godot_transform_new_identity(api, &identity);
  godot_vector3 offset = V3(1, 2, 3), target = V3(0, 0, -5), up = V3(0, 1, 0), ones = V3(1, 1, 1);
  moved3 = go_godot_transform_translated(api, &identity, &offset);
  godot_transform inverse3 = go_godot_transform_affine_inverse(api, &moved3);
  CheckV3(go_godot_transform_get_origin(api, &inverse3), -1, -2, -3, "transform_affine_inverse");
  // The target lies straight down the negative z axis, which is where an unrotated transform
  // already looks. The result therefore leaves the forward direction (0, 0, -1) unchanged.
  godot_transform looking = go_godot_transform_looking_at(api, &identity, &target, &up);
  godot_vector3 ahead = V3(0, 0, -1);
  CheckV3(go_godot_transform_xform_vector3(api, &looking, &ahead), 0, 0, -1, "transform_looking_at");
  // Scaling by (1, 1, 1) changes nothing and the axes are already of unit length, so
  // orthonormalizing must give back moved3 exactly, origin included.
  godot_transform scaled3 = go_godot_transform_scaled(api, &moved3, &ones);
  godot_transform ortho3 = go_godot_transform_orthonormalized(api, &scaled3);
  Check(go_godot_transform_operator_equal(api, &ortho3, &moved3), "transform_orthonormalized");
  godot_basis diagonal = go_godot_vector3_to_diagonal_matrix(api, &offset);
  // After this call the variable identity no longer holds the identity: its basis is the diagonal
  // (1, 2, 3), with determinant 6. Checks that need the real identity belong above this line.
  go_godot_transform_set_basis(api, &identity, &diagonal);
  godot_basis basis = go_godot_transform_get_basis(api, &identity);
  CheckNear(go_godot_basis_determinant(api, &basis), 6, "transform_set_basis");
  godot_aabb box;
  go_godot_aabb_new(api, &box, &offset, &ones);
  // The box sits at the same offset that moved3 adds, so the inverse puts it back at the origin.
  godot_aabb box_back = go_godot_transform_xform_inv_aabb(api, &moved3, &box);
  CheckV3(go_godot_aabb_get_position(api, &box_back), 0, 0, 0, "transform_xform_inv_aabb");
  godot_plane plane;
  go_godot_plane_new_with_reals(api, &plane, 0, 1, 0, 2);
  godot_plane plane_back = go_godot_transform_xform_inv_plane(api, &moved3, &plane);
  // This engine version returns the plane untransformed (its inverse
  // transform of a plane drops the transformed points), so d stays 2.
  CheckNear(go_godot_plane_get_d(api, &plane_back), 2, "transform_xform_inv_plane");
}

// Strings, with the receiver made from text and every result checked.
struct S {
  // Creates the engine string that this object owns for its lifetime. The destructor releases it
  // when the enclosing scope ends, so the many test strings in Strings need no cleanup lines.
  explicit S(const char* utf8) : s(Str(utf8)) {}
  ~S() { go_godot_string_destroy(api, &s); }
  // Copying is disabled because a copied godot_string struct would refer to the same engine
  // string, and both destructors would then destroy it.
  S(const S&) = delete;
  S& operator=(const S&) = delete;
  // Taking the address of an S yields the address of the wrapped engine string, so &text can go
  // straight to a forwarder. Where a forwarder wants the string by value, the code passes the
  // member s.
  const godot_string* operator&() const { return &s; }
  godot_string s;
};

// Each temporary variant is destroyed right after it is appended, since the array keeps its own
// copy. The array belongs to the caller, who passes it to several checks and then destroys it.
godot_array StrArray(std::initializer_list<const char*> items) {
  godot_array a;
  go_godot_array_new(api, &a);
  for (const char* item : items) {
    godot_variant v = StrVariant(item);
    go_godot_array_append(api, &a, &v);
    go_godot_variant_destroy(api, &v);
  }
  return a;
}

// Destroys the array it is given, so it suits results that are needed only for their length, such
// as those of the split functions. Do not pass an array that is used again.
int ArraySize(godot_array a) {
  int n = go_godot_array_size(api, &a);
  go_godot_array_destroy(api, &a);
  return n;
}

void Strings() {
  // Eleven characters, but thirteen bytes in UTF-8 because of the two accented letters. A length
  // of 13 would mean that the text was taken byte by byte.
  S hello("héllo wörld");
  CheckInt(go_godot_string_length(api, &hello), 11, "string_length");
  Check(Utf8(hello.s) == "héllo wörld", "string_utf8 round trip");
  godot_string wide;
  // The last argument limits the text to three characters, so the string holds "abc" although the
  // literal is longer.
  go_godot_string_new_with_wide_string(api, &wide, L"abcdef", 3);
  CheckInt(go_godot_string_length(api, &wide), 3, "string_new_with_wide_string");
  Check(go_godot_string_wide_str(api, &wide)[1] == L'b', "string_wide_str");
  Check(go_godot_string_operator_index_const(api, &wide, 2) == L'c', "string_operator_index_const");
  *go_godot_string_operator_index(api, &wide, 0) = L'x';
  // The write just above replaced the first character through the returned reference, so wide is
  // now "xbc" and joined with itself gives "xbcxbc". The empty-string and copy checks that follow
  // do not depend on the old text.
  CheckStr(go_godot_string_operator_plus(api, &wide, &wide), "xbcxbc", "string_operator_index, string_operator_plus");
  godot_string empty;
  go_godot_string_new(api, &empty);
  Check(go_godot_string_empty(api, &empty), "string_new, string_empty");
  godot_string copy;
  go_godot_string_new_copy(api, &copy, &wide);
  Check(go_godot_string_operator_equal(api, &copy, &wide), "string_new_copy, string_operator_equal");
  go_godot_string_destroy(api, &copy);
  go_godot_string_destroy(api, &empty);
  go_godot_string_destroy(api, &wide);

  // The text "hello world" is used for the searches below. Its letter o is at indexes 4 and 7, and
  // "world" starts at index 6.
  S text("hello world"), a("a"), b("b"), upper_a("A"), o("o");
  Check(go_godot_string_operator_less(api, &a, &b), "string_operator_less");
  CheckInt(go_godot_string_casecmp_to(api, &a, &b), -1, "string_casecmp_to");
  CheckInt(go_godot_string_nocasecmp_to(api, &upper_a, &a), 0, "string_nocasecmp_to");
  // Natural order compares runs of digits as numbers, so 2 comes before 10. A plain character
  // comparison would put "file10" first, since 1 sorts before 2.
  S file2("file2"), file10("file10");
  CheckInt(go_godot_string_naturalnocasecmp_to(api, &file2, &file10), -1, "string_naturalnocasecmp_to");
  S hel("hel"), rld("rld");
  Check(go_godot_string_begins_with(api, &text, &hel), "string_begins_with");
  Check(go_godot_string_begins_with_char_array(api, &text, "hello"), "string_begins_with_char_array");
  Check(go_godot_string_ends_with(api, &text, &rld), "string_ends_with");
  // A bigram is a pair of neighbouring characters, and a text of one character has none.
  CheckInt(ArraySize(go_godot_string_bigrams(api, &a)), 0, "string_bigrams");
  CheckStr(go_godot_string_chr(api, L'é'), "é", "string_chr");

  // The searched-for text travels by value here.
  CheckInt(go_godot_string_find(api, &text, o.s), 4, "string_find");
  // Starting at index 5 skips the o at 4 and finds the one at 7.
  CheckInt(go_godot_string_find_from(api, &text, o.s, 5), 7, "string_find_from");
  S upper_world("WORLD");
  CheckInt(go_godot_string_findn(api, &text, upper_world.s), 6, "string_findn");
  // The search ignores case, but it starts one place after the only match, at index 6, so it must
  // report -1.
  CheckInt(go_godot_string_findn_from(api, &text, upper_world.s, 7), -1, "string_findn_from");
  CheckInt(go_godot_string_find_last(api, &text, o.s), 7, "string_find_last");
  CheckInt(go_godot_string_rfind(api, &text, o.s), 7, "string_rfind");
  S upper_o("O");
  CheckInt(go_godot_string_rfindn(api, &text, upper_o.s), 7, "string_rfindn");
  // A backward search from index 5 cannot reach the o at 7 and finds the one at 4. The
  // case-insensitive form below gives the same answer for "O".
  CheckInt(go_godot_string_rfind_from(api, &text, o.s, 5), 4, "string_rfind_from");
  CheckInt(go_godot_string_rfindn_from(api, &text, upper_o.s, 5), 4, "string_rfindn_from");
  // The search returns the earliest match of any key, not of the first key in the list. "lo"
  // occurs at 3 and "wor" at 6, so the full search gives 3, and the search from 4 gives 6.
  godot_array keys = StrArray({"wor", "lo"});
  CheckInt(go_godot_string_findmk(api, &text, &keys), 3, "string_findmk");
  CheckInt(go_godot_string_findmk_from(api, &text, &keys, 4), 6, "string_findmk_from");
  // Starting at -1 shows that the forwarder really writes the key index: the match at 6 is "wor",
  // which is entry 0.
  godot_int key = -1;
  CheckInt(go_godot_string_findmk_from_in_place(api, &text, &keys, 4, &key), 6, "string_findmk_from_in_place");
  CheckInt(key, 0, "string_findmk_from_in_place key");
  go_godot_array_destroy(api, &keys);

  // Each name in braces is looked up in the dictionary: {a} becomes "x" and {b} becomes the
  // integer 7 as text.
  S templ("{a}-{b}");
  godot_dictionary values;
  go_godot_dictionary_new(api, &values);
  godot_variant ka = StrVariant("a"), kb = StrVariant("b"), va = StrVariant("x"), vb = IntVariant(7);
  go_godot_dictionary_set(api, &values, &ka, &va);
  go_godot_dictionary_set(api, &values, &kb, &vb);
  godot_variant values_variant;
  go_godot_variant_new_dictionary(api, &values_variant, &values);
  CheckStr(go_godot_string_format(api, &templ, &values_variant), "x-7", "string_format");
  // The custom placeholder marks with an underscore where the key goes, so "$_" matches "$a" and
  // "$b".
  S dollar("$a $b");
  CheckStr(go_godot_string_format_with_custom_placeholder(api, &dollar, &values_variant, "$_"), "x 7",
           "string_format_with_custom_placeholder");
  go_godot_variant_destroy(api, &values_variant);
  go_godot_dictionary_destroy(api, &values);

  // Only the first two of the four bytes are to be encoded. If the length were ignored, the text
  // would be longer than "dead".
  const uint8_t bytes[] = {0xde, 0xad, 0xbe, 0xef};
  CheckStr(go_godot_string_hex_encode_buffer(api, bytes, 2), "dead", "string_hex_encode_buffer");
  S hex("0xff"), bare_hex("ff");
  CheckInt(go_godot_string_hex_to_int(api, &hex), 255, "string_hex_to_int");
  // The engine's hex_to_int_without_prefix expects the prefix too: it gives 0
  // for "ff" and 255 for "0xff", the same as hex_to_int.
  CheckInt(go_godot_string_hex_to_int_without_prefix(api, &hex), 255, "string_hex_to_int_without_prefix");
  CheckInt(go_godot_string_hex_to_int64(api, &bare_hex), 255, "string_hex_to_int64");
  CheckInt(go_godot_string_hex_to_int64_with_prefix(api, &hex), 255, "string_hex_to_int64_with_prefix");
  S world("world"), hello_prefix("hello ");
  CheckStr(go_godot_string_insert(api, &world, 0, hello_prefix.s), "hello world", "string_insert");
  S digits("123"), big("9000000000"), real("2.5");
  Check(go_godot_string_is_numeric(api, &digits), "string_is_numeric");
  S hlo("hlo"), upper_hlo("HLO"), hello_plain("hello");
  Check(go_godot_string_is_subsequence_of(api, &hlo, &hello_plain), "string_is_subsequence_of");
  Check(go_godot_string_is_subsequence_ofi(api, &upper_hlo, &hello_plain), "string_is_subsequence_ofi");
  S five("5"), zero("0");
  // The number is the total width, not the count of added characters, so "5" gains two spaces.
  CheckStr(go_godot_string_lpad(api, &five, 3), "  5", "string_lpad");
  CheckStr(go_godot_string_lpad_with_custom_character(api, &five, 3, &zero), "005",
           "string_lpad_with_custom_character");
  CheckStr(go_godot_string_rpad(api, &five, 3), "5  ", "string_rpad");
  CheckStr(go_godot_string_rpad_with_custom_character(api, &five, 3, &zero), "500",
           "string_rpad_with_custom_character");
  S wildcard("h*o"), upper_hello("HELLO");
  Check(go_godot_string_match(api, &hello_plain, &wildcard), "string_match");
  Check(go_godot_string_matchn(api, &upper_hello, &wildcard), "string_matchn");
  // The function turns sixteen ready bytes into 32 lowercase hex digits, so the expected text is
  // this table written out: 0x90, 0x01 become "9001".
  const uint8_t md5[16] = {0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                           0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
  CheckStr(go_godot_string_md5(api, md5), "900150983cd24fb0d6963f7d28e17f72", "string_md5");
  CheckStr(go_godot_string_num(api, 2.5), "2.5", "string_num");
  // A negative number keeps its sign in front of the digits: 255 is ff in base 16, so -255 gives
  // "-ff".
  CheckStr(go_godot_string_num_int64(api, -255, 16), "-ff", "string_num_int64");
  CheckStr(go_godot_string_num_int64_capitalized(api, 255, 16, true), "FF", "string_num_int64_capitalized");
  CheckStr(go_godot_string_num_real(api, 0.125), "0.125", "string_num_real");
  // Only the exponent mark is looked for, so the check does not depend on how many digits or zeros
  // are printed.
  Check(Take(go_godot_string_num_scientific(api, 1.5e20)).find("e") != std::string::npos, "string_num_scientific");
  CheckStr(go_godot_string_num_with_decimals(api, 3.14159, 2), "3.14", "string_num_with_decimals");
  S one_half("1.5");
  CheckStr(go_godot_string_pad_decimals(api, &one_half, 3), "1.500", "string_pad_decimals");
  CheckStr(go_godot_string_pad_zeros(api, &five, 3), "005", "string_pad_zeros");
  // The mixed case separates the three replace functions. The first changes only the leading a,
  // giving "bAa"; the second changes both lower-case letters, "bAb"; the last ignores case and
  // gives "bbb".
  S aaa("aAa"), lower_a("a");
  CheckStr(go_godot_string_replace_first(api, &aaa, lower_a.s, b.s), "bAa", "string_replace_first");
  CheckStr(go_godot_string_replace(api, &aaa, lower_a.s, b.s), "bAb", "string_replace");
  CheckStr(go_godot_string_replacen(api, &aaa, lower_a.s, b.s), "bbb", "string_replacen");
  CheckNear(go_godot_string_similarity(api, &hello_plain, &hello_plain), 1, "string_similarity");
  S format("%d-%s");
  godot_array format_values;
  go_godot_array_new(api, &format_values);
  godot_variant n5 = IntVariant(5), sx = StrVariant("x");
  go_godot_array_append(api, &format_values, &n5);
  go_godot_array_append(api, &format_values, &sx);
  // Starts as true so that a false afterwards shows that the engine wrote to it.
  godot_bool format_error = true;
  CheckStr(go_godot_string_sprintf(api, &format, &format_values, &format_error), "5-x", "string_sprintf");
  Check(!format_error, "string_sprintf error flag");
  go_godot_array_destroy(api, &format_values);
  // The arguments are a start index and a length, not a start and an end: three characters from
  // index 1 are "ell".
  CheckStr(go_godot_string_substr(api, &hello_plain, 1, 3), "ell", "string_substr");
  CheckNear(go_godot_string_to_double(api, &real), 2.5, "string_to_double");
  CheckNear(go_godot_string_to_float(api, &real), 2.5, "string_to_float");
  CheckInt(go_godot_string_to_int(api, &digits), 123, "string_to_int");
  // Nine billion needs more than 32 bits, so this catches a result that is cut short.
  CheckInt(go_godot_string_to_int64(api, &big), 9000000000LL, "string_to_int64");
  S camel("helloWorld"), snake("hello_world");
  CheckStr(go_godot_string_camelcase_to_underscore(api, &camel), "hello_World", "string_camelcase_to_underscore");
  CheckStr(go_godot_string_camelcase_to_underscore_lowercased(api, &camel), "hello_world",
           "string_camelcase_to_underscore_lowercased");
  CheckStr(go_godot_string_capitalize(api, &snake), "Hello World", "string_capitalize");
  CheckNear(go_godot_string_char_to_double(api, "2.5"), 2.5, "string_char_to_double");
  CheckInt(go_godot_string_char_to_int(api, "42"), 42, "string_char_to_int");
  // The value is above the signed 32-bit maximum of 2147483647, so a narrow result would come back
  // negative.
  CheckInt(go_godot_string_wchar_to_int(api, L"4200000000"), 4200000000LL, "string_wchar_to_int");
  CheckInt(go_godot_string_char_to_int_with_len(api, "4242", 2), 42, "string_char_to_int_with_len");
  CheckInt(go_godot_string_char_to_int64_with_len(api, L"123456", 3), 123, "string_char_to_int64_with_len");
  // The trailing x is not part of the number. The function must stop there and set end to it,
  // three characters after the start.
  const wchar_t* number = L"2.5x";
  const wchar_t* end = nullptr;
  CheckNear(go_godot_string_unicode_char_to_double(api, number, &end), 2.5, "string_unicode_char_to_double");
  Check(end == number + 3, "string_unicode_char_to_double end");

  S csv("a,b,c"), comma(","), semicolon(";");
  CheckInt(go_godot_string_get_slice_count(api, &csv, comma.s), 3, "string_get_slice_count");
  CheckStr(go_godot_string_get_slice(api, &csv, comma.s, 1), "b", "string_get_slice");
  CheckStr(go_godot_string_get_slicec(api, &csv, L',', 2), "c", "string_get_slicec");
  // These inputs decide the counts below. An empty field between two commas counts when empty
  // parts are allowed, so "a,,b" and "1,,2" give 3. The text "1;2,3" gives 3 only if both
  // separators are honoured.
  S gaps("a,,b"), numbers("1,2"), gappy_numbers("1,,2"), mixed("1;2,3");
  CheckInt(ArraySize(go_godot_string_split(api, &csv, &comma)), 3, "string_split");
  CheckInt(ArraySize(go_godot_string_split_allow_empty(api, &gaps, &comma)), 3, "string_split_allow_empty");
  CheckInt(ArraySize(go_godot_string_split_floats(api, &numbers, &comma)), 2, "string_split_floats");
  CheckInt(ArraySize(go_godot_string_split_floats_allows_empty(api, &gappy_numbers, &comma)), 3,
           "string_split_floats_allows_empty");
  CheckInt(ArraySize(go_godot_string_split_ints(api, &numbers, &comma)), 2, "string_split_ints");
  CheckInt(ArraySize(go_godot_string_split_ints_allows_empty(api, &gappy_numbers, &comma)), 3,
           "string_split_ints_allows_empty");
  godot_array splitters = StrArray({",", ";"});
  CheckInt(ArraySize(go_godot_string_split_floats_mk(api, &mixed, &splitters)), 3, "string_split_floats_mk");
  CheckInt(ArraySize(go_godot_string_split_floats_mk_allows_empty(api, &mixed, &splitters)), 3,
           "string_split_floats_mk_allows_empty");
  CheckInt(ArraySize(go_godot_string_split_ints_mk(api, &mixed, &splitters)), 3, "string_split_ints_mk");
  CheckInt(ArraySize(go_godot_string_split_ints_mk_allows_empty(api, &mixed, &splitters)), 3,
           "string_split_ints_mk_allows_empty");
  go_godot_array_destroy(api, &splitters);
  // The two spaces in a row must not produce an empty part, so the count is 3 and not 4.
  S spaced("a b  c");
  CheckInt(ArraySize(go_godot_string_split_spaces(api, &spaced)), 3, "string_split_spaces");

  Check(go_godot_string_char_lowercase(api, L'A') == L'a', "string_char_lowercase");
  Check(go_godot_string_char_uppercase(api, L'a') == L'A', "string_char_uppercase");
  CheckStr(go_godot_string_to_lower(api, &upper_hello), "hello", "string_to_lower");
  CheckStr(go_godot_string_to_upper(api, &hello_plain), "HELLO", "string_to_upper");
  S file("dir/sub/file.txt");
  CheckStr(go_godot_string_get_basename(api, &file), "dir/sub/file", "string_get_basename");
  CheckStr(go_godot_string_get_extension(api, &file), "txt", "string_get_extension");
  CheckStr(go_godot_string_get_base_dir(api, &file), "dir/sub", "string_get_base_dir");
  CheckStr(go_godot_string_get_file(api, &file), "file.txt", "string_get_file");
  CheckStr(go_godot_string_left(api, &hello_plain, 2), "he", "string_left");
  CheckStr(go_godot_string_right(api, &hello_plain, 2), "llo", "string_right");
  Check(go_godot_string_ord_at(api, &hello_plain, 1) == L'e', "string_ord_at");
  S dir("dir"), name("name");
  CheckStr(go_godot_string_plus_file(api, &dir, &name), "dir/name", "string_plus_file");
  S padded("  x  ");
  // The two flags choose the left and the right side independently. Checking them one at a time
  // shows that the booleans arrive in the right order.
  CheckStr(go_godot_string_strip_edges(api, &padded, true, false), "x  ", "string_strip_edges left");
  CheckStr(go_godot_string_strip_edges(api, &padded, false, true), "  x", "string_strip_edges right");
  S tabbed("a\tb");
  CheckStr(go_godot_string_strip_escapes(api, &tabbed), "ab", "string_strip_escapes");
  // Erasing two characters from index 1 removes "el" and leaves "hlo". The change happens in
  // place, and CheckStr then destroys the string, so no separate destroy call follows.
  godot_string erased = Str("hello");
  go_godot_string_erase(api, &erased, 1, 2);
  CheckStr(erased, "hlo", "string_erase");

  // Takes over the char string: it copies the text up to the terminating zero and then destroys
  // the buffer. Unlike Utf8 it does not ask for the length, which is enough for the plain ASCII
  // text used here.
  auto char_string_text = [](godot_char_string cs) {
    std::string out(go_godot_char_string_get_data(api, &cs));
    go_godot_char_string_destroy(api, &cs);
    return out;
  };
  Check(char_string_text(go_godot_string_ascii(api, &hello_plain)) == "hello", "string_ascii");
  Check(char_string_text(go_godot_string_ascii_extended(api, &hello_plain)) == "hello", "string_ascii_extended");
  godot_string parsed;
  go_godot_string_new(api, &parsed);
  go_godot_string_parse_utf8(api, &parsed, "wörld");
  CheckInt(go_godot_string_length(api, &parsed), 5, "string_parse_utf8");
  // The limit counts bytes, not characters: w takes one byte and ö takes two, so three bytes give
  // "wö". The call replaces the text parsed before, and CheckStr then releases the string.
  go_godot_string_parse_utf8_with_len(api, &parsed, "wörld", 3);
  CheckStr(parsed, "wö", "string_parse_utf8_with_len");
  CheckStr(go_godot_string_chars_to_utf8_with_len(api, "hello", 3), "hel", "string_chars_to_utf8_with_len");

  S abc("abc");
  // This value is the reference for the four checks below. Narrow or wide characters, and a longer
  // text cut to three characters, must all hash to the same number as the engine string "abc".
  uint32_t hash = go_godot_string_hash(api, &abc);
  CheckInt(go_godot_string_hash_chars(api, "abc"), hash, "string_hash, string_hash_chars");
  CheckInt(go_godot_string_hash_chars_with_len(api, "abcdef", 3), hash, "string_hash_chars_with_len");
  CheckInt(go_godot_string_hash_utf8_chars(api, L"abc"), hash, "string_hash_utf8_chars");
  CheckInt(go_godot_string_hash_utf8_chars_with_len(api, L"abcdef", 3), hash, "string_hash_utf8_chars_with_len");
  Check(go_godot_string_hash64(api, &abc) != 0, "string_hash64");
  // godot_string_md5_buffer and godot_string_sha256_buffer are not called:
  // in this engine version both crash inside the engine, whatever the
  // caller passes (they write through an array writer taken before resizing).
  CheckStr(go_godot_string_md5_text(api, &abc), "900150983cd24fb0d6963f7d28e17f72", "string_md5_text");
  CheckStr(go_godot_string_sha256_text(api, &abc),
           "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", "string_sha256_text");

  // Only the leading 3 is checked: 3 * 1024 * 1024 bytes come out as three of a larger unit, whose
  // spelling is left open.
  Check(Take(go_godot_string_humanize_size(api, 3 * 1024 * 1024)).find("3") == 0, "string_humanize_size");
  S abs_path("/a/b"), res_path("res://x.tscn");
  Check(go_godot_string_is_abs_path(api, &abs_path), "string_is_abs_path");
  Check(go_godot_string_is_rel_path(api, &dir), "string_is_rel_path");
  Check(go_godot_string_is_resource_file(api, &res_path), "string_is_resource_file");
  // The first two paths name directories and end in a slash. Getting from /a/b/ to /a/c/ takes one
  // step up and one down, hence "../c/".
  S from("/a/b/"), to("/a/c/"), from_file("/a/b/x.txt"), to_file("/a/c/y.txt");
  CheckStr(go_godot_string_path_to(api, &from, &to), "../c/", "string_path_to");
  // path_to_file relates the two base directories without their trailing
  // slashes, hence one level more than path_to gives.
  CheckStr(go_godot_string_path_to_file(api, &from_file, &to_file), "../../c/y.txt", "string_path_to_file");
  // The dot segment is dropped, and ".." cancels the b before it, which leaves "a/c".
  S messy("a/./b/../c");
  CheckStr(go_godot_string_simplify_path(api, &messy), "a/c", "string_simplify_path");
  // The first string contains a real line break, while the second contains a backslash followed by
  // the letter n. Escaping turns the first form into the second, and unescaping does the reverse.
  S newline("a\nb"), escaped("a\\nb"), quote("say \"hi\"");
  CheckStr(go_godot_string_c_escape(api, &newline), "a\\nb", "string_c_escape");
  CheckStr(go_godot_string_c_escape_multiline(api, &quote), "say \\\"hi\\\"", "string_c_escape_multiline");
  CheckStr(go_godot_string_c_unescape(api, &escaped), "a\nb", "string_c_unescape");
  S spaced_word("a b"), percent("a%20b");
  CheckStr(go_godot_string_http_escape(api, &spaced_word), "a%20b", "string_http_escape");
  CheckStr(go_godot_string_http_unescape(api, &percent), "a b", "string_http_unescape");
  CheckStr(go_godot_string_json_escape(api, &quote), "say \\\"hi\\\"", "string_json_escape");
  // The line of seven characters does not fit a width of 3, so a line break has to appear. Its
  // exact position is not checked.
  S words("aaa bbb");
  Check(Take(go_godot_string_word_wrap(api, &words, 3)).find('\n') != std::string::npos, "string_word_wrap");
  S tag("<a&b>"), entities("&lt;a&gt;");
  CheckStr(go_godot_string_xml_escape(api, &tag), "&lt;a&amp;b&gt;", "string_xml_escape");
  CheckStr(go_godot_string_xml_escape_with_quotes(api, &quote), "say &quot;hi&quot;", "string_xml_escape_with_quotes");
  CheckStr(go_godot_string_xml_unescape(api, &entities), "<a>", "string_xml_unescape");
  CheckStr(go_godot_string_percent_decode(api, &percent), "a b", "string_percent_decode");
  CheckStr(go_godot_string_percent_encode(api, &spaced_word), "a%20b", "string_percent_encode");
  S color("#ff0000"), identifier("a_1"), ip("127.0.0.1");
  Check(go_godot_string_is_valid_float(api, &real), "string_is_valid_float");
  // The flag says whether a 0x prefix is expected. The text "0xff" is valid with it and invalid
  // without it, so the pair shows that the boolean is passed on.
  Check(go_godot_string_is_valid_hex_number(api, &hex, true), "string_is_valid_hex_number with prefix");
  Check(!go_godot_string_is_valid_hex_number(api, &hex, false), "string_is_valid_hex_number without prefix");
  Check(go_godot_string_is_valid_html_color(api, &color), "string_is_valid_html_color");
  Check(go_godot_string_is_valid_identifier(api, &identifier), "string_is_valid_identifier");
  Check(go_godot_string_is_valid_integer(api, &digits) && !go_godot_string_is_valid_integer(api, &real),
        "string_is_valid_integer");
  Check(go_godot_string_is_valid_ip_address(api, &ip), "string_is_valid_ip_address");
  // These variants hold strings and need releasing. The two integer variants, vb and n5, own
  // nothing, and the S objects clean up after themselves when the function returns.
  go_godot_variant_destroy(api, &ka);
  go_godot_variant_destroy(api, &kb);
  go_godot_variant_destroy(api, &va);
  go_godot_variant_destroy(api, &sx);
}

// Makes the same name twice, once from a C string and once from an engine string, so that the two
// constructors can be checked against each other.
void StringNames() {
  godot_string_name a, b;
  go_godot_string_name_new_data(api, &a, "quillon_name");
  godot_string text = Str("quillon_name");
  go_godot_string_name_new(api, &b, &text);
  go_godot_string_destroy(api, &text);
  // This engine version compares the addresses of the two names, not the
  // names: equal names at different addresses are unequal, and less orders
  // by address. That still shows both pointers arriving unchanged.
  Check(go_godot_string_name_operator_equal(api, &a, &a), "string_name_operator_equal same");
  Check(!go_godot_string_name_operator_equal(api, &a, &b), "string_name_operator_equal by address");
  // std::less is used because comparing unrelated pointers with a plain < is unspecified in C++,
  // while std::less gives one consistent order. Checking both directions covers either placement
  // of the two locals on the stack.
  Check(go_godot_string_name_operator_less(api, &a, &b) == std::less<godot_string_name*>()(&a, &b), "string_name_operator_less");
  Check(go_godot_string_name_operator_less(api, &b, &a) == std::less<godot_string_name*>()(&b, &a), "string_name_operator_less reversed");
  CheckInt(go_godot_string_name_get_hash(api, &a), go_godot_string_name_get_hash(api, &b), "string_name_get_hash");
  // Equal names share one stored entry in the engine, so both must report the same data pointer
  // even though a and b are separate variables.
  Check(go_godot_string_name_get_data_unique_pointer(api, &a) == go_godot_string_name_get_data_unique_pointer(api, &b),
        "string_name_get_data_unique_pointer");
  CheckStr(go_godot_string_name_get_name(api, &a), "quillon_name", "string_name_get_name");
  go_godot_string_name_destroy(api, &a);
  go_godot_string_name_destroy(api, &b);
}

// A function with the signature that native call registration asks for. It ignores its arguments
// and returns a properly built nil, because the result variant has to be initialized before it is
// handed back.
godot_variant NativeCall(void*, godot_array*) {
  godot_variant v;
  go_godot_variant_new_nil(api, &v);
  return v;
}

// Exercises both ways to call an engine method, then object creation, the constants table, the
// allocator and the two message printers. The singleton is only borrowed, while the object made
// through the constructor is owned here.
void ObjectsAndMethods() {
  godot_object* engine = go_godot_global_get_singleton(api, const_cast<char*>("Engine"));
  Check(engine != nullptr, "global_get_singleton");
  godot_method_bind* get_class = go_godot_method_bind_get_method(api, "Object", "get_class");
  Check(get_class != nullptr, "method_bind_get_method");
  godot_string class_name;
  // The raw pointer call stores its result in memory supplied by the caller, so this must already
  // be a valid string when the call assigns to it. Take later releases whatever it then holds.
  go_godot_string_new(api, &class_name);
  go_godot_method_bind_ptrcall(api, get_class, engine, nullptr, &class_name);
  // Looks for the name inside the reported class name and does not demand an exact match, so a
  // prefix on the class name does not matter.
  Check(Take(class_name).find("Engine") != std::string::npos, "method_bind_ptrcall");

  godot_class_constructor make_object = go_godot_get_class_constructor(api, "Object");
  Check(make_object != nullptr, "get_class_constructor");
  godot_object* object = make_object();
  godot_variant_call_error error{};
  // The variant call uses the same method bind as the pointer call, but passes and returns
  // variants and reports through error. There are no arguments, so the array is null and the count
  // is 0.
  godot_variant result = go_godot_method_bind_call(api, get_class, object, nullptr, 0, &error);
  CheckInt(error.error, GODOT_CALL_ERROR_CALL_OK, "method_bind_call error");
  CheckStr(go_godot_variant_as_string(api, &result), "Object", "method_bind_call result");
  go_godot_variant_destroy(api, &result);
  godot_method_bind* has_method = go_godot_method_bind_get_method(api, "Object", "has_method");
  godot_variant method_name = StrVariant("get_class");
  const godot_variant* args[] = {&method_name};
  // The variable is reused, which is why the string it held was destroyed before this assignment.
  // The new result is a boolean and needs no release.
  result = go_godot_method_bind_call(api, has_method, object, args, 1, &error);
  Check(go_godot_variant_as_bool(api, &result), "method_bind_call with an argument");
  go_godot_variant_destroy(api, &method_name);
  go_godot_object_destroy(api, object);

  godot_dictionary constants = go_godot_get_global_constants(api);
  Check(go_godot_dictionary_size(api, &constants) > 100, "get_global_constants");
  go_godot_dictionary_destroy(api, &constants);
  go_godot_register_native_call_type(api, "quillon_probe", NativeCall);

  // Marks the last byte of the small block, then grows the block. The mark must survive the move,
  // and only the pointer returned by realloc may be used afterwards and freed.
  auto* block = static_cast<uint8_t*>(go_godot_alloc(api, 16));
  Check(block != nullptr, "alloc");
  block[15] = 42;
  block = static_cast<uint8_t*>(go_godot_realloc(api, block, 4096));
  Check(block != nullptr && block[15] == 42, "realloc");
  go_godot_free(api, block);

  // These two calls print a warning and an error on purpose and are not counted as checks. The
  // text, function, file and line number differ between the two, so mixed-up arguments can be seen
  // in the engine's output.
  go_godot_print_warning(api, "quillon probe warning", "ProbeWarningFunction", "probe_warning.cpp", 4321);
  go_godot_print_error(api, "quillon probe error", "ProbeErrorFunction", "probe_error.cpp", 8765);
}

// Walks the table of extensions once, notes each one's type and version, and remembers the tables
// it needs. It must run before godot_nativescript_init, which depends on the pointer set here.
void Extensions() {
  std::string found;
  const godot_gdnative_ext_arvr_api_struct* arvr = nullptr;
  const godot_gdnative_ext_android_api_struct* android = nullptr;
  nativescript = nullptr;
  for (unsigned int i = 0; i < api->num_extensions; i++) {
    // The entries arrive as pointers to a common header. Its type field says which concrete table
    // follows, and only after testing it does the code cast to the larger struct.
    const godot_gdnative_api_struct* ext = cgo_get_ext(api->extensions, static_cast<int32_t>(i));
    found += ' ';
    found += std::to_string(ext->type);
    found += '/';
    found += std::to_string(ext->version.major);
    found += '.';
    found += std::to_string(ext->version.minor);
    if (ext->type == GDNATIVE_EXT_NATIVESCRIPT) {
      nativescript = reinterpret_cast<const godot_gdnative_ext_nativescript_api_struct*>(ext);
    }
    if (ext->type == GDNATIVE_EXT_ARVR) arvr = reinterpret_cast<const godot_gdnative_ext_arvr_api_struct*>(ext);
    if (ext->type == GDNATIVE_EXT_ANDROID) {
      android = reinterpret_cast<const godot_gdnative_ext_android_api_struct*>(ext);
    }
  }
  Print("quillon probe extensions:" + found);
  // The text holds entries of the form type/major.minor, each led by a space. Searching with that
  // space keeps an entry whose type merely ends in 1 from matching.
  Check(found.find(" 1/1.0") != std::string::npos, "cgo_get_ext finds the NativeScript table");
  Check(arvr != nullptr, "cgo_get_ext finds the ARVR table");
  // A missing table has already been counted as a failure, so its functions are skipped; calling
  // through a null table would end the run before the summary.
  if (arvr != nullptr) {
    CheckNear(go_godot_arvr_get_worldscale(arvr), 1, "arvr_get_worldscale");
    godot_transform frame = go_godot_arvr_get_reference_frame(arvr);
    godot_transform identity;
    go_godot_transform_new_identity(api, &identity);
    Check(go_godot_transform_operator_equal(api, &frame, &identity), "arvr_get_reference_frame");
    // The returned number identifies the controller in each call below, so adding has to come
    // first and removing last.
    godot_int controller = go_godot_arvr_add_controller(arvr, const_cast<char*>("quillon probe"), 1, true, true);
    Check(controller > 0, "arvr_add_controller");
    go_godot_arvr_set_controller_transform(arvr, controller, &identity, true, true);
    go_godot_arvr_set_controller_button(arvr, controller, 1, true);
    go_godot_arvr_set_controller_axis(arvr, controller, 0, 0.5f, true);
    // Nothing has set a rumble, so the value is 0. The three setters above return nothing to
    // compare, so they are tested only by completing.
    CheckNear(go_godot_arvr_get_controller_rumble(arvr, controller), 0, "arvr_get_controller_rumble");
    go_godot_arvr_remove_controller(arvr, controller);
  }
  Check(android != nullptr, "cgo_get_ext finds the android table");
  // The expected answers are those of an engine running on another platform: null handles and an
  // activity that is not resumed.
  if (android != nullptr) {
    Check(go_godot_android_get_env(android) == nullptr, "android_get_env off android");
    Check(go_godot_android_get_activity(android) == nullptr, "android_get_activity off android");
    Check(go_godot_android_get_surface(android) == nullptr, "android_get_surface off android");
    Check(!go_godot_android_is_activity_resumed(android), "android_is_activity_resumed off android");
  }
}

// The NativeScript classes that main.gd drives. QuillonProbe keeps one
// integer property; its method add(a, b) returns a + b when the engine hands
// the method the same user data that the create callback made (and that
// godot_nativescript_get_userdata reports), else -1.
struct Instance {
  // Starts at the same 0 that RegisterClasses declares as the property's default value.
  int64_t value = 0;
};

// The comparison proves that the method data given at registration reaches the callback. With
// other data it returns null, and Add and the property functions would then have no instance. The
// engine keeps the returned pointer and passes it back as user_data.
void* CreateInstance(godot_object*, void* method_data) {
  return std::strcmp(static_cast<const char*>(method_data), "create") == 0 ? new Instance : nullptr;
}

// The counterpart of CreateInstance: the pointer came from new, so it is released with delete,
// which does nothing for null.
void DestroyInstance(godot_object*, void*, void* user_data) { delete static_cast<Instance*>(user_data); }

godot_variant Add(godot_object* object, void* method_data, void* user_data, int num_args, godot_variant** args) {
  // The sum stays at -1 unless all three conditions hold. The argument count is tested first, so
  // neither argument is read when there are not exactly two. The script can tell a failed callback
  // from a real sum as long as it does not add up to -1 itself.
  int64_t sum = -1;
  if (num_args == 2 && std::strcmp(static_cast<const char*>(method_data), "add") == 0 &&
      go_godot_nativescript_get_userdata(nativescript, object) == user_data) {
    sum = go_godot_variant_as_int(api, args[0]) + go_godot_variant_as_int(api, args[1]);
  }
  return IntVariant(sum);
}

// less(a, b): the comparison that sort_check hands to the engine.
godot_variant Less(godot_object*, void*, void*, int num_args, godot_variant** args) {
  // Returns false for a wrong number of arguments, without reading them. It takes neither method
  // data nor instance data into account.
  godot_variant result;
  go_godot_variant_new_bool(api, &result,
                            num_args == 2 && go_godot_variant_as_int(api, args[0]) < go_godot_variant_as_int(api, args[1]));
  return result;
}

// sort_check(): sorts [3, 1, 2] and searches it with the engine calling back
// this instance's less; returns 1 when both come out right.
godot_variant SortCheck(godot_object* object, void*, void*, int, godot_variant**) {
  godot_array a;
  go_godot_array_new(api, &a);
  for (int64_t i : {3, 1, 2}) {
    godot_variant v = IntVariant(i);
    go_godot_array_push_back(api, &a, &v);
  }
  godot_string less = Str("less");
  // The engine finds the comparison by name on the object it is given, so "less" must stay the
  // same as the name used in RegisterClasses. The string has to live until the binary search below
  // has used it too.
  go_godot_array_sort_custom(api, &a, object, &less);
  godot_variant first = go_godot_array_get(api, &a, 0), last = go_godot_array_get(api, &a, 2);
  // After sorting, the array should be [1, 2, 3], so the search for 2 must return index 1. The
  // search uses the same comparison as the sort, which is what makes its result valid.
  godot_variant two = IntVariant(2);
  const bool sorted = go_godot_variant_as_int(api, &first) == 1 && go_godot_variant_as_int(api, &last) == 3;
  const bool found = go_godot_array_bsearch_custom(api, &a, &two, object, &less, true) == 1;
  go_godot_string_destroy(api, &less);
  go_godot_array_destroy(api, &a);
  return IntVariant(sorted && found ? 1 : 0);
}

// The instance arrives as the pointer that CreateInstance returned. The variant belongs to the
// engine and is only read, so it is not destroyed here.
void SetValue(godot_object*, void*, void* user_data, godot_variant* value) {
  static_cast<Instance*>(user_data)->value = go_godot_variant_as_int(api, value);
}

godot_variant GetValue(godot_object*, void*, void* user_data) {
  return IntVariant(static_cast<Instance*>(user_data)->value);
}

// Both classes share the same create, destroy and add callbacks. The other methods, the property
// and the signal go to QuillonProbe alone. A class must be registered before its methods, which is
// why the loop comes first.
void RegisterClasses(void* handle) {
  // The second field is the data handed back to the callback and the third is a function to free
  // it. The data are string literals, which last as long as the library, so there is nothing to
  // free.
  godot_instance_create_func create = {CreateInstance, const_cast<char*>("create"), nullptr};
  godot_instance_destroy_func destroy = {DestroyInstance, nullptr, nullptr};
  godot_method_attributes attributes = {GODOT_METHOD_RPC_MODE_DISABLED};
  godot_instance_method add = {Add, const_cast<char*>("add"), nullptr};
  for (const char* name : {"QuillonProbe", "QuillonProbeTool"}) {
    if (std::strcmp(name, "QuillonProbe") == 0) {
      go_godot_nativescript_register_class(nativescript, handle, name, "Reference", create, destroy);
    } else {
      go_godot_nativescript_register_tool_class(nativescript, handle, name, "Reference", create, destroy);
    }
    go_godot_nativescript_register_method(nativescript, handle, name, "add", attributes, add);
  }

  // Zeroes the struct first, so any field not set below has a defined value when the engine reads
  // it. The string and variant members are then built by their own constructors.
  godot_property_attributes property{};
  property.rset_type = GODOT_METHOD_RPC_MODE_DISABLED;
  property.type = GODOT_VARIANT_TYPE_INT;
  property.hint = 0;
  godot_instance_method less = {Less, nullptr, nullptr};
  godot_instance_method sort_check = {SortCheck, nullptr, nullptr};
  // The registered name has to match the text that SortCheck passes to the engine, or the custom
  // sort will not find its comparison.
  go_godot_nativescript_register_method(nativescript, handle, "QuillonProbe", "less", attributes, less);
  go_godot_nativescript_register_method(nativescript, handle, "QuillonProbe", "sort_check", attributes, sort_check);

  // The hint string must be a constructed engine string even though it is empty, and it must stay
  // valid until the property has been registered.
  go_godot_string_new(api, &property.hint_string);
  property.usage = 7;
  property.default_value = IntVariant(0);
  godot_property_set_func set = {SetValue, nullptr, nullptr};
  godot_property_get_func get = {GetValue, nullptr, nullptr};
  go_godot_nativescript_register_property(nativescript, handle, "QuillonProbe", "value", &property, set, get);
  go_godot_string_destroy(api, &property.hint_string);

  // The helper allocates raw memory for the argument, so its string and variant members have to be
  // constructed here one by one before the struct is used.
  godot_signal_argument* argument = go_godot_new_signal_argument();
  argument->name = Str("amount");
  argument->type = GODOT_VARIANT_TYPE_INT;
  argument->hint = 0;
  go_godot_string_new(api, &argument->hint_string);
  argument->usage = 7;
  go_godot_variant_new_nil(api, &argument->default_value);
  // The signal has a name, one argument, and no default arguments, hence the 0 and the null
  // pointer at the end.
  godot_signal signal = {Str("poked"), 1, argument, 0, nullptr};
  go_godot_nativescript_register_signal(nativescript, handle, "QuillonProbe", &signal);
  go_godot_string_destroy(api, &signal.name);
  go_godot_string_destroy(api, &argument->name);
  go_godot_string_destroy(api, &argument->hint_string);
  // The memory comes from the helper as a C allocation and free runs no destructors, so the two
  // strings inside must be destroyed before this line. The nil default value holds nothing to
  // release.
  std::free(argument);
}

}  // namespace

// The probe's own entry points; it links only the call layer (quillon_engine),
// not libquillon's entry points, which define these symbols too.
extern "C" __attribute__((visibility("default"))) void godot_gdnative_init(godot_gdnative_init_options* options) {
  // This must come first: everything below, including the version line, calls the engine through
  // this pointer.
  api = options->api_struct;
  Print("quillon probe: core API " + std::to_string(api->version.major) + "." + std::to_string(api->version.minor));
  // The check functions build their own inputs and share only the api pointer and the counters, so
  // their order is mostly free. Extensions also sets nativescript, which the second entry point
  // needs.
  Colors();
  Vector2s();
  Vector3s();
  Quats();
  Bases();
  PoolArrays();
  Arrays();
  Dictionaries();
  NodePaths();
  Planes();
  Rect2s();
  Aabbs();
  Rids();
  Transforms();
  Transform2ds();
  MoreVectors();
  MoreQuatsAndBases();
  MoreShapes();
  MoreTransforms();
  Variants();
  Strings();
  StringNames();
  ObjectsAndMethods();
  Extensions();
  // Printed last, when all counters are final. If the run crashes before this point the line is
  // missing, and that is how a crash differs from a list of failures.
  Print("quillon probe: " + std::to_string(passed) + " passed, " + std::to_string(failed) + " failed");
}

extern "C" __attribute__((visibility("default"))) void godot_nativescript_init(void* handle) {
  // Relies on godot_gdnative_init having run before. Without a NativeScript table nothing is
  // registered, and the failure has already been reported by Extensions.
  if (nativescript != nullptr) RegisterClasses(handle);
}

// The probe keeps nothing that needs releasing at shutdown, so this entry point is empty.
extern "C" __attribute__((visibility("default"))) void godot_gdnative_terminate(godot_gdnative_terminate_options*) {}
