#pragma once
// The current language and the app's text tables: the shared table of the shell (LangDefs,
// loaded at start) and one table per game scene, loaded when a game starts and handed to
// it. Tables ship as text resources "GamePresets/Localization/<name>"; a file named by the
// language's file code ("EN") in the writable data folder's "GamePresets/Localization"
// folder takes the place of every table when it exists.
//
// A table file is a JSON array of {"key", "value"} rows. A file that is missing, empty or
// not valid JSON gives an empty table (logged); of a key that is repeated the first row
// holds and the repeat is logged.
#include <map>
#include <string>

#include "core/models/eLanguage.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

using LocalizationTable = std::map<std::string, std::string>;

class QLocalizationManager : public engine::Component {
public:
    static inline engine::Ref<QLocalizationManager> inst;

    std::string localizationFolder;           // <writable data folder>/GamePresets/Localization
    std::string localizationLastSessionPath;  // the override file
    eLanguage currentLanguage = eLanguage::ENGLISH;
    LocalizationTable LangDefs;               // the shared table
    std::map<std::string, std::string> LangFiles;  // language name -> file code
    engine::Event<eLanguage> OnLanguageChange;

    static constexpr const char* kLanguagePref = "Lang";

    void awake() override;
    void start() override;

    // Sets the language: stores it under "Lang", loads its shared table into LangDefs,
    // tells the shell and raises OnLanguageChange.
    void setLanguage(eLanguage language);

    // A new table with the scene's texts ("<scene>_<code>"); empty when there is none.
    LocalizationTable LoadSceneLanguageDefinitions(const std::string& scene);
    // The shared table's text of key; the empty text (and a log line) when it is missing.
    std::string GetUIStringDefinitions(const std::string& key) const;
    // The override folder joined with fname.
    std::string getFilename(const std::string& fname) const;

    // Spare operations the app's flow does not call.
    void CheckLocalizationData(const std::string& name);
    void FireLanguageChange();
    void registerHelpers();

    // The file code of the current language ("EN"). A language without tables of its own
    // reads the English ones.
    std::string currentFileCode() const;

private:
    // Sets localizationFolder and localizationLastSessionPath for the override file named
    // overrideName (creating the folder when create is set).
    void pointOverrideAt(const std::string& overrideName, bool create);
    // The override file's text when it exists, else the resource's (empty when missing).
    std::string readTableText(const std::string& tableName) const;
    // Adds the rows of text to table; false when there are none (logged).
    static bool fillTable(const std::string& text, const std::string& tableName, LocalizationTable& table);
    void loadIntoLangDefs(const std::string& tableName);

    std::string overrideRel_;  // localizationLastSessionPath, relative to the writable folder
};
