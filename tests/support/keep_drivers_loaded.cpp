// The graphics driver is unloaded with its last context, and the leak checker then takes all that the driver's
// globals held for our leaks. So in tests no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
