/*
 * Restores the saved language in awake, applies it in start through setLanguage, and fills text
 * tables from JSON. Every load takes the same path: pointOverrideAt chooses the writable file,
 * readTableText returns that file or the shipped resource, and fillTable parses the rows. The
 * first two steps share overrideRel_, so pointOverrideAt has to run before a read. Shared texts go
 * into the LangDefs member, while scene texts go into a table returned to the caller.
 */
#include "core/localization/QLocalizationManager.h"

#include <vector>

#include "core/QManagers.h"
#include "core/catalogue/QPresetKeys.h"
#include "core/kit/KitJson.h"
#include "core/models/LocalizationItemModel.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

using engine::Assets;
using engine::Log;

namespace {

constexpr const char* kFolder = "GamePresets/Localization";
constexpr const char* kFallbackCode = "EN";

std::string languageName(eLanguage l) { return std::string(enumName(l)); }

} // namespace

// Only publishes the instance and picks the language; tables wait for start. A preference that is
// unset or matches neither name leaves currentLanguage as it was, ENGLISH by default.
void QLocalizationManager::awake() {
    inst = this;
    QManagers::QLOCALIZE = this;
    LangFiles["ENGLISH"] = "EN";
    std::string stored = engine::Prefs::getString(kLanguagePref, "");
    if (stored == "ENGLISH") currentLanguage = eLanguage::ENGLISH;
    else if (stored == "TURKISH") currentLanguage = eLanguage::TURKISH;
}

void QLocalizationManager::start() { setLanguage(currentLanguage); }

// awake registers a code for ENGLISH alone, so unless LangFiles gains another entry, TURKISH also
// yields "EN".
std::string QLocalizationManager::currentFileCode() const {
    auto it = LangFiles.find(languageName(currentLanguage));
    return it != LangFiles.end() ? it->second : kFallbackCode;
}

void QLocalizationManager::setLanguage(eLanguage language) {
    const std::string name = languageName(language);
    // A number without a name in the enumeration gives an empty name. Returning here keeps the
    // saved preference, currentLanguage and LangDefs as they were.
    if (name.empty()) {
        Log::error("Localization : unknown language " + std::to_string(static_cast<int>(language)));
        return;
    }
    Log::info("Language set: " + name);
    engine::Prefs::setString(kLanguagePref, name);
    engine::Prefs::save();
    currentLanguage = language;
    if (!LangFiles.count(name)) Log::info("Localization : no tables for " + name + ", the English ones are used");
    // currentFileCode reads currentLanguage, so the assignment above has to come first.
    const std::string code = currentFileCode();
    pointOverrideAt(code, true);
    // fillTable doesn't replace existing keys, so rows left from the previous language would win
    // over the new ones.
    LangDefs.clear();
    loadIntoLangDefs("UIShared" + code);
    // The shell and the event listeners are told last, when currentLanguage and LangDefs already
    // hold the new state.
    Seam<IQUIManager>::get().ShowSelectedLanguage();
    if (!OnLanguageChange.empty()) OnLanguageChange.raise(language);
}

void QLocalizationManager::pointOverrideAt(const std::string& overrideName, bool create) {
    if (create) Assets::createWritableDirectory(kFolder);
    localizationFolder = (Assets::writableRoot() / kFolder).string();
    overrideRel_ = std::string(kFolder) + "/" + overrideName;
    localizationLastSessionPath = (Assets::writableRoot() / kFolder / overrideName).string();
}

// An existing override file wins whatever tableName is. If it can't be read, the result is empty
// and the shipped resource is not tried.
std::string QLocalizationManager::readTableText(const std::string& tableName) const {
    if (!overrideRel_.empty() && Assets::writableExists(overrideRel_)) {
        auto text = Assets::readWritable(overrideRel_);
        if (!text) {
            Log::error("Localization file could not be read: " + localizationLastSessionPath);
            return {};
        }
        return *text;
    }
    return Assets::loadTextResource(std::string(kFolder) + "/" + tableName).value_or("");
}

bool QLocalizationManager::fillTable(const std::string& text, const std::string& tableName, LocalizationTable& table) {
    auto rows = Kit::KitJson::_DeserializeList<LocalizationItemModel>(text);
    if (!rows.ok) {
        Log::error("Localization file could not be parsed: " + tableName + ": " + rows.error);
        return false;
    }
    if (rows.value.empty()) {
        Log::info("Dictionary is empty");
        return false;
    }
    for (auto& row : rows.value) {
        // emplace keeps the row already present, whether it came from this text or was in the
        // table before the call. The key is copied, not moved, because the warning still needs it.
        auto [it, added] = table.emplace(row.key, std::move(row.value));
        if (!added) Log::warning("Localization : repeated key -> " + row.key + " in " + tableName + ", the first is kept");
    }
    return true;
}

void QLocalizationManager::loadIntoLangDefs(const std::string& tableName) {
    std::string text = readTableText(tableName);
    if (text.empty()) {
        Log::info("Localization file is empty");
        return;
    }
    fillTable(text, tableName, LangDefs);
}

// Builds the table name from scene and code: scene "abc" with code "EN" reads "abc_EN". The
// override is pointed at the language's file without creating the folder, and LangDefs is
// untouched. A refused scene name, or one without text, returns an empty table.
LocalizationTable QLocalizationManager::LoadSceneLanguageDefinitions(const std::string& scene) {
    const std::string code = currentFileCode();
    pointOverrideAt(code, false);
    Log::info("Load localization data for scene");
    LocalizationTable table;
    if (!QPresetKeys::isGameId(scene)) {
        Log::error("Localization : refused scene name \"" + QPresetKeys::printable(scene) + "\"");
        return table;
    }
    std::string text = readTableText(scene + "_" + code);
    if (text.empty()) {
        Log::info("Localization file is empty");
        return table;
    }
    fillTable(text, scene + "_" + code, table);
    return table;
}

std::string QLocalizationManager::GetUIStringDefinitions(const std::string& key) const {
    auto it = LangDefs.find(key);
    if (it != LangDefs.end()) return it->second;
    Log::info(Log::format("Localization : Key -> {0} is not found in Language -> {1}", {key, languageName(currentLanguage)}));
    return {};
}

std::string QLocalizationManager::getFilename(const std::string& fname) const {
    return (Assets::writableRoot() / kFolder / fname).string();
}

// Adds the named table to LangDefs without clearing it, so keys already there keep their text. The
// override file is looked up under the table's name here, not the language code, and stays so
// until the next pointOverrideAt.
void QLocalizationManager::CheckLocalizationData(const std::string& name) {
    if (!QPresetKeys::isGameId(name)) {
        Log::error("Localization : refused table name \"" + QPresetKeys::printable(name) + "\"");
        return;
    }
    pointOverrideAt(name, true);
    loadIntoLangDefs(name);
}

void QLocalizationManager::FireLanguageChange() { OnLanguageChange.raise(currentLanguage); }

void QLocalizationManager::registerHelpers() { setLanguage(currentLanguage); }
