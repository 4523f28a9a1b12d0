// Linked into every program of a build with the sanitizers, and only there.

#ifdef __SANITIZE_ADDRESS__

// The address sanitizer follows each block of thread-local storage that a library loaded at run
// time gets, and guesses the block's bounds from the sixteen bytes in front of it. Such blocks come
// from the sanitizer's own allocator, whose bookkeeping sits just there, so now and then (when a
// block starts sixteen bytes into a page) the guess yields an address near zero, and the leak check
// at exit crashes while it reads the thread's storage. The graphics driver is such a library. The
// blocks are ordinary allocations that the thread's own storage points to, so the leak check finds
// what they hold without the following.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
