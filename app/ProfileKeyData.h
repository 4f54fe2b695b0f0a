#pragma once

#include "macroEventInfo.h"

#include <string>
#include <vector>

// What performing keys needs of one profile, read from the profile file in one
// go: its key items, its bound macros and its feature switches. Text fields
// are cut as the store's fixed records would cut them.
struct ProfileKeyData
{
    struct KeyItem
    {
        std::string keyCode;
        bool hasOperateType = false; // the item carries an operateType attribute
        std::string operateType;
        std::string repeatNum;
        std::string mode;
        std::string value;
    };
    struct BoundMacro
    {
        std::vector<std::string> attributeValues; // every attribute value, in file order
        bool hasIndex = false;
        std::string index;
        std::vector<macroEventInfo> events;
    };

    bool found = false; // the profile exists
    std::vector<KeyItem> keyItems; // in file order
    std::vector<BoundMacro> boundMacros; // in file order
    bool hasFeatures = false;
    std::string features[4];
};
