/* Helpers for reading the API description files (the .def files under
 * runtime/engine/api/).
 *
 * Each entry of a description file is one engine function, in table order:
 *
 *   QUILLON_API_FN(return type, name, (type, parameter), (type, parameter), ...)
 *   QUILLON_API_FN0(return type, name)          -- no parameters
 *
 * where name is the engine function's name without its "godot_" prefix. A
 * consumer defines both macros and includes the file; these helpers turn the
 * parameter pairs into a parameter list or an argument list.
 *
 *   QUILLON_API_PARAMS((int, a), (float, b))   ->  int a, float b
 *   QUILLON_API_ARGS((int, a), (float, b))     ->  a, b
 *   QUILLON_API_MAP(M, (int, a), (float, b))   ->  M(int, a), M(float, b)
 *   QUILLON_API_COUNT((int, a), (float, b))    ->  2
 *
 * Up to ten parameters; the longest engine function has six. */
#ifndef QUILLON_RUNTIME_ENGINE_API_MACROS_H_
#define QUILLON_RUNTIME_ENGINE_API_MACROS_H_

#define QUILLON_API_CAT(a, b) QUILLON_API_CAT_(a, b)
#define QUILLON_API_CAT_(a, b) a##b

#define QUILLON_API_COUNT(...) QUILLON_API_COUNT_(__VA_ARGS__, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define QUILLON_API_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, n, ...) n

/* Applies m to the two halves of every pair, separated by commas. */
#define QUILLON_API_MAP(m, ...) QUILLON_API_CAT(QUILLON_API_MAP_, QUILLON_API_COUNT(__VA_ARGS__))(m, __VA_ARGS__)
#define QUILLON_API_APPLY(m, pair) m pair
#define QUILLON_API_MAP_1(m, p) QUILLON_API_APPLY(m, p)
#define QUILLON_API_MAP_2(m, p, ...) QUILLON_API_APPLY(m, p), QUILLON_API_MAP_1(m, __VA_ARGS__)
#define QUILLON_API_MAP_3(m, p, ...) QUILLON_API_APPLY(m, p), QUILLON_API_MAP_2(m, __VA_ARGS__)
#define QUILLON_API_MAP_4(m, p, ...) QUILLON_API_APPLY(m, p), QUILLON_API_MAP_3(m, __VA_ARGS__)
#define QUILLON_API_MAP_5(m, p, ...) QUILLON_API_APPLY(m, p), QUILLON_API_MAP_4(m, __VA_ARGS__)
#define QUILLON_API_MAP_6(m, p, ...) QUILLON_API_APPLY(m, p), QUILLON_API_MAP_5(m, __VA_ARGS__)
#define QUILLON_API_MAP_7(m, p, ...) QUILLON_API_APPLY(m, p), QUILLON_API_MAP_6(m, __VA_ARGS__)
#define QUILLON_API_MAP_8(m, p, ...) QUILLON_API_APPLY(m, p), QUILLON_API_MAP_7(m, __VA_ARGS__)
#define QUILLON_API_MAP_9(m, p, ...) QUILLON_API_APPLY(m, p), QUILLON_API_MAP_8(m, __VA_ARGS__)
#define QUILLON_API_MAP_10(m, p, ...) QUILLON_API_APPLY(m, p), QUILLON_API_MAP_9(m, __VA_ARGS__)

#define QUILLON_API_PARAM_(type, name) type name
#define QUILLON_API_ARG_(type, name) name
#define QUILLON_API_PARAMS(...) QUILLON_API_MAP(QUILLON_API_PARAM_, __VA_ARGS__)
#define QUILLON_API_ARGS(...) QUILLON_API_MAP(QUILLON_API_ARG_, __VA_ARGS__)

#endif /* QUILLON_RUNTIME_ENGINE_API_MACROS_H_ */
