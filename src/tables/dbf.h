#pragma once

#include <string>

#include "tables/table.h"

// Tables to and from the bytes of a .dbf file. Both throw TableError.
namespace qelvani {

// A field is widened if a value needs it, so nothing is ever cut.
std::string encodeDbf(const Table& table);
// Records marked as deleted are left out.
Table decodeDbf(const std::string& tableName, std::string bytes);

}  // namespace qelvani
