#pragma once
// Makes file permission bits count while the object lives, also when the tests run as root:
// the two capabilities that let root read and search anything are taken out of the thread's
// effective set and given back at the end. active() is false when that is not possible;
// tests of unreadable files then skip.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qtest {

class PermissionsEnforced {
public:
    PermissionsEnforced() {
        if (::geteuid() != 0) {
            active_ = true;
            return;
        }
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped_ = active_ = ::syscall(SYS_capset, &header, reduced) == 0;
    }
    ~PermissionsEnforced() {
        if (!dropped_) return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        ::syscall(SYS_capset, &header, saved_);
    }
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

    bool active() const { return active_; }

private:
    __user_cap_data_struct saved_[2] = {};
    bool active_ = false;
    bool dropped_ = false;
};

} // namespace qtest
