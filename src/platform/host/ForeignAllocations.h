#pragma once
// The system's GL driver keeps a little memory for good when a context comes and goes. Under the leak
// checker, allocations made inside the driver's set-up and tear-down are left out of the count, so
// that what it reports is ours.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
class ForeignAllocations {
public:
    ForeignAllocations() { __lsan_disable(); }
    ~ForeignAllocations() { __lsan_enable(); }
    ForeignAllocations(const ForeignAllocations&) = delete;
    ForeignAllocations& operator=(const ForeignAllocations&) = delete;
};
#else
class ForeignAllocations {
public:
    ForeignAllocations() {}
    ~ForeignAllocations() {}
};
#endif
