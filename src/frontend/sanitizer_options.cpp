// Linked into the front end only in sanitizer builds. The window system's
// libraries (D-Bus, GL drivers loaded and unloaded again) keep allocations to the
// end of the process, which the leak check would report as the front end's.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
