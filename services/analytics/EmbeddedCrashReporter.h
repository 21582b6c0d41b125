#pragma once
// Crash reports on this device, as JSON lines {"time", "fatal", "type", "message"} in
// <writable>/cloud/crash_reports.jsonl (owner-only). Switching fatal reporting on installs a
// termination handler that writes the report of the exception that ends the app and then
// hands over to the handler that was there before (by default: abort). Switching it on also
// logs when reports of earlier runs are waiting in the file.
#include <exception>
#include <string>

#include "services/analytics/CrashReporter.h"
#include "services/analytics/JsonLinesFile.h"

namespace services {

class EmbeddedCrashReporter : public CrashReporter {
public:
    EmbeddedCrashReporter();
    ~EmbeddedCrashReporter() override;

    void setReportUncaughtExceptionsAsFatal(bool on) override;
    bool reportsUncaughtExceptionsAsFatal() const override { return on_; }
    void recordFatalException(const std::string& type, const std::string& message) override;

    const JsonLinesFile& file() const { return file_; }

private:
    static void onTerminate();

    bool on_ = false;
    std::terminate_handler previous_ = nullptr;
    JsonLinesFile file_;
};

} // namespace services
