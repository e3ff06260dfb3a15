// The graphics driver keeps caches in its globals. Once it is unloaded the leak checker cannot see those, and reports
// the caches as our leaks; so under the sanitizers no library is unloaded.
#ifdef __has_feature
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void*) {
    return 0;
}
#endif
#endif
