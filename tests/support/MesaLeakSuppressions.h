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
