/* An engine string made of UTF-8 bytes that may not be valid UTF-8: each
 * byte that does not begin a valid sequence (a stray continuation byte, a
 * truncated or overlong sequence, a surrogate, a code point past U+10FFFF)
 * becomes U+FFFD, the replacement character, one per byte, as Go's range
 * loop over a string decodes it. The engine's own UTF-8 parser instead
 * gives an empty string for such bytes, and drops a leading byte order
 * mark: valid text without one takes the parser's path, everything else is
 * decoded here.
 *
 * The engine's String ends at its first zero character: the text is cut
 * before a NUL byte, on either path.
 *
 * Plain C, static inline: for the call helpers of the Go binding too. */
#ifndef QUILLON_RUNTIME_ENGINE_UTF8_STRING_H_
#define QUILLON_RUNTIME_ENGINE_UTF8_STRING_H_

#include <stdbool.h>
#include <stdlib.h>
#include <wchar.h>

#include <quillon/engine/forwarders.h>

/* The length of the valid sequence at s (n bytes left) and its code point
 * in *cp; 0 when the byte at s begins none. */
static inline int quillon_utf8_sequence(const unsigned char *s, int n, unsigned *cp) {
	const unsigned c = s[0];
	if (c < 0x80) {
		*cp = c;
		return 1;
	}
	int len;
	unsigned min;
	if (c >= 0xC2 && c <= 0xDF) {
		len = 2, min = 0x80, *cp = c & 0x1F;
	} else if (c >= 0xE0 && c <= 0xEF) {
		len = 3, min = 0x800, *cp = c & 0x0F;
	} else if (c >= 0xF0 && c <= 0xF4) {
		len = 4, min = 0x10000, *cp = c & 0x07;
	} else {
		return 0;
	}
	if (n < len) return 0;
	for (int i = 1; i < len; i++) {
		if ((s[i] & 0xC0) != 0x80) return 0;
		*cp = (*cp << 6) | (s[i] & 0x3F);
	}
	if (*cp < min || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF)) return 0;
	return len;
}

/* Whether the size bytes at text are valid UTF-8 that does not begin with a
 * byte order mark. */
static inline bool quillon_utf8_plain(const char *text, int size) {
	const unsigned char *s = (const unsigned char *)text;
	if (size >= 3 && s[0] == 0xEF && s[1] == 0xBB && s[2] == 0xBF) return false;
	unsigned cp;
	for (int i = 0; i < size;) {
		if (s[i] < 0x80) {
			i++;
			continue;
		}
		const int len = quillon_utf8_sequence(s + i, size - i, &cp);
		if (len == 0) return false;
		i += len;
	}
	return true;
}

/* A new engine string of the size bytes at text (see above). */
static inline godot_string quillon_string_of_utf8(const godot_gdnative_core_api_struct *api, const char *text,
                                                  int size) {
	godot_string s;
	if (size <= 0 || text == NULL) {
		go_godot_string_new(api, &s);
		return s;
	}
	/* Short ASCII text, the common case, is widened here and copied by the
	 * engine in one piece: its UTF-8 parser would read it twice more. */
	enum { kShortAscii = 256 };
	if (size <= kShortAscii) {
		wchar_t ascii[kShortAscii];
		int n = 0;
		const unsigned char *b = (const unsigned char *)text;
		while (n < size && b[n] != 0 && b[n] < 0x80) {
			ascii[n] = (wchar_t)b[n];
			n++;
		}
		if (n == size) {
			go_godot_string_new_with_wide_string(api, &s, ascii, n);
			return s;
		}
	}
	if (quillon_utf8_plain(text, size)) return go_godot_string_chars_to_utf8_with_len(api, text, size);
	wchar_t *wide = (wchar_t *)malloc((size_t)size * sizeof(wchar_t));
	if (wide == NULL) {
		go_godot_string_new(api, &s);
		return s;
	}
	const unsigned char *b = (const unsigned char *)text;
	int count = 0;
	for (int i = 0; i < size;) {
		unsigned cp;
		const int len = quillon_utf8_sequence(b + i, size - i, &cp);
		if (len == 0) {
			wide[count++] = (wchar_t)0xFFFD;
			i++;
		} else {
			if (cp == 0) break; /* the engine's String ends here */
			wide[count++] = (wchar_t)cp;
			i += len;
		}
	}
	go_godot_string_new_with_wide_string(api, &s, wide, count);
	free(wide);
	return s;
}

#endif /* QUILLON_RUNTIME_ENGINE_UTF8_STRING_H_ */
