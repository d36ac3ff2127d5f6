// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/services.h"

namespace platform {
namespace {

// Holds the process's one set of services, which ScopedServices swaps and restores; nested scopes
// must therefore end in reverse order.
Services &installed() {
    static Services current;
    return current;
}

void install(const Services &next) {
    // Compared before the old source is overwritten; the notice follows once the new one is in
    // force.
    const bool timeChanges = installed().time != next.time;
    installed() = next;
    if (timeChanges)
        detail::timeSourceReplaced();
}

} // namespace

const Services &services() {
    return installed();
}

ScopedServices::ScopedServices(const std::function<void(Services &)> &change)
    : replaced_(installed()) {
    Services next = replaced_;
    change(next);
    install(next);
}

ScopedServices::~ScopedServices() {
    install(replaced_);
}

} // namespace platform
