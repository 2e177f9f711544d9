#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/text.h"
#include "tables/gbk.h"
#include "tables/table.h"

namespace qelvani {

// A blank number field reads as 0.
inline std::optional<int> parseNumberField(std::string_view text) {
  return trimmed(text).empty() ? 0 : parseNumber(trimmed(text));
}

// One field of a table, tied to its place in a record type.
template <typename Record>
struct Column {
  Field field;
  std::function<std::string(const Record&)> get;
  std::function<bool(Record&, std::string_view)> set;  // False if the text is no such value.

  static Column text(std::string name, int width, std::string Record::*member) {
    return {{std::move(name), Field::Type::kText, width},
            [member](const Record& record) { return record.*member; },
            [member](Record& record, std::string_view value) {
              record.*member = value;
              return true;
            }};
  }
  // `place` is a pointer to an int member, or a function that picks an int out of a record.
  template <typename Place>
  static Column number(std::string name, int width, Place place) {
    return {{std::move(name), Field::Type::kNumber, width},
            [place](const Record& record) { return std::to_string(std::invoke(place, record)); },
            [place](Record& record, std::string_view value) {
              const std::optional<int> parsed = parseNumberField(value);
              if (parsed) std::invoke(place, record) = *parsed;
              return parsed.has_value();
            }};
  }

  // Sets what a user typed, unless it does not fit the field.
  bool edit(Record& record, std::string_view value) const {
    const std::optional<std::string> stored = toGbk(value);
    return stored && std::ssize(*stored) <= field.width && set(record, value);
  }
};

// How records of one type are kept in a table. Fields are found by name, in any order.
template <typename Record>
class Layout {
 public:
  explicit Layout(std::vector<Column<Record>> columns) : columns_(std::move(columns)) {}

  const Column<Record>& operator[](std::string_view name) const {
    return *std::ranges::find_if(columns_, [&](auto& column) { return column.field.name == name; });
  }

  Table toTable(std::string name, const std::vector<Record>& records) const {
    Table table{.name = std::move(name)};
    for (const auto& column : columns_) table.fields.push_back(column.field);
    for (const Record& record : records) {
      std::vector<std::string>& values = table.records.emplace_back();
      values.reserve(columns_.size());
      for (const auto& column : columns_) values.push_back(column.get(record));
    }
    return table;
  }

  std::vector<Record> fromTable(const Table& table) const {
    std::vector<Record> records(table.records.size());
    for (const auto& column : columns_) {
      const std::string& name = column.field.name;
      const auto field =
          std::ranges::find_if(table.fields, [&](auto& each) { return sameName(each.name, name); });
      if (field == table.fields.end()) {
        throw TableError::reading(fileNameOf(table.name), "缺少字段 " + name + "。");
      }
      for (std::size_t i = 0; i < records.size(); ++i) {
        if (!column.set(records[i], table.records[i][field - table.fields.begin()])) {
          throw TableError::reading(fileNameOf(table.name), "字段 " + name + " 的内容有误。");
        }
      }
    }
    return records;
  }

 private:
  // Other programs that edit these tables write field names in capitals.
  static bool sameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return 'A' <= c && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
  }

  std::vector<Column<Record>> columns_;
};

}  // namespace qelvani
