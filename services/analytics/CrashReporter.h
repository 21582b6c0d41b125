#pragma once
// Crash reporting: while uncaught exceptions are reported as fatal, an exception that ends
// the app (std::terminate) leaves a report behind. An embedded implementation
// (EmbeddedCrashReporter) writes the reports on this device; another can take its place
// behind this interface (Backends::set<CrashReporter>()).
#include <memory>
#include <string>

namespace services {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void setReportUncaughtExceptionsAsFatal(bool on) = 0;
    virtual bool reportsUncaughtExceptionsAsFatal() const = 0;
    // Records one fatal report (the termination handler calls this).
    virtual void recordFatalException(const std::string& type, const std::string& message) = 0;

    // The service set with Backends::set<CrashReporter>(), else the embedded one of the
    // writable data folder (made again when that folder has changed).
    static std::shared_ptr<CrashReporter> current();
};

} // namespace services
