/*
 * Reads the home page and store page addresses once on waking and uses them later for invitations
 * and for rating. A missing home page address is logged, and the invitation is still shared.
 */
#include "cloud/services/QShareManager.h"

#include "core/QManagers.h"
#include "engine/core/Log.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/UrlOpener.h"
#include "services/Settings.h"

void QShareManager::awake() {
    inst = this;
    QManagers::QSHR = this;
    homePageUrl = services::Settings::get(kHomePageSetting, "");
    storePageUrl = services::Settings::get(kStorePageSetting, "");
    if (homePageUrl.empty()) engine::Log::warning("Setting productHomePageUrl is missing; invitations go without a link");
}

void QShareManager::InviteFriends() { engine::ShareSheet::share(kShareSubject, kShareText, homePageUrl); }

void QShareManager::RateUs() { engine::UrlOpener::open(storePageUrl); }
