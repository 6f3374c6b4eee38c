// SDL unloads the graphics driver when it quits, and LeakSanitizer then takes all that the driver's
// globals pointed to for lost. Keeping the driver loaded spares us suppressions, which would hide
// our own leaks of its objects too.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}
#endif
