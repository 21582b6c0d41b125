/*
 * Numbers the sub-categories from 0 to 21 without gaps and pairs each with its name as text. The
 * number is both the stored form and the index of the caption, so the enum, the name table and the
 * caption list have to change together.
 */
#pragma once
// The 22 trained sub-categories; QTexts::GAMETAGS holds the caption of each at the same index.
// Stored and sent as its number.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

// New values belong at the end, from 22 on. Inserting one earlier would renumber those after it: a
// stored 7 would no longer mean FOCUSEDATTENTION, and the captions would be off by one from there.
enum class eGameSubCategory : int32_t {
    VISUALSHORTTERMMEMORY = 0,
    NAMING = 1,
    WORKINGMEMORY = 2,
    // Separate from values 0 and 5, whose names are close to this one; each has its own caption.
    SHORTTIMEMEMORY = 3,
    NONVERVALMEMORY = 4,
    PHONOLOGICALSHORTTERMMEMORY = 5,
    CONTEXTUALMEMORY = 6,
    FOCUSEDATTENTION = 7,
    DIVIEDATTENTION = 8,
    INHIBITION = 9,
    UPDATING = 10,
    PROCESSINGSPEED = 11,
    PLANNING = 12,
    SHIFTING = 13,
    VISUALPERCEPTION = 14,
    SPATIALPERCEPTION = 15,
    VISUALSCANNING = 16,
    ESTIMATION = 17,
    REALIZATION = 18,
    SELECTIVEPERCEPTION = 19,
    RESPONSETIME = 20,
    // The highest value; counting from 0, it makes 22 entries.
    HANDEYECOORDINATION = 21
};

template <>
struct EnumNames<eGameSubCategory> {
    // The array takes its size from the pairs listed, so an enumerator left out here still
    // compiles but has no name in the table.
    static constexpr std::array entries{
        std::pair{eGameSubCategory::VISUALSHORTTERMMEMORY, std::string_view{"VISUALSHORTTERMMEMORY"}},
        std::pair{eGameSubCategory::NAMING, std::string_view{"NAMING"}},
        std::pair{eGameSubCategory::WORKINGMEMORY, std::string_view{"WORKINGMEMORY"}},
        std::pair{eGameSubCategory::SHORTTIMEMEMORY, std::string_view{"SHORTTIMEMEMORY"}},
        std::pair{eGameSubCategory::NONVERVALMEMORY, std::string_view{"NONVERVALMEMORY"}},
        std::pair{eGameSubCategory::PHONOLOGICALSHORTTERMMEMORY, std::string_view{"PHONOLOGICALSHORTTERMMEMORY"}},
        std::pair{eGameSubCategory::CONTEXTUALMEMORY, std::string_view{"CONTEXTUALMEMORY"}},
        std::pair{eGameSubCategory::FOCUSEDATTENTION, std::string_view{"FOCUSEDATTENTION"}},
        std::pair{eGameSubCategory::DIVIEDATTENTION, std::string_view{"DIVIEDATTENTION"}},
        std::pair{eGameSubCategory::INHIBITION, std::string_view{"INHIBITION"}},
        std::pair{eGameSubCategory::UPDATING, std::string_view{"UPDATING"}},
        std::pair{eGameSubCategory::PROCESSINGSPEED, std::string_view{"PROCESSINGSPEED"}},
        std::pair{eGameSubCategory::PLANNING, std::string_view{"PLANNING"}},
        std::pair{eGameSubCategory::SHIFTING, std::string_view{"SHIFTING"}},
        std::pair{eGameSubCategory::VISUALPERCEPTION, std::string_view{"VISUALPERCEPTION"}},
        std::pair{eGameSubCategory::SPATIALPERCEPTION, std::string_view{"SPATIALPERCEPTION"}},
        std::pair{eGameSubCategory::VISUALSCANNING, std::string_view{"VISUALSCANNING"}},
        std::pair{eGameSubCategory::ESTIMATION, std::string_view{"ESTIMATION"}},
        std::pair{eGameSubCategory::REALIZATION, std::string_view{"REALIZATION"}},
        std::pair{eGameSubCategory::SELECTIVEPERCEPTION, std::string_view{"SELECTIVEPERCEPTION"}},
        std::pair{eGameSubCategory::RESPONSETIME, std::string_view{"RESPONSETIME"}},
        std::pair{eGameSubCategory::HANDEYECOORDINATION, std::string_view{"HANDEYECOORDINATION"}}
    };
};
