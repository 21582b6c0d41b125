/*
 * Publishes the component in awake and hooks the cloud gate in start, so the crash reporter is
 * left alone until Firebase is initialized.
 */
#include "cloud/analytics/QCrashlyticsManager.h"

#include "cloud/firebase/QFirebaseManager.h"
#include "services/analytics/CrashReporter.h"

void QCrashlyticsManager::awake() { inst = this; }

void QCrashlyticsManager::start() {
    QFirebaseManager::OnFirebaseInitialized.add(this, [this] { onFirebaseInitialized(); });
}

void QCrashlyticsManager::onFirebaseInitialized() {
    services::CrashReporter::current()->setReportUncaughtExceptionsAsFatal(true);
}
