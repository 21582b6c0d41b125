/*
 * Turns JSON text into level settings and tolerates bad data. listFromJson parses the array and
 * hands each entry to fromJson, which starts from a default level and overwrites the fields it can
 * read. Problems are logged and leave the default in place, so no caller has to handle a parse or
 * type exception.
 */
#include "games/Vidiruva_Riro/Q91_LevelSO.h"

#include "engine/core/Log.h"

namespace Q91_VidiruvaRiro {

namespace {

template <class T>
void read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    // A missing key and an explicit null both keep the default, without a warning.
    if (it == j.end() || it->is_null()) return;
    try {
        // A wrong type, such as text for a number, throws before the assignment, so out keeps its
        // value.
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        engine::Log::warning(std::string("Vidiruva_Riro level: bad value for \"") + key + "\"");
    }
}

template <class E>
void readEnum(const nlohmann::json& j, const char* key, E& out, int count) {
    // Starting from the current value lets a missing key pass the range test. With a count of 4, a
    // 7 is logged and the default stays.
    int v = static_cast<int>(out);
    read(j, key, v);
    if (v < 0 || v >= count) {
        engine::Log::warning(std::string("Vidiruva_Riro level: \"") + key + "\" out of range");
        return;
    }
    out = static_cast<E>(v);
}

} // namespace

Q91_LevelSO Q91_LevelSO::fromJson(const nlohmann::json& j) {
    Q91_LevelSO l;
    if (!j.is_object()) {
        engine::Log::warning("Vidiruva_Riro level: entry is not an object");
        return l;
    }
    read(j, "rowCount", l.rowCount);
    read(j, "columnCount", l.columnCount);
    read(j, "unchangeableGearCount", l.unchangeableGearCount);
    read(j, "mirrorXPos", l.mirrorXPos);
    read(j, "mirrorYPos", l.mirrorYPos);
    read(j, "randomizeMirrorOnX", l.randomizeMirrorOnX);
    read(j, "randomizeMirrorOnY", l.randomizeMirrorOnY);
    read(j, "minRandomMirrorX", l.minRandomMirrorX);
    read(j, "maxRandomMirrorX", l.maxRandomMirrorX);
    read(j, "minRandomMirrorY", l.minRandomMirrorY);
    read(j, "maxRandomMirrorY", l.maxRandomMirrorY);
    read(j, "Lshape", l.Lshape);
    read(j, "randomizeLshapePosition", l.randomizeLshapePosition);
    readEnum(j, "LshapePosition", l.LshapePosition, 4);
    read(j, "unselected", l.unselected);
    read(j, "selected", l.selected);
    read(j, "gearOnBottomUp", l.gearOnBottomUp);
    read(j, "gearOnBottomDown", l.gearOnBottomDown);
    read(j, "autoFill", l.autoFill);
    read(j, "cellsize", l.cellsize);
    readEnum(j, "constraint", l.constraint, 3);
    read(j, "constraintCount", l.constraintCount);
    return l;
}

std::vector<Q91_LevelSO> Q91_LevelSO::listFromJson(std::string_view text) {
    std::vector<Q91_LevelSO> out;
    // The false turns exceptions off, so broken text yields a discarded value.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        engine::Log::warning("Vidiruva_Riro levels: the level list is not a JSON array");
        return out;
    }
    // A bad entry still adds a default level, which keeps the indices of the later levels
    // unchanged.
    for (const auto& e : j) out.push_back(fromJson(e));
    return out;
}

} // namespace Q91_VidiruvaRiro
