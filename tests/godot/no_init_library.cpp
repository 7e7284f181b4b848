// Nothing of its own: a GDNative library made of libquillon alone, which
// never names an init list. Loading it shows what godot_nativescript_init
// reports then.
