/*
 * Turns the lines of the techniques file into rows, numbers them by their place in the file and
 * among the switched-on ones, and sorts them by the latter before handing them to the list.
 */
#include "common/shipped_list.h"

#include <algorithm>

#include "common/text_file.h"

namespace qelvani::tools {
namespace {

TechniqueRow parseRow(std::string_view line) {
  const std::vector<std::string_view> field = fields(line, 10);
  const Arguments arguments = parseArguments(field[1]);
  if (field[2] != "on" && field[2] != "off") throw InputError("the switch is 'on' or 'off'");
  // The order of the text differs from that of the struct: the display kind comes before the route
  // kind, and the names come last.
  return {.module = std::string(field[0]),
          .switchedOn = field[2] == "on" ? 1 : 0,
          .firstArgument = arguments.first,
          .secondArgument = arguments.second,
          .routeKind = number(field[4]),
          .displayKind = number(field[3]),
          .name = std::string(field[8]),
          .englishName = std::string(field[9]),
          .level = std::string(field[5]),
          .page = std::string(field[7]),
          .difficulty = std::string(field[6])};
}

}  // namespace

Arguments parseArguments(std::string_view text) {
  const std::vector<std::string_view> numbers = words(text);
  if (numbers.size() != 2) throw InputError("expected two arguments");
  return {number(numbers[0]), number(numbers[1])};
}

TechniqueList shippedList() {
  std::vector<TechniqueRow> rows;
  int switchedOn = 0;
  forEachLine(sourcePath("data/techniques.txt"), [&](std::string_view line) {
    TechniqueRow& row = rows.emplace_back(parseRow(line));
    row.baseOrder = static_cast<int>(rows.size());
    // Rows that are on, off, on get the orders 1, kParked and 2. Parked rows share one key, so the
    // sort must be stable to keep them in file order.
    row.order = row.savedOrder = row.switchedOn == 1 ? ++switchedOn : TechniqueRow::kParked;
  });
  std::ranges::stable_sort(rows, {}, &TechniqueRow::order);
  return TechniqueList(std::move(rows));
}

}  // namespace qelvani::tools
