#pragma once

#include <string>
#include <utility>
#include <vector>

// (index text, name text) pairs of the entries of a profile, macro or on-board
// file: one pair per distinct index, ascending by numeric index.
using IndexNameList = std::vector<std::pair<std::string, std::string>>;
