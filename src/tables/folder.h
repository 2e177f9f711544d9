#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tables/table.h"

namespace qelvani {

// An open file descriptor, closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  int get() const { return number_; }
  bool isOpen() const { return number_ >= 0; }

 private:
  int number_;
};

// The folder that holds the tables, locked against a second copy of the program. Everything here
// throws TableError.
//
// Tables are replaced all or none, whenever the program or the machine dies. Each is first written
// and synced as NAME.dbf.new. Creating the file "commit" then decides the change; the new files are
// renamed over the old ones, and "commit" is removed. Whoever finds leftovers finishes the renames
// if "commit" is there, and removes the new files if it is not: the folder on opening, and every
// change before it starts.
class Folder {
 public:
  explicit Folder(std::filesystem::path path);

  // Why the leftovers found on opening could not be cleared, if they could not. The decided state
  // is read all the same, and the next change tries again.
  const std::optional<TableError>& unsettledAtOpening() const { return unsettledAtOpening_; }

  bool has(const std::string& table) const;
  Table read(const std::string& table) const;
  void replace(const std::vector<Table>& tables);
  // Copies the tables' files as they are, readable or not, to names with the date and time in them.
  void keepAside(const std::vector<std::string>& tables);

 private:
  struct File {
    std::string name;
    std::string bytes;
  };

  std::string readFile(const std::string& name) const;
  void replaceFiles(const std::vector<File>& files);
  void writeDraft(const File& file) const;
  void decide(const std::string& firstFile) const;
  void settle() const;

  std::filesystem::path path_;
  Descriptor directory_;
  std::optional<TableError> unsettledAtOpening_;
};

}  // namespace qelvani
