/*
 * Adds the missing tables to the folder named on the command line, teaching a shipped bank only
 * when installTables asks for its contents.
 */
#include <fmt/format.h>

#include "common/shipped_list.h"
#include "common/text_file.h"
#include "shipping/shipping.h"

int main(int argc, char** argv) {
  using namespace qelvani;
  using namespace qelvani::tools;

  // Exit codes are 2 for a wrong call, 1 for a failure and 0 when done.
  if (argc != 2) {
    fmt::print(stderr, "usage: qelvani-tables FOLDER\nMakes the .dbf tables that FOLDER lacks.\n");
    return 2;
  }
  try {
    const TechniqueList list = shippedList();
    installTables(argv[1], list,
                  [&](const Bank& bank) { return teachAll(bank, shippedEntries(bank), list); });
    return 0;
  } catch (const TableError& error) {
    fmt::print(stderr, "{} {}\n", error.what(), error.reason());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  return 1;
}
