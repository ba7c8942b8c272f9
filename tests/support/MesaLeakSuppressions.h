#pragma once
// Leak-checker suppressions for the programs that open a window: Mesa's
// drivers, EGL, the X client libraries and SDL keep allocations for the life
// of the process (some on purpose, some by their own leaks) that the leak
// checker of the sanitizer build would otherwise report at exit. Only those
// libraries are named; a leak of our own code is still reported. Include
// this header once per test program.
//
// The graphics libraries unload their drivers when the last context goes;
// the leak checker then cannot tell which library an allocation came from,
// and a suppression by library name no longer matches. The test programs
// therefore keep every library loaded until they exit: unloading is a no-op.
//
// The leak checker also scans each thread's dynamic thread-local storage,
// which it learns of by watching the thread-local lookups of the libraries
// loaded at run time. Under load it has been seen to read a bogus entry that
// way, in the graphics libraries, and crash in its tracer after every test
// had passed. The test programs therefore leave those lookups unwatched; the
// thread-local storage of the program and of the libraries it starts with is
// scanned as before.
extern "C" int dlclose(void*);
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libgallium\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libglapi.so\n"
           "leak:libGLdispatch.so\n"
           "leak:libEGL.so\n"
           "leak:libGLESv2.so\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
