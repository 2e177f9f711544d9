#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace qelvani {

struct Field {
  enum class Type : char { kText = 'C', kNumber = 'N' };

  std::string name;
  Type type = Type::kText;
  int width = 0;  // In bytes of GBK.
};

// The contents of one table file. Values are UTF-8 without their padding.
struct Table {
  std::string name;
  std::vector<Field> fields;
  std::vector<std::vector<std::string>> records;
};

inline std::string fileNameOf(const std::string& table) { return table + ".dbf"; }

// A table could not be read or written. Both texts are for the user.
class TableError : public std::runtime_error {
 public:
  static TableError reading(const std::string& file, const std::string& reason) {
    return {"无法读取 " + file, reason};
  }
  static TableError writing(const std::string& file, const std::string& reason) {
    return {"无法写入 " + file, reason};
  }
  TableError(const std::string& headline, std::string reason)
      : std::runtime_error(headline), reason_(std::move(reason)) {}

  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

}  // namespace qelvani
