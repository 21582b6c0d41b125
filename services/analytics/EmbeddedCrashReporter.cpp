/*
 * Records the exception that ends the process, from a std::terminate handler that finds its
 * reporter through g_active. Switching reporting on claims g_active and installs the handler if no
 * other reporter holds it; switching it off, or destroying the reporter, puts the earlier handler
 * back. The handler runs its recording part at most once per process and then passes control on.
 */
#include "services/analytics/EmbeddedCrashReporter.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace services {
namespace {

// The reporter whose handler is installed (one at a time) and the handler before it.
std::atomic<EmbeddedCrashReporter*> g_active{nullptr};
std::terminate_handler g_previous = nullptr;

std::string demangled(const char* name) {
    if (!name) return "unknown";
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    // "St13runtime_error" becomes "std::runtime_error"; a name that cannot be demangled is
    // returned as it is.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

EmbeddedCrashReporter::EmbeddedCrashReporter() : file_("cloud/crash_reports.jsonl") {}

EmbeddedCrashReporter::~EmbeddedCrashReporter() {
    // Without this, a later termination would reach the destroyed reporter through g_active.
    if (on_) setReportUncaughtExceptionsAsFatal(false);
}

void EmbeddedCrashReporter::setReportUncaughtExceptionsAsFatal(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on) {
        if (size_t earlier = file_.lines().size())
            engine::Log::info("Crash reports of earlier runs are waiting: " + std::to_string(earlier));
        EmbeddedCrashReporter* expected = nullptr;
        // Only a reporter that finds the slot empty installs the handler. A second one counts as
        // switched on but leaves the handler alone, and switching it off changes nothing either,
        // as g_active is not its own.
        if (g_active.compare_exchange_strong(expected, this)) {
            g_previous = std::set_terminate(&EmbeddedCrashReporter::onTerminate);
            previous_ = g_previous;
        }
    } else if (g_active.load() == this) {
        std::set_terminate(previous_);
        g_active.store(nullptr);
    }
}

void EmbeddedCrashReporter::recordFatalException(const std::string& type, const std::string& message) {
    file_.append(nlohmann::ordered_json{
        {"time", engine::DeviceClock::utcNowMs()}, {"fatal", true}, {"type", type}, {"message", message}});
}

void EmbeddedCrashReporter::onTerminate() {
    // If recording itself ends in terminate, the second entry skips this block and goes on to the
    // earlier handler instead of recursing.
    static std::atomic<bool> once{false};
    EmbeddedCrashReporter* self = g_active.load();
    if (self && !once.exchange(true)) {
        std::string type = "no exception";
        std::string message = "terminate called without an active exception";
        if (std::exception_ptr current = std::current_exception()) {
            type = demangled(abi::__cxa_current_exception_type() ? abi::__cxa_current_exception_type()->name() : nullptr);
            try {
                // Rethrowing is the way to get at the exception object for its message. The type
                // name was taken from the runtime beforehand, as catch (...) could not supply it.
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                message = e.what();
            } catch (...) {
                message = "an exception that is not a std::exception";
            }
        }
        // A failure while recording is swallowed so that the earlier handler still runs.
        try {
            self->recordFatalException(type, message);
        } catch (...) {
        }
    }
    if (g_previous) g_previous();
    // Reached when there was no earlier handler or it returned; a terminate handler must not
    // return.
    std::abort();
}

} // namespace services
